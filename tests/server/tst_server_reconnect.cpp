// The main window over a company on a Firebird server that stops while the
// user works: nothing typed is lost, the user hears it in Turkish, the
// program attaches again once the server answers, and the exit still ends
// the program while the server is gone. The test runs a server of its own,
// since it stops and starts it.

#include "app/CommandMap.h"
#include "app/ConnectionRecovery.h"
#include "app/MainWindowDebtorPanel.h"
#include "app/TFRMANAFORM.h"
#include "data/Installation.h"
#include "data/TFrm_DataModule.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/Transaction.h"
#include "register/RegisterEditCycle.h"
#include "settings/DatabasePaths.h"
#include "settings/ProgramFolder.h"
#include "ui/ScopedMessageResponder.h"
#include "ui/verticalgrid/VerticalGrid.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The private server is started with these credentials, and every connection in this test uses
// them.
const QString user = u"SYSDBA"_s;
const QString password = u"kopukbag"_s;

// The private server of this test: its folder, started, stopped and started
// again with the databases it held.
class PrivateServer
{
public:
    explicit PrivateServer(const QString &folder)
        : m_folder(folder)
    {
    }
    // The server is stopped when the object goes, whatever the script reports.
    ~PrivateServer() { run({u"stop"_s, m_folder}); }

    // The port comes from the environment. It must be the same port used in the company connection
    // string in initTestCase.
    bool start(QString *failure)
    {
        return run({u"start"_s, m_folder, qEnvironmentVariable("SENET_RECONNECT_SERVER_PORT"), user, password},
                   failure);
    }
    bool stop() { return run({u"stop"_s, m_folder}); }
    // Starts the stopped server again over the databases it already held.
    bool resume() { return run({u"resume"_s, m_folder}); }

private:
    // Runs the script named by SENET_SERVER_SCRIPT with a verb and the folder. Success needs it to
    // finish within 60 s, exit normally and return 0. A script that fails to start, times out or
    // returns non-zero counts as failure, and its stderr fills *failure when that pointer is
    // given.
    bool run(const QStringList &arguments, QString *failure = nullptr)
    {
        QProcess script;
        script.start(qEnvironmentVariable("SENET_SERVER_SCRIPT"), arguments);
        const bool done = script.waitForFinished(60000) && script.exitStatus() == QProcess::NormalExit
                       && script.exitCode() == 0;
        if (!done && failure)
            *failure = QString::fromLocal8Bit(script.readAllStandardError());
        return done;
    }

    QString m_folder;
};

// The main window over the served company, as the login leaves it.
struct Desk
{
    explicit Desk(const QString &companyFile)
        : data(user, password)
    {
        // Only the database is attached here; the window is built and shown over it at once.
        data.openDatabase(companyFile);
        window = std::make_unique<TFRMANAFORM>(data);
        window->show();
    }

    // Looks an action up by its caption, so the captions used in the cases must match the command
    // map exactly.
    QAction *command(const QString &caption) const { return window->commands()->action(caption); }
    void press(Qt::Key key) const { QTest::keyClick(QApplication::focusWidget(), key); }

    // "Kayıt Ekle" with a name typed into the debtor panel's editor (the
    // test's keyboard types ASCII only).
    void addDebtorTyping(const QString &name) const
    {
        // F5 starts a new debtor. Ctrl+A selects whatever the editor holds, so the typed name
        // replaces it.
        press(Qt::Key_F5);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), name);
    }

    TFrm_DataModule data;
    // Declared after `data`, so it is destroyed before it.
    std::unique_ptr<TFRMANAFORM> window; // goes before the data it shows
};

// True at the first recorded request whose text starts with `text`; false when no request was
// recorded.
bool anyRequestStartsWith(const ScopedMessageResponder &responder, const QString &text)
{
    for (const MessageRequest &request : responder.requests()) {
        if (request.text.startsWith(text))
            return true;
    }
    return false;
}

} // namespace

class tst_server_reconnect : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void typedDebtorOutlivesTheServer_data();
    void typedDebtorOutlivesTheServer();
    void postedDebtorNeverCommittedIsReportedLost();
    void exitEndsWithTheServerGone_data();
    void exitEndsWithTheServerGone();

private:
    int storedDebtors(const QString &name) const;

    QTemporaryDir m_dir;
    std::unique_ptr<PrivateServer> m_server;
    QString m_companyFile;
};

