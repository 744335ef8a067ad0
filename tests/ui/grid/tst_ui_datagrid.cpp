/*
 * Tests DataGrid, which shows an fb::Dataset through an fb::DataSource in three side-by-side table
 * views, the left and right bands fixed and the middle one scrolling, over one sort model, with a
 * filter row, incremental search and a footer of counts, sums and placed texts. Each test gets a
 * fresh database from init: twelve people inserted, a dataset ordered by ID, the grid with six
 * columns and five footer items, and a QAbstractItemModelTester on the sort model that fails the
 * test on any model rule broken. Tests drive the grid by its API, by key events and through the
 * dataset, then check the dataset's current row, filter state and the rows the sort model shows,
 * with Turkish case and alphabet rules throughout.
 */
#include "TestDatabase.h"

#include "fb/DataSource.h"
#include "fb/Dataset.h"
#include "fb/ModifySql.h"
#include "fb/Query.h"
#include "fb/Transaction.h"
#include "ui/DatasetTableModel.h"
#include "ui/ScopedMessageResponder.h"
#include "ui/grid/DataGrid.h"
#include "ui/grid/DataGridFooter.h"
#include "ui/grid/DataGridSortModel.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

using namespace Qt::StringLiterals;
using Band = DataGridColumn::Band;
using Kind = DataGridFooterItem::Kind;

namespace {

const QStringList kSchema = {
    u"CREATE TABLE KISI (ID INTEGER NOT NULL PRIMARY KEY, AD VARCHAR(40) CHARACTER SET UTF8,"
    " SEHIR VARCHAR(30) CHARACTER SET UTF8, TELEFON VARCHAR(20), TUTAR NUMERIC(18,2), ADET INTEGER)"_s,
    u"CREATE SEQUENCE GEN_KISI_ID"_s,
};
// Field list handed to ModifySql::forTable; it follows the grid columns' order.
const QStringList kFields = {u"ID"_s, u"AD"_s, u"SEHIR"_s, u"TELEFON"_s, u"TUTAR"_s, u"ADET"_s};

// Grid columns, by position.
enum Column { Id, Name, City, Phone, Amount, Count };

// One row to insert; count fills ADET and the end of the phone number.
struct Person
{
    QString name;
    QString city;
    // Empty gives a NULL TUTAR (Derya), which sorts before every amount.
    QString amount; // empty for no value
    int count;
};

// Inserted in this order, so the dataset (ordered by ID) shows them so.
const QList<Person> kPeople = {
    {u"Şule"_s, u"İzmir"_s, u"100.50"_s, 1},    {u"Cemil"_s, u"Ankara"_s, u"-20.25"_s, 2},
    {u"İlker"_s, u"Bursa"_s, u"1000.00"_s, 3},  {u"Derya"_s, u"Çorum"_s, {}, 4},
    {u"Çağla"_s, u"Iğdır"_s, u"5.00"_s, 5},     {u"ılgın"_s, u"Sinop"_s, u"0.75"_s, 6},
    {u"Sevim"_s, u"Şırnak"_s, u"250.00"_s, 7},  {u"Irmak"_s, u"Ordu"_s, u"12.00"_s, 8},
    {u"Tarık"_s, u"Muğla"_s, u"-3.00"_s, 9},    {u"ahmet"_s, u"İstanbul"_s, u"40.00"_s, 10},
    {u"Ömer"_s, u"Kars"_s, u"7.25"_s, 11},      {u"Oya"_s, u"Rize"_s, u"1.00"_s, 12},
};
// kPeople names in Turkish alphabetical order ignoring case: C before Ç, dotless ı/I before dotted
// i/İ, O before Ö, S before Ş, so lowercase ahmet comes first and ılgın and Irmak precede İlker.
const QStringList kSortedNames = {u"ahmet"_s, u"Cemil"_s, u"Çağla"_s, u"Derya"_s, u"ılgın"_s, u"Irmak"_s,
                                  u"İlker"_s, u"Oya"_s,   u"Ömer"_s,  u"Sevim"_s, u"Şule"_s,  u"Tarık"_s};

QList<DataGridColumn> gridColumns()
{
    // The third member is true only for ID, the column the left band hides; the fifth is false
    // only for Tutar, the one column without a filter entry. The two 400-pixel middle columns make
    // the middle band wider than the 700-pixel grid so it scrolls sideways.
    return {
        {{u"ID"_s, u"ID"_s, {}}, Band::Left, true, 50, true, {}},
        {{u"Ad"_s, u"AD"_s, {}}, Band::Left, false, 140, true, {}},
        {{u"Şehir"_s, u"SEHIR"_s, {}}, Band::Middle, false, 400, true, {}},
        {{u"Telefon"_s, u"TELEFON"_s, {}}, Band::Middle, false, 400, true, {}},
        {{u"Tutar"_s, u"TUTAR"_s, u",0.00 ;-,0.00 "_s}, Band::Right, false, 110, false, QColor(Qt::red)},
        {{u"Adet"_s, u"ADET"_s, {}}, Band::Right, false, 60, true, {}},
    };
}

QList<DataGridFooterItem> footerItems()
{
    // Footer items by index: 0 counts rows under Name, 1 sums with column −1 and yields no value,
    // 2 sums Tutar, 3 is a text under Şehir the program fills, 4 sums Adet; footerValue and
    // footerText take these indexes.
    return {
        {Kind::Count, Name, u"Kayıt :,0"_s},
        {Kind::Sum, -1, u",0.00"_s},
        {Kind::Sum, Amount, u",0.00"_s},
        {Kind::Text, City, {}},
        {Kind::Sum, Count, u",0"_s},
    };
}

// The names the grid shows, top to bottom.
QStringList shownNames(const DataGrid &grid)
{
    QStringList names;
    // Read through the sort model, so the order is the grid's sorted and filtered order, not the
    // dataset's.
    const QAbstractItemModel *model = grid.sortModel();
    for (int row = 0; row < model->rowCount(); ++row)
        names.append(model->index(row, Name).data().toString());
    return names;
}

// Types text as a keyboard would, letters beyond ASCII included.
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

QList<int> shownColumns(const QTableView *view)
{
    QList<int> columns;
    // All bands show the same model's columns, hiding those of the other bands, so indexes here
    // are model columns.
    for (int column = 0; column < view->model()->columnCount(); ++column) {
        if (!view->isColumnHidden(column))
            columns.append(column);
    }
    return columns;
}

} // namespace

