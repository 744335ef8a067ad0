/*
 * Runs Qt Test cases that check how DataGrid shows and edits its check-box, value-picture and
 * fixed-picture columns against a small KISI table in a throwaway test database. init builds the
 * schema, inserts the kPeople rows through one transaction, opens a Dataset over them, wraps it in
 * a DataSource and shows a five-column grid split over left, middle and right bands. cleanup then
 * tears these down in reverse order, so each object goes before the one it was built on. Tests
 * drive the grid with simulated mouse and key events, then check grabbed cell images, signal
 * spies, the dataset's current row and state, and the value read back through the same
 * transaction.
 */
#include "TestDatabase.h"

#include "fb/DataSource.h"
#include "fb/Dataset.h"
#include "fb/ModifySql.h"
#include "fb/Query.h"
#include "fb/Transaction.h"
#include "ui/ScopedMessageResponder.h"
#include "ui/grid/DataGrid.h"
#include "ui/grid/DataGridSortModel.h"

#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

using namespace Qt::StringLiterals;
using Band = DataGridColumn::Band;

namespace {

// A person named "Kilitli" may not be marked, so marking that row fails in
// the database.
const QStringList kSchema = {
    u"CREATE TABLE KISI (ID INTEGER NOT NULL PRIMARY KEY, AD VARCHAR(40) CHARACTER SET UTF8,"
    " YAZDIR VARCHAR(5), ODENDI INTEGER,"
    " CONSTRAINT KILITLI_SECILEMEZ CHECK (AD <> 'Kilitli' OR YAZDIR = 'False'))"_s,
    u"CREATE SEQUENCE GEN_KISI_ID"_s,
};
// The columns ModifySql::forTable is given to write back; these are the same four columns the
// table declares.
const QStringList kFields = {u"ID"_s, u"AD"_s, u"YAZDIR"_s, u"ODENDI"_s};

// Grid columns, by position.
enum Column { Id, Emblem, Print, Name, Paid };

// One row to insert; print and paid are QVariant so that a default-constructed value can stand for
// the NULL that the test data rows label as such.
struct Person
{
    QString name;
    QVariant print;
    QVariant paid;
};

// Dataset rows, in ID order.
const QList<Person> kPeople = {
    {u"Ali"_s, u"True"_s, 0},     {u"Ayşe"_s, u"False"_s, 1},   {u"Can"_s, {}, {}},
    {u"Kilitli"_s, u"False"_s, 0}, {u"Deniz"_s, u""_s, 1},       {u"Ece"_s, u"true"_s, 0},
};
// These indices follow kPeople order. Because the select is ordered by ID, they are also dataset
// and grid rows, and storedPrint turns a row into an ID as row + 1.
enum Row { Ali, Ayse, Can, Kilitli, Deniz, Ece };

// A single-colour 16x16 icon, so that the centre pixel of a painted cell can be compared with a
// known colour.
QIcon solidIcon(const QColor &color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return QIcon(pixmap);
}

// The three colours differ from each other, so a pixel check tells which picture was drawn.
const QColor kUnpaid(200, 0, 0);
const QColor kPaidColor(0, 160, 0);
const QColor kEmblemColor(0, 0, 220);

// What a person's double-click sends: a click, then the double-click.
void doubleClick(QWidget *viewport, QPoint position)
{
    QTest::mouseClick(viewport, Qt::LeftButton, {}, position);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, position);
}

QList<DataGridColumn> gridColumns()
{
    DataGridColumn id{{u"ID"_s, u"ID"_s, {}}, Band::Left, true, 40, true, {}};
    // The list order must match the Column enum, because Column values are used directly as model
    // column indices.
    return {
        id,
        DataGridColumn::constantPicture(solidIcon(kEmblemColor), Band::Left),
        DataGridColumn::checkBox(u"Yazdır"_s, u"YAZDIR"_s, Band::Left),
        {{u"Ad"_s, u"AD"_s, {}}, Band::Middle, false, 160, true, {}},
        DataGridColumn::pictureByValue(u" "_s, u"ODENDI"_s,
                                       {{u"0"_s, solidIcon(kUnpaid)}, {u"1"_s, solidIcon(kPaidColor)}}, Band::Right),
    };
}

} // namespace

