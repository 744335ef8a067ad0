// The built tool on a database folder that a server holds: set-ups made
// through the server that the program logs in to, and backup and restore
// whose file is always the one on the machine running the tool.

#include "ToolFolder.h"

#include "app/LoginCheck.h"
#include "data/TFrm_DataModule_Firma.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/Transaction.h"
#include "settings/DatabasePaths.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class tst_server_arac : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void backupAndRestoreUseTheFileOfThisMachine_data();
    void backupAndRestoreUseTheFileOfThisMachine();
    void setUpOnAServerFolderLetsTheProgramIn_data();
    void setUpOnAServerFolderLetsTheProgramIn();
    void refusedSetUpSaysWhyInTurkish_data();
    void refusedSetUpSaysWhyInTurkish();

private:
    // A folder of the server with its "Bos_Data": the server makes files, not folders.
    QString serverFolder(const QString &name) const;
    QVariant scalar(const QString &database, const QString &sql) const;

    ToolFolder m_tool;
    QString m_server;
    QString m_servedFolder;
};

void tst_server_arac::initTestCase()
{
    m_server = qEnvironmentVariable("SENET_TEST_SERVER");
    QVERIFY2(!m_server.isEmpty(), "SENET_TEST_SERVER is not set: run through CTest");
    QFile ini(m_tool.settingsFile(u"Db_Ayar.ini"_s));
    QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The server credentials from the environment go into the tool's Db_Ayar.ini under DB_YOL, so
    // the tool logs in to the server with them.
    ini.write(u"[DB_YOL]\r\nKullanici=%1\r\nSifre=%2\r\n"_s
                  .arg(qEnvironmentVariable("SENET_TEST_SERVER_USER"), qEnvironmentVariable("SENET_TEST_SERVER_PASSWORD"))
                  .toUtf8());
    ini.close();
    const QString folder = m_tool.path(u"kurulum"_s);
    // The installation is made on the local path, then addressed through the server as
    // m_servedFolder by the later tests.
    const Outcome installed = m_tool.install(folder);
    QVERIFY2(installed.exitCode == 0, qPrintable(installed.err));
    m_servedFolder = m_server + u':' + folder;
}

void tst_server_arac::backupAndRestoreUseTheFileOfThisMachine_data()
{
    QTest::addColumn<QStringList>("database");
    QTest::newRow("company") << QStringList{u"--firma"_s, u"ACME"_s};
    QTest::newRow("registry") << QStringList{u"--firmalar"_s};
}

// The tool runs in a folder of its own and is given a relative name: a file
// the server wrote on its own disk would lie under the server's working
// folder, not here.
void tst_server_arac::backupAndRestoreUseTheFileOfThisMachine()
{
    QFETCH(QStringList, database);
    // The file name comes from the data tag, so the company and registry rows back up to separate
    // files.
    const QString file = QString::fromLatin1(QTest::currentDataTag()) + u".fbk"_s;
    // The backup runs against the served folder with a relative file name, which the tool resolves
    // in its own folder.
    const Outcome backedUp = m_tool.run(QStringList{u"yedekle"_s, m_servedFolder} + database + QStringList{u"--dosya"_s, file});
    QVERIFY2(backedUp.exitCode == 0, qPrintable(backedUp.err));
    // The backup file must exist, and be non-empty, in the tool's folder on this machine.
    QVERIFY(QFileInfo(m_tool.path(file)).size() > 0);

    const Outcome restored = m_tool.run(QStringList{u"geri-yukle"_s, m_servedFolder} + database
                                        + QStringList{u"--dosya"_s, file, u"--evet"_s});
    // The restore reads the same relative file back into the served database, and its standard
    // output must contain the expected notice.
    QVERIFY2(restored.exitCode == 0, qPrintable(restored.err));
    QVERIFY2(restored.out.contains(u"Eski veri tabanı saklandı"_s), qPrintable(restored.out));
}

QString tst_server_arac::serverFolder(const QString &name) const
{
    const QString folder = m_tool.path(name);
    // mkpath makes both the folder and its Bos_Data subfolder. The returned name carries the
    // server prefix, as a desk would write it.
    QDir().mkpath(folder + u"/Bos_Data"_s);
    return m_server + u':' + folder;
}

QVariant tst_server_arac::scalar(const QString &database, const QString &sql) const
{
    fb::Database connection;
    // Opens a separate connection with the environment's credentials and reads one value in its
    // own transaction.
    connection.setParams({database, qEnvironmentVariable("SENET_TEST_SERVER_USER"),
                          qEnvironmentVariable("SENET_TEST_SERVER_PASSWORD")});
    connection.open();
    fb::Transaction transaction(connection);
    return fb::Query::scalar(transaction, sql);
}

void tst_server_arac::setUpOnAServerFolderLetsTheProgramIn_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("debtors");
    // The kurulum row reads its password from standard input and is followed by ornek-veri. The
    // demo row creates its own company and user and expects 300 debtors.
    QTest::newRow("kurulum, then ornek-veri") << u"kurulum"_s << u"ACME"_s << u"ALİ"_s << 7;
    QTest::newRow("demo") << u"demo"_s << u"DEMO"_s << u"DEMO"_s << 300;
}

