// Backup and restore of an installation served by a Firebird server: the
// files named are the server's own.

#include "data/DatabaseBackup.h"
#include "data/DatabaseKind.h"
#include "data/DatabaseRestore.h"
#include "data/Installation.h"
#include "data/SetupError.h"
#include "fb/Database.h"
#include "settings/DatabasePaths.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_server_backup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void backupThroughTheServerIsChecked_data();
    void backupThroughTheServerIsChecked();
    void restoreOnTheServerIsRefusedAndChangesNothing();
    void otherDesksAreReported();

private:
    fb::ConnectionParams served(const QString &localPath) const { return {m_server + u':' + localPath, m_user, m_password}; }

    QTemporaryDir m_dir;
    QString m_server, m_user, m_password, m_folder;
    InstallationResult m_installation;
};

void tst_server_backup::initTestCase()
{
    m_server = qEnvironmentVariable("SENET_TEST_SERVER");
    m_user = qEnvironmentVariable("SENET_TEST_SERVER_USER");
    m_password = qEnvironmentVariable("SENET_TEST_SERVER_PASSWORD");
    QVERIFY2(!m_server.isEmpty(), "SENET_TEST_SERVER is not set: run through CTest");
    m_folder = m_dir.filePath(u"kurulum"_s);
    m_installation = Installation(m_user, m_password).create(m_folder, {u"SUNUCU"_s, u"ALİ"_s, u"gizli"_s});
}

void tst_server_backup::backupThroughTheServerIsChecked_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<int>("kind");
    QTest::newRow("company") << m_installation.companyDatabase << int(DatabaseKind::Company);
    QTest::newRow("registry") << m_installation.registryDatabase << int(DatabaseKind::Registry);
}

void tst_server_backup::backupThroughTheServerIsChecked()
{
    QFETCH(QString, database);
    QFETCH(int, kind);
    QCOMPARE(int(DatabaseKind::of(served(database))), kind);
    const QString file = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + u".fbk"_s);
    const std::atomic_bool notCancelled = false;
    QStringList lines;
    QVERIFY(DatabaseBackup(served(database)).run(file, notCancelled, [&](const QString &l) { lines << l; }));
    QVERIFY(QFileInfo(file).size() > 0);
    QVERIFY(!lines.isEmpty());
    QCOMPARE(QDir(m_folder).entryList({u"*dogrulama*"_s}, QDir::Files), QStringList());
}

void tst_server_backup::restoreOnTheServerIsRefusedAndChangesNothing()
{
    const QStringList before = QDir(m_folder).entryList(QDir::Files);
    DatabaseRestore restore(served(m_installation.companyDatabase), DatabaseKind::Company);
    const std::atomic_bool notCancelled = false;
    QVERIFY_THROWS_EXCEPTION(SetupError, restore.prepare(m_dir.filePath(u"company.fbk"_s), notCancelled));
    QCOMPARE(QDir(m_folder).entryList(QDir::Files), before);
}

// Another desk connected through the server is named with its address, so
// that nobody is cut off without being told.
void tst_server_backup::otherDesksAreReported()
{
    fb::Database otherDesk;
    otherDesk.setParams(served(m_installation.companyDatabase));
    otherDesk.open();
    DatabaseRestore restore(served(m_installation.companyDatabase), DatabaseKind::Company);
    const QStringList desks = restore.otherDesks();
    QCOMPARE(desks.size(), 1);
    QVERIFY2(desks.constFirst().contains(u"127.0.0.1"_s), qPrintable(desks.constFirst()));
}

QTEST_GUILESS_MAIN(tst_server_backup)
#include "tst_server_backup.moc"
