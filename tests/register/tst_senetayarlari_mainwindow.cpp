/*
 * Tests the SenetAyarlariTab that sits at index 2 of the main window's upper tabs. The window
 * command opens that tab in edit mode with focus on the SENEDIM editor. Leaving the tab with an
 * unsaved change asks exactly once whether to save, and the answer decides what stays committed in
 * SENET_AYAR. Each test gets a new temporary program folder with an Ayarlar subfolder, a seeded
 * company whose FIRMA is committed as 'ESKİ FİRMA', and a shown, active TFRMANAFORM. cleanup tears
 * these down again.
 */
#include "SeededCompany.h"

#include "app/CommandMap.h"
#include "app/TFRMANAFORM.h"
#include "register/RegisterEditCycle.h"
#include "register/SenetAyarlariTab.h"
#include "settings/ProgramFolder.h"
#include "ui/ScopedMessageResponder.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

// The print settings tab in its place in the main window.
class TstSenetAyarlariMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void commandShowsTheSettingsTab();
    void choosingAnotherTabAsksOnce_data();
    void choosingAnotherTabAsksOnce();

private:
    // Returns null when the widget at index 2 is not a SenetAyarlariTab, so
    // commandShowsTheSettingsTab verifies it before anything dereferences it.
    SenetAyarlariTab *settingsTab() const
    {
        return qobject_cast<SenetAyarlariTab *>(window->upperTabs()->widget(2));
    }

    std::unique_ptr<QTemporaryDir> programDir;
    std::unique_ptr<SeededCompany> company;
    std::unique_ptr<TFRMANAFORM> window;
};

void TstSenetAyarlariMainWindow::init()
{
    programDir = std::make_unique<QTemporaryDir>();
    QDir(programDir->path()).mkdir(u"Ayarlar"_s);
    // The program folder is set before the company and window are built, and cleanup clears it
    // before the directory is removed.
    ProgramFolder::setPath(programDir->path());
    company = std::make_unique<SeededCompany>();
    // Committed so the "no restores" row has a known old value to find with a committed read after
    // the question.
    company->execCommitted(u"UPDATE SENET_AYAR SET FIRMA = 'ESKİ FİRMA'"_s);
    window = std::make_unique<TFRMANAFORM>(*company->module);
    window->show();
    // The window must be active for the focusWidget comparison and for key clicks to reach the
    // tab's editors.
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void TstSenetAyarlariMainWindow::cleanup()
{
    // The window is built over the company's module, so it is destroyed first.
    window.reset();
    company.reset();
    ProgramFolder::setPath({});
    programDir.reset();
}

void TstSenetAyarlariMainWindow::commandShowsTheSettingsTab()
{
    QVERIFY(settingsTab());
    QVERIFY(window->upperTabs()->isTabEnabled(2));
    QAction *command = window->commands()->action(u"Senet Ayarları"_s);
    QVERIFY(command->isEnabled());

    command->trigger();

    QCOMPARE(window->upperTabs()->currentIndex(), 2);
    // Triggering the command alone must put the settings dataset into Edit state, with no click
    // into the tab.
    QCOMPARE(company->module->Tbl_Senet_Ayar.state(), fb::Dataset::State::Edit);
    QCOMPARE(QApplication::focusWidget(), settingsTab()->editor(u"SENEDIM"_s));
}

void TstSenetAyarlariMainWindow::choosingAnotherTabAsksOnce_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QString>("stored");
    // Yes must commit the typed firm name; No must leave the seeded 'ESKİ FİRMA' in the database.
    QTest::newRow("yes saves") << QMessageBox::Yes << u"YENI FIRMA"_s;
    QTest::newRow("no restores") << QMessageBox::No << u"ESKİ FİRMA"_s;
}

void TstSenetAyarlariMainWindow::choosingAnotherTabAsksOnce()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QString, stored);
    // Answers every message box with `answer` and records each request, so the test can count the
    // questions.
    ScopedMessageResponder responder(answer);
    window->commands()->action(u"Senet Ayarları"_s)->trigger();
    auto *firma = qobject_cast<QLineEdit *>(settingsTab()->editor(u"FIRMA"_s));
    firma->setFocus();
    firma->selectAll();
    QTest::keyClicks(firma, u"YENI FIRMA"_s);
    // The typed text must register as one pending settings change before the tab is left.
    QCOMPARE(window->editCycle()->Ayar_Degisti(), 1);

    window->upperTabs()->setCurrentIndex(1);

    // Waits until the question appears, then waits 20 ms more and counts again, so that a second,
    // late question would fail the test.
    QTRY_COMPARE(responder.requests().size(), 1);
    QTest::qWait(20);
    QCOMPARE(responder.requests().size(), 1);
    QCOMPARE(responder.requests().constFirst().text,
             u"Senet Ayarlarında yaptığınız değişiklikleri kaydetmek istiyor musunuz?"_s);
    QCOMPARE(company->committed(u"SELECT FIRMA FROM SENET_AYAR"_s).toString(), stored);
    // Either answer clears the change flag, and the window ends on tab 0 rather than the tab 1
    // that was chosen.
    QCOMPARE(window->editCycle()->Ayar_Degisti(), 0);
    QCOMPARE(window->upperTabs()->currentIndex(), 0);
}

QTEST_MAIN(TstSenetAyarlariMainWindow)
#include "tst_senetayarlari_mainwindow.moc"
