/*
 * Tests a pair of datasets linked as master and detail, where the note dataset reruns for
 * whichever debtor row the master is on. It also covers filtering, locate, full refresh and
 * navigation on the master. init() builds a fresh SenetFixture for each test with three debtors
 * and three notes, and cleanup() drops it, so no test sees another test's writes. Each test opens
 * the master, drives it, and after every move checks the detail's rows, state and signals. Signal
 * spies count how often the detail is reset or reopened, which is how a test tells a rerun from a
 * kept result set.
 */
#include "SenetFixture.h"

#include "fb/Error.h"
#include "fb/ModifySql.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Collects an integer column from every visible row through row() by index, instead of by
// navigating the dataset.
QList<qint64> column(fb::Dataset &dataset, const QString &name)
{
    QList<qint64> result;
    const int index = dataset.fieldIndex(name);
    for (int row = 0; row < dataset.recordCount(); ++row)
        result.append(dataset.row(row).integer(index));
    return result;
}

// Walks from first() until eof() reading the name column, so it leaves the dataset on its last row
// with eof() set, as navigationFlags checks.
QStringList names(fb::Dataset &dataset)
{
    QStringList result;
    for (dataset.first(); !dataset.eof(); dataset.next())
        result.append(dataset.text(u"BORCLU"_s));
    return result;
}

} // namespace

class TstFbMasterDetail : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void detailFollowsMasterRow();
    void detailFollowsMasterInsertAndItsPost();
    void detailClosesWithMasterAndIsEmptyForEmptyMaster();
    void detailFollowsMasterFullRefresh();
    void detailLoadedOnReadRunsOnlyWhenRead();
    void masterMovePostsDetailEdits();
    void refreshMasterAfterPost();
    void joinedRowsNameRepeatedColumns();
    void filterIsAllReadersSee();
    void rowsInsertedWhileFilteredStayVisible();
    void storedRowsUnderAFilter();
    void locate_data();
    void locate();
    void fullRefreshKeepsCurrentRowByKey();
    void navigationFlags();

private:
    // Rebuilt in init() for each test function and released in cleanup().
    std::unique_ptr<SenetFixture> f;
    // Debtor keys in insertion order; the third debtor gets no notes, which the tests use for the
    // empty-detail case.
    QList<qint64> m_debtors;
    QList<qint64> m_notes; // two notes for the first debtor, one for the second
};

void TstFbMasterDetail::init()
{
    f = std::make_unique<SenetFixture>();
    m_debtors = {f->addDebtor(u"İLKER"_s), f->addDebtor(u"ılgaz"_s), f->addDebtor(u"Zeynep"_s)};
    m_notes = {f->addNote(m_debtors[0], u"2025-02-01"_s, u"100"_s),
               f->addNote(m_debtors[0], u"2025-01-01"_s, u"200.50"_s),
               f->addNote(m_debtors[1], u"2025-03-01"_s, u"300"_s)};
}

void TstFbMasterDetail::cleanup()
{
    f.reset();
}