void tst_server_reconnect::initTestCase()
{
    QDir(m_dir.path()).mkdir(u"Ayarlar"_s);
    // The program folder with its Ayarlar subfolder is set before any window is built.
    ProgramFolder::setPath(m_dir.path());
    m_server = std::make_unique<PrivateServer>(m_dir.filePath(u"sunucu"_s));
    QString failure;
    // If the script cannot start the server, the whole test is skipped with its error text instead
    // of failing.
    if (!m_server->start(&failure))
        QSKIP(qPrintable(u"The test's own Firebird server could not start: "_s + failure));
    const QString folder = m_dir.filePath(u"kurulum"_s);
    const InstallationResult installation =
        Installation(user, password).create(folder, {u"ORTAK"_s, u"ALİ"_s, u"gizli"_s});
    // Firebird's "host/port:path" form points at this test's own server on its own port.
    m_companyFile = DatabasePaths::companyDatabase(
        u"127.0.0.1/"_s + qEnvironmentVariable("SENET_RECONNECT_SERVER_PORT") + u':' + folder,
        installation.dataYol);
}

// Runs after each case and each data row. The stop result is ignored because the server may
// already be stopped; the resume must succeed so the next case starts with a running server.
void tst_server_reconnect::cleanup()
{
    // A test that stopped the server leaves it stopped; the next one needs it.
    m_server->stop();
    QVERIFY(m_server->resume());
}

// Opens its own fb::Database and transaction, so the count is what the server committed,
// independent of the desk.
int tst_server_reconnect::storedDebtors(const QString &name) const
{
    fb::Database database;
    database.setParams({m_companyFile, user, password});
    database.open();
    fb::Transaction transaction(database);
    return fb::Query::scalar(transaction, u"SELECT COUNT(*) FROM SENET_BORCLU WHERE BORCLU = :NAME"_s,
                             {{u"NAME"_s, name}})
        .toInt();
}

void tst_server_reconnect::typedDebtorOutlivesTheServer_data()
{
    QTest::addColumn<bool>("byCommand"); // "Yeniden Bağlan", or the program's own retry
    QTest::newRow("Yeniden Bağlan") << true;
    QTest::newRow("by itself") << false;
}

// Each data row uses its own name. Cleanup does not delete debtors, so a shared name would make
// the second row's counts start at 1 instead of 0.
void tst_server_reconnect::typedDebtorOutlivesTheServer()
{
    QFETCH(bool, byCommand);
    const QString name = byCommand ? u"KOMUTLA BAGLANAN"_s : u"KENDI BAGLANAN"_s;
    Desk desk(m_companyFile);
    QVERIFY(QTest::qWaitForWindowActive(desk.window.get()));
    // While the connection is up, the reconnect command is disabled.
    QVERIFY(!desk.command(u"Yeniden Bağlan"_s)->isEnabled());
    desk.addDebtorTyping(name);

    // The server stops with the typed debtor still unsaved, so F2 is the first contact with the
    // dead connection.
    QVERIFY(m_server->stop());
    ScopedMessageResponder responder;
    desk.press(Qt::Key_F2);

    // One message, the window still open, the lost flag set, the typed name still in the row, the
    // recovery status text shown and the reconnect command now enabled.
    QCOMPARE(responder.requests().size(), 1);
    QVERIFY(responder.requests().at(0).text.startsWith(u"Veritabanı sunucusuyla bağlantı koptu."_s));
    QVERIFY(desk.window->isVisible());
    QVERIFY(desk.data.Database.isConnectionLost());
    QCOMPARE(desk.data.Tbl_Senet_Borclu.text(u"BORCLU"_s), name);
    QCOMPARE(desk.window->statusBar()->currentMessage(), ConnectionRecovery::statusText);
    QVERIFY(desk.command(u"Yeniden Bağlan"_s)->isEnabled());

    // The command says so while the server is still away.
    desk.command(u"Yeniden Bağlan"_s)->trigger();
    QCOMPARE(responder.requests().size(), 2);
    QVERIFY(responder.requests().at(1).text.startsWith(u"Sunucuya hâlâ bağlanılamıyor"_s));
    QVERIFY(desk.data.Database.isConnectionLost());

    QVERIFY(m_server->resume());
    if (byCommand)
        desk.command(u"Yeniden Bağlan"_s)->trigger();
    // In the row without the command, the program's own retry must reattach. Four retry intervals
    // give it several attempts before the check fails.
    QTRY_VERIFY_WITH_TIMEOUT(!desk.data.Database.isConnectionLost(), 4 * ConnectionRecovery::RetryIntervalMs);
    QVERIFY(anyRequestStartsWith(responder, u"Sunucuyla bağlantı yeniden kuruldu"_s));
    // The last message has to say that the edited record is still on screen; the row keeps the
    // typed name and the change flag 1.
    QVERIFY(responder.requests().last().text.contains(u"Düzenlemekte olduğunuz kayıt ekranda duruyor"_s));
    QVERIFY(desk.window->statusBar()->currentMessage().isEmpty());
    QVERIFY(!desk.command(u"Yeniden Bağlan"_s)->isEnabled());
    QCOMPARE(desk.data.Tbl_Senet_Borclu.text(u"BORCLU"_s), name);
    QCOMPARE(desk.window->editCycle()->Kayit_Degisti(), 1);

    // The new debtor's row went with the lost transaction; Kaydet stores it now.
    QCOMPARE(storedDebtors(name), 0);
    const qsizetype shown = responder.requests().size();
    desk.press(Qt::Key_F2);
    QCOMPARE(responder.requests().size(), shown);
    QCOMPARE(storedDebtors(name), 1);
    QCOMPARE(desk.window->editCycle()->Kayit_Degisti(), 0);
}

