/*
 * Opens the main window over a seeded company, clicks the toolbar button bound to the "Ortalama
 * Vade Hesapla" command, and checks four things: the calculator opens modally over that window,
 * its row model is empty, it closes on Escape, and no message request is made. Before each test,
 * init points the program folder at a temporary directory, and cleanup clears that setting
 * afterwards.
 */
#include "SeededCompany.h"

#include "app/CommandMap.h"
#include "app/TFRMANAFORM.h"
#include "lists/AverageDueDateModel.h"
#include "lists/TFrm_Ortalama_Vade.h"
#include "settings/ProgramFolder.h"
#include "ui/ScopedMessageResponder.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QToolBar>

using namespace Qt::StringLiterals;

// The main window's "Ortalama Vade Hesapla" opens the calculator over it.
class TestOrtalamaVadeMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void toolbarButtonOpensTheCalculator();

private:
    QTemporaryDir m_programDir;
};

void TestOrtalamaVadeMainWindow::init()
{
    // init runs before every test, and ProgramFolder is pointed at the temporary directory only
    // once its Ayarlar subfolder exists.
    QDir(m_programDir.path()).mkdir(u"Ayarlar"_s);
    ProgramFolder::setPath(m_programDir.path());
}

void TestOrtalamaVadeMainWindow::cleanup()
{
    // Resets the global path so that nothing after this test reads this test's folder.
    ProgramFolder::setPath({});
}

void TestOrtalamaVadeMainWindow::toolbarButtonOpensTheCalculator()
{
    SeededCompany company;
    auto window = std::make_unique<TFRMANAFORM>(*company.module);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto *toolBar = window->findChild<QToolBar *>(u"mainToolBar"_s);
    QVERIFY(toolBar);
    QAction *command = window->commands()->action(u"Ortalama Vade Hesapla"_s);
    QWidget *button = toolBar->widgetForAction(command);
    QVERIFY(button && button->isEnabled());

    QString shownCaption;
    bool overTheMainWindow = false;
    int rowsAtOpening = -1;
    // The check is queued as a zero-delay timer so that it runs from an event loop after the click
    // has started. If no TFrm_Ortalama_Vade is then the active modal widget, the captured values
    // keep their defaults (empty caption, false, -1) and the comparisons below fail.
    QTimer::singleShot(0, this, [&] {
        auto *calculator = qobject_cast<TFrm_Ortalama_Vade *>(QApplication::activeModalWidget());
        if (!calculator)
            return;
        shownCaption = calculator->windowTitle();
        overTheMainWindow = calculator->isModal() && calculator->parentWidget() == window.get();
        rowsAtOpening = calculator->rows()->rowCount();
        // Closing the calculator lets the click return, so the check below finds no modal widget
        // left.
        QTest::keyClick(calculator, Qt::Key_Escape);
    });
    ScopedMessageResponder responder;
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(shownCaption, u"Ortalama Vade"_s);
    QVERIFY(overTheMainWindow);
    QCOMPARE(rowsAtOpening, 0);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(responder.requests().isEmpty());
    // Destroys the window while the responder is still alive. Otherwise locals go in reverse order
    // and the responder would be destroyed first.
    window.reset();
}

QTEST_MAIN(TestOrtalamaVadeMainWindow)
#include "tst_ortalamavade_mainwindow.moc"