class TstUiDataGrid : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void bandsKeepFixedColumnsInView();
    void selectionAndDatasetShareTheCurrentRow();
    void filterRowFiltersTheDataset_data();
    void filterRowFiltersTheDataset();
    void clearFilterRemovesEveryCondition();
    void focusFilterAndEscapeBack();
    void failingPostLeavesTheRowsUnfiltered();
    void footerItemsFollowTheRows_data();
    void footerItemsFollowTheRows();
    void footerTextItemsAndPlacement();
    void incrementalSearchMovesAndHighlights();
    void incrementalSearchEndsOnMoveAndEscape();
    void sortsInTurkishOrder_data();
    void sortsInTurkishOrder();
    void sortKeepsCurrentRowAndPlacesNewRows();
    void filteringKeepsTheSortedOrder();
    void rowsArrivingInSlicesTakeTheirPlaces_data();
    void rowsArrivingInSlicesTakeTheirPlaces();
    void currentRowIsBroughtIntoView();
    void rendersTurkishRows();

private:
    void addPerson(const Person &person);
    QTableView *band(Band band) const { return grid->bandView(band); }

    // Declared in order of creation; each object uses the one before, and cleanup resets them in
    // reverse.
    std::unique_ptr<TestDatabase> files;
    std::unique_ptr<fb::Database> db;
    std::unique_ptr<fb::Transaction> transaction;
    std::unique_ptr<fb::Dataset> people;
    std::unique_ptr<fb::DataSource> source;
    std::unique_ptr<DataGrid> grid;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

void TstUiDataGrid::addPerson(const Person &person)
{
    fb::Query insert(*transaction);
    insert.setSql(u"INSERT INTO KISI (ID, AD, SEHIR, TELEFON, TUTAR, ADET)"
                  " VALUES (NEXT VALUE FOR GEN_KISI_ID, :AD, :SEHIR, :TELEFON, :TUTAR, :ADET)"_s);
    insert.setParam(u"AD"_s, person.name);
    insert.setParam(u"SEHIR"_s, person.city);
    // Count 7 gives "0532 555 0007": the count padded to four digits.
    insert.setParam(u"TELEFON"_s, QString(u"0532 555 "_s + QString::number(person.count).rightJustified(4, u'0')));
    insert.setParam(u"TUTAR"_s, person.amount.isEmpty() ? QVariant() : QVariant(person.amount));
    insert.setParam(u"ADET"_s, person.count);
    insert.exec();
}

