#include "ModalDriver.h"
#include "SeededCompany.h"

#include "app/CommandMap.h"
#include "app/MainWindowDebtorPanel.h"
#include "app/TFRMANAFORM.h"
#include "cards/TFrm_Cari_Kart.h"
#include "register/DebtorCardTab.h"
#include "register/RegisterEditCycle.h"
#include "settings/ProgramFolder.h"
#include "ui/ScopedMessageResponder.h"
#include "ui/editors/EditorEllipsisText.h"
#include "ui/grid/DataGrid.h"
#include "ui/verticalgrid/VerticalGrid.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

// The debtor cards window reached from the main window: in selection mode
// from the "…" of the debtor panel's name, in definition mode from the cards tab.
class TstCariKartMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nameButtonChoosesACardForTheDebtor();
    void borcluTanimlaOpensTheDefinitionMode();

private:
    std::unique_ptr<QTemporaryDir> programDir;
    std::unique_ptr<SeededCompany> company;
    std::unique_ptr<TFRMANAFORM> window;
};

void TstCariKartMainWindow::init()
{
    programDir = std::make_unique<QTemporaryDir>();
    QDir(programDir->path()).mkdir(u"Ayarlar"_s);
    ProgramFolder::setPath(programDir->path());
    company = std::make_unique<SeededCompany>();
    company->execCommitted(u"INSERT INTO BORCLU (ID, BORCLU, ADRES_1, TC_NO) VALUES "
                           "(NEXT VALUE FOR GEN_BORCLU_ID, 'İLKER', 'Gazi Cad. 7', '12345678901')"_s);
    window = std::make_unique<TFRMANAFORM>(*company->module);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void TstCariKartMainWindow::cleanup()
{
    window.reset();
    company.reset();
    ProgramFolder::setPath({});
    programDir.reset();
}

void TstCariKartMainWindow::nameButtonChoosesACardForTheDebtor()
{
    window->commands()->action(u"Kayıt Ekle"_s)->trigger(); // opens the name's editor
    VerticalGrid *panel = window->debtorPanel()->grid();
    auto *name = panel->findChild<EditorEllipsisText *>();
    QVERIFY(name);
    auto *ellipsis = name->findChild<QToolButton *>();
    QVERIFY(ellipsis && ellipsis->isEnabled());

    bool chooseShown = false;
    ModalDriver<TFrm_Cari_Kart> driver([&](TFrm_Cari_Kart &cards) {
        QPushButton *choose = cards.button(u"<< Kayıt Seç"_s);
        chooseShown = choose->isVisible();
        QTest::mouseClick(choose, Qt::LeftButton);
    });
    QTest::mouseClick(ellipsis, Qt::LeftButton);
    QVERIFY(driver.opened);
    QVERIFY(!driver.stayedOpen);
    QVERIFY(chooseShown);

    QCOMPARE(panel->value(u"BORCLU"_s).toString(), u"İLKER"_s);
    QCOMPARE(panel->value(u"ADRES_1"_s).toString(), u"Gazi Cad. 7"_s);
    QCOMPARE(panel->value(u"TC_NO"_s).toString(), u"12345678901"_s);
    // The choice committed the register: the new debtor stays.
    QCOMPARE(company->committedCount(u"SENET_BORCLU"_s), 4);
    QCOMPARE(company->committed(u"SELECT BORCLU FROM SENET_BORCLU WHERE BORCLU_ID = 1"_s).toString(), u"İLKER"_s);
}

void TstCariKartMainWindow::borcluTanimlaOpensTheDefinitionMode()
{
    window->showUpperTab(1);
    auto *tab = qobject_cast<DebtorCardTab *>(window->upperTabs()->widget(1));
    QToolButton *define = tab->button(u"Borçlu Tanımla"_s);
    QVERIFY(define && define->isEnabled());

    bool chooseHidden = false;
    ModalDriver<TFrm_Cari_Kart> driver([&](TFrm_Cari_Kart &cards) {
        chooseHidden = !cards.button(u"<< Kayıt Seç"_s)->isVisible();
        // Keys go to the active window; the click that opened this one may
        // still hand the activation back to the main window first.
        cards.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &cards);
        QTest::mouseClick(cards.button(u"Borçlu Ekle"_s), Qt::LeftButton);
        // The first key opens the name's editor, which takes the rest.
        for (const QChar character : u"AYŞE"_s) {
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(character.unicode()),
                                QString(character), Qt::NoModifier);
        }
        QTest::mouseClick(cards.button(u"Kaydet"_s), Qt::LeftButton);
    });
    QTest::mouseClick(define, Qt::LeftButton);
    QVERIFY(driver.opened);
    QVERIFY(!driver.stayedOpen);
    QVERIFY(chooseHidden);
    QCOMPARE(company->committed(u"SELECT BORCLU FROM BORCLU WHERE ID = 2"_s).toString(), u"AYŞE"_s);
    // The tab shares the cards and shows the new one.
    QCOMPARE(tab->grid()->footerText(0), u"2"_s);
}

QTEST_MAIN(TstCariKartMainWindow)
#include "tst_carikart_mainwindow.moc"
