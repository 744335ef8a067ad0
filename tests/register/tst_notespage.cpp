/*
 * Drives the main window's notes page over a seeded company and checks what a person sees and
 * triggers there: the balance footer of the collections grid, the strip of tool buttons and their
 * drop-down menus, the context menus of both grids, the print marks and the remark popup. Each
 * test builds its own NotesPageFixture and picks a debtor with showDebtor. It then acts through
 * commands, clicks or keys, and reads back footers, datasets or committed rows. Entry windows
 * opened by a command are handled by an EntryWindowDriver made before the trigger, and questions
 * by a ScopedMessageResponder, so no test waits on a modal window.
 */
#include "EntryWindowDriver.h"
#include "SeededCompany.h"

#include "app/CommandMap.h"
#include "app/MainWindowNotesPage.h"
#include "app/TFRMANAFORM.h"
#include "register/RegisterEditCycle.h"
#include "register/TFrm_Senet_Ekle.h"
#include "register/TFrm_Tahsilat.h"
#include "settings/ProgramFolder.h"
#include "ui/ScopedMessageResponder.h"
#include "ui/grid/DataGrid.h"
#include "ui/grid/DataGridCellDelegate.h"
#include "ui/grid/DataGridMemoPopup.h"
#include "ui/grid/DataGridSortModel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QMenu>
#include <QTableView>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// The main window over a seeded company, shown, with a program folder of its own.
class NotesPageFixture
{
public:
    // The Ayarlar folder is made inside the temporary folder before ProgramFolder points there, so
    // it already exists when the main window is built.
    NotesPageFixture()
    {
        QDir(programDir.path()).mkdir(u"Ayarlar"_s);
        ProgramFolder::setPath(programDir.path());
        // The window is built over the seeded company's data module. It must be exposed before any
        // test clicks it or reads its geometry.
        window = std::make_unique<TFRMANAFORM>(*company.module);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    ~NotesPageFixture()
    {
        // Resetting first destroys the window while ProgramFolder still points at the temporary
        // folder and the company still exists. The path is cleared only afterwards, so the next
        // test starts with none set.
        window.reset();
        ProgramFolder::setPath({});
    }

    TFrm_DataModule &data() const { return *company.module; }
    MainWindowNotesPage *page() const { return window->notesPage(); }
    // Footer cell 1 of the collections grid holds the balance, and cell 3 its caption, as
    // balanceIsNotesLessCollections checks. An empty string means no balance is shown.
    QString balance() const { return page()->collectionsGrid()->footerText(1); }
    QAction *command(const QString &caption) const { return window->commands()->action(caption); }
    QToolButton *stripButton(const QString &caption) const
    {
        // Buttons are found by object name, which is their caption with the line break turned into
        // a space, so "Senet\nKopyala" is looked up as "Senet Kopyala".
        return page()->findChild<QToolButton *>(QString(caption).replace(u'\n', u' '));
    }

    // Moves the debtor dataset to the row with this ID, then runs pending events so the grids and
    // their footers have followed the move before the test reads them.
    void showDebtor(qint64 id) const
    {
        QVERIFY(data().Tbl_Senet_Borclu.locate(u"ID"_s, id));
        QCoreApplication::processEvents();
    }

    // Members are destroyed in reverse order, so the company outlives the window and the temporary
    // program folder outlives both.
    QTemporaryDir programDir;
    SeededCompany company;
    std::unique_ptr<TFRMANAFORM> window; // destroyed before the company it shows
};

// Lists a menu's entries with every separator written as CommandMap::separator. A menu can then be
// compared with CommandMap::contextMenuEntries or with a plain list of captions.
QStringList actionTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << (action->isSeparator() ? CommandMap::separator : action->text());
    return texts;
}

} // namespace

class TestNotesPage : public QObject
{
    Q_OBJECT
private slots:
    void balanceIsNotesLessCollections();
    void balanceOnlyWithNotesAndCollections();
    void savedCollectionLowersBalance();
    void balanceFollowsNoteChanges();
    void stripButtonsRunTheirCommands();
    void dropDownButtonsShowCommandMenus();
    void contextMenusOfBothGrids_data();
    void contextMenusOfBothGrids();
    void selectAllBoxMarksEveryNote();
    void printCellPostsAndSetsChangeFlag();
    void gridsShowPrintCheckAndPictures();
    void remarksOpenWholeInAPopup_data();
    void remarksOpenWholeInAPopup();
};