void TstUiDataGrid::init()
{
    files = std::make_unique<TestDatabase>();
    db = files->create(kSchema);
    // The people are inserted through the same transaction the dataset later reads with, before it
    // opens.
    transaction = std::make_unique<fb::Transaction>(*db);
    for (const Person &person : kPeople)
        addPerson(person);
    people = std::make_unique<fb::Dataset>(*transaction);
    people->setSelectSql(u"SELECT * FROM KISI ORDER BY ID"_s);
    people->setModifySql(fb::ModifySql::forTable(u"KISI"_s, kFields));
    people->setGenerator(u"GEN_KISI_ID"_s);
    source = std::make_unique<fb::DataSource>(people.get());
    grid = std::make_unique<DataGrid>(source.get(), gridColumns());
    // Attached before people->open, so the tester also watches the rows arriving.
    tester = std::make_unique<QAbstractItemModelTester>(grid->sortModel(),
                                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
    grid->setFilterPrompt(u"Arama ve Filtreleme için tıklayınız ..."_s);
    grid->setFooterItems(footerItems());
    people->open();
    // 700 pixels is less than the six column widths together, which the horizontal scrolling tests
    // rely on.
    grid->resize(700, 360);
    grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
}

void TstUiDataGrid::cleanup()
{
    // Reverse of init, so nothing outlives the object it refers to.
    tester.reset();
    grid.reset();
    source.reset();
    people.reset();
    transaction.reset();
    db.reset();
    files.reset();
}

void TstUiDataGrid::bandsKeepFixedColumnsInView()
{
    QCOMPARE(shownColumns(band(Band::Left)), (QList<int>{Name}));
    QCOMPARE(shownColumns(band(Band::Middle)), (QList<int>{City, Phone}));
    QCOMPARE(shownColumns(band(Band::Right)), (QList<int>{Amount, Count}));
    // The hidden key stays in the model.
    QCOMPARE(grid->sortModel()->index(0, Id).data().toString(), u"1"_s);

    const int leftX = band(Band::Left)->x();
    const int rightX = band(Band::Right)->x();
    QScrollBar *middleBar = band(Band::Middle)->horizontalScrollBar();
    QVERIFY(middleBar->maximum() > 0);
    // Scrolling the middle band fully right moves City left by exactly the scroll maximum, while
    // the fixed bands keep their place and offsets.
    middleBar->setValue(middleBar->maximum());
    QCOMPARE(band(Band::Middle)->columnViewportPosition(City), -middleBar->maximum());
    QCOMPARE(band(Band::Left)->x(), leftX);
    QCOMPARE(band(Band::Right)->x(), rightX);
    QCOMPARE(band(Band::Left)->columnViewportPosition(Name), 0);
    QCOMPARE(band(Band::Right)->columnViewportPosition(Amount), 0);

    // 160 pixels holds fewer than twelve rows, so the rows scroll; row 11 is the last, and the
    // fixed bands must follow the middle band to the same position and height.
    grid->resize(700, 160); // fewer rows than fit
    QScrollBar *rowsBar = band(Band::Middle)->verticalScrollBar();
    QTRY_VERIFY(rowsBar->maximum() > 0);
    rowsBar->setValue(rowsBar->maximum());
    for (Band fixed : {Band::Left, Band::Right}) {
        QCOMPARE(band(fixed)->verticalScrollBar()->value(), rowsBar->maximum());
        QCOMPARE(band(fixed)->rowViewportPosition(11), band(Band::Middle)->rowViewportPosition(11));
        QCOMPARE(band(fixed)->rowHeight(11), band(Band::Middle)->rowHeight(11));
    }
}

void TstUiDataGrid::selectionAndDatasetShareTheCurrentRow()
{
    QItemSelectionModel *selection = grid->selectionModel();
    QCOMPARE(selection->currentIndex().row(), 0);
    // Nothing is sorted yet, so row 4 of the sort model is dataset row 4; selecting it moves the
    // dataset there.
    selection->setCurrentIndex(grid->sortModel()->index(4, Name),
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QCOMPARE(people->currentRow(), 4);
    QCOMPARE(people->text(u"AD"_s), u"Çağla"_s);

    people->moveTo(7);
    QCOMPARE(selection->currentIndex().row(), 7);
    QVERIFY(selection->isRowSelected(7));

    // A key press in a fixed band moves the dataset too, from row 7 to 8.
    QTest::keyClick(band(Band::Right), Qt::Key_Down);
    QCOMPARE(people->currentRow(), 8);
}

void TstUiDataGrid::filterRowFiltersTheDataset_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("capital dotted İ") << int(Name) << u"İLKER"_s << QStringList{u"İlker"_s};
    QTest::newRow("small dotted i") << int(Name) << u"ilker"_s << QStringList{u"İlker"_s};
    QTest::newRow("capital I is dotless") << int(Name) << u"ILGIN"_s << QStringList{u"ılgın"_s};
    QTest::newRow("dotted i is not dotless") << int(Name) << u"ilgin"_s << QStringList{};
    QTest::newRow("whole text only") << int(Name) << u"ahme"_s << QStringList{};
    QTest::newRow("any run") << int(Name) << u"%A%"_s
                             << QStringList{u"Derya"_s, u"Çağla"_s, u"Irmak"_s, u"Tarık"_s, u"ahmet"_s, u"Oya"_s};
    QTest::newRow("one character") << int(Name) << u"_ya"_s << QStringList{u"Oya"_s};
    QTest::newRow("middle band") << int(City) << u"izmir"_s << QStringList{u"Şule"_s};
    // A number column filters by its shown text: 7 matches only Sevim.
    QTest::newRow("number column") << int(Count) << u"7"_s << QStringList{u"Sevim"_s};
}

void TstUiDataGrid::filterRowFiltersTheDataset()
{
    QFETCH(int, column);
    QFETCH(QString, entry);
    QFETCH(QStringList, names);

    const Band where = column == Name ? Band::Left : column == City ? Band::Middle : Band::Right;
    // Filter editors are named filterEntry plus the model column and live in the band that shows
    // the column.
    QLineEdit *editor = band(where)->findChild<QLineEdit *>(u"filterEntry%1"_s.arg(column));
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->placeholderText(), u"Arama ve Filtreleme için tıklayınız ..."_s);

    typeText(editor, entry);
    QCOMPARE(people->recordCount(), names.size());
    QCOMPARE(shownNames(*grid), names);
    QCOMPARE(grid->filterText(column), entry);

    // Clearing the editor removes the condition from the dataset, not merely the rows shown.
    editor->clear();
    QCOMPARE(people->recordCount(), kPeople.size());
    QVERIFY(!people->isFiltered());
}