// QtTest runs init before and cleanup after every slot, so each test starts from a freshly created
// database holding the six kPeople rows.
class TstUiDataGridKinds : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void checkBoxTickedOnlyForCheckedText_data();
    void checkBoxTickedOnlyForCheckedText();
    void clickTogglesAndPostsAtOnce_data();
    void clickTogglesAndPostsAtOnce();
    void spaceTogglesTheCurrentRow();
    void spaceExtendsARunningSearch();
    void otherCellsStayReadOnly();
    void failingPostShowsClientMessageAndKeepsRow();
    void picturesFollowTheValue_data();
    void picturesFollowTheValue();
    void pictureAndCheckColumnsHaveNoFilterEntry();
    void doubleClickAndEnterActivateTheRow();
    void autoWidthSharesTheMiddleBand();

private:
    QTableView *band(Band which) const { return grid->bandView(which); }
    QRect cellRect(Band which, int row, int column) const;
    QImage cellImage(Band which, int row, int column) const;
    QVariant storedPrint(int row) const;
    void click(Band which, int row, int column);

    // The members are declared in build order; cleanup resets them in the reverse order.
    std::unique_ptr<TestDatabase> files;
    std::unique_ptr<fb::Database> db;
    std::unique_ptr<fb::Transaction> transaction;
    std::unique_ptr<fb::Dataset> people;
    std::unique_ptr<fb::DataSource> source;
    std::unique_ptr<DataGrid> grid;
};

void TstUiDataGridKinds::init()
{
    files = std::make_unique<TestDatabase>();
    db = files->create(kSchema);
    // All inserts, dataset edits and storedPrint reads share this transaction, which is never
    // committed, so posted changes are visible to the reads.
    transaction = std::make_unique<fb::Transaction>(*db);
    for (const Person &person : kPeople) {
        fb::Query insert(*transaction);
        // Each ID comes from GEN_KISI_ID in kPeople order, which is what the Row enum and
        // storedPrint's row + 1 rely on.
        insert.setSql(u"INSERT INTO KISI (ID, AD, YAZDIR, ODENDI)"
                      " VALUES (NEXT VALUE FOR GEN_KISI_ID, :AD, :YAZDIR, :ODENDI)"_s);
        insert.setParam(u"AD"_s, person.name);
        insert.setParam(u"YAZDIR"_s, person.print);
        insert.setParam(u"ODENDI"_s, person.paid);
        insert.exec();
    }
    people = std::make_unique<fb::Dataset>(*transaction);
    people->setSelectSql(u"SELECT * FROM KISI ORDER BY ID"_s);
    people->setModifySql(fb::ModifySql::forTable(u"KISI"_s, kFields));
    people->setGenerator(u"GEN_KISI_ID"_s);
    source = std::make_unique<fb::DataSource>(people.get());
    grid = std::make_unique<DataGrid>(source.get(), gridColumns());
    people->open();
    grid->resize(420, 300);
    grid->show();
    // Cell geometry and grabbed pixels are only meaningful once the window is exposed and has been
    // laid out.
    QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
}

void TstUiDataGridKinds::cleanup()
{
    grid.reset();
    source.reset();
    people.reset();
    transaction.reset();
    db.reset();
    files.reset();
}

QRect TstUiDataGridKinds::cellRect(Band which, int row, int column) const
{
    // The band views show the sort model, so indexes are taken from it. With no sort applied, its
    // rows match the dataset's rows.
    return band(which)->visualRect(grid->sortModel()->index(row, column));
}

QImage TstUiDataGridKinds::cellImage(Band which, int row, int column) const
{
    // Grabs only this cell's area of the viewport, giving the rendered pixels for image
    // comparisons.
    return band(which)->viewport()->grab(cellRect(which, row, column)).toImage();
}

QVariant TstUiDataGridKinds::storedPrint(int row) const
{
    // What the transaction holds: posted, not committed.
    fb::Query read(*transaction);
    read.setSql(u"SELECT YAZDIR FROM KISI WHERE ID = :ID"_s);
    read.setParam(u"ID"_s, row + 1);
    read.exec();
    // Returning a "<no row>" marker makes a missing row fail the string comparisons visibly,
    // instead of reading as an empty value.
    return read.next() ? read.value(0) : QVariant(u"<no row>"_s);
}