// With load-on-read set, master moves open the detail without running its query, and afterOpen
// counts the actual runs. So three master moves still leave the count at zero.
void TstFbMasterDetail::detailLoadedOnReadRunsOnlyWhenRead()
{
    fb::Dataset &notes = *f->notes;
    notes.setLoadOnRead(true);
    QSignalSpy runs(&notes, &fb::Dataset::afterOpen);
    fb::Dataset &debtors = *f->debtors;
    debtors.open();
    QVERIFY(notes.isOpen());
    debtors.next();
    debtors.next();
    debtors.first();
    QCOMPARE(runs.count(), 0);

    // Read, it runs for the master's row of that moment, with what is
    // committed by then.
    const qint64 added = f->addNote(m_debtors[0], u"2025-04-01"_s, u"5"_s);
    // The note added after those moves still shows, which proves the query ran at this first read.
    // Rows come in due-date order: 2025-01-01, then 2025-02-01, then 2025-04-01.
    QCOMPARE(column(notes, u"ID"_s), (QList<qint64>{m_notes[1], m_notes[0], added}));
    QCOMPARE(runs.count(), 1);
    // Further reads of the same result do not rerun it, so the count stays at one.
    QCOMPARE(notes.currentRow(), 0);
    QCOMPARE(runs.count(), 1);

    // After a master move, the next read runs the query again, now for the second debtor with its
    // single note.
    debtors.next();
    QCOMPARE(notes.recordCount(), 1);
    QCOMPARE(notes.integer(u"ID"_s), m_notes[2]);
    QCOMPARE(runs.count(), 2);

    // Closed by its user, it stays closed until the master moves again.
    notes.close();
    QVERIFY(!notes.isOpen());
    debtors.first();
    QVERIFY(notes.isOpen());
    QCOMPARE(notes.recordCount(), 3);
}

// The detail is reset once per master event: open, next, next, first and locate give the five
// resets checked at the end.
void TstFbMasterDetail::detailFollowsMasterRow()
{
    fb::Dataset &notes = *f->notes;
    QSignalSpy detailReset(&notes, &fb::Dataset::rowsReset);
    f->debtors->open();
    QVERIFY(notes.isOpen());
    QCOMPARE(column(notes, u"ID"_s), (QList<qint64>{m_notes[1], m_notes[0]})); // by due date

    f->debtors->next();
    QCOMPARE(column(notes, u"ID"_s), (QList<qint64>{m_notes[2]}));
    // The third debtor has no notes; the detail stays open but empty rather than closing.
    f->debtors->next();
    QVERIFY(notes.isOpen());
    QVERIFY(notes.isEmpty());
    f->debtors->first();
    QCOMPARE(notes.recordCount(), 2);
    f->debtors->locate(u"ID"_s, m_debtors[1]);
    QCOMPARE(notes.recordCount(), 1);
    QCOMPARE(detailReset.count(), 5);
}

void TstFbMasterDetail::detailFollowsMasterInsertAndItsPost()
{
    fb::Dataset &debtors = *f->debtors;
    fb::Dataset &notes = *f->notes;
    debtors.open();
    QCOMPARE(notes.recordCount(), 2);

    // Appending a master row empties the detail, and posting it keeps the detail empty, since no
    // note points at the new key yet.
    debtors.append();
    QVERIFY(notes.isOpen());
    QVERIFY(notes.isEmpty());
    debtors.post();
    QVERIFY(notes.isEmpty());

    // A note for the new debtor takes its key through ":id".
    notes.insert();
    notes.setValue(u"SENET_BORCLU_ID"_s, debtors.value(u"ID"_s));
    notes.setValue(u"TUTAR"_s, 5);
    notes.post();
    QCOMPARE(notes.text(u"YAZDIR"_s), u"False"_s); // re-read with the master's key
    // Moving to the first debtor and then to the last one shows that the new note belongs only to
    // the posted debtor.
    debtors.first();
    QCOMPARE(notes.recordCount(), 2);
    debtors.last();
    QCOMPARE(notes.recordCount(), 1);
}

// Closing the master closes the detail. A master that opens with no visible rows still opens the
// detail, empty.
void TstFbMasterDetail::detailClosesWithMasterAndIsEmptyForEmptyMaster()
{
    fb::Dataset &debtors = *f->debtors;
    fb::Dataset &notes = *f->notes;
    debtors.open();
    QVERIFY(notes.isOpen());
    debtors.close();
    QVERIFY(!notes.isOpen());

    debtors.setFilter([](const fb::RowView &) { return false; });
    debtors.open();
    QVERIFY(debtors.isEmpty());
    QVERIFY(notes.isOpen());
    QVERIFY(notes.isEmpty());
}

