/*
 * Runs two data modules against one freshly created company database to test row versions. Each
 * save of a row steps its SURUM, which a trigger for each table keeps, and a save that rests on a
 * stale read is refused with fb::ConcurrentChange. TwoDesks creates the file, seeds one row per
 * table and opens desks a and b on it. editedIn maps a table name to the dataset and transaction a
 * desk edits that table through, and saveValue does a full edit, post and commit on one. Other
 * tests check that ConstraintExplanation turns key refusals into messages, that SURUM changes stay
 * out of ISLEM_GECMISI, and that a file without SURUM gains it when opened.
 */
#include "CommittedReads.h"
#include "data/ConstraintExplanation.h"
#include "data/DatabaseSchema.h"
#include "data/RowVersionSchema.h"
#include "data/TFrm_DataModule.h"

#include "fb/ConcurrentChange.h"
#include "fb/Database.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString user = u"SYSDBA"_s;
const QString password = u"test"_s;

// One row per table, each taking ID 1 from a fresh generator; the note and collection rows point
// at debtor 1, and the fields the tests change start from known values.
const QStringList seedStatements = {
    u"INSERT INTO BORCLU (ID, BORCLU, TELEFON_1) VALUES (NEXT VALUE FOR GEN_BORCLU_ID, 'KART', '111')"_s,
    u"INSERT INTO SENET_BORCLU (ID, BORCLU, TELEFON_1) VALUES (NEXT VALUE FOR GEN_SENET_BORCLU_ID, 'ALİ', '111')"_s,
    u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TUTAR, PARA_BIRIMI) VALUES "
    "(NEXT VALUE FOR GEN_SENET_TUTAR_ID, 1, 100, 'TL')"_s,
    u"INSERT INTO SENET_TAHSILAT (ID, SENET_BORCLU_ID, TUTAR, PARA_BIRIMI) VALUES "
    "(NEXT VALUE FOR GEN_SENET_TAHSILAT_ID, 1, 30, 'TL')"_s,
};

// One company file and two desks on it, each a data module of its own as
// two copies of the program hold them.
class TwoDesks
{
public:
    TwoDesks()
    {
        // The file is created and seeded through a plain connection, which is closed before either
        // desk opens it.
        path = dir.filePath(u"DATA.FDB"_s);
        fb::Database creator;
        creator.setParams({path, user, password});
        creator.create();
        DatabaseSchema::createCompany(creator);
        for (const QString &statement : seedStatements)
            creator.executeImmediate(statement);
        creator.close();
        a = openDesk();
        b = openDesk();
    }

    std::unique_ptr<TFrm_DataModule> openDesk() const
    {
        auto desk = std::make_unique<TFrm_DataModule>(user, password);
        desk->openDatabase(path);
        // Tbl_Cari_Kart is opened on its own, so BORCLU edits also have an open dataset.
        desk->openMainWindowDatasets();
        desk->Tbl_Cari_Kart.open();
        return desk;
    }

    // Reads and writes through CommittedReads on a separate connection, outside both desks.
    QVariant committed(const QString &sql) const { return CommittedReads::scalar({path, user, password}, sql); }
    void execCommitted(const QString &sql) const { CommittedReads::execute({path, user, password}, sql); }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<TFrm_DataModule> a;
    std::unique_ptr<TFrm_DataModule> b;
};

struct Edited
{
    // These are references into a desk, so they are valid only while that desk lives.
    fb::Dataset &dataset;
    fb::Transaction &transaction;
};

Edited editedIn(TFrm_DataModule &desk, const QString &table)
{
    // BORCLU goes through Transaction1 and the other tables through Transaction; any other name
    // falls through to SENET_BORCLU.
    if (table == u"BORCLU")
        return {desk.Tbl_Cari_Kart, desk.Transaction1};
    if (table == u"SENET_TUTAR")
        return {desk.Tbl_Senet_Tutar, desk.Transaction};
    if (table == u"SENET_TAHSILAT")
        return {desk.Tbl_Senet_Tahsilat, desk.Transaction};
    return {desk.Tbl_Senet_Borclu, desk.Transaction};
}

