/*
 * Tests a debtor dataset that fetches in slices. init stores 40 debtors named "Borçlu 00" to
 * "Borçlu 39" and sets the first slice to 7 rows. open then loads 7 rows and leaves the rest to be
 * appended from the event loop, reported through rowsAppended, fetchProgress and fetchFinished.
 * The tests check the order of that arrival, operations that must fetch the rest before they act,
 * filters applied while rows are still arriving, and that close or a new select drops the
 * unfetched rows.
 */
#include "SenetFixture.h"

#include "fb/Error.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// More debtors than the first slice, so open always leaves rows to fetch.
constexpr int DebtorCount = 40;
constexpr int FirstRows = 7;

// Looks up the ID field index once, then reads ID from every stored row in order.
QList<qint64> ids(const fb::Dataset &dataset)
{
    QList<qint64> result;
    const int id = dataset.fieldIndex(u"ID"_s);
    for (int row = 0; row < dataset.recordCount(); ++row)
        result.append(dataset.row(row).integer(id));
    return result;
}

// Turns the event loop until fetching stops, for at most 5 seconds. Returns false on timeout.
bool waitUntilFetched(fb::Dataset &dataset)
{
    return QTest::qWaitFor([&dataset] { return !dataset.isFetching(); }, 5000);
}

} // namespace

// A dataset that loads its first rows at open and the rest from the event loop.
class TstFbDatasetSlices : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstRowsAtOpenTheRestInOrderFromTheEventLoop();
    void readersThatNeedEveryRowFetchTheRest_data();
    void readersThatNeedEveryRowFetchTheRest();
    void fullRefreshReadsOnToTheCurrentRow();
    void filterHoldsBackRowsStillArriving();
    void firstAdmittedRowBecomesCurrentWhenItArrives();
    void closeAndReopenDropRowsNotFetched();
    void shortListIsWholeAtOpen();

private:
    std::unique_ptr<SenetFixture> f;
    // Debtor IDs in insertion order, which the default select returns, so this is the expected
    // order of the whole dataset.
    QList<qint64> m_allIds;
};

void TstFbDatasetSlices::init()
{
    f = std::make_unique<SenetFixture>();
    m_allIds.clear();
    for (int i = 0; i < DebtorCount; ++i)
        m_allIds.append(f->addDebtor(u"Borçlu %1"_s.arg(i, 2, 10, QLatin1Char('0'))));
    f->debtors->setFetchInSlices(FirstRows);
}

void TstFbDatasetSlices::cleanup()
{
    f.reset();
}

// After open there are 7 rows and row 0 is current. The remaining 33 rows arrive later, and
// storedRowsVersion changes as they do. Each rowsAppended carries an inclusive first and last
// index, so the loop checks that every range starts right after the previous one ended. next
// ending at 40 means the last range ended at row 39.
void TstFbDatasetSlices::firstRowsAtOpenTheRestInOrderFromTheEventLoop()
{
    fb::Dataset &debtors = *f->debtors;
    QSignalSpy appended(&debtors, &fb::Dataset::rowsAppended);
    QSignalSpy progress(&debtors, &fb::Dataset::fetchProgress);
    QSignalSpy finished(&debtors, &fb::Dataset::fetchFinished);

    debtors.open();
    QCOMPARE(debtors.recordCount(), FirstRows);
    QVERIFY(debtors.isFetching());
    QCOMPARE(debtors.currentRow(), 0);
    const quint64 versionAtOpen = debtors.storedRowsVersion();

    QVERIFY(waitUntilFetched(debtors));
    QCOMPARE(ids(debtors), m_allIds);
    QCOMPARE(debtors.storedRowCount(), DebtorCount);
    QCOMPARE(finished.count(), 1);
    QVERIFY(debtors.storedRowsVersion() != versionAtOpen);
    QCOMPARE(progress.last().at(0).toInt(), DebtorCount);
    // The appended ranges follow one another without gap or overlap.
    int next = FirstRows;
    for (const QList<QVariant> &range : appended) {
        QCOMPARE(range.at(0).toInt(), next);
        next = range.at(1).toInt() + 1;
    }
    QCOMPARE(next, DebtorCount);
    QCOMPARE(debtors.currentRow(), 0);
}

void TstFbDatasetSlices::readersThatNeedEveryRowFetchTheRest_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("currentRow");
    QTest::newRow("last") << u"last"_s << DebtorCount - 1;
    QTest::newRow("locate a row not loaded yet") << u"locate"_s << DebtorCount - 2;
    QTest::newRow("next past the loaded rows") << u"next"_s << FirstRows;
    QTest::newRow("edit") << u"edit"_s << FirstRows - 1;
    QTest::newRow("insert") << u"insert"_s << FirstRows - 1;
    QTest::newRow("refresh") << u"refresh"_s << FirstRows - 1;
    QTest::newRow("fetchAll") << u"fetchAll"_s << FirstRows - 1;
}

// Without the event loop turning, each of these must see every row.
void TstFbDatasetSlices::readersThatNeedEveryRowFetchTheRest()
{
    // Each operation runs with no event loop turning, so it must fetch all 40 rows itself. The
    // expected current rows are 39 for last, 38 for locating "Borçlu 38", 7 for next from row 6,
    // and 6 for the rest.
    QFETCH(QString, operation);
    QFETCH(int, currentRow);
    fb::Dataset &debtors = *f->debtors;
    debtors.open();
    QVERIFY(debtors.moveTo(FirstRows - 1));
    QVERIFY(debtors.isFetching());

    if (operation == u"last"_s)
        debtors.last();
    else if (operation == u"locate"_s)
        QVERIFY(debtors.locate(u"BORCLU"_s, u"Borçlu 38"_s));
    else if (operation == u"next"_s)
        debtors.next();
    else if (operation == u"edit"_s)
        debtors.edit();
    else if (operation == u"insert"_s)
        debtors.insert();
    else if (operation == u"refresh"_s)
        debtors.refresh();
    else
        debtors.fetchAll();

    QVERIFY(!debtors.isFetching());
    QCOMPARE(ids(debtors), m_allIds);
    QCOMPARE(debtors.currentRow(), currentRow);
    // Ends the edit or insert that two of the operations open.
    debtors.cancel();
}