// A full refresh of the master reruns the detail too, so a note added behind the dataset's back
// appears: 2 rows become 3.
void TstFbMasterDetail::detailFollowsMasterFullRefresh()
{
    f->debtors->open();
    QCOMPARE(f->notes->recordCount(), 2);
    f->addNote(m_debtors[0], u"2025-04-01"_s, u"1"_s);
    f->debtors->fullRefresh();
    QCOMPARE(f->notes->recordCount(), 3);
}

// Moving the master first posts a pending detail edit, so the detail is back in Browse and the new
// amount is found after returning.
void TstFbMasterDetail::masterMovePostsDetailEdits()
{
    fb::Dataset &notes = *f->notes;
    f->debtors->open();
    notes.edit();
    notes.setValue(u"TUTAR"_s, u"999.99"_s);
    f->debtors->next();
    QCOMPARE(notes.state(), fb::Dataset::State::Browse);
    f->debtors->prior();
    QVERIFY(notes.locate(u"TUTAR"_s, u"999.99"_s));

    // A detail edit that cannot be posted stops the master where it is.
    notes.edit();
    notes.setValue(u"YAZDIR"_s, u"Fazla uzun"_s);
    QVERIFY_THROWS_EXCEPTION(fb::Error, f->debtors->next());
    // The failed post leaves the master on row 0 and the detail still in Edit, holding the user's
    // value.
    QCOMPARE(f->debtors->currentRow(), 0);
    QCOMPARE(notes.state(), fb::Dataset::State::Edit);
}

// With refresh-master-after-post, posting a note rereads the master's current row so TOPLAM
// follows. 100 + 200.50 = 300.50 is stored as {30050, -2}, and adding 0.01 gives {30051, -2}.
void TstFbMasterDetail::refreshMasterAfterPost()
{
    fb::Dataset &debtors = *f->debtors;
    fb::Dataset &notes = *f->notes;
    notes.setRefreshMasterAfterPost(true);
    debtors.open();
    QCOMPARE(debtors.decimal(u"TOPLAM"_s), (fb::Decimal{30050, -2}));

    QSignalSpy detailReset(&notes, &fb::Dataset::rowsReset);
    QSignalSpy masterChanged(&debtors, &fb::Dataset::rowChanged);
    notes.append();
    notes.setValue(u"SENET_BORCLU_ID"_s, m_debtors[0]);
    notes.setValue(u"TUTAR"_s, QVariant::fromValue(fb::Decimal{1, -2}));
    notes.post();
    QCOMPARE(debtors.decimal(u"TOPLAM"_s), (fb::Decimal{30051, -2}));
    // Both the current-row read and stored row 0 carry the new total; rowChanged fires once.
    QCOMPARE(debtors.row(0).decimal(debtors.fieldIndex(u"TOPLAM"_s)), (fb::Decimal{30051, -2}));
    QCOMPARE(masterChanged.count(), 1);
    QCOMPARE(detailReset.count(), 0); // the detail is not run again
    QCOMPARE(notes.recordCount(), 3);

    // A master being edited keeps the user's values; its stored row is refreshed.
    debtors.edit();
    debtors.setValue(u"BORCLU"_s, u"Düzenleniyor"_s);
    QCOMPARE(notes.currentRow(), 2); // the note of 0.01 appended above
    notes.edit();
    notes.setValue(u"TUTAR"_s, 0);
    notes.post();
    QCOMPARE(debtors.state(), fb::Dataset::State::Edit);
    QCOMPARE(debtors.text(u"BORCLU"_s), u"Düzenleniyor"_s);
    // Setting that note to 0 brings the stored row back to 300.50, while the edit buffer keeps the
    // typed name and the Edit state.
    QCOMPARE(debtors.row(0).decimal(debtors.fieldIndex(u"TOPLAM"_s)), (fb::Decimal{30050, -2}));
}