void TstUiDataGrid::clearFilterRemovesEveryCondition()
{
    QVERIFY(!band(Band::Right)->findChild<QLineEdit *>(u"filterEntry%1"_s.arg(int(Amount))));
    // Conditions on two columns combine: names with e whose city has r, such as Cemil in Ankara
    // and Ömer in Kars.
    grid->setFilterText(Name, u"%e%"_s);
    grid->setFilterText(City, u"%r%"_s);
    QCOMPARE(shownNames(*grid),
             (QStringList{u"Şule"_s, u"Cemil"_s, u"İlker"_s, u"Derya"_s, u"Sevim"_s, u"Ömer"_s}));

    grid->clearFilter();
    QCOMPARE(people->recordCount(), kPeople.size());
    QCOMPARE(grid->filterText(Name), QString());
    const auto editors = grid->findChildren<QLineEdit *>();
    for (const QLineEdit *editor : editors)
        QVERIFY(editor->text().isEmpty());
    // Typing again starts from no condition.
    grid->setFilterText(City, u"ordu"_s);
    QCOMPARE(shownNames(*grid), (QStringList{u"Irmak"_s}));
}

void TstUiDataGrid::focusFilterAndEscapeBack()
{
    grid->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(grid.get()));
    grid->focusFilter(City);
    QLineEdit *editor = band(Band::Middle)->findChild<QLineEdit *>(u"filterEntry%1"_s.arg(int(City)));
    QTRY_VERIFY(editor->hasFocus());
    typeText(editor, u"kars"_s);
    // Only Kars contains "kars", so only Ömer remains.
    QCOMPARE(shownNames(*grid), (QStringList{u"Ömer"_s}));
    QTest::keyClick(editor, Qt::Key_Escape);
    QTRY_VERIFY(band(Band::Middle)->hasFocus());
    QCOMPARE(editor->text(), u"kars"_s); // leaving keeps the condition
    QCOMPARE(people->recordCount(), 1);

    // Hiding the filter row must shrink the middle header, and the fixed bands' headers must keep
    // the same height so rows stay lined up.
    const int withFilterRow = band(Band::Middle)->horizontalHeader()->height();
    grid->setFilterRowVisible(false);
    QVERIFY(!editor->isVisible());
    QTRY_VERIFY(band(Band::Middle)->horizontalHeader()->height() < withFilterRow);
    for (Band fixed : {Band::Left, Band::Right})
        QCOMPARE(band(fixed)->horizontalHeader()->height(), band(Band::Middle)->horizontalHeader()->height());
}

void TstUiDataGrid::failingPostLeavesTheRowsUnfiltered()
{
    ScopedMessageResponder responder;
    // AD takes 40 characters, so the 60-character value cannot be posted. Setting a filter first
    // posts the pending edit; the failure raises one critical message, the filter is not applied
    // and the dataset stays in Edit.
    people->edit();
    people->setValue(u"AD"_s, QString(60, u'x')); // longer than the column
    grid->setFilterText(Name, u"ahmet"_s);
    QCOMPARE(responder.requests().size(), 1);
    QCOMPARE(responder.requests().first().icon, QMessageBox::Critical);
    QVERIFY(!people->isFiltered());
    QCOMPARE(people->recordCount(), kPeople.size());
    QCOMPARE(people->state(), fb::Dataset::State::Edit);
}

void TstUiDataGrid::footerItemsFollowTheRows_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<qint64>("amountUnits");
    QTest::addColumn<QStringList>("texts");

    // Worked sums as opened: amounts 100.50 − 20.25 + 1000 + 5 + 0.75 + 250 + 12 − 3 + 40 + 7.25 +
    // 1 = 1393.25 (139325 hundredths, Derya's NULL left out) and counts 1 + … + 12 = 78. Insert
    // adds 12337 and 100; delete takes İlker's 1000 and 3; edit turns 1000 into 0.01, giving
    // 393.26.
    QTest::newRow("as opened") << u""_s << qint64(12) << qint64(139325)
                               << QStringList{u"Kayıt :12"_s, {}, u"1.393,25"_s, {}, u"78"_s};
    QTest::newRow("insert") << u"insert"_s << qint64(13) << qint64(1373025)
                            << QStringList{u"Kayıt :13"_s, {}, u"13.730,25"_s, {}, u"178"_s};
    QTest::newRow("delete") << u"delete"_s << qint64(11) << qint64(39325)
                            << QStringList{u"Kayıt :11"_s, {}, u"393,25"_s, {}, u"75"_s};
    QTest::newRow("edit") << u"edit"_s << qint64(12) << qint64(39326)
                          << QStringList{u"Kayıt :12"_s, {}, u"393,26"_s, {}, u"78"_s};
    // Cities with a and one-digit counts leave Cemil, İlker, Sevim and Tarık: −20.25 + 1000 + 250
    // − 3 = 1226.75 and 2 + 3 + 7 + 9 = 21; İstanbul and Kars drop out with counts 10 and 11.
    QTest::newRow("filter") << u"filter"_s << qint64(4) << qint64(122675)
                            << QStringList{u"Kayıt :4"_s, {}, u"1.226,75"_s, {}, u"21"_s};
}

