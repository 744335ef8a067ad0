// The change events of a company file: every file gets the triggers this
// version writes, and a commit to a watched table reaches another
// connection under the table's name and under the writer's own.

#include "CommittedReads.h"
#include "data/ChangeEventSchema.h"
#include "data/DatabaseSchema.h"
#include "data/TFrm_DataModule.h"

#include "fb/Database.h"
#include "fb/EventListener.h"
#include "fb/Query.h"
#include "fb/Transaction.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The same credentials serve the creator, the program's module and both test connections.
const QString user = u"SYSDBA"_s;
const QString password = u"test"_s;

using Counts = QMap<QString, quint32>;

// What a file holds of the triggers before the program opens it.
enum class Triggers { Current, Missing, Inactive, Different };

// Creates a new company database in a directory of its own, then leaves its change-event triggers
// in the state named by Triggers. It is closed before the program's module opens it.
class CompanyFile
{
public:
    explicit CompanyFile(Triggers triggers)
    {
        path = dir.filePath(u"DATA.FDB"_s);
        fb::Database creator;
        creator.setParams(params());
        creator.create();
        // The schema writes the current triggers, so Current leaves them as they are.
        DatabaseSchema::createCompany(creator);
        for (const QString &table : ChangeEventSchema::watchedTables()) {
            const QString trigger = ChangeEventSchema::triggerName(table);
            switch (triggers) {
            case Triggers::Current:
                break;
            case Triggers::Missing:
                creator.executeImmediate(u"DROP TRIGGER "_s + trigger);
                break;
            case Triggers::Inactive:
                creator.executeImmediate(u"ALTER TRIGGER "_s + trigger + u" INACTIVE"_s);
                break;
            case Triggers::Different:
                // The trigger stays active and on the right table, but it fires only after insert
                // and posts another event, so only its body differs.
                creator.executeImmediate(u"CREATE OR ALTER TRIGGER "_s + trigger + u" FOR "_s + table
                                         + u" AFTER INSERT AS BEGIN POST_EVENT 'ESKI_OLAY'; END"_s);
                break;
            }
        }
        creator.close();
    }

    fb::ConnectionParams params() const { return {path, user, password}; }

    QTemporaryDir dir;
    QString path;
};

} // namespace

class tst_changeevents : public QObject
{
    Q_OBJECT
private slots:
    void everyFileGetsTheTriggers_data();
    void everyFileGetsTheTriggers();
    void commitPostsTheTablesEventsOnce_data();
    void commitPostsTheTablesEventsOnce();
};

void tst_changeevents::everyFileGetsTheTriggers_data()
{
    QTest::addColumn<Triggers>("triggers");
    QTest::newRow("made by this version") << Triggers::Current;
    QTest::newRow("made before the events") << Triggers::Missing;
    QTest::newRow("switched off") << Triggers::Inactive;
    QTest::newRow("written by another version") << Triggers::Different;
}

// After the module opens the file, each watched table's trigger must sit on that table, be active
// (a null flag counts as active) and carry the current body. The checks read through separate
// connections, so the repairs must already be committed.
void tst_changeevents::everyFileGetsTheTriggers()
{
    QFETCH(Triggers, triggers);
    const CompanyFile file(triggers);
    TFrm_DataModule module(user, password);
    module.openDatabase(file.path);
    for (const QString &table : ChangeEventSchema::watchedTables()) {
        const QString where = u" FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = '"_s
                              + ChangeEventSchema::triggerName(table) + u"'"_s;
        // TRIM removes the padding of the fixed-length name column.
        QCOMPARE(CommittedReads::scalar(file.params(), u"SELECT TRIM(RDB$RELATION_NAME)"_s + where).toString(), table);
        QCOMPARE(CommittedReads::scalar(file.params(), u"SELECT COALESCE(RDB$TRIGGER_INACTIVE, 0)"_s + where).toInt(), 0);
        // Both sides are trimmed, so surrounding whitespace in the stored source does not matter.
        QCOMPARE(CommittedReads::scalar(file.params(), u"SELECT RDB$TRIGGER_SOURCE"_s + where).toString().trimmed(),
                 ChangeEventSchema::triggerBody(table).trimmed());
    }
}

