/*
 * Tests the due-notes window TFrm_Vadesi_Gelen as the main window TFRMANAFORM opens it: from the
 * "Uyarılar" toolbar button, and during the full program start-up after login, depending on
 * VADE_LISTE/DURUM in acilis.ini. Each test points ProgramFolder at a temporary folder and clears
 * that path when it finishes. The start-up test runs SenetProgram's own event loop and drives the
 * login, due-notes and main windows from polling timers. The timer slots record what they see in
 * local flags, which are checked once run() returns; a watchdog ends the loop with code 1 if the
 * program hangs.
 */
#include "DueNotesCompany.h"
#include "LoginFixture.h"
#include "ModalDriver.h"

#include "CommittedReads.h"
#include "app/CommandMap.h"
#include "app/SenetProgram.h"
#include "app/TFRMANAFORM.h"
#include "app/TFrm_Giris.h"
#include "lists/TFrm_Vadesi_Gelen.h"
#include "ui/grid/DataGrid.h"
#include "ui/grid/DataGridSortModel.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The start-up test installs this account and then types its fields into the login in this order:
// companyCode, userName, password.
const InstallationAccount account{u"ACME"_s, u"KASA"_s, u"sifre12"_s};

// Returns the first visible top-level widget of type Window, or nullptr. Hidden instances are
// skipped, so a window that is not yet shown or is already closed doesn't count.
template<typename Window>
Window *shown()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

// Counts rows through the grid's sort model, which are the rows the view presents.
int rowsOf(const TFrm_Vadesi_Gelen &window)
{
    return window.grid()->sortModel()->rowCount();
}

} // namespace

// The due-notes window as the main window opens it: from "Uyarılar", and
// right after the login when "acilis.ini" switches it on.
class TstDueNotesStartup : public QObject
{
    Q_OBJECT

private slots:
    void uyarilarOpensTheWindowOverTheMainWindow();
    void listPrintCommandCannotBeChosen();
    void loginOpensTheWindowWhenSwitchedOn_data();
    void loginOpensTheWindowWhenSwitchedOn();
};