void saveValue(TFrm_DataModule &desk, const QString &table, const QString &field, const QString &value)
{
    const Edited edited = editedIn(desk, table);
    edited.dataset.edit();
    edited.dataset.setValue(field, value);
    edited.dataset.post();
    // commitRetaining keeps the dataset open on its row after the commit, so the same desk can
    // edit that row again.
    edited.transaction.commitRetaining();
}

} // namespace

class TestRowVersion : public QObject
{
    Q_OBJECT
private slots:
    void tables_data();
    void saveOverAnotherDesksSaveIsRefusedAndKeepsWhatWasTyped_data() { tables_data(); }
    void saveOverAnotherDesksSaveIsRefusedAndKeepsWhatWasTyped();
    void saveOfARowAnotherDeskDeletedTellsSo_data() { tables_data(); }
    void saveOfARowAnotherDeskDeletedTellsSo();
    void rereadRowIsSavedWithoutConflict_data() { tables_data(); }
    void rereadRowIsSavedWithoutConflict();
    void versionStepsWithEveryChangeOutsideTheTrail();
    void keysRefusingAnotherDesksWorkAreExplained();
    void olderFileGainsTheVersionWhenOpened();
};

void TestRowVersion::tables_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("field");
    QTest::newRow("debtor") << u"SENET_BORCLU"_s << u"TELEFON_1"_s;
    QTest::newRow("note") << u"SENET_TUTAR"_s << u"PARA_BIRIMI"_s;
    QTest::newRow("collection") << u"SENET_TAHSILAT"_s << u"PARA_BIRIMI"_s;
    QTest::newRow("card") << u"BORCLU"_s << u"TELEFON_1"_s;
}

void TestRowVersion::saveOverAnotherDesksSaveIsRefusedAndKeepsWhatWasTyped()
{
    QFETCH(QString, table);
    QFETCH(QString, field);
    TwoDesks desks;
    // Desk a starts its edit first, then desk b saves and commits the same row, so a's post rests
    // on a stale version.
    fb::Dataset &a = editedIn(*desks.a, table).dataset;
    a.edit();
    a.setValue(field, u"A"_s);

    saveValue(*desks.b, table, field, u"B"_s);

    try {
        a.post();
        QFAIL("the save wrote over the other desk's change");
    } catch (const fb::ConcurrentChange &change) {
        QCOMPARE(change.kind(), fb::ConcurrentChange::Kind::Changed);
    }
    // After the refusal the dataset stays in Edit with the typed A, and committing a's transaction
    // leaves b's B on disk.
    QCOMPARE(a.state(), fb::Dataset::State::Edit);
    QCOMPARE(a.text(field), u"A"_s);
    editedIn(*desks.a, table).transaction.commitRetaining();
    QCOMPARE(desks.committed(u"SELECT %1 FROM %2"_s.arg(field, table)).toString(), u"B"_s);
    // Saving again without reading the row again meets the change again.
    QVERIFY_THROWS_EXCEPTION(fb::ConcurrentChange, a.post());
}

void TestRowVersion::saveOfARowAnotherDeskDeletedTellsSo()
{
    QFETCH(QString, table);
    QFETCH(QString, field);
    TwoDesks desks;
    fb::Dataset &a = editedIn(*desks.a, table).dataset;
    a.edit();
    a.setValue(field, u"A"_s);
    // Notes and collections point at the debtor, so they are deleted first, or the key would
    // refuse the debtor delete.
    if (table == u"SENET_BORCLU") {
        desks.execCommitted(u"DELETE FROM SENET_TUTAR"_s);
        desks.execCommitted(u"DELETE FROM SENET_TAHSILAT"_s);
    }
    desks.execCommitted(u"DELETE FROM "_s + table);

    try {
        a.post();
        QFAIL("the save of a deleted row passed");
    } catch (const fb::ConcurrentChange &change) {
        // A row that is gone reports Deleted, not Changed.
        QCOMPARE(change.kind(), fb::ConcurrentChange::Kind::Deleted);
    }
    QCOMPARE(a.state(), fb::Dataset::State::Edit);
    QCOMPARE(desks.committed(u"SELECT COUNT(*) FROM "_s + table).toInt(), 0);
}