void TstUiDataGridKinds::click(Band which, int row, int column)
{
    // Clicks the centre of the cell, which for the check-box column lands on the box.
    QTest::mouseClick(band(which)->viewport(), Qt::LeftButton, {}, cellRect(which, row, column).center());
}

void TstUiDataGridKinds::checkBoxTickedOnlyForCheckedText_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("ticked");

    // Only the exact text True ticks the box. Ece's lowercase true, Deniz's empty text, Can's NULL
    // and False all show a clear box.
    QTest::newRow("True") << int(Ali) << true;
    QTest::newRow("False") << int(Ayse) << false;
    QTest::newRow("NULL") << int(Can) << false;
    QTest::newRow("empty") << int(Deniz) << false;
    QTest::newRow("other case") << int(Ece) << false;
}

void TstUiDataGridKinds::checkBoxTickedOnlyForCheckedText()
{
    QFETCH(int, row);
    QFETCH(bool, ticked);

    // Kilitli is never one of the compared rows, so making it current keeps selection highlighting
    // out of every compared image. Ali and Ayse supply the ticked and clear reference images.
    people->moveTo(Kilitli); // the compared rows are painted unselected
    const QImage tickedBox = cellImage(Band::Left, Ali, Print);
    const QImage clearBox = cellImage(Band::Left, Ayse, Print);
    QVERIFY(tickedBox != clearBox);
    QCOMPARE(cellImage(Band::Left, row, Print) == tickedBox, ticked);
    QCOMPARE(cellImage(Band::Left, row, Print) == clearBox, !ticked);

    // A screenshot of the whole grid is saved only when this environment variable names a folder.
    const QString folder = qEnvironmentVariable("SENET_UI_SCREENSHOTS");
    if (!folder.isEmpty())
        QVERIFY(grid->grab().save(folder + u"/datagridkinds.png"_s));
}

void TstUiDataGridKinds::clickTogglesAndPostsAtOnce_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("written");

    // Every text other than True counts as unticked, so a click on NULL or lowercase true writes
    // True.
    QTest::newRow("True clears") << int(Ali) << u"False"_s;
    QTest::newRow("False ticks") << int(Ayse) << u"True"_s;
    QTest::newRow("NULL ticks") << int(Can) << u"True"_s;
    QTest::newRow("other text ticks") << int(Ece) << u"True"_s;
}

void TstUiDataGridKinds::clickTogglesAndPostsAtOnce()
{
    QFETCH(int, row);
    QFETCH(QString, written);

    QSignalSpy toggled(grid.get(), &DataGrid::checkCellToggled);
    click(Band::Left, row, Print);
    // A single click also moves the dataset to that row and posts at once, leaving it in Browse
    // state rather than editing.
    QCOMPARE(people->currentRow(), row);
    QCOMPARE(people->state(), fb::Dataset::State::Browse);
    QCOMPARE(people->text(u"YAZDIR"_s), written);
    QCOMPARE(storedPrint(row).toString(), written);
    QCOMPARE(toggled.count(), 1);
    // The signal carries the model row and the column index.
    QCOMPARE(toggled.first(), (QVariantList{row, int(Print)}));

    // Back again with a second click, which the cell also shows.
    people->moveTo(Kilitli);
    const QImage before = cellImage(Band::Left, row, Print);
    click(Band::Left, row, Print);
    people->moveTo(Kilitli);
    QVERIFY(cellImage(Band::Left, row, Print) != before);
    // The second click flips the stored value back to the opposite of the first write.
    QCOMPARE(storedPrint(row).toString(), written == u"True" ? u"False"_s : u"True"_s);
    QCOMPARE(toggled.count(), 2);
}

void TstUiDataGridKinds::spaceTogglesTheCurrentRow()
{
    QSignalSpy toggled(grid.get(), &DataGrid::checkCellToggled);
    // Space toggles the check box of the current dataset row, even when focus is in a band without
    // the check column.
    people->moveTo(Ayse);
    // Whichever band has the keyboard and whichever cell is current.
    QTableView *middle = band(Band::Middle);
    middle->setFocus();
    QTest::keyClick(middle, Qt::Key_Space);
    QCOMPARE(storedPrint(Ayse).toString(), u"True"_s);
    QCOMPARE(toggled.count(), 1);
    // A second Space, sent this time to the right band, flips Ayse back. The current row stays
    // Ayse.
    QTest::keyClick(band(Band::Right), Qt::Key_Space);
    QCOMPARE(storedPrint(Ayse).toString(), u"False"_s);
    QCOMPARE(toggled.count(), 2);
    QCOMPARE(people->currentRow(), int(Ayse));
}