void TstDueNotesStartup::uyarilarOpensTheWindowOverTheMainWindow()
{
    // A fresh program folder with an Ayarlar subfolder, so the settings files the main window
    // reads start out absent.
    QTemporaryDir programDir;
    QDir(programDir.path()).mkdir(u"Ayarlar"_s);
    ProgramFolder::setPath(programDir.path());
    {
        // The inner scope destroys the window and the company before the program path is cleared.
        DueNotesCompany company;
        TFRMANAFORM window(*company.module);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *toolBar = window.findChild<QToolBar *>(u"mainToolBar"_s);
        QVERIFY(toolBar);
        // Finds the button through the action registered as "Uyarılar", so the test clicks what
        // the user sees on the toolbar.
        auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(window.commands()->action(u"Uyarılar"_s)));
        QVERIFY(button && button->isEnabled());

        // These sentinels stay at -1 and null if the handler never reaches the window.
        int rows = -1;
        QWidget *owner = nullptr;
        // The handler runs while the window is modal. It records the rows and the parent, then
        // clicks "&Kapat" so that the click on the toolbar button can return.
        ModalDriver<TFrm_Vadesi_Gelen> driver([&](TFrm_Vadesi_Gelen &due) {
            rows = rowsOf(due);
            owner = due.parentWidget();
            QTest::mouseClick(due.button(u"&Kapat"_s), Qt::LeftButton);
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(driver.opened);
        QVERIFY(!driver.stayedOpen);
        QCOMPARE(rows, DueNotesCompany::dueTakipNos().size());
        QCOMPARE(owner, &window);
        // Once the window has closed, its list dataset must be closed again.
        QVERIFY(!company.module->Tbl_Senet_Vade_Liste.isOpen());
        // The register carries on over its own datasets.
        QVERIFY(company.module->Tbl_Senet_Borclu.isOpen());
    }
    // Clears the path so later tests don't resolve settings into the deleted temporary directory.
    ProgramFolder::setPath({});
}

void TstDueNotesStartup::listPrintCommandCannotBeChosen()
{
    QTemporaryDir programDir;
    QDir(programDir.path()).mkdir(u"Ayarlar"_s);
    ProgramFolder::setPath(programDir.path());
    {
        SeededCompany company;
        TFRMANAFORM window(*company.module);
        QAction *print = window.commands()->action(u"Vadesi Gelenler Senetler"_s);
        // Fails the test here rather than dereferencing a null action below.
        QVERIFY(print);
        QVERIFY(!print->isEnabled());
    }
    ProgramFolder::setPath({});
}

void TstDueNotesStartup::loginOpensTheWindowWhenSwitchedOn_data()
{
    QTest::addColumn<QString>("stored"); // "-": no file at all
    QTest::addColumn<bool>("opens");

    // Only the exact text "True" opens the window. "EVET" stands for any other text, and "-" means
    // no file is written.
    QTest::newRow("True") << u"True"_s << true;
    QTest::newRow("False") << u"False"_s << false;
    QTest::newRow("other text") << u"EVET"_s << false;
    QTest::newRow("no file") << u"-"_s << false;
}

void TstDueNotesStartup::loginOpensTheWindowWhenSwitchedOn()
{
    QFETCH(QString, stored);
    QFETCH(bool, opens);

    // Installs the account with every right and points the program at its databases. It then
    // commits one debtor 'ALİ' and one unpaid note A001 that references SENET_BORCLU_ID 1, so the
    // due list should show exactly one row.
    ProgramFolderFixture program;
    InstalledFolder installation;
    const InstallationResult result = installation.install(account);
    installation.setRights(account.userName, UserRights::all()); // it has an administrator
    program.setDatabaseFolder(installation.folder());
    CommittedReads::execute({result.companyDatabase, connectionUser, connectionPassword},
                            u"INSERT INTO SENET_BORCLU (ID, BORCLU) VALUES (NEXT VALUE FOR GEN_SENET_BORCLU_ID, 'ALİ')"_s);
    CommittedReads::execute({result.companyDatabase, connectionUser, connectionPassword},
                            u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TAKIP_NO, VADE_TARIHI, TUTAR, ODENDI) VALUES "
                            "(NEXT VALUE FOR GEN_SENET_TUTAR_ID, 1, 'A001', '2024-03-01', 100.00, 0)"_s);
    // On a case-sensitive disk the two spellings still name one file.
    const QString acilis = program.path() + u"/Ayarlar/acilis.ini"_s;
    // Reads ACILIS/ANIMSA fresh on each call, so it reflects the file at that moment: inside the
    // due window and again after run() returns.
    const auto rememberedAnswer = [] {
        return IniFile(ProgramFolder::settingsFile(u"Acilis.ini"_s)).readString(u"ACILIS"_s, u"ANIMSA"_s);
    };
    if (stored != u"-"_s)
        IniFile(acilis).writeString(u"VADE_LISTE"_s, u"DURUM"_s, stored);

    // Results are kept in flags because a QVERIFY inside a timer slot would return only from the
    // lambda.
    bool loggedIn = false;
    bool dueSeen = false;
    bool mainWindowShownUnder = false;
    bool loginRecordWrittenBefore = false;
    int dueRows = -1;
    // The login's Enter runs the whole start-up inside this timer's slot, so
    // the windows that follow are worked by a timer of their own.
    QTimer login;
    login.setInterval(30);
    // Polls until a visible login window has a focus widget. The timer stops itself before typing,
    // so it cannot fire again in the nested start-up that Enter runs. Each value is followed by
    // Return, and each value is typed into whatever widget then has focus.
    connect(&login, &QTimer::timeout, this, [&] {
        auto *window = shown<TFrm_Giris>();
        if (!window || !window->focusWidget())
            return;
        login.stop();
        loggedIn = true;
        for (const QString &text : {account.companyCode, account.userName, account.password}) {
            QTest::keyClicks(window->focusWidget(), text);
            QTest::keyClick(window->focusWidget(), Qt::Key_Return);
        }
    });
    QTimer driver;
    driver.setInterval(30);
    // Does nothing until the login has been typed. It then either handles the modal due window or,
    // once no login window is left, closes the main window so run() can return.
    connect(&driver, &QTimer::timeout, this, [&] {
        if (!loggedIn)
            return;
        if (auto *due = qobject_cast<TFrm_Vadesi_Gelen *>(QApplication::activeModalWidget())) {
            dueSeen = true;
            dueRows = rowsOf(*due);
            auto *mainWindow = shown<TFRMANAFORM>();
            // True only when the main window is visible and is the due window's parent.
            mainWindowShownUnder = mainWindow && due->parentWidget() == mainWindow;
            // A non-empty answer here would mean the login record was written while the due window
            // was still open.
            loginRecordWrittenBefore = !rememberedAnswer().isEmpty();
            // Switched off, it stays away from the next start.
            QTest::mouseClick(due->startupBox(), Qt::LeftButton);
            QTest::mouseClick(due->button(u"&Kapat"_s), Qt::LeftButton);
            return;
        }
        // Closed before the program's own loop runs, the main window would
        // leave that loop nothing to end it; the login is gone by then.
        const QWidgetList windows = QApplication::topLevelWidgets();
        // Checks every top-level TFrm_Giris, visible or not, unlike shown().
        if (std::any_of(windows.cbegin(), windows.cend(),
                        [](QWidget *window) { return qobject_cast<TFrm_Giris *>(window); }))
            return;
        if (auto *mainWindow = shown<TFRMANAFORM>()) {
            driver.stop();
            mainWindow->close();
        }
    });
    login.start();
    driver.start();
    // exit(1) makes run() return 1, so a hang fails the exit-code check instead of blocking the
    // test run.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, this, [] { QCoreApplication::exit(1); });
    watchdog.start(60000);

    // Blocks until the driver closes the main window or the watchdog fires.
    const int exitCode = SenetProgram().run();
    login.stop();
    driver.stop();

    QCOMPARE(exitCode, 0);
    QVERIFY(loggedIn);
    QCOMPARE(dueSeen, opens);
    if (opens) {
        QVERIFY(mainWindowShownUnder);
        QCOMPARE(dueRows, 1);
        // The login's remembered record is stored only once the window is closed.
        QVERIFY(!loginRecordWrittenBefore);
        // The startup box was clicked off inside the window, so DURUM now reads "False".
        QCOMPARE(IniFile(acilis).readString(u"VADE_LISTE"_s, u"DURUM"_s), u"False"_s);
    } else {
        // Without the window the file is untouched: the "-" row reads empty, and the other rows
        // read back what was stored.
        QCOMPARE(IniFile(acilis).readString(u"VADE_LISTE"_s, u"DURUM"_s), stored == u"-"_s ? QString() : stored);
    }
    // In every row the login's remembered answer ends up as "False".
    QCOMPARE(rememberedAnswer(), u"False"_s);
}

QTEST_MAIN(TstDueNotesStartup)
#include "tst_duenotes_startup.moc"
