#include "LoginFixture.h"

#include "CommittedReads.h"
#include "app/SenetProgram.h"
#include "app/TFRMANAFORM.h"
#include "app/TFrm_Giris.h"
#include "settings/RememberedLogin.h"
#include "ui/ScopedMessageResponder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <csignal>

// Last: it brings Xlib and its macros.
#include "PrivateXServer.h"

using namespace Qt::StringLiterals;

namespace {

const InstallationAccount account{u"ACME"_s, u"KASA"_s, u"sifre12"_s};

// An installation with one debtor whose two notes are marked for printing,
// as the program's own folder.
class MarkedInstallation
{
public:
    MarkedInstallation()
    {
        const InstallationResult result = m_folder.install(account);
        m_folder.setRights(account.userName, UserRights::all()); // it has an administrator
        m_program.setDatabaseFolder(m_folder.folder());
        m_company = {result.companyDatabase, connectionUser, connectionPassword};
        for (const QString &sql : {
                 u"INSERT INTO SENET_BORCLU (ID, BORCLU) VALUES (NEXT VALUE FOR GEN_SENET_BORCLU_ID, 'ALİ YILMAZ')"_s,
                 u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TAKIP_NO, VADE_TARIHI, TUTAR, YAZDIR, ODENDI)"
                 " VALUES (NEXT VALUE FOR GEN_SENET_TUTAR_ID, 1, 'A001', '2024-03-01', 100.00, 'True', 0)"_s,
                 u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TAKIP_NO, VADE_TARIHI, TUTAR, YAZDIR, ODENDI)"
                 " VALUES (NEXT VALUE FOR GEN_SENET_TUTAR_ID, 1, 'A002', '2024-04-01', 50.00, 'True', 0)"_s})
            CommittedReads::execute(m_company, sql);
    }

    QString programFolder() const { return m_program.path(); }
    QString companyFileName() const { return QFileInfo(m_company.path).fileName(); }
    void rememberLogin() const
    {
        RememberedLogin{true, account.companyCode, account.userName, account.password}.write(
            m_program.path() + u"/Ayarlar/Acilis.ini"_s);
    }

    int committed(const QString &sql) const { return CommittedReads::scalar(m_company, sql).toInt(); }

private:
    ProgramFolderFixture m_program;
    InstalledFolder m_folder;
    fb::ConnectionParams m_company;
};

// The shown top-level window of that class, if any.
template<typename Window>
Window *shown()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

// The built program, copied into the installation's program folder (its
// folder is the one it is started from) and started on `display`.
class RunningProgram
{
public:
    RunningProgram(const MarkedInstallation &installation, const QString &platform, const QByteArray &display = {})
    {
        const QString program = installation.programFolder() + u"/senet"_s;
        QFile::copy(QStringLiteral(SENET_PATH), program);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, platform);
        if (!display.isEmpty())
            environment.insert(u"DISPLAY"_s, QString::fromLatin1(display));
        m_process.setProcessEnvironment(environment);
        m_process.start(program, {});
        m_process.waitForStarted();
    }

    ~RunningProgram()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    bool holdsOpen(const QString &name) const
    {
        const QDir fds(u"/proc/%1/fd"_s.arg(m_process.processId()));
        for (const QFileInfo &fd : fds.entryInfoList(QDir::Files | QDir::System))
            if (fd.symLinkTarget().endsWith(name))
                return true;
        return false;
    }

    void send(int signalNumber) { ::kill(static_cast<pid_t>(m_process.processId()), signalNumber); }
    bool endsWithin(int milliseconds) { return m_process.waitForFinished(milliseconds); }
    QProcess::ExitStatus exitStatus() const { return m_process.exitStatus(); }
    int exitCode() const { return m_process.exitCode(); }

private:
    QProcess m_process;
};

} // namespace

// Ending from outside: a desktop logout (SIGTERM), Ctrl+C in the starting
// terminal (SIGINT) or a closed terminal (SIGHUP) ends the program within a
// few seconds, as the exit command does once answered Yes.
class TestEnding : public QObject
{
    Q_OBJECT
private slots:
    void mainWindowEndsAsTheExitCommand_data() { addSignalRows(); }
    void mainWindowEndsAsTheExitCommand();
    void loginWindowEndsTheProgram_data() { addSignalRows(); }
    void loginWindowEndsTheProgram();
    void mainWindowOnX11EndsAsTheExitCommand_data();
    void mainWindowOnX11EndsAsTheExitCommand();

private:
    static void addSignalRows();
};