// A full refresh finds the current row again by its key, reading on only as
// far as that row; the rest arrive in slices as after opening.
void TstFbDatasetSlices::fullRefreshReadsOnToTheCurrentRow()
{
    // At row 6, fullRefresh reads only as far as row 6, so fetching continues. After fetchAll and
    // a move to row 38, the refresh reads to row 38 and the last row comes from the event loop,
    // which QTRY_VERIFY turns.
    fb::Dataset &debtors = *f->debtors;
    debtors.open();
    QVERIFY(debtors.moveTo(FirstRows - 1));
    const qint64 early = debtors.integer(u"ID"_s);
    debtors.fullRefresh();
    QCOMPARE(debtors.currentRow(), FirstRows - 1);
    QCOMPARE(debtors.integer(u"ID"_s), early);
    QVERIFY(debtors.isFetching());

    debtors.fetchAll();
    QVERIFY(debtors.moveTo(DebtorCount - 2));
    const qint64 late = debtors.integer(u"ID"_s);
    debtors.fullRefresh();
    QCOMPARE(debtors.currentRow(), DebtorCount - 2);
    QCOMPARE(debtors.integer(u"ID"_s), late);
    QTRY_VERIFY(!debtors.isFetching());
    QCOMPARE(ids(debtors), m_allIds);
}

// Of the first 7 rows only "Borçlu 03" ends in '3'. Once all rows have arrived, 03, 13, 23 and 33
// pass the filter, while storedRowCount still counts all 40. clearFilter shows every row again.
void TstFbDatasetSlices::filterHoldsBackRowsStillArriving()
{
    fb::Dataset &debtors = *f->debtors;
    debtors.open();
    const int name = debtors.fieldIndex(u"BORCLU"_s);
    debtors.setFilter([name](const fb::RowView &row) { return row.text(name).endsWith(u'3'); });
    QCOMPARE(ids(debtors), (QList<qint64>{m_allIds.at(3)}));

    QVERIFY(waitUntilFetched(debtors));
    QCOMPARE(ids(debtors), (QList<qint64>{m_allIds.at(3), m_allIds.at(13), m_allIds.at(23), m_allIds.at(33)}));
    QCOMPARE(debtors.storedRowCount(), DebtorCount);
    debtors.clearFilter();
    QCOMPARE(ids(debtors), m_allIds);
}

void TstFbDatasetSlices::firstAdmittedRowBecomesCurrentWhenItArrives()
{
    fb::Dataset &debtors = *f->debtors;
    const int expected = m_allIds.at(DebtorCount - 1);
    // row.integer(0) reads ID because ID is field 0, which the check after open confirms. Only the
    // last debtor passes, so none of the first slice is admitted.
    debtors.setFilter([expected](const fb::RowView &row) { return row.integer(0) == expected; });
    QSignalSpy moved(&debtors, &fb::Dataset::currentChanged);
    debtors.open();
    QCOMPARE(debtors.fields().at(0).name, u"ID"_s);
    QCOMPARE(debtors.currentRow(), -1);
    // With no admitted row, the current row is -1 and the dataset is at eof until the matching row
    // arrives. That row then becomes current, and currentChanged reports row 0.
    QVERIFY(debtors.eof());

    QVERIFY(waitUntilFetched(debtors));
    QCOMPARE(debtors.recordCount(), 1);
    QCOMPARE(debtors.currentRow(), 0);
    QCOMPARE(moved.last().at(0).toInt(), 0);
    QCOMPARE(debtors.value(u"ID"_s).toLongLong(), expected);
    QVERIFY(!debtors.eof());
}

// close stops fetching, and no rowsAppended follows within 50 ms. Opening again with a descending
// select while the first select is still fetching restarts from the new select's first row.
void TstFbDatasetSlices::closeAndReopenDropRowsNotFetched()
{
    fb::Dataset &debtors = *f->debtors;
    debtors.open();
    debtors.close();
    QVERIFY(!debtors.isFetching());
    QSignalSpy appended(&debtors, &fb::Dataset::rowsAppended);
    QTest::qWait(50);
    QCOMPARE(appended.count(), 0);
    QCOMPARE(debtors.recordCount(), 0);

    // A new select while fetching starts over from its first row.
    debtors.open();
    QVERIFY(debtors.isFetching());
    debtors.setSelectSql(u"select * from senet_borclu ORDER BY ID DESC"_s);
    debtors.open();
    QVERIFY(waitUntilFetched(debtors));
    QList<qint64> descending(m_allIds.rbegin(), m_allIds.rend());
    QCOMPARE(ids(debtors), descending);
}

// With a first slice of 41 rows, open reads all 40 debtors. Nothing is left to fetch, so
// fetchFinished is not emitted.
void TstFbDatasetSlices::shortListIsWholeAtOpen()
{
    fb::Dataset &debtors = *f->debtors;
    debtors.setFetchInSlices(DebtorCount + 1);
    QSignalSpy finished(&debtors, &fb::Dataset::fetchFinished);
    debtors.open();
    QVERIFY(!debtors.isFetching());
    QCOMPARE(ids(debtors), m_allIds);
    QTest::qWait(20);
    QCOMPARE(finished.count(), 0);
}

QTEST_GUILESS_MAIN(TstFbDatasetSlices)
#include "tst_fb_datasetslices.moc"
