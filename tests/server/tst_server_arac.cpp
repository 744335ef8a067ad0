// The built tool's backup and restore on a database folder that a server
// holds: the file named is always the one on the machine running the tool.

#include "ToolFolder.h"

#include <QtTest>

using namespace Qt::StringLiterals;

class tst_server_arac : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void backupAndRestoreUseTheFileOfThisMachine_data();
    void backupAndRestoreUseTheFileOfThisMachine();

private:
    ToolFolder m_tool;
    QString m_servedFolder;
};

void tst_server_arac::initTestCase()
{
    const QString server = qEnvironmentVariable("SENET_TEST_SERVER");
    QVERIFY2(!server.isEmpty(), "SENET_TEST_SERVER is not set: run through CTest");
    QFile ini(m_tool.settingsFile(u"Db_Ayar.ini"_s));
    QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(u"[DB_YOL]\r\nKullanici=%1\r\nSifre=%2\r\n"_s
                  .arg(qEnvironmentVariable("SENET_TEST_SERVER_USER"), qEnvironmentVariable("SENET_TEST_SERVER_PASSWORD"))
                  .toUtf8());
    ini.close();
    const QString folder = m_tool.path(u"kurulum"_s);
    const Outcome installed = m_tool.install(folder);
    QVERIFY2(installed.exitCode == 0, qPrintable(installed.err));
    m_servedFolder = server + u':' + folder;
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
    const QString file = QString::fromLatin1(QTest::currentDataTag()) + u".fbk"_s;
    const Outcome backedUp = m_tool.run(QStringList{u"yedekle"_s, m_servedFolder} + database + QStringList{u"--dosya"_s, file});
    QVERIFY2(backedUp.exitCode == 0, qPrintable(backedUp.err));
    QVERIFY(QFileInfo(m_tool.path(file)).size() > 0);

    const Outcome restored = m_tool.run(QStringList{u"geri-yukle"_s, m_servedFolder} + database
                                        + QStringList{u"--dosya"_s, file, u"--evet"_s});
    QVERIFY2(restored.exitCode == 0, qPrintable(restored.err));
    QVERIFY2(restored.out.contains(u"Eski veri tabanı saklandı"_s), qPrintable(restored.out));
}

QTEST_GUILESS_MAIN(tst_server_arac)
#include "tst_server_arac.moc"