void TstUiDataGrid::footerItemsFollowTheRows()
{
    QFETCH(QString, change);
    QFETCH(qint64, count);
    QFETCH(qint64, amountUnits);
    QFETCH(QStringList, texts);

    // Each change must make the grid recalculate by itself, shown by at least one
    // footerRecalculated signal.
    QSignalSpy recalculated(grid.get(), &DataGrid::footerRecalculated);
    if (change == u"insert") {
        people->append();
        people->setValue(u"AD"_s, u"Yeni"_s);
        people->setValue(u"TUTAR"_s, u"12337"_s);
        people->setValue(u"ADET"_s, 100);
        people->post();
    } else if (change == u"delete") {
        people->moveTo(2); // İlker, 1000.00 and 3
        people->remove();
    } else if (change == u"edit") {
        people->moveTo(2);
        people->edit();
        people->setValue(u"TUTAR"_s, u"0.01"_s);
        people->post();
    } else if (change == u"filter") {
        grid->setFilterText(City, u"%a%"_s);
        grid->setFilterText(Count, u"_"_s); // counts of one digit
    }
    if (!change.isEmpty())
        QVERIFY(recalculated.count() > 0);
    QCOMPARE(grid->footerValue(0).toLongLong(), count);
    // The sum comes back as fb::Decimal, compared with the hundredths and exponent −2 of the
    // texts.
    QCOMPARE(grid->footerValue(2).value<fb::Decimal>(), (fb::Decimal{amountUnits, -2}));
    QVERIFY(!grid->footerValue(1).isValid());
    QVERIFY(!grid->footerValue(3).isValid());
    for (int index = 0; index < texts.size(); ++index)
        QCOMPARE(grid->footerText(index), texts[index]);
}

void TstUiDataGrid::footerTextItemsAndPlacement()
{
    grid->setFooterText(3, u"Bakiye : 1.250,50"_s);
    // Index 0 is a count item, so placing text there leaves its own text in place.
    grid->setFooterText(0, u"not a text item"_s);
    QCOMPARE(grid->footerText(3), u"Bakiye : 1.250,50"_s);
    QCOMPARE(grid->footerText(0), u"Kayıt :12"_s);
    // A recalculation keeps what the program placed.
    grid->recalculateFooter();
    QCOMPARE(grid->footerText(3), u"Bakiye : 1.250,50"_s);

    // Each item sits under its own column, in whichever band shows it.
    for (int column : {int(Name), int(City), int(Amount), int(Count)}) {
        // The footer cell's left edge, mapped into grid coordinates, must line up with the
        // column's left edge in its band.
        const QTableView *view = grid->bandView(gridColumns()[column].band);
        const QPoint cellLeft = view->viewport()->mapTo(grid.get(), QPoint(view->columnViewportPosition(column), 0));
        const QRect footerCell = grid->footerCellRect(column);
        const QPoint footerLeft = grid->findChild<DataGridFooter *>()->mapTo(grid.get(), footerCell.topLeft());
        QCOMPARE(footerLeft.x(), cellLeft.x());
        // Clipped where the band's viewport ends.
        QCOMPARE(footerCell.width(), qMin(view->columnWidth(column),
                                          view->viewport()->width() - view->columnViewportPosition(column)));
    }
    // The hidden ID column has no footer cell.
    QVERIFY(grid->footerCellRect(Id).isEmpty());
}