// A join using SELECT * over two tables repeats column names, and each repeat gets a numeric
// suffix while keeping its source relation and column. Here the first table fills indexes 0 to 5,
// so the second table's ID lands at 6.
void TstFbMasterDetail::joinedRowsNameRepeatedColumns()
{
    fb::Dataset join(*f->tr);
    join.setSelectSql(u"SELECT SENET_BORCLU.*, SENET_TUTAR.* FROM SENET_BORCLU INNER JOIN SENET_TUTAR"
                      " ON SENET_BORCLU.ID = SENET_TUTAR.SENET_BORCLU_ID ORDER BY SENET_TUTAR.ID"_s);
    join.open();
    QCOMPARE(join.recordCount(), 3);
    QCOMPARE(join.fieldIndex(u"ID"_s), 0);
    QCOMPARE(join.fieldIndex(u"NOTLAR"_s), 3);
    // Lookup ignores case: "id1" finds ID1.
    QCOMPARE(join.fieldIndex(u"id1"_s), 6);
    QCOMPARE(join.fieldIndex(u"NOTLAR1"_s), 10);
    QCOMPARE(join.fields().at(6).relation, u"SENET_TUTAR"_s);
    QCOMPARE(join.fields().at(6).column, u"ID"_s);
    // Rows come in note ID order, so the first row pairs the first debtor with the first note, and
    // the last pairs the second debtor with the third note.
    QCOMPARE(join.integer(u"ID"_s), m_debtors[0]);
    QCOMPARE(join.integer(u"ID1"_s), m_notes[0]);
    join.last();
    QCOMPARE(join.integer(u"ID"_s), m_debtors[1]);
    QCOMPARE(join.integer(u"ID1"_s), m_notes[2]);
}

// A filter applies to every reader: recordCount, row(), value(), navigation and locate all see
// only the rows that pass. Setting it resets the rows once.
void TstFbMasterDetail::filterIsAllReadersSee()
{
    fb::Dataset &debtors = *f->debtors;
    debtors.open();
    const int name = debtors.fieldIndex(u"BORCLU"_s);
    QSignalSpy reset(&debtors, &fb::Dataset::rowsReset);
    debtors.setFilter([name](const fb::RowView &row) { return !row.rawText(name).startsWith(u'İ'); });
    QVERIFY(debtors.isFiltered());
    QCOMPARE(reset.count(), 1);
    QCOMPARE(debtors.recordCount(), 2);
    QCOMPARE(debtors.row(0).text(name), u"ılgaz"_s);
    QCOMPARE(debtors.value(1, name).toString(), u"Zeynep"_s);
    QCOMPARE(debtors.text(u"BORCLU"_s), u"ılgaz"_s); // the hidden current row was left
    QCOMPARE(f->notes->recordCount(), 1);            // and the detail followed
    QCOMPARE(names(debtors), (QStringList{u"ılgaz"_s, u"Zeynep"_s}));
    QVERIFY(!debtors.locate(u"BORCLU"_s, u"İLKER"_s));

    // Clearing the filter keeps the same record current, the third debtor, and hidden rows become
    // locatable again.
    debtors.clearFilter();
    QCOMPARE(debtors.recordCount(), 3);
    QCOMPARE(debtors.text(u"BORCLU"_s), u"Zeynep"_s); // the current row is kept
    QVERIFY(debtors.locate(u"BORCLU"_s, u"İLKER"_s));
}

