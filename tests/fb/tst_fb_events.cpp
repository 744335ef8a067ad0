// The listener over the embedded engine: two connections to one file, the
// first posting through triggers, the second listening.

#include "TestDatabase.h"

#include "fb/Error.h"
#include "fb/EventListener.h"
#include "fb/Query.h"
#include "fb/Transaction.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Every row written to T posts T_DEGISTI; one to S posts S_DEGISTI, which
// the tests use as a marker that the deliveries before it have arrived.
const QStringList kSchema = {
    u"CREATE TABLE T (ID INTEGER)"_s,
    u"CREATE TABLE S (ID INTEGER)"_s,
    u"CREATE TRIGGER T_OLAY FOR T AFTER INSERT OR UPDATE OR DELETE AS BEGIN POST_EVENT 'T_DEGISTI'; END"_s,
    u"CREATE TRIGGER S_OLAY FOR S AFTER INSERT AS BEGIN POST_EVENT 'S_DEGISTI'; END"_s,
};

// T_OLAY posts this name once for each row written to T. The S_OLAY trigger posts the marker for
// each row inserted into S.
const QString kTableEvent = u"T_DEGISTI"_s;
const QString kMarkerEvent = u"S_DEGISTI"_s;

using Counts = QMap<QString, quint32>;

// Inserts the rows without committing, so their posts wait on the transaction's commit. Each
// insert fires the trigger once, so n rows mean n posts.
void insertRows(fb::Transaction &transaction, const QString &table, int rows)
{
    for (int row = 0; row < rows; ++row)
        fb::Query::scalar(transaction, u"INSERT INTO "_s + table + u" (ID) VALUES (1) RETURNING ID"_s);
}

// Commits in a transaction of its own, so the posts are delivered as soon as this returns.
void commitRows(fb::Database &database, const QString &table, int rows)
{
    fb::Transaction transaction(database);
    insertRows(transaction, table, rows);
    transaction.commit();
}

// Everything reported up to and including the marker's delivery, summed.
Counts reportedUpToMarker(fb::Database &writer, QSignalSpy &spy)
{
    // Committing a marker row makes the server deliver a marker after the posts committed before
    // it.
    commitRows(writer, u"S"_s, 1);
    Counts total;
    const auto markerArrived = [&] {
        for (const QList<QVariant> &report : std::as_const(spy)) {
            if (report.at(0).value<Counts>().contains(kMarkerEvent))
                return true;
        }
        return false;
    };
    // On timeout, the returned map has a key that no expected map contains, so the caller's
    // comparison fails visibly.
    if (!QTest::qWaitFor(markerArrived, 5000))
        return {{u"marker never arrived"_s, 0}};
    for (const QList<QVariant> &report : std::as_const(spy)) {
        const Counts counts = report.at(0).value<Counts>();
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            // The marker is left out of the sum, so callers compare only the events under test.
            if (it.key() != kMarkerEvent)
                total[it.key()] += it.value();
        }
    }
    // Clears the reports so the next call counts only what follows.
    spy.clear();
    return total;
}

} // namespace

class tst_fb_events : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void committedPostsAreReportedWithTheirCount_data();
    void committedPostsAreReportedWithTheirCount();
    void uncommittedAndRolledBackPostsAreNotReported();
    void postsBeforeListeningAreNotReported();
    void closingStopsAndReconnectingListensAgain();
    void listenReplacesTheNames();
    void invalidNameIsRefused();

private:
    // m_files creates the database file and opens connections to it. m_writer posts through
    // triggers and m_reader is where the listener listens.
    std::unique_ptr<TestDatabase> m_files;
    std::unique_ptr<fb::Database> m_writer;
    std::unique_ptr<fb::Database> m_reader;
};

void tst_fb_events::init()
{
    m_files = std::make_unique<TestDatabase>();
    m_writer = m_files->create(kSchema);
    m_reader = m_files->attach();
}

// The connections are released before the TestDatabase that created them.
void tst_fb_events::cleanup()
{
    m_reader.reset();
    m_writer.reset();
    m_files.reset();
}

void tst_fb_events::committedPostsAreReportedWithTheirCount_data()
{
    // reported is the total rows over all commits; for example, commits of 1 and 2 rows are
    // reported as 3.
    QTest::addColumn<QList<int>>("rowsPerCommit");
    QTest::addColumn<quint32>("reported");
    QTest::newRow("one row") << QList<int>{1} << 1u;
    QTest::newRow("three rows in one commit") << QList<int>{3} << 3u;
    QTest::newRow("two commits") << QList<int>{1, 2} << 3u;
}