void TstUiDataGridKinds::spaceExtendsARunningSearch()
{
    // The incremental search runs over the Name column, so typing moves the current row to the
    // first name that matches.
    grid->setSearchColumn(Name);
    QTableView *middle = band(Band::Middle);
    middle->setFocus();
    QTest::keyClicks(middle, u"Ay"_s);
    QCOMPARE(people->currentRow(), int(Ayse));
    QTest::keyClick(middle, Qt::Key_Space); // no name goes on with a blank: refused
    // Space was neither added to the search text nor taken as a toggle while the search was
    // running.
    QCOMPARE(grid->searchText(), u"Ay"_s);
    QCOMPARE(storedPrint(Ayse).toString(), u"False"_s);
}

void TstUiDataGridKinds::otherCellsStayReadOnly()
{
    QSignalSpy toggled(grid.get(), &DataGrid::checkCellToggled);
    // Each band's non-check column gets both a click and a double-click, and none of them may edit
    // or emit a toggle.
    for (const auto &[where, column] : {std::pair{Band::Left, int(Emblem)}, std::pair{Band::Middle, int(Name)},
                                        std::pair{Band::Right, int(Paid)}}) {
        click(where, Ali, column);
        doubleClick(band(where)->viewport(), cellRect(where, Ali, column).center());
    }
    QCOMPARE(toggled.count(), 0);
    QCOMPARE(people->state(), fb::Dataset::State::Browse);
    QCOMPARE(storedPrint(Ali).toString(), u"True"_s);
    // Pressing on the check box but letting go elsewhere is no click.
    const QRect check = cellRect(Band::Left, Ayse, Print);
    // The release happens one row height below the press, so the press and release are on
    // different cells.
    QTest::mousePress(band(Band::Left)->viewport(), Qt::LeftButton, {}, check.center());
    QTest::mouseRelease(band(Band::Left)->viewport(), Qt::LeftButton, {}, check.center() + QPoint(0, check.height()));
    QCOMPARE(toggled.count(), 0);
    QCOMPARE(storedPrint(Ayse).toString(), u"False"_s);
}

void TstUiDataGridKinds::failingPostShowsClientMessageAndKeepsRow()
{
    // Collects the message requests raised while it lives, so the test can inspect their icon and
    // text.
    ScopedMessageResponder responder;
    QSignalSpy toggled(grid.get(), &DataGrid::checkCellToggled);
    // Ticking Kilitli would write True for that name, which the KILITLI_SECILEMEZ check constraint
    // rejects.
    click(Band::Left, Kilitli, Print);
    QCOMPARE(responder.requests().size(), 1);
    QCOMPARE(responder.requests().first().icon, QMessageBox::Critical);
    // The text shown comes from the database error, so it names the constraint that failed.
    QVERIFY2(responder.requests().first().text.contains(u"KILITLI_SECILEMEZ"_s),
             qPrintable(responder.requests().first().text));
    QCOMPARE(toggled.count(), 0);
    QCOMPARE(people->state(), fb::Dataset::State::Browse);
    // After the failed post, the row stays current, the dataset is back in Browse state with
    // False, and nothing was stored.
    QCOMPARE(people->currentRow(), int(Kilitli));
    QCOMPARE(people->text(u"YAZDIR"_s), u"False"_s);
    QCOMPARE(storedPrint(Kilitli).toString(), u"False"_s);

    // The grid goes on working afterwards.
    click(Band::Left, Ayse, Print);
    QCOMPARE(storedPrint(Ayse).toString(), u"True"_s);
    QCOMPARE(toggled.count(), 1);
}

void TstUiDataGridKinds::picturesFollowTheValue_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QColor>("paidPicture"); // invalid: none

    QTest::newRow("0") << int(Ali) << kUnpaid;
    QTest::newRow("1") << int(Ayse) << kPaidColor;
    // Can's ODENDI is NULL, so no picture is drawn; the invalid colour makes the pixel loop accept
    // only the background.
    QTest::newRow("NULL") << int(Can) << QColor();
}