// A row inserted while a filter is on stays visible even though it fails the predicate, until the
// filter is set again.
void TstFbMasterDetail::rowsInsertedWhileFilteredStayVisible()
{
    fb::Dataset &debtors = *f->debtors;
    debtors.open();
    const int name = debtors.fieldIndex(u"BORCLU"_s);
    const auto onlyZ = [name](const fb::RowView &row) { return row.rawText(name).startsWith(u'Z'); };
    debtors.setFilter(onlyZ);
    QCOMPARE(debtors.recordCount(), 1);

    debtors.insert();
    debtors.setValue(u"BORCLU"_s, u"Ahmet"_s);
    debtors.post();
    QCOMPARE(debtors.recordCount(), 2);
    // The inserted row went in before the current one, so it sits at visible row 0 and the one
    // passing row moves to 1.
    QCOMPARE(debtors.currentRow(), 0);
    QCOMPARE(debtors.row(0).text(name), u"Ahmet"_s);
    QCOMPARE(debtors.row(1).text(name), u"Zeynep"_s);

    debtors.moveTo(1);
    debtors.remove();
    QCOMPARE(debtors.recordCount(), 1);
    QCOMPARE(debtors.text(u"BORCLU"_s), u"Ahmet"_s);

    // Setting the same predicate again reapplies it, and the inserted row, which fails it,
    // disappears.
    debtors.setFilter(onlyZ);
    QVERIFY(debtors.isEmpty());
    debtors.clearFilter();
    // The removed row was the one that passed; the inserted row shows up last in unfiltered order.
    QCOMPARE(names(debtors), (QStringList{u"İLKER"_s, u"ılgaz"_s, u"Ahmet"_s}));
}

// storedRow maps a visible index to a stored index and visibleRow maps the other way, with -1 for
// no match. With only the third row visible, storedRow(0) is 2 and visibleRow(0) is -1.
void TstFbMasterDetail::storedRowsUnderAFilter()
{
    fb::Dataset &debtors = *f->debtors;
    debtors.open();
    const int name = debtors.fieldIndex(u"BORCLU"_s);
    quint64 version = debtors.storedRowsVersion();
    debtors.setFilter([name](const fb::RowView &row) { return row.rawText(name).startsWith(u'Z'); });
    QCOMPARE(debtors.storedRowsVersion(), version); // a filter changes no stored row
    QCOMPARE(debtors.storedRowCount(), 3);
    QCOMPARE(debtors.storedRow(0), 2);
    QCOMPARE(debtors.storedRow(1), -1);
    QCOMPARE(debtors.visibleRow(2), 0);
    QCOMPARE(debtors.visibleRow(0), -1);

    // Every change of the stored rows counts, filtered or not.
    const auto changes = [&debtors, &version] {
        const bool changed = debtors.storedRowsVersion() != version;
        version = debtors.storedRowsVersion();
        return changed;
    };
    debtors.edit();
    debtors.setValue(u"BORCLU"_s, u"Zerrin"_s);
    QVERIFY(!changes()); // typing stays in the edit buffer
    debtors.post();
    QVERIFY(changes());
    debtors.append();
    debtors.setValue(u"BORCLU"_s, u"Ahmet"_s);
    debtors.post();
    QVERIFY(changes());
    QCOMPARE(debtors.storedRowCount(), 4);
    debtors.remove();
    QVERIFY(changes());
    // Clearing the filter changes only what is visible, so the version stays; a full refresh and a
    // close both replace the stored rows.
    debtors.clearFilter();
    QVERIFY(!changes());
    debtors.fullRefresh();
    QVERIFY(changes());
    debtors.close();
    QVERIFY(changes());
    QCOMPARE(debtors.storedRowCount(), 0);
}