void TestRowVersion::rereadRowIsSavedWithoutConflict()
{
    QFETCH(QString, table);
    QFETCH(QString, field);
    TwoDesks desks;
    fb::Dataset &a = editedIn(*desks.a, table).dataset;
    saveValue(*desks.b, table, field, u"B"_s);

    // refresh rereads b's value and version, after which a's save goes through.
    QVERIFY(a.refresh());
    QCOMPARE(a.text(field), u"B"_s);
    saveValue(*desks.a, table, field, u"A"_s);
    QCOMPARE(desks.committed(u"SELECT %1 FROM %2"_s.arg(field, table)).toString(), u"A"_s);
    // And the other desk, which has not read it since, is refused in turn.
    fb::Dataset &b = editedIn(*desks.b, table).dataset;
    b.edit();
    b.setValue(field, u"B2"_s);
    QVERIFY_THROWS_EXCEPTION(fb::ConcurrentChange, b.post());
}

void TestRowVersion::versionStepsWithEveryChangeOutsideTheTrail()
{
    TwoDesks desks;
    // Seeded rows start with SURUM null; the first save makes it 1 and the second 2, and the
    // dataset holds the new value after post.
    QVERIFY(desks.committed(u"SELECT SURUM FROM SENET_BORCLU"_s).isNull());
    saveValue(*desks.a, u"SENET_BORCLU"_s, u"TELEFON_1"_s, u"222"_s);
    QCOMPARE(desks.committed(u"SELECT SURUM FROM SENET_BORCLU"_s).toInt(), 1);
    QCOMPARE(desks.a->Tbl_Senet_Borclu.integer(u"SURUM"_s), 1);
    saveValue(*desks.a, u"SENET_BORCLU"_s, u"TELEFON_1"_s, u"333"_s);
    QCOMPARE(desks.committed(u"SELECT SURUM FROM SENET_BORCLU"_s).toInt(), 2);

    // Each save logs one DEGISTIR row, yet neither ESKI nor YENI ever mentions SURUM, for these
    // updates or for the SENET_TUTAR delete.
    QCOMPARE(desks.committed(u"SELECT COUNT(*) FROM ISLEM_GECMISI WHERE TABLO = 'SENET_BORCLU' "
                             "AND ISLEM = 'DEGISTIR'"_s).toInt(), 2);
    QCOMPARE(desks.committed(u"SELECT COUNT(*) FROM ISLEM_GECMISI "
                             "WHERE ESKI CONTAINING 'SURUM' OR YENI CONTAINING 'SURUM'"_s).toInt(), 0);
    desks.execCommitted(u"DELETE FROM SENET_TUTAR"_s);
    QCOMPARE(desks.committed(u"SELECT COUNT(*) FROM ISLEM_GECMISI "
                             "WHERE ESKI CONTAINING 'SURUM' OR YENI CONTAINING 'SURUM'"_s).toInt(), 0);
}