// The folder is given as the desks' "Db_Ayar.ini" names it; the server makes
// every database under it, and the login of the program lets the user in.
void tst_server_arac::setUpOnAServerFolderLetsTheProgramIn()
{
    QFETCH(QString, command);
    QFETCH(QString, company);
    QFETCH(QString, user);
    QFETCH(int, debtors);
    const QString folder = serverFolder(u"sunucuda_"_s + command);
    QString password = u"s3cret şifre"_s;
    if (command == u"demo"_s) {
        const Outcome demo = m_tool.run({command, folder});
        QVERIFY2(demo.exitCode == 0, qPrintable(demo.err));
        // demo prints its generated password once, and the regex captures the run of non-space
        // characters after the label.
        const QRegularExpressionMatch shown =
            QRegularExpression(u"Şifre \\(bir kez gösterilir\\): (\\S+)"_s).match(demo.out);
        QVERIFY2(shown.hasMatch(), qPrintable(demo.out));
        password = shown.captured(1);
    } else {
        // The password and a newline are piped to the tool as its standard input.
        const Outcome installed = m_tool.run({command, folder, u"--firma"_s, company, u"--kullanici"_s, user},
                                             password.toUtf8() + '\n');
        QVERIFY2(installed.exitCode == 0, qPrintable(installed.err));
        // The debtor count passed here is the same number the final count checks.
        const Outcome filled = m_tool.run({u"ornek-veri"_s, folder, u"--firma"_s, company, u"--borclu"_s,
                                           QString::number(debtors), u"--senet"_s, u"20"_s, u"--tahsilat"_s, u"3"_s});
        QVERIFY2(filled.exitCode == 0, qPrintable(filled.err));
    }
    // Both databases must exist on the local disk, written by the server under the folder made by
    // serverFolder.
    for (const QString &made : {u"FIRMA.FDB"_s, u"Bos_Data/DATA.FDB"_s})
        QVERIFY2(QFile::exists(m_tool.path(u"sunucuda_"_s + command + u'/' + made)), qPrintable(made));

    TFrm_DataModule_Firma registry(qEnvironmentVariable("SENET_TEST_SERVER_USER"),
                                   qEnvironmentVariable("SENET_TEST_SERVER_PASSWORD"));
    registry.openDatabase(DatabasePaths::registryDatabase(folder));
    // The program's own login check must accept the company, user and password that were just set
    // up.
    QCOMPARE(LoginCheck::run(registry, company, user, password), LoginCheck::Result::Accepted);
    const QString companyDatabase =
        DatabasePaths::companyDatabase(folder, registry.Tbl_Firmalar.text(u"DATA_YOL"_s));
    // Counts debtors directly in the company database named by the registry's DATA_YOL.
    QCOMPARE(scalar(companyDatabase, u"SELECT COUNT(*) FROM SENET_BORCLU"_s).toInt(), debtors);
}

void tst_server_arac::refusedSetUpSaysWhyInTurkish_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no such folder on the server")
        << m_server + u':' + m_tool.path(u"yok"_s)
        << u"Sunucu klasör açmaz: "_s + m_server + u':' + m_tool.path(u"yok/Bos_Data"_s) + u" klasörü"_s;
    // Sets up again on the folder that initTestCase already installed.
    QTest::newRow("an installation there") << m_servedFolder << u"klasöründe zaten bir kurulum var"_s;
    // Port 1 on the loopback address has no server listening, so the connection itself fails.
    QTest::newRow("no server at the address") << u"127.0.0.1/1:"_s + m_tool.path(u"kapali"_s)
                                              << u"Veri tabanı sunucusuna ulaşılamadı"_s;
}

void tst_server_arac::refusedSetUpSaysWhyInTurkish()
{
    QFETCH(QString, folder);
    QFETCH(QString, reason);
    const auto installed = [this] {
        // Lists every file under the local installation, sorted, so its contents can be compared
        // before and after the refused run.
        QStringList files;
        QDirIterator it(m_tool.path(u"kurulum"_s), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        files.sort();
        return files;
    };
    const QStringList before = installed();

    const Outcome refused = m_tool.run({u"kurulum"_s, folder, u"--firma"_s, u"YENİ"_s, u"--kullanici"_s, u"VELİ"_s},
                                       "parola\n");

    // Every refusal exits with a non-zero code and writes its reason to standard error.
    QVERIFY(refused.exitCode != 0);
    QVERIFY2(refused.err.contains(reason), qPrintable(refused.err));
    // No folder is left behind for the path that did not exist.
    QVERIFY(!QFileInfo::exists(m_tool.path(u"yok"_s)));
    QCOMPARE(installed(), before);
    // LIST over the company codes shows that the registry still holds ACME alone after each
    // refusal.
    QCOMPARE(scalar(m_servedFolder + u"/FIRMA.FDB"_s, u"SELECT LIST(FIRMA_KODU) FROM FIRMA_TANIM"_s).toString(),
             u"ACME"_s);
}

QTEST_GUILESS_MAIN(tst_server_arac)
#include "tst_server_arac.moc"