void TstFbMasterDetail::locate_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("key");
    QTest::addColumn<int>("options");
    QTest::addColumn<int>("expectedRow");

    const int ci = fb::Dataset::CaseInsensitive;
    const int partial = fb::Dataset::PartialKey;
    QTest::newRow("exact") << u"BORCLU"_s << QVariant(u"ılgaz"_s) << 0 << 1;
    QTest::newRow("exact is case sensitive") << u"BORCLU"_s << QVariant(u"ILGAZ"_s) << 0 << -1;
    QTest::newRow("dotted capital İ matches i") << u"BORCLU"_s << QVariant(u"ilker"_s) << ci << 0;
    QTest::newRow("dotless capital I matches ı") << u"BORCLU"_s << QVariant(u"ILGAZ"_s) << ci << 1;
    QTest::newRow("I does not match i") << u"BORCLU"_s << QVariant(u"ilgaz"_s) << ci << -1;
    QTest::newRow("partial") << u"BORCLU"_s << QVariant(u"Zey"_s) << partial << 2;
    QTest::newRow("partial ignoring case") << u"BORCLU"_s << QVariant(u"ıLG"_s) << (ci | partial) << 1;
    // The text key is compared against the integer column; row 1 holds ID 2 here.
    QTest::newRow("integer key") << u"ID"_s << QVariant(u"2"_s) << 0 << 1;
    // A null key matches the first row whose TELEFON_1 is null, row 0 here.
    QTest::newRow("null") << u"TELEFON_1"_s << QVariant() << 0 << 0;
    QTest::newRow("missing") << u"BORCLU"_s << QVariant(u"Yok"_s) << ci << -1;
}

// The dataset starts on the last row, so a failed locate must leave currentRow at 2, while a
// success moves it to the expected row.
void TstFbMasterDetail::locate()
{
    QFETCH(QString, field);
    QFETCH(QVariant, key);
    QFETCH(int, options);
    QFETCH(int, expectedRow);
    fb::Dataset &debtors = *f->debtors;
    debtors.open();
    debtors.last();
    const bool found = debtors.locate(field, key, fb::Dataset::LocateOptions(options));
    QCOMPARE(found, expectedRow >= 0);
    QCOMPARE(debtors.currentRow(), found ? expectedRow : 2);
}

// fullRefresh reruns the select and returns to the row whose key was current; deleting the first
// debtor shifts the second to row 0. When the current key itself is deleted, the dataset lands on
// a remaining row, here the third debtor.
void TstFbMasterDetail::fullRefreshKeepsCurrentRowByKey()
{
    fb::Dataset &debtors = *f->debtors;
    debtors.open();
    debtors.moveTo(1);
    f->db->executeImmediate(u"DELETE FROM SENET_BORCLU WHERE ID = %1"_s.arg(m_debtors[0]));
    debtors.fullRefresh();
    QCOMPARE(debtors.recordCount(), 2);
    QCOMPARE(debtors.integer(u"ID"_s), m_debtors[1]);
    QCOMPARE(debtors.currentRow(), 0);

    f->db->executeImmediate(u"DELETE FROM SENET_BORCLU WHERE ID = %1"_s.arg(m_debtors[1]));
    debtors.fullRefresh();
    QCOMPARE(debtors.recordCount(), 1);
    QCOMPARE(debtors.integer(u"ID"_s), m_debtors[2]);
}

// bof() is set on open and once prior() passes row 0, and eof() once next() passes the last row.
// The forward walk leaves currentRow on 2. With every row filtered out, both flags are set,
// currentRow is -1 and values are invalid.
void TstFbMasterDetail::navigationFlags()
{
    fb::Dataset &debtors = *f->debtors;
    debtors.open();
    QVERIFY(debtors.bof());
    QVERIFY(!debtors.eof());
    QCOMPARE(names(debtors), (QStringList{u"İLKER"_s, u"ılgaz"_s, u"Zeynep"_s}));
    QVERIFY(debtors.eof());
    QCOMPARE(debtors.currentRow(), 2);

    QStringList backwards;
    for (debtors.last(); !debtors.bof(); debtors.prior())
        backwards.append(debtors.text(u"BORCLU"_s));
    QCOMPARE(backwards, (QStringList{u"Zeynep"_s, u"ılgaz"_s, u"İLKER"_s}));

    debtors.setFilter([](const fb::RowView &) { return false; });
    debtors.first();
    QVERIFY(debtors.bof() && debtors.eof());
    QCOMPARE(debtors.currentRow(), -1);
    QVERIFY(!debtors.value(u"BORCLU"_s).isValid());
}

QTEST_GUILESS_MAIN(TstFbMasterDetail)
#include "tst_fb_masterdetail.moc"