void TstUiDataGridKinds::picturesFollowTheValue()
{
    QFETCH(int, row);
    QFETCH(QColor, paidPicture);

    people->moveTo(Kilitli);
    const QImage paid = cellImage(Band::Right, row, Paid);
    const QPoint middle(paid.width() / 2, paid.height() / 2);
    if (paidPicture.isValid())
        QCOMPARE(paid.pixelColor(middle), paidPicture);
    // Across the middle, only the row's background and the picture: no text.
    const QColor background = paid.pixelColor(1, middle.y());
    for (int x = 0; x < paid.width(); ++x) {
        const QColor pixel = paid.pixelColor(x, middle.y());
        QVERIFY2(pixel == background || pixel == paidPicture, qPrintable(pixel.name()));
    }
    // The decorative column shows its one picture on every row, and no
    // picture column shows its value as text.
    const QImage emblem = cellImage(Band::Left, row, Emblem);
    QCOMPARE(emblem.pixelColor(emblem.width() / 2, emblem.height() / 2), kEmblemColor);
    // The corner pixel of both cells must show the same row background; otherwise one band painted
    // the row differently.
    QCOMPARE(emblem.pixelColor(1, 1), paid.pixelColor(1, 1));
}

void TstUiDataGridKinds::pictureAndCheckColumnsHaveNoFilterEntry()
{
    // Filter line edits are named filterEntry followed by the column index. Only the text column
    // Name gets one, in the middle band.
    QVERIFY(band(Band::Middle)->findChild<QLineEdit *>(u"filterEntry%1"_s.arg(int(Name))));
    // The whole grid is searched, so the test fails if a filter entry for these columns exists in
    // any band.
    for (int column : {int(Emblem), int(Print), int(Paid)})
        QVERIFY(!grid->findChild<QLineEdit *>(u"filterEntry%1"_s.arg(column)));
}

void TstUiDataGridKinds::doubleClickAndEnterActivateTheRow()
{
    QSignalSpy activated(grid.get(), &DataGrid::rowActivated);
    // Double-clicking Can's name activates the row once and makes Can current.
    doubleClick(band(Band::Middle)->viewport(), cellRect(Band::Middle, Can, Name).center());
    QCOMPARE(activated.count(), 1);
    QCOMPARE(people->currentRow(), int(Can));
    // Down moves from Can to the next row, Kilitli, and Return activates that row.
    QTest::keyClick(band(Band::Middle), Qt::Key_Down);
    QTest::keyClick(band(Band::Middle), Qt::Key_Return);
    QCOMPARE(activated.count(), 2);
    QCOMPARE(people->currentRow(), int(Kilitli));
}

void TstUiDataGridKinds::autoWidthSharesTheMiddleBand()
{
    // A separate grid whose middle band holds two columns with widths 300 and 100, so auto width
    // should share the band out in a 3 to 1 ratio.
    DataGrid wide(source.get(), {DataGridColumn::constantPicture(solidIcon(kEmblemColor), Band::Left),
                                 {{u"Ad"_s, u"AD"_s, {}}, Band::Middle, false, 300, true, {}},
                                 {{u"Yazdır"_s, u"YAZDIR"_s, {}}, Band::Middle, false, 100, true, {}}});
    wide.setColumnAutoWidth(true);
    const QTableView *middle = wide.bandView(Band::Middle);
    // The grid is resized wider, then wider again, then narrower, and the columns must refill the
    // viewport after each size.
    for (const int width : {500, 900, 260}) {
        wide.resize(width, 200);
        wide.show();
        QTRY_COMPARE(middle->columnWidth(1) + middle->columnWidth(2), middle->viewport()->width());
        // A tolerance of three pixels allows for the rounding that comes from splitting the
        // viewport width 3 to 1.
        QVERIFY(qAbs(middle->columnWidth(1) - 3 * middle->columnWidth(2)) <= 3);
        QTRY_COMPARE(middle->horizontalScrollBar()->maximum(), 0);
        // Only the middle band stretches; the picture column in the left band keeps the same width
        // at every grid size.
        QCOMPARE(wide.bandView(Band::Left)->columnWidth(0), 26); // fixed bands keep their widths
    }
}

// Creates the application object that the widgets need and runs every private slot as a test.
QTEST_MAIN(TstUiDataGridKinds)
#include "tst_ui_datagridkinds.moc"