void tst_changeevents::commitPostsTheTablesEventsOnce_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("insert");
    QTest::newRow("debtor") << u"SENET_BORCLU"_s
                            << u"INSERT INTO SENET_BORCLU (ID, BORCLU) VALUES (1, 'ALİ')"_s;
    QTest::newRow("note") << u"SENET_TUTAR"_s
                          << u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TUTAR) VALUES (1, 1, 10)"_s;
    QTest::newRow("collection") << u"SENET_TAHSILAT"_s
                                << u"INSERT INTO SENET_TAHSILAT (ID, SENET_BORCLU_ID, TUTAR) VALUES (1, 1, 10)"_s;
    QTest::newRow("debtor card") << u"BORCLU"_s << u"INSERT INTO BORCLU (ID, BORCLU) VALUES (1, 'ALİ')"_s;
}

// Writer and reader use separate connections. The reader listens for the shared and the writer's
// own event name of every watched table, so an extra or repeated event would show up in the
// counts.
void tst_changeevents::commitPostsTheTablesEventsOnce()
{
    QFETCH(QString, table);
    QFETCH(QString, insert);
    const CompanyFile file(Triggers::Current);
    fb::Database writer;
    writer.setParams(file.params());
    writer.open();
    fb::Database reader;
    reader.setParams(file.params());
    reader.open();

    fb::Transaction writing(writer);
    // Own event names include the writer's connection id.
    const qint64 writerId = fb::Query::scalar(writing, u"SELECT CURRENT_CONNECTION FROM RDB$DATABASE"_s).toLongLong();
    QStringList names;
    for (const QString &watched : ChangeEventSchema::watchedTables())
        names << ChangeEventSchema::eventName(watched) << ChangeEventSchema::ownEventName(watched, writerId);
    fb::EventListener listener(reader);
    QSignalSpy spy(&listener, &fb::EventListener::posted);
    listener.listen(names);

    // Notes and collections need debtor 1 first, so that insert adds the debtor's two events to
    // the expected counts.
    if (table != u"SENET_BORCLU"_s && table != u"BORCLU"_s)
        fb::Query::scalar(writing, u"INSERT INTO SENET_BORCLU (ID, BORCLU) VALUES (1, 'ALİ') RETURNING ID"_s);
    // RETURNING ID gives scalar a value to fetch while it runs the insert.
    fb::Query::scalar(writing, insert + u" RETURNING ID"_s);
    writing.commit();

    // Events are delivered only after the commit; this waits for the first report.
    QTRY_VERIFY(!spy.isEmpty());
    Counts expected = {{ChangeEventSchema::eventName(table), 1u},
                       {ChangeEventSchema::ownEventName(table, writerId), 1u}};
    if (table != u"SENET_BORCLU"_s && table != u"BORCLU"_s) {
        expected.insert(ChangeEventSchema::eventName(u"SENET_BORCLU"_s), 1u);
        expected.insert(ChangeEventSchema::ownEventName(u"SENET_BORCLU"_s, writerId), 1u);
    }
    Counts reported;
    // Reports can arrive split across several signals. The counts are summed over all of them and
    // retried for up to 5000 ms until they match expected exactly, each event once and no others.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            reported.clear();
            for (const QList<QVariant> &report : std::as_const(spy)) {
                const Counts counts = report.at(0).value<Counts>();
                for (auto it = counts.cbegin(); it != counts.cend(); ++it)
                    reported[it.key()] += it.value();
            }
            return reported == expected;
        }(),
        5000);
}

QTEST_GUILESS_MAIN(tst_changeevents)
#include "tst_changeevents.moc"