void tst_server_reconnect::postedDebtorNeverCommittedIsReportedLost()
{
    const QString name = u"KAYDEDILMEYEN"_s;
    Desk desk(m_companyFile);
    QVERIFY(QTest::qWaitForWindowActive(desk.window.get()));
    // With n debtors committed, the post below makes the local count n+1 while the server still
    // holds n.
    const int committedDebtors = desk.data.Tbl_Senet_Borclu.recordCount();
    desk.addDebtorTyping(name);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Written into the register's transaction, as moving to another row
    // does, but not saved.
    desk.data.Tbl_Senet_Borclu.post();
    QCOMPARE(desk.data.Tbl_Senet_Borclu.recordCount(), committedDebtors + 1);

    QVERIFY(m_server->stop());
    ScopedMessageResponder responder;
    desk.press(Qt::Key_F2);
    QVERIFY(desk.data.Database.isConnectionLost());
    QVERIFY(m_server->resume());
    desk.command(u"Yeniden Bağlan"_s)->trigger();

    // Checked at once, without waiting, because the command reattaches before trigger returns.
    QVERIFY(!desk.data.Database.isConnectionLost());
    // This time the message reports one lost debtor and does not say the record is still on
    // screen. The dataset is back in Browse with n rows and without the name, the change flag is
    // 0, the panel is disabled, and the server holds no such debtor.
    QVERIFY(responder.requests().last().text.contains(
        u"Son Kaydet'ten sonra eklenen 1 borçlu sunucuya ulaşmadı; yeniden giriniz."_s));
    QVERIFY(!responder.requests().last().text.contains(u"ekranda duruyor"_s));
    QCOMPARE(desk.data.Tbl_Senet_Borclu.state(), fb::Dataset::State::Browse);
    QCOMPARE(desk.data.Tbl_Senet_Borclu.recordCount(), committedDebtors);
    QVERIFY(!desk.data.Tbl_Senet_Borclu.locate(u"BORCLU"_s, name));
    QCOMPARE(desk.window->editCycle()->Kayit_Degisti(), 0);
    QVERIFY(!desk.window->debtorPanel()->grid()->isEnabled());
    QCOMPARE(storedDebtors(name), 0);
}

void tst_server_reconnect::exitEndsWithTheServerGone_data()
{
    QTest::addColumn<bool>("closeBox"); // or the toolbar's "Programdan Çıkış"
    QTest::newRow("Programdan Çıkış") << false;
    QTest::newRow("close box") << true;
}

void tst_server_reconnect::exitEndsWithTheServerGone()
{
    QFETCH(bool, closeBox);
    Desk desk(m_companyFile);
    QVERIFY(QTest::qWaitForWindowActive(desk.window.get()));
    desk.addDebtorTyping(u"CIKISTA KALAN"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The typed debtor is still unsaved, with the flag at 1, when the exit is asked for.
    QCOMPARE(desk.window->editCycle()->Kayit_Degisti(), 1);

    QVERIFY(m_server->stop());
    // Yes answers every message box asked during the exit.
    ScopedMessageResponder responder(QMessageBox::Yes);
    if (closeBox)
        desk.window->close();
    else
        QTest::mouseClick(desk.window->findChild<QToolBar *>()->widgetForAction(desk.command(u"Programdan Çıkış"_s)),
                          Qt::LeftButton);

    // Both exits must close the window and the database even with the server gone, and tell the
    // user that the changes since the last save were not stored.
    QVERIFY(!desk.window->isVisible());
    QVERIFY(!desk.data.Database.isOpen());
    QVERIFY(anyRequestStartsWith(responder, u"Sunucuya ulaşılamadığı için son Kaydet'ten sonra yapılan "
                                            u"değişiklikler kaydedilemedi"_s));
}

QTEST_MAIN(tst_server_reconnect)
#include "tst_server_reconnect.moc"