void TestNotesPage::balanceIsNotesLessCollections()
{
    NotesPageFixture fixture;
    fixture.company.execCommitted(u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TUTAR) "
                                  "VALUES (NEXT VALUE FOR GEN_SENET_TUTAR_ID, 3, 1000)"_s);
    fixture.company.execCommitted(u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TUTAR, ODENDI, PARA_BIRIMI) "
                                  "VALUES (NEXT VALUE FOR GEN_SENET_TUTAR_ID, 3, 500, 1, 'USD')"_s);
    fixture.company.execCommitted(u"INSERT INTO SENET_TAHSILAT (ID, SENET_BORCLU_ID, TUTAR) "
                                  "VALUES (NEXT VALUE FOR GEN_SENET_TAHSILAT_ID, 3, 300)"_s);
    fixture.data().Tbl_Senet_Borclu.fullRefresh();
    fixture.showDebtor(3);
    // The notes 1000 and 500 sum to 1500, and the 300 collection leaves 1200, shown with a dot for
    // thousands and a comma for decimals. The paid mark and the USD currency of the second note do
    // not keep it out of the sum.
    QCOMPARE(fixture.balance(), u"1.200,00"_s);
    QCOMPARE(fixture.page()->collectionsGrid()->footerText(3), u"Bakiye :"_s);

    // Paid or not, every note counts; more collected than owed shows a minus.
    fixture.company.execCommitted(u"INSERT INTO SENET_TAHSILAT (ID, SENET_BORCLU_ID, TUTAR) "
                                  "VALUES (NEXT VALUE FOR GEN_SENET_TAHSILAT_ID, 3, 1250.5)"_s);
    fixture.data().Tbl_Senet_Tahsilat.fullRefresh();
    // Refreshing only the collections dataset is enough: collections of 300 + 1250.5 = 1550.5
    // against 1500 in notes give −50.5, shown as "-50,50".
    QCOMPARE(fixture.balance(), u"-50,50"_s);
}

void TestNotesPage::balanceOnlyWithNotesAndCollections()
{
    NotesPageFixture fixture;
    fixture.showDebtor(1);
    QCOMPARE(fixture.balance(), u"120,25"_s);
    fixture.showDebtor(2); // a note, no collection
    // Debtor 2 has a note but no collection, and debtor 3 has neither; both show an empty balance.
    // Going back to debtor 1 shows 120,25 again, so moving away does not lose it.
    QCOMPARE(fixture.balance(), QString());
    fixture.showDebtor(3); // nothing at all
    QCOMPARE(fixture.balance(), QString());
    fixture.showDebtor(1);
    QCOMPARE(fixture.balance(), u"120,25"_s);
}

void TestNotesPage::savedCollectionLowersBalance()
{
    NotesPageFixture fixture;
    fixture.showDebtor(2);
    QCOMPARE(fixture.balance(), QString());

    // Set up before the trigger. Its callback types 500 into TUTAR and saves the collection window
    // that the command opens.
    EntryWindowDriver<TFrm_Tahsilat> first([](TFrm_Tahsilat &window) {
        EntryTyping::type(window, u"TUTAR"_s, u"500"_s);
        window.kaydet();
    });
    fixture.command(u"Tahsilat Ekle"_s)->trigger();
    QVERIFY(first.opened);
    // Debtor 2 showed no balance, yet after a 500 collection it shows −300,00, so its notes sum to
    // 200. A saved collection is enough to make the balance appear.
    QCOMPARE(fixture.balance(), u"-300,00"_s);

    fixture.showDebtor(1);
    QCOMPARE(fixture.balance(), u"120,25"_s);
    EntryWindowDriver<TFrm_Tahsilat> second([](TFrm_Tahsilat &window) {
        EntryTyping::type(window, u"TUTAR"_s, u"500"_s);
        window.kaydet();
    });
    fixture.command(u"Tahsilat Ekle"_s)->trigger();
    // For debtor 1, 120,25 − 500 = −379,75.
    QCOMPARE(fixture.balance(), u"-379,75"_s);
    // After two saved collections the Kayit_Degisti() flag reads 1, not 2.
    QCOMPARE(fixture.window->editCycle()->Kayit_Degisti(), 1);
}