void TestEnding::addSignalRows()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void TestEnding::mainWindowEndsAsTheExitCommand()
{
    QFETCH(int, signalNumber);
    const MarkedInstallation installation;
    ScopedMessageResponder answers(QMessageBox::No);
    QElapsedTimer sinceSignal;
    bool loggedIn = false;

    // Acts as the person at the screen would, then the signal arrives.
    QTimer driver;
    driver.setInterval(50);
    connect(&driver, &QTimer::timeout, this, [&] {
        if (!loggedIn) {
            auto *login = shown<TFrm_Giris>();
            if (!login || !login->focusWidget())
                return;
            loggedIn = true;
            for (const QString &text : {account.companyCode, account.userName, account.password}) {
                QTest::keyClicks(login->focusWidget(), text);
                QTest::keyClick(login->focusWidget(), Qt::Key_Return);
            }
            return;
        }
        auto *window = shown<TFRMANAFORM>();
        if (!window || sinceSignal.isValid())
            return;
        if (QApplication::activeWindow() != window) {
            window->activateWindow();
            return;
        }
        // "Kayıt Ekle" stores a new debtor, neither confirmed nor dropped.
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_F5);
        sinceSignal.start();
        std::raise(signalNumber);
    });
    driver.start();
    // A run that never reaches the main window fails instead of hanging.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, this, [] { QCoreApplication::exit(1); });
    watchdog.start(60000);

    const int exitCode = SenetProgram().run();
    const qint64 elapsed = sinceSignal.elapsed();
    driver.stop();

    QVERIFY(sinceSignal.isValid());
    QCOMPARE(exitCode, 0);
    QVERIFY2(elapsed < 5000, qPrintable(QString::number(elapsed)));
    QVERIFY2(answers.requests().isEmpty(), qPrintable(answers.requests().value(0).text));
    QCOMPARE(installation.committed(u"SELECT COUNT(*) FROM SENET_TUTAR WHERE YAZDIR IS DISTINCT FROM 'False'"_s), 0);
    QCOMPARE(installation.committed(u"SELECT COUNT(*) FROM SENET_BORCLU"_s), 2);
}

void TestEnding::loginWindowEndsTheProgram()
{
    QFETCH(int, signalNumber);
    if (!QDir(u"/proc/self/fd"_s).exists())
        QSKIP("no /proc to see when the program has opened its databases");
    const MarkedInstallation installation;
    RunningProgram senet(installation, u"offscreen"_s);
    // The login window opens the registry when it is shown.
    QTRY_VERIFY_WITH_TIMEOUT(senet.holdsOpen(u"FIRMA.FDB"_s), 30000);

    senet.send(signalNumber);
    QVERIFY2(senet.endsWithin(5000), "still running 5 s after the signal");
    QCOMPARE(senet.exitStatus(), QProcess::NormalExit);
    QCOMPARE(senet.exitCode(), 0);
    // No company was opened: nothing the login could have changed.
    QCOMPARE(installation.committed(u"SELECT COUNT(*) FROM SENET_TUTAR WHERE YAZDIR = 'True'"_s), 2);
}

void TestEnding::mainWindowOnX11EndsAsTheExitCommand_data()
{
    QTest::addColumn<bool>("displayLost"); // else SIGTERM
    QTest::newRow("SIGTERM") << false;
    QTest::newRow("display lost") << true;
}

void TestEnding::mainWindowOnX11EndsAsTheExitCommand()
{
    QFETCH(bool, displayLost);
#if QT_CONFIG(xcb)
    if (!QDir(u"/proc/self/fd"_s).exists())
        QSKIP("no /proc to see when the program has opened its databases");
    PrivateXServer server;
    if (!server.display())
        QSKIP("no Xvfb to start a private X display with");
    const MarkedInstallation installation;
    installation.rememberLogin();
    RunningProgram senet(installation, u"xcb"_s, server.name());
    QTRY_VERIFY_WITH_TIMEOUT(senet.holdsOpen(u"FIRMA.FDB"_s), 30000);
    // The remembered login waits on "&Tamam": one Enter opens the company.
    for (int tries = 0; tries < 60 && !senet.holdsOpen(installation.companyFileName()); ++tries) {
        server.pressEnter();
        QTest::qWait(500);
    }
    QVERIFY(senet.holdsOpen(installation.companyFileName()));
    QTest::qWait(1000); // the main window opens its datasets on its first showing

    if (displayLost)
        server.crash();
    else
        senet.send(SIGTERM);
    QVERIFY2(senet.endsWithin(5000), "still running 5 s later");
    QCOMPARE(senet.exitStatus(), QProcess::NormalExit);
    QCOMPARE(installation.committed(u"SELECT COUNT(*) FROM SENET_TUTAR WHERE YAZDIR IS DISTINCT FROM 'False'"_s), 0);
#else
    Q_UNUSED(displayLost);
    QSKIP("the display is lost on X11 only");
#endif
}

QTEST_MAIN(TestEnding)
#include "tst_app_ending.moc"