void TstUiDataGrid::incrementalSearchMovesAndHighlights()
{
    grid->sortBy(Name);
    QTableView *middle = band(Band::Middle);
    middle->setFocus();
    // Sorted by name, "i" finds İlker, the first name starting with i or İ; the highlight marks
    // its first character in sort-model coordinates.
    typeText(middle, u"i"_s);
    QCOMPARE(people->text(u"AD"_s), u"İlker"_s);
    auto highlight = grid->searchHighlight();
    QCOMPARE(highlight.row, kSortedNames.indexOf(u"İlker"_s));
    QCOMPARE(highlight.column, int(Name));
    QCOMPARE(highlight.length, 1);

    QTest::keyClick(middle, Qt::Key_Backspace);
    QCOMPARE(grid->searchHighlight().length, 0);
    typeText(middle, u"I"_s); // dotless: ılgın, then Irmak
    QCOMPARE(people->text(u"AD"_s), u"ılgın"_s);
    typeText(middle, u"R"_s);
    QCOMPARE(people->text(u"AD"_s), u"Irmak"_s);
    QCOMPARE(grid->searchText(), u"IR"_s);
    QCOMPARE(grid->searchHighlight().length, 2);

    // A letter with no match is dropped: the search text and row stay as they were.
    typeText(middle, u"x"_s); // no row begins so
    QCOMPARE(grid->searchText(), u"IR"_s);
    QCOMPARE(people->text(u"AD"_s), u"Irmak"_s);

    QTest::keyClick(middle, Qt::Key_Backspace);
    // Shortening the search keeps the current row Irmak even though ılgın also starts with I.
    QCOMPARE(grid->searchText(), u"I"_s);
    QCOMPARE(grid->searchHighlight().length, 1);
    QCOMPARE(grid->searchHighlight().row, kSortedNames.indexOf(u"Irmak"_s));

    // From the current row on, then from the top.
    QTest::keyClick(middle, Qt::Key_Escape);
    typeText(middle, u"ş"_s);
    QCOMPARE(people->text(u"AD"_s), u"Şule"_s);
    QTest::keyClick(middle, Qt::Key_Escape);
    // Çağla sorts before Şule, the current row, so finding her means the search ran past the end
    // and began again at the top.
    typeText(middle, u"ç"_s);
    QCOMPARE(people->text(u"AD"_s), u"Çağla"_s);
}

void TstUiDataGrid::incrementalSearchEndsOnMoveAndEscape()
{
    QTableView *left = band(Band::Left);
    left->setFocus();
    // Search runs on City even though focus is in the left band, which does not show that column.
    grid->setSearchColumn(City);
    typeText(left, u"ıĞ"_s);
    QCOMPARE(people->text(u"SEHIR"_s), u"Iğdır"_s);
    QCOMPARE(grid->searchHighlight().column, int(City));
    QTest::keyClick(left, Qt::Key_Escape);
    QCOMPARE(grid->searchText(), QString());
    QCOMPARE(people->text(u"SEHIR"_s), u"Iğdır"_s);

    typeText(left, u"ş"_s);
    QCOMPARE(people->text(u"SEHIR"_s), u"Şırnak"_s);
    // Moving the row ends the search and clears its highlight.
    QTest::keyClick(left, Qt::Key_Down);
    QCOMPARE(grid->searchText(), QString());
    QCOMPARE(grid->searchHighlight().length, 0);
}

void TstUiDataGrid::sortsInTurkishOrder_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("text") << int(Name) << kSortedNames;
    QTest::newRow("cities") << int(City)
                            << QStringList{u"Cemil"_s, u"İlker"_s, u"Derya"_s, u"Çağla"_s, u"ahmet"_s,
                                           u"Şule"_s, u"Ömer"_s, u"Tarık"_s, u"Irmak"_s, u"Oya"_s,
                                           u"ılgın"_s, u"Sevim"_s};
    // Amounts sort as numbers, not text: NULL, −20.25, −3.00, 0.75 and on up to 1000.00.
    QTest::newRow("amount, empty first") << int(Amount)
                                         << QStringList{u"Derya"_s, u"Cemil"_s, u"Tarık"_s, u"ılgın"_s,
                                                        u"Oya"_s, u"Çağla"_s, u"Ömer"_s, u"Irmak"_s,
                                                        u"ahmet"_s, u"Şule"_s, u"Sevim"_s, u"İlker"_s};
    // −1 returns to the dataset's own order, which is insertion order.
    QTest::newRow("dataset order") << -1
                                   << QStringList{u"Şule"_s, u"Cemil"_s, u"İlker"_s, u"Derya"_s, u"Çağla"_s,
                                                  u"ılgın"_s, u"Sevim"_s, u"Irmak"_s, u"Tarık"_s,
                                                  u"ahmet"_s, u"Ömer"_s, u"Oya"_s};
}

void TstUiDataGrid::sortsInTurkishOrder()
{
    QFETCH(int, column);
    QFETCH(QStringList, names);

    // Sorting by Count first makes each row really change the order rather than start from the
    // dataset's.
    grid->sortBy(Count); // from another order first
    grid->sortBy(column);
    QCOMPARE(shownNames(*grid), names);
}