void TestNotesPage::balanceFollowsNoteChanges()
{
    NotesPageFixture fixture;
    fixture.showDebtor(1);
    EntryWindowDriver<TFrm_Senet_Ekle> driver([](TFrm_Senet_Ekle &window) {
        EntryTyping::type(window, u"TUTAR"_s, u"1.000"_s);
        window.kaydet();
    });
    fixture.command(u"Senet Ekle (Tek Senet)"_s)->trigger();
    QVERIFY(driver.opened);
    // 120,25 plus the new 1.000 note gives 1.120,25. The notes footer "Kayıt :3" shows that debtor
    // 1 had two notes before.
    QCOMPARE(fixture.balance(), u"1.120,25"_s);
    QCOMPARE(fixture.page()->notesGrid()->footerText(0), u"Kayıt :3"_s);

    // With the last note gone the balance goes too.
    ScopedMessageResponder answers(QMessageBox::Yes);
    // With every note deleted there is no balance, as balanceOnlyWithNotesAndCollections requires
    // both notes and collections.
    fixture.command(u"Senet Sil Tümü"_s)->trigger();
    QCOMPARE(fixture.data().Tbl_Senet_Tutar.recordCount(), 0);
    QCOMPARE(fixture.balance(), QString());
}

void TestNotesPage::stripButtonsRunTheirCommands()
{
    NotesPageFixture fixture;
    fixture.showDebtor(1);
    QToolButton *copy = fixture.stripButton(u"Senet\nKopyala"_s);
    QVERIFY(copy);
    QCOMPARE(copy->text(), u"Senet\nKopyala"_s);
    QVERIFY(copy->isEnabled());

    // The callback closes the copy window with kapat, not kaydet. The test still expects three
    // notes for debtor 1 afterwards, one more than the two it had.
    EntryWindowDriver<TFrm_Senet_Ekle> driver([](TFrm_Senet_Ekle &window) { window.kapat(); });
    QTest::mouseClick(copy, Qt::LeftButton);
    QVERIFY(driver.opened);
    QCOMPARE(fixture.data().Tbl_Senet_Tutar.recordCount(), 3);

    // The button's enabled state follows the "Senet Kopyala" command in both directions.
    fixture.command(u"Senet Kopyala"_s)->setEnabled(false);
    QVERIFY(!copy->isEnabled());
    fixture.command(u"Senet Kopyala"_s)->setEnabled(true);
    QVERIFY(copy->isEnabled());

    QToolButton *paid = fixture.stripButton(u"Ödendi"_s);
    QVERIFY(paid);
    QTest::mouseClick(paid, Qt::LeftButton);
    // A click on Ödendi sets ODENDI of the current note to 1.
    QCOMPARE(fixture.data().Tbl_Senet_Tutar.integer(u"ODENDI"_s), 1);

    // The No answer declines. The test checks only that exactly one question, with this text, was
    // asked.
    ScopedMessageResponder answers(QMessageBox::No);
    QTest::mouseClick(fixture.stripButton(u"Tahsilat\nSil"_s), Qt::LeftButton);
    QCOMPARE(answers.requests().size(), 1);
    QCOMPARE(answers.requests()[0].text, u"Seçili Tahsilatı silmek istiyor musunuz?"_s);
}

void TestNotesPage::dropDownButtonsShowCommandMenus()
{
    NotesPageFixture fixture;
    // No debtor is shown here, and every drop-down entry is still expected to be enabled.
    QToolButton *add = fixture.stripButton(u"Senet\nEkle"_s);
    QToolButton *remove = fixture.stripButton(u"Senet\nSil"_s);
    QVERIFY(add && add->menu());
    QVERIFY(remove && remove->menu());
    QCOMPARE(actionTexts(add->menu()), (QStringList{u"Tekli Senet Ekle"_s, u"Sıralı Senet Ekle"_s}));
    QCOMPARE(actionTexts(remove->menu()), (QStringList{u"Seçili Senedi Sil"_s, u"Tümünü Sil"_s}));
    // The menu holds the command actions themselves, so enabling or disabling a command also
    // changes its menu entry.
    QCOMPARE(add->menu()->actions().first(), fixture.command(u"Tekli Senet Ekle"_s));
    for (const QMenu *menu : {add->menu(), remove->menu()}) {
        for (const QAction *action : menu->actions())
            QVERIFY2(action->isEnabled(), qPrintable(action->text()));
    }
}

