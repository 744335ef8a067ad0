/*
 * Checks the debtor cards tab inside the full main window, over a seeded company to which init
 * adds one card, İLKER. init points ProgramFolder at a fresh temporary folder with an Ayarlar
 * subfolder before the company and the window are built. cleanup undoes these steps in reverse
 * order, so each test gets its own window, company and folder. The tests reach the tab through
 * upper tab index 1, the command map's actions and the debtor panel. They compare what the panel
 * and the datasets show after a card is chosen.
 */
#include "SeededCompany.h"

#include "app/CommandMap.h"
#include "app/MainWindowDebtorList.h"
#include "app/MainWindowDebtorPanel.h"
#include "app/TFRMANAFORM.h"
#include "register/DebtorCardTab.h"
#include "register/RegisterEditCycle.h"
#include "settings/ProgramFolder.h"
#include "ui/ScopedMessageResponder.h"
#include "ui/grid/DataGrid.h"
#include "ui/verticalgrid/VerticalGrid.h"

#include <QAction>
#include <QDir>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

// The debtor cards tab in its place in the main window, over a seeded
// company with one card.
class TstDebtorCardsMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tabSitsAtIndexOne();
    void choiceAfterKayitEkleShowsTheCardInThePanel();
    void senetBilgisineGitShowsTheNotesTab();
    void debtorListStartsWithAPicture();

private:
    // Null when the widget at index 1 is not a DebtorCardTab, which tabSitsAtIndexOne checks
    // first.
    DebtorCardTab *cardTab() const { return qobject_cast<DebtorCardTab *>(window->upperTabs()->widget(1)); }

    std::unique_ptr<QTemporaryDir> programDir;
    std::unique_ptr<SeededCompany> company;
    std::unique_ptr<TFRMANAFORM> window;
};

void TstDebtorCardsMainWindow::init()
{
    programDir = std::make_unique<QTemporaryDir>();
    QDir(programDir->path()).mkdir(u"Ayarlar"_s);
    // Set before the window is built; cleanup clears it only after the window and the company are
    // gone.
    ProgramFolder::setPath(programDir->path());
    company = std::make_unique<SeededCompany>();
    company->execCommitted(u"INSERT INTO BORCLU (ID, BORCLU, ADRES_1, TC_NO) VALUES "
                           "(NEXT VALUE FOR GEN_BORCLU_ID, 'İLKER', 'Gazi Cad. 7', '12345678901')"_s);
    window = std::make_unique<TFRMANAFORM>(*company->module);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TstDebtorCardsMainWindow::cleanup()
{
    // The window goes first because it was built over the company's module. The folder path is
    // cleared before the temporary folder is removed.
    window.reset();
    company.reset();
    ProgramFolder::setPath({});
    programDir.reset();
}

void TstDebtorCardsMainWindow::tabSitsAtIndexOne()
{
    QVERIFY(cardTab());
    QVERIFY(window->upperTabs()->isTabEnabled(1));
    QVERIFY(!company->module->Tbl_Cari_Kart.isOpen()); // until the tab is shown
    window->showUpperTab(1);
    QVERIFY(company->module->Tbl_Cari_Kart.isOpen());
    // Footer 0 counts one card, the İLKER row inserted in init.
    QCOMPARE(cardTab()->grid()->footerText(0), u"1"_s);
}

// After Kayıt Ekle adds a debtor, choosing the card with Yes returns to the notes tab and fills
// the panel from the card, while Kayit_Degisti stays 0. Vazgeç then drops the new debtor, leaving
// the three seeded ones and no İLKER row.
void TstDebtorCardsMainWindow::choiceAfterKayitEkleShowsTheCardInThePanel()
{
    ScopedMessageResponder responder(QMessageBox::Yes);
    window->commands()->action(u"Kayıt Ekle"_s)->trigger();
    window->showUpperTab(1);
    cardTab()->button(u"<< Borçlu Seç"_s)->click();
    QCOMPARE(responder.requests().size(), 1);
    QCOMPARE(window->upperTabs()->currentIndex(), 0);
    VerticalGrid *panel = window->debtorPanel()->grid();
    QCOMPARE(panel->value(u"BORCLU"_s).toString(), u"İLKER"_s);
    QCOMPARE(panel->value(u"ADRES_1"_s).toString(), u"Gazi Cad. 7"_s);
    QCOMPARE(panel->value(u"TC_NO"_s).toString(), u"12345678901"_s);
    QVERIFY(window->editCycle()->isDebtorPanelEnabled());
    QCOMPARE(window->editCycle()->Kayit_Degisti(), 0);

    window->commands()->action(u"Vazgeç"_s)->trigger();
    QCOMPARE(company->module->Tbl_Senet_Borclu.recordCount(), 3);
    QVERIFY(!company->module->Tbl_Senet_Borclu.locate(u"BORCLU"_s, u"İLKER"_s));
}

void TstDebtorCardsMainWindow::senetBilgisineGitShowsTheNotesTab()
{
    window->showUpperTab(1);
    cardTab()->button(u"Senet Bilgisine Git"_s)->click();
    QCOMPARE(window->upperTabs()->currentIndex(), 0);
}

// Only two columns of the list's left band are visible: first a Picture column with a loaded
// picture, then BORCLU.
void TstDebtorCardsMainWindow::debtorListStartsWithAPicture()
{
    const DataGrid *list = window->debtorList()->grid();
    const QTableView *left = list->bandView(DataGridColumn::Band::Left);
    QList<int> shown;
    for (int column = 0; column < list->columns().size(); ++column) {
        if (!left->isColumnHidden(column))
            shown.append(column);
    }
    QCOMPARE(shown.size(), 2);
    const DataGridColumn &picture = list->columns()[shown[0]];
    QCOMPARE(picture.kind, DataGridColumn::Kind::Picture);
    QVERIFY(!picture.picture.isNull());
    QCOMPARE(list->columns()[shown[1]].column.field, u"BORCLU"_s);

    // Screenshots are written only when SENET_UI_SCREENSHOTS names a folder; otherwise this part
    // is skipped.
    const QString folder = qEnvironmentVariable("SENET_UI_SCREENSHOTS");
    if (!folder.isEmpty()) {
        QVERIFY(window->grab().save(folder + u"/mainwindow-notes.png"_s));
        window->showUpperTab(1);
        QVERIFY(window->grab().save(folder + u"/mainwindow-cards.png"_s));
    }
}

QTEST_MAIN(TstDebtorCardsMainWindow)
#include "tst_debtorcards_mainwindow.moc"