void TestRowVersion::keysRefusingAnotherDesksWorkAreExplained()
{
    TwoDesks desks;
    // Desk A goes on adding to a debtor desk B has deleted.
    desks.execCommitted(u"DELETE FROM SENET_TUTAR"_s);
    desks.execCommitted(u"DELETE FROM SENET_TAHSILAT"_s);
    desks.execCommitted(u"DELETE FROM SENET_BORCLU"_s);
    // The debtor is gone from disk while desk a still holds its datasets, so inserts that refer to
    // debtor 1 must fail on the key.
    const struct
    {
        fb::Dataset &dataset;
        QString expected;
    } additions[] = {
        {desks.a->Tbl_Senet_Tutar, u"Bu senedin borçlusu başka bir masada silinmiş; senet kaydedilemedi."_s},
        {desks.a->Tbl_Senet_Tahsilat, u"Bu tahsilatın borçlusu başka bir masada silinmiş; tahsilat kaydedilemedi."_s},
    };
    for (const auto &addition : additions) {
        addition.dataset.insert();
        addition.dataset.setValue(u"SENET_BORCLU_ID"_s, 1);
        try {
            addition.dataset.post();
            QFAIL("a row was added to a deleted debtor");
        } catch (const fb::Error &error) {
            QCOMPARE(ConstraintExplanation::of(error), addition.expected);
        }
        // cancel drops the failed insert so the dataset leaves Insert before the next addition.
        addition.dataset.cancel();
    }

    // Desk B deletes a debtor desk A has just given a note.
    TwoDesks again;
    // On a new file the debtor VELİ takes ID 2 after the seeded one, and the note refers to it.
    again.execCommitted(u"INSERT INTO SENET_BORCLU (ID, BORCLU) VALUES (NEXT VALUE FOR GEN_SENET_BORCLU_ID, 'VELİ')"_s);
    again.execCommitted(u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID) VALUES (NEXT VALUE FOR GEN_SENET_TUTAR_ID, 2)"_s);
    try {
        // Desk b deletes directly through its Database; the note on debtor 2 makes the key refuse
        // the delete.
        again.b->Database.executeImmediate(u"DELETE FROM SENET_BORCLU WHERE ID = 2"_s);
        QFAIL("a debtor with notes was deleted");
    } catch (const fb::Error &error) {
        QCOMPARE(ConstraintExplanation::of(error), u"Bu borçluya başka bir masada senet eklenmiş; borçlu silinemedi."_s);
    }
    // An error that is not a key refusal gives an empty explanation.
    QVERIFY(ConstraintExplanation::of(fb::Error(u"başka bir hata"_s)).isEmpty());
}

void TestRowVersion::olderFileGainsTheVersionWhenOpened()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"ESKI.FDB"_s);
    {
        // Leaving the inner block destroys older before the desk opens the file.
        fb::Database older;
        older.setParams({path, user, password});
        older.create();
        DatabaseSchema::createCompany(older);
        // Drops the trigger and the SURUM column from each versioned table to make a file without
        // row versions, then seeds one debtor.
        for (const QString &table : RowVersionSchema::tables()) {
            older.executeImmediate(u"DROP TRIGGER "_s + RowVersionSchema::triggerName(table));
            older.executeImmediate(u"ALTER TABLE %1 DROP SURUM"_s.arg(table));
        }
        older.executeImmediate(seedStatements.at(1));
    }

    // Opening the file through the data module is what adds SURUM and its trigger back.
    TFrm_DataModule desk(user, password);
    desk.openDatabase(path);
    desk.openMainWindowDatasets();
    fb::Dataset &debtors = desk.Tbl_Senet_Borclu;
    // The column comes last, as the template has it.
    QCOMPARE(debtors.fields().constLast().name, u"SURUM"_s);
    QVERIFY(debtors.isNull(u"SURUM"_s));
    for (int version = 1; version <= 2; ++version) {
        debtors.edit();
        debtors.setValue(u"TELEFON_1"_s, QString::number(version));
        debtors.post();
        // A null SURUM steps to 1 on the first save, so the restored trigger counts null as zero.
        QCOMPARE(debtors.integer(u"SURUM"_s), version);
    }
    // Opening again finds everything in place and changes nothing.
    const QVariant formatBefore = CommittedReads::scalar(
        {path, user, password}, u"SELECT RDB$FORMAT FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'SENET_BORCLU'"_s);
    // RDB$FORMAT grows each time the table layout is altered, so an equal value after reopening
    // shows that no ALTER ran.
    desk.closeDatabase();
    desk.openDatabase(path);
    QCOMPARE(CommittedReads::scalar({path, user, password},
                                    u"SELECT RDB$FORMAT FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'SENET_BORCLU'"_s),
             formatBefore);
}

QTEST_GUILESS_MAIN(TestRowVersion)
#include "tst_rowversion.moc"