// Runs contextMenusOfBothGrids once for each grid.
void TestNotesPage::contextMenusOfBothGrids_data()
{
    QTest::addColumn<bool>("notes");
    QTest::newRow("notes") << true;
    QTest::newRow("collections") << false;
}

void TestNotesPage::contextMenusOfBothGrids()
{
    QFETCH(bool, notes);
    NotesPageFixture fixture;
    DataGrid *grid = notes ? fixture.page()->notesGrid() : fixture.page()->collectionsGrid();
    QTableView *band = grid->bandView(DataGridColumn::Band::Middle);
    // The signal is emitted directly rather than sent as a right click. Because the test goes on
    // to find the menu as the active popup widget, the menu must be shown without blocking.
    emit band->customContextMenuRequested(QPoint(5, 5));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    const auto kind = notes ? CommandMap::ContextMenu::Notes : CommandMap::ContextMenu::Collections;
    QCOMPARE(actionTexts(menu), CommandMap::contextMenuEntries(kind));
    for (const QAction *action : menu->actions())
        QVERIFY2(action->isSeparator() || action->isEnabled(), qPrintable(action->text()));
    menu->close();
}

void TestNotesPage::selectAllBoxMarksEveryNote()
{
    NotesPageFixture fixture;
    fixture.showDebtor(1);
    QCheckBox *box = fixture.page()->selectAllForPrintBox();
    QCOMPARE(box->text(), u"Yazdır : Tümünü Seç/Bırak"_s);
    QVERIFY(!box->isChecked());

    // marks reads YAZDIR of every note row as text, in dataset order.
    fb::Dataset &notes = fixture.data().Tbl_Senet_Tutar;
    auto marks = [&] {
        QStringList texts;
        for (int row = 0; row < notes.recordCount(); ++row)
            texts << notes.row(row).value(notes.fieldIndex(u"YAZDIR"_s)).toString();
        return texts;
    };
    box->click();
    QCOMPARE(marks(), (QStringList{u"True"_s, u"True"_s}));
    box->click();
    QCOMPARE(marks(), (QStringList{u"False"_s, u"False"_s}));
    // Marking all notes for print leaves Kayit_Degisti() at 0, unlike the Space key on a single
    // print cell in printCellPostsAndSetsChangeFlag.
    QCOMPARE(fixture.window->editCycle()->Kayit_Degisti(), 0);
}

void TestNotesPage::printCellPostsAndSetsChangeFlag()
{
    NotesPageFixture fixture;
    fixture.showDebtor(1);
    DataGrid *grid = fixture.page()->notesGrid();
    fb::Dataset &notes = fixture.data().Tbl_Senet_Tutar;
    QVERIFY(notes.locate(u"TAKIP_NO"_s, u"A002"_s));
    QCoreApplication::processEvents();
    QTableView *left = grid->bandView(DataGridColumn::Band::Left);
    left->setFocus();
    // Space in the left band, where the print check column sits, toggles YAZDIR of the current
    // note A002.
    QTest::keyClick(left, Qt::Key_Space);

    QCOMPARE(notes.text(u"TAKIP_NO"_s), u"A002"_s);
    QCOMPARE(notes.text(u"YAZDIR"_s), u"True"_s);
    // The dataset is back in Browse, so the change was posted. Unlike the select-all box, it
    // raises Kayit_Degisti() to 1.
    QCOMPARE(notes.state(), fb::Dataset::State::Browse);
    QCOMPARE(fixture.window->editCycle()->Kayit_Degisti(), 1);
}

void TestNotesPage::gridsShowPrintCheckAndPictures()
{
    NotesPageFixture fixture;
    const QList<DataGridColumn> &noteColumns = fixture.page()->notesGrid()->columns();
    const int print = fixture.page()->notesGrid()->columnOf(u"YAZDIR"_s);
    QVERIFY(print >= 0);
    QCOMPARE(noteColumns[print].kind, DataGridColumn::Kind::CheckBox);
    QCOMPARE(noteColumns[print].band, DataGridColumn::Band::Left);
    QCOMPARE(noteColumns[print].column.caption, u"Yazdır"_s);
    // The last notes column shows ODENDI as a picture in the right band. The pictures for 0 and 1
    // differ, which is compared by cache key.
    QCOMPARE(noteColumns.last().column.field, u"ODENDI"_s);
    QCOMPARE(noteColumns.last().kind, DataGridColumn::Kind::Picture);
    QCOMPARE(noteColumns.last().band, DataGridColumn::Band::Right);
    QVERIFY(!noteColumns.last().pictureFor(0).isNull());
    QVERIFY(!noteColumns.last().pictureFor(1).isNull());
    QVERIFY(noteColumns.last().pictureFor(0).cacheKey() != noteColumns.last().pictureFor(1).cacheKey());

    const DataGridColumn &first = fixture.page()->collectionsGrid()->columns().first();
    QCOMPARE(first.kind, DataGridColumn::Kind::Picture);
    QCOMPARE(first.band, DataGridColumn::Band::Left);
    // The first collections column yields a picture even for an empty value.
    QVERIFY(!first.pictureFor({}).isNull());
}

