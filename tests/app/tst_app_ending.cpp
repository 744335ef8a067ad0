#include "LoginFixture.h"

#include "CommittedReads.h"
#include "app/SenetProgram.h"
#include "app/TFRMANAFORM.h"
#include "app/TFrm_Giris.h"
#include "ui/ScopedMessageResponder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <csignal>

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
        m_program.setDatabaseFolder(m_folder.folder());
        m_company = {result.companyDatabase, connectionUser, connectionPassword};
        for (const QString &sql : {
                 u"INSERT INTO SENET_BORCLU (ID, BORCLU) VALUES (1, 'ALİ YILMAZ')"_s,
                 u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TAKIP_NO, VADE_TARIHI, TUTAR, YAZDIR, ODENDI)"
                 " VALUES (1, 1, 'A001', '2024-03-01', 100.00, 'True', 0)"_s,
                 u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TAKIP_NO, VADE_TARIHI, TUTAR, YAZDIR, ODENDI)"
                 " VALUES (2, 1, 'A002', '2024-04-01', 50.00, 'True', 0)"_s})
            CommittedReads::execute(m_company, sql);
    }

    QString programFolder() const { return m_program.path(); }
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

// Whether process `pid` holds a file whose path ends with `name` open.
bool holdsOpen(qint64 pid, const QString &name)
{
    const QDir fds(u"/proc/%1/fd"_s.arg(pid));
    for (const QFileInfo &fd : fds.entryInfoList(QDir::Files | QDir::System))
        if (fd.symLinkTarget().endsWith(name))
            return true;
    return false;
}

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
    QVERIFY(answers.requests().isEmpty());
    QCOMPARE(installation.committed(u"SELECT COUNT(*) FROM SENET_TUTAR WHERE YAZDIR IS DISTINCT FROM 'False'"_s), 0);
    QCOMPARE(installation.committed(u"SELECT COUNT(*) FROM SENET_BORCLU"_s), 2);
}

void TestEnding::loginWindowEndsTheProgram()
{
    QFETCH(int, signalNumber);
    if (!QDir(u"/proc/self/fd"_s).exists())
        QSKIP("no /proc to see when the login window has opened its database");
    const MarkedInstallation installation;
    const QString program = installation.programFolder() + u"/senet"_s;
    // The program's folder is the one it is started from.
    QVERIFY(QFile::copy(QStringLiteral(SENET_PATH), program));

    QProcess senet;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    senet.setProcessEnvironment(environment);
    senet.start(program, {});
    QVERIFY(senet.waitForStarted());
    // The login window opens the registry when it is shown.
    QTRY_VERIFY_WITH_TIMEOUT(holdsOpen(senet.processId(), u"FIRMA.FDB"_s), 30000);

    ::kill(static_cast<pid_t>(senet.processId()), signalNumber);
    const bool ended = senet.waitForFinished(5000);
    if (!ended) {
        senet.kill();
        senet.waitForFinished();
    }
    QVERIFY2(ended, "still running 5 s after the signal");
    QCOMPARE(senet.exitStatus(), QProcess::NormalExit);
    QCOMPARE(senet.exitCode(), 0);
    // Nothing was opened that the login could have changed.
    QCOMPARE(installation.committed(u"SELECT COUNT(*) FROM SENET_TUTAR WHERE YAZDIR = 'True'"_s), 2);
}

QTEST_MAIN(TestEnding)
#include "tst_app_ending.moc"