void TstUiDataGrid::sortKeepsCurrentRowAndPlacesNewRows()
{
    people->moveTo(3); // Derya
    grid->sortBy(Name);
    // The selection follows Derya to her sorted position, while her dataset row stays 3.
    QCOMPARE(grid->selectionModel()->currentIndex().row(), kSortedNames.indexOf(u"Derya"_s));
    QCOMPARE(people->currentRow(), 3);

    grid->selectionModel()->setCurrentIndex(grid->sortModel()->index(0, Name),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QCOMPARE(people->text(u"AD"_s), u"ahmet"_s);
    // Down moves in shown order, from ahmet to Cemil, not to the next dataset row.
    QTest::keyClick(band(Band::Middle), Qt::Key_Down);
    QCOMPARE(people->text(u"AD"_s), u"Cemil"_s);

    people->append();
    people->setValue(u"AD"_s, u"Çiğdem"_s);
    people->post();
    QStringList expected = kSortedNames;
    // Çiğdem goes after Çağla (a before i after Ç), at index 3, and becomes the current row.
    expected.insert(3, u"Çiğdem"_s);
    QCOMPARE(shownNames(*grid), expected);
    QCOMPARE(grid->selectionModel()->currentIndex().row(), 3);

    // The appended row is last in the dataset; renamed Zehra it moves to the end of the shown
    // order.
    people->moveTo(people->recordCount() - 1);
    people->edit();
    people->setValue(u"AD"_s, u"Zehra"_s);
    people->post();
    expected.removeAt(3);
    expected.append(u"Zehra"_s);
    QCOMPARE(shownNames(*grid), expected);
    QCOMPARE(grid->selectionModel()->currentIndex().row(), expected.size() - 1);

    people->moveTo(0); // Şule
    people->remove();
    expected.removeOne(u"Şule"_s);
    QCOMPARE(shownNames(*grid), expected);
    // datasetRow maps a sort-model row back to the dataset row, which must be the dataset's
    // current row.
    QCOMPARE(grid->sortModel()->datasetRow(grid->selectionModel()->currentIndex().row()), people->currentRow());
}

void TstUiDataGrid::rowsArrivingInSlicesTakeTheirPlaces_data()
{
    QTest::addColumn<QString>("select");
    QTest::addColumn<int>("sortColumn");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("filter"); // typed into the name's filter cell while rows arrive

    QStringList byCount;
    // Counts rise 1 to 12 in kPeople's order, so sorting by ADET gives that order.
    for (const Person &person : kPeople)
        byCount.append(person.name);
    // later rows only ever go below the ones shown
    QTest::newRow("in the grid's order") << u"SELECT * FROM KISI ORDER BY ADET"_s << int(Count) << byCount << QString();
    QTest::newRow("in another order") << u"SELECT * FROM KISI ORDER BY ID"_s << int(Name) << kSortedNames << QString();
    QTest::newRow("filtered while arriving")
        << u"SELECT * FROM KISI ORDER BY ID DESC"_s << int(Name) << kSortedNames << u"%r%"_s;
}

void TstUiDataGrid::rowsArrivingInSlicesTakeTheirPlaces()
{
    QFETCH(QString, select);
    QFETCH(int, sortColumn);
    QFETCH(QStringList, names);
    QFETCH(QString, filter);
    const auto containing = [](QStringList all, QChar letter) {
        all.removeIf([letter](const QString &name) { return !name.contains(letter); });
        return all;
    };
    people->close();
    people->setSelectSql(select);
    // Set while closed, so open fetches three rows and returns while the rest keep arriving; the
    // sort is set before open so arriving rows are placed as they come.
    people->setFetchInSlices(3);
    grid->sortBy(sortColumn);
    people->open();
    QVERIFY(people->isFetching());
    QCOMPARE(grid->sortModel()->rowCount(), 3);
    const QString chosen = grid->sortModel()->index(1, Name).data().toString();
    // Row 1 is chosen while rows still arrive; if it survives the filter it must still be current
    // once fetching ends.
    grid->selectionModel()->setCurrentIndex(grid->sortModel()->index(1, Name),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (!filter.isEmpty())
        grid->setFilterText(Name, filter);

    // Waits up to 5000 ms for the last slice.
    QVERIFY(QTest::qWaitFor([this] { return !people->isFetching(); }, 5000));
    const QStringList expected = filter.isEmpty() ? names : containing(names, u'r');
    QCOMPARE(shownNames(*grid), expected);
    // Footer count 0 must equal the rows shown after the filter.
    QCOMPARE(grid->footerValue(0).toLongLong(), qint64(expected.size()));
    if (expected.contains(chosen)) {
        const QModelIndex current = grid->selectionModel()->currentIndex();
        QCOMPARE(current.siblingAtColumn(Name).data().toString(), chosen);
        QCOMPARE(people->text(u"AD"_s), chosen);
    }
    // The order worked out while the rows arrived serves the next filter.
    grid->setFilterText(Name, u"%e%"_s);
    QCOMPARE(shownNames(*grid), containing(names, u'e'));
}

void TstUiDataGrid::filteringKeepsTheSortedOrder()
{
    grid->sortBy(Name);
    const auto withA = [](const QStringList &names) {
        QStringList kept;
        for (const QString &name : names) {
            if (name.contains(u'a', Qt::CaseInsensitive))
                kept << name;
        }
        return kept;
    };
    grid->setFilterText(Name, u"%a%"_s);
    QCOMPARE(shownNames(*grid), withA(kSortedNames));
    grid->setFilterText(Name, QString());
    QCOMPARE(shownNames(*grid), kSortedNames);

    // Rows added and changed while a filter is on take their places once it
    // is gone, and the next filter sees them in order too.
    grid->setFilterText(Name, u"%a%"_s);
    people->append();
    people->setValue(u"AD"_s, u"Ayten"_s);
    people->post();
    // Oya, hidden by the filter, is found through the dataset and renamed Banu while the filter is
    // on.
    people->locate(u"AD"_s, u"Oya"_s);
    people->edit();
    people->setValue(u"AD"_s, u"Banu"_s);
    people->post();
    grid->setFilterText(Name, QString());
    QStringList expected = kSortedNames;
    expected.removeOne(u"Oya"_s);
    // Compared ignoring case, ahmet precedes Ayten (h before y), and Banu follows.
    expected.insert(1, u"Ayten"_s);
    expected.insert(2, u"Banu"_s);
    QCOMPARE(shownNames(*grid), expected);
    grid->setFilterText(Name, u"%a%"_s);
    QCOMPARE(shownNames(*grid), withA(expected));
    grid->setFilterText(Name, QString());
    QCOMPARE(shownNames(*grid), expected);
}

void TstUiDataGrid::currentRowIsBroughtIntoView()
{
    // A band is in sight when the current row's cell in the column at x = 1 of that band lies
    // wholly within its viewport.
    const auto inSight = [this](Band which) {
        QTableView *view = band(which);
        const int row = grid->selectionModel()->currentIndex().row();
        const QRect cell = view->visualRect(grid->sortModel()->index(row, view->columnAt(1)));
        return cell.top() >= 0 && cell.bottom() <= view->viewport()->rect().bottom();
    };
    // Hidden while resizing and moving to Tarık, so it is showing the grid that must scroll him
    // into view.
    grid->hide();
    grid->resize(700, 170); // a few rows in sight
    grid->sortBy(Name);
    QVERIFY(people->locate(u"AD"_s, u"Tarık"_s)); // last in name order
    grid->show();
    QTRY_VERIFY(inSight(Band::Middle));
    QVERIFY(inSight(Band::Left) && inSight(Band::Right));
    QCOMPARE(band(Band::Left)->verticalScrollBar()->value(), band(Band::Middle)->verticalScrollBar()->value());
    QCOMPARE(band(Band::Right)->verticalScrollBar()->value(), band(Band::Middle)->verticalScrollBar()->value());

    // A filter that keeps the row brings it back into sight as well.
    band(Band::Middle)->verticalScrollBar()->setValue(0);
    QVERIFY(!inSight(Band::Middle));
    grid->setFilterText(Name, u"%a%"_s);
    QCOMPARE(people->text(u"AD"_s), u"Tarık"_s);
    QTRY_VERIFY(inSight(Band::Middle));
    QVERIFY(inSight(Band::Left));
}

void TstUiDataGrid::rendersTurkishRows()
{
    const QList<Person> more = {
        {u"Gülşen Yılmaz"_s, u"Eskişehir"_s, u"1250.00"_s, 13}, {u"Hüseyin Öztürk"_s, u"Gaziantep"_s, u"845.50"_s, 14},
        {u"Ayşe Çelik"_s, u"Trabzon"_s, u"3200.00"_s, 15},      {u"İsmail Kaya"_s, u"Erzurum"_s, u"150.00"_s, 16},
        {u"Büşra Doğan"_s, u"Antalya"_s, u"990.90"_s, 17},      {u"Uğur Şahin"_s, u"Mersin"_s, u"75.00"_s, 18},
        {u"Nihal Aydın"_s, u"Konya"_s, u"12500.00"_s, 19},      {u"Kübra Arslan"_s, u"Denizli"_s, u"430.00"_s, 20},
    };
    for (const Person &person : more)
        addPerson(person);
    // The rows were inserted outside the dataset, so it reads them again before the grid shows
    // them.
    people->fullRefresh();
    grid->sortBy(Name);
    grid->setAlternatingRowColors(true);
    grid->setFooterText(3, u"Bakiye : 19.815,65"_s);
    grid->resize(820, 560);
    people->moveTo(5);
    band(Band::Middle)->setFocus();
    // "gü" finds Gülşen Yılmaz, the only name starting so.
    typeText(band(Band::Middle), u"gü"_s);
    QCOMPARE(people->text(u"AD"_s), u"Gülşen Yılmaz"_s);

    const QImage image = grid->grab().toImage();
    // grab works in device pixels, so the image is the widget size times its pixel ratio.
    QCOMPARE(image.size(), grid->size() * image.devicePixelRatio());
    const QString folder = qEnvironmentVariable("SENET_UI_SCREENSHOTS");
    // The picture is saved only when SENET_UI_SCREENSHOTS names a folder.
    if (!folder.isEmpty())
        QVERIFY(image.save(folder + u"/datagrid.png"_s));
}

QTEST_MAIN(TstUiDataGrid)
#include "tst_ui_datagrid.moc"