void TestNotesPage::remarksOpenWholeInAPopup_data()
{
    QTest::addColumn<bool>("notes"); // else the collections grid
    QTest::newRow("notes grid") << true;
    QTest::newRow("collections grid") << false;
}

void TestNotesPage::remarksOpenWholeInAPopup()
{
    QFETCH(bool, notes);
    NotesPageFixture fixture;
    const QString table = notes ? u"SENET_TUTAR"_s : u"SENET_TAHSILAT"_s;
    // The remark holds a line break built in SQL with ASCII_CHAR(10). It goes to debtor 3, who had
    // nothing before, so this row is the grid's only one. The generator name is derived from the
    // table name.
    fixture.company.execCommitted(u"INSERT INTO %1 (ID, SENET_BORCLU_ID, TUTAR, NOTLAR) VALUES (NEXT VALUE FOR "
                                  "GEN_%1_ID, 3, 750, 'Borçlu ödemeyi iki parça yapacağını söyledi.' || "
                                  "ASCII_CHAR(10) || 'İkinci parça ay sonunda, elden.')"_s.arg(table));
    fixture.data().Tbl_Senet_Borclu.fullRefresh();
    fixture.showDebtor(3);
    const QString remark = u"Borçlu ödemeyi iki parça yapacağını söyledi.\nİkinci parça ay sonunda, elden."_s;

    DataGrid *grid = notes ? fixture.page()->notesGrid() : fixture.page()->collectionsGrid();
    QTableView *band = grid->bandView(DataGridColumn::Band::Right);
    // The cell is taken from the grid's sort model, at row 0 and the NOTLAR column. Its rectangle
    // comes from the right band's view, where that column must be visible.
    const QModelIndex cell = grid->sortModel()->index(0, grid->columnOf(u"NOTLAR"_s));
    QVERIFY(!band->isColumnHidden(cell.column()));
    // Its button, at the right of the cell.
    const QPoint button = DataGridCellDelegate::memoButtonRect(band->visualRect(cell)).center();
    // memoButtonRect maps the cell rectangle to the button, and the click lands on its centre in
    // viewport coordinates.
    QTest::mouseClick(band->viewport(), Qt::LeftButton, {}, button);
    QVERIFY(grid->memoPopup());
    QTRY_VERIFY(grid->memoPopup()->isVisible());
    QCOMPARE(grid->memoPopup()->text(), remark);
    // The text takes the keys, to scroll or select; Escape closes.
    QWidget *focused = QApplication::focusWidget();
    // The focus must be inside the popup, so keys such as Escape reach it rather than the grid.
    QVERIFY(focused && grid->memoPopup()->isAncestorOf(focused));
    QTest::keyClick(focused, Qt::Key_Escape);
    QTRY_VERIFY(!grid->memoPopup()->isVisible());

    // From the keyboard, wherever the focus is on the row.
    QTableView *left = grid->bandView(DataGridColumn::Band::Left);
    left->setFocus();
    // F4 opens the same popup from the left band, away from the NOTLAR cell; the test then closes
    // it itself.
    QTest::keyClick(left, Qt::Key_F4);
    QTRY_VERIFY(grid->memoPopup()->isVisible());
    QCOMPARE(grid->memoPopup()->text(), remark);
    grid->memoPopup()->close();
    // Reading the remark changed nothing.
    QCOMPARE(fixture.company.committed(u"SELECT COUNT(*) FROM %1 WHERE SENET_BORCLU_ID = 3"_s.arg(table)).toInt(), 1);
}

QTEST_MAIN(TestNotesPage)
#include "tst_notespage.moc"
