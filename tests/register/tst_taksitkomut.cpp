/*
 * Tests that two main-window commands, looked up by caption, open the instalment dialog as a modal
 * child of the main window. They also test that the same commands open no modal window when the
 * company is seeded with false. Each test queues its check on a zero-delay timer before triggering
 * the command. If the dialog runs its own event loop, the timer fires while that dialog is up, so
 * the test can read its title and close it instead of blocking.
 */
#include "SeededCompany.h"

#include "app/CommandMap.h"
#include "app/TFRMANAFORM.h"
#include "register/TFrm_Taksit_Giris.h"
#include "settings/ProgramFolder.h"
#include "ui/ScopedMessageResponder.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTimer>

using namespace Qt::StringLiterals;

// The main window's commands that open the instalment window.
class TestTaksitKomut : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensOverTheMainWindow_data();
    void opensOverTheMainWindow();
    void doesNothingWithoutDebtors_data();
    void doesNothingWithoutDebtors();

private:
    QTemporaryDir m_programDir;
};

void TestTaksitKomut::init()
{
    // One temporary folder serves every test, so from the second init on this mkdir finds Ayarlar
    // already there; that is harmless.
    QDir(m_programDir.path()).mkdir(u"Ayarlar"_s);
    ProgramFolder::setPath(m_programDir.path());
}

void TestTaksitKomut::cleanup()
{
    // Clears the program folder so nothing after this test reads from the temporary directory.
    ProgramFolder::setPath({});
}

void TestTaksitKomut::opensOverTheMainWindow_data()
{
    QTest::addColumn<QString>("caption");
    // Both rows reach the same command from two places in the main window; each caption must match
    // an action's text exactly.
    QTest::newRow("İşlemler menu") << u"Senet Ekle (Sıralı Senet)"_s;
    QTest::newRow("notes panel") << u"Sıralı Senet Ekle"_s;
}

void TestTaksitKomut::opensOverTheMainWindow()
{
    QFETCH(QString, caption);
    SeededCompany company;
    auto window = std::make_unique<TFRMANAFORM>(*company.module);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QAction *command = window->commands()->action(caption);
    QVERIFY(command && command->isEnabled());

    QString shownCaption;
    bool modal = false;
    QTimer::singleShot(0, this, [&] {
        if (auto *dialog = qobject_cast<TFrm_Taksit_Giris *>(QApplication::activeModalWidget())) {
            shownCaption = dialog->windowTitle();
            // True only if the dialog is modal and its parent is this main window, not some other
            // widget.
            modal = dialog->isModal() && dialog->parentWidget() == window.get();
            dialog->reject();
        }
    });
    ScopedMessageResponder responder;
    command->trigger();
    // The expected title keeps its trailing space.
    QCOMPARE(shownCaption, u"Sıralı Senet "_s);
    QVERIFY(modal);
    // Destroys the window while the company whose module it was built on is still alive.
    window.reset();
}

void TestTaksitKomut::doesNothingWithoutDebtors_data()
{
    opensOverTheMainWindow_data();
}

void TestTaksitKomut::doesNothingWithoutDebtors()
{
    QFETCH(QString, caption);
    SeededCompany company(false);
    auto window = std::make_unique<TFRMANAFORM>(*company.module);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    bool opened = false;
    QTimer::singleShot(0, this, [&] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            opened = true;
            dialog->close();
        }
    });
    window->commands()->action(caption)->trigger();
    // No modal loop runs when nothing opens, so this gives the queued timer its chance to fire;
    // opened stays false unless some modal widget appeared.
    QCoreApplication::processEvents();
    QVERIFY(!opened);
    window.reset();
}

QTEST_MAIN(TestTaksitKomut)
#include "tst_taksitkomut.moc"