void tst_fb_events::committedPostsAreReportedWithTheirCount()
{
    QFETCH(QList<int>, rowsPerCommit);
    QFETCH(quint32, reported);
    fb::EventListener listener(*m_reader);
    QSignalSpy spy(&listener, &fb::EventListener::posted);
    // Also listens for a name that no trigger posts.
    listener.listen({kTableEvent, kMarkerEvent, u"HIC_GONDERILMEYEN"_s});
    for (const int rows : std::as_const(rowsPerCommit))
        commitRows(*m_writer, u"T"_s, rows);
    // The name nobody posted is never reported.
    QCOMPARE(reportedUpToMarker(*m_writer, spy), (Counts{{kTableEvent, reported}}));
}

// The two rows in pending are not reported until commitRetaining commits them. The row that was
// rolled back is never reported.
void tst_fb_events::uncommittedAndRolledBackPostsAreNotReported()
{
    fb::EventListener listener(*m_reader);
    QSignalSpy spy(&listener, &fb::EventListener::posted);
    listener.listen({kTableEvent, kMarkerEvent});

    fb::Transaction pending(*m_writer);
    insertRows(pending, u"T"_s, 2);
    {
        fb::Transaction dropped(*m_writer);
        insertRows(dropped, u"T"_s, 1);
        dropped.rollback();
    }
    QCOMPARE(reportedUpToMarker(*m_writer, spy), Counts());

    pending.commitRetaining();
    QCOMPARE(reportedUpToMarker(*m_writer, spy), (Counts{{kTableEvent, 2u}}));
}

// Two rows committed before listen are not counted, and only the row committed afterwards is.
void tst_fb_events::postsBeforeListeningAreNotReported()
{
    commitRows(*m_writer, u"T"_s, 2);
    fb::EventListener listener(*m_reader);
    QSignalSpy spy(&listener, &fb::EventListener::posted);
    listener.listen({kTableEvent, kMarkerEvent});
    QCOMPARE(reportedUpToMarker(*m_writer, spy), Counts());
    commitRows(*m_writer, u"T"_s, 1);
    QCOMPARE(reportedUpToMarker(*m_writer, spy), (Counts{{kTableEvent, 1u}}));
}

// Closing the reader stops the listener, and the row committed meanwhile is lost. Emitting
// reconnected after reopening makes the listener register the same names again, and no failed
// signal is emitted throughout.
void tst_fb_events::closingStopsAndReconnectingListensAgain()
{
    fb::EventListener listener(*m_reader);
    QSignalSpy spy(&listener, &fb::EventListener::posted);
    QSignalSpy failures(&listener, &fb::EventListener::failed);
    listener.listen({kTableEvent, kMarkerEvent});

    m_reader->close();
    QVERIFY(!listener.isListening());
    commitRows(*m_writer, u"T"_s, 1);

    m_reader->open();
    emit m_reader->reconnected();
    QVERIFY(listener.isListening());
    QCOMPARE(listener.names(), (QStringList{kTableEvent, kMarkerEvent}));
    // What was posted while the connection was away is not reported; what
    // follows is.
    QCOMPARE(reportedUpToMarker(*m_writer, spy), Counts());
    commitRows(*m_writer, u"T"_s, 2);
    QCOMPARE(reportedUpToMarker(*m_writer, spy), (Counts{{kTableEvent, 2u}}));
    QVERIFY(failures.isEmpty());
}

// A second listen replaces the names, so T is no longer reported. stop leaves no names.
void tst_fb_events::listenReplacesTheNames()
{
    fb::EventListener listener(*m_reader);
    QSignalSpy spy(&listener, &fb::EventListener::posted);
    listener.listen({kTableEvent, kMarkerEvent});
    listener.listen({kMarkerEvent});
    commitRows(*m_writer, u"T"_s, 1);
    QCOMPARE(reportedUpToMarker(*m_writer, spy), Counts());

    listener.stop();
    QVERIFY(!listener.isListening());
    QVERIFY(listener.names().isEmpty());
}

// A 300-character name makes listen throw, and the listener is left not listening.
void tst_fb_events::invalidNameIsRefused()
{
    fb::EventListener listener(*m_reader);
    QVERIFY_THROWS_EXCEPTION(fb::Error, listener.listen({QString(300, u'A')}));
    QVERIFY(!listener.isListening());
}

QTEST_GUILESS_MAIN(tst_fb_events)
#include "tst_fb_events.moc"
