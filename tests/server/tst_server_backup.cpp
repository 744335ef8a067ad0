// Backup and restore of an installation served by a Firebird server: the
// files named are the server's own.

#include "data/DatabaseBackup.h"
#include "data/DatabaseKind.h"
#include "data/DatabaseRestore.h"
#include "data/Installation.h"
#include "data/SetupError.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/Transaction.h"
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
    void restoreOnTheServerKeepsTheReplacedDatabase();
    void refusedBackupChangesNothingOnTheServer_data();
    void refusedBackupChangesNothingOnTheServer();
    void otherDesksAreReported();

private:
    fb::ConnectionParams served(const QString &localPath) const { return {m_server + u':' + localPath, m_user, m_password}; }
    qint64 debtors(const QString &localPath) const;
    void addDebtor(const QString &localPath) const;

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

qint64 tst_server_backup::debtors(const QString &localPath) const
{
    fb::Database database;
    database.setParams(served(localPath));
    database.open();
    fb::Transaction transaction(database);
    return fb::Query::scalar(transaction, u"SELECT COUNT(*) FROM SENET_BORCLU"_s, {}).toLongLong();
}

void tst_server_backup::addDebtor(const QString &localPath) const
{
    fb::Database database;
    database.setParams(served(localPath));
    database.open();
    fb::Transaction transaction(database);
    fb::Query insert(transaction);
    insert.setSql(u"INSERT INTO SENET_BORCLU (ID) VALUES (NEXT VALUE FOR GEN_SENET_BORCLU_ID)"_s);
    insert.exec();
    transaction.commit();
}

// The server cannot rename its files for a desk: the replaced database is
// kept whole under the dated name as a database of its own, and a second
// restore in the same second takes the next dated name.
void tst_server_backup::restoreOnTheServerKeepsTheReplacedDatabase()
{
    const QString company = QDir(m_folder).filePath(u"2026_10_30_00.Fdb"_s);
    QVERIFY(QFile::copy(m_installation.companyDatabase, company));
    const QString backup = m_dir.filePath(u"geri.fbk"_s);
    const std::atomic_bool notCancelled = false;
    QVERIFY(DatabaseBackup(served(company)).run(backup, notCancelled));
    const qint64 backedUp = debtors(company);
    addDebtor(company);
    const QDateTime now(QDate(2026, 4, 17), QTime(10, 30));

    for (const QString &keptName : {u"2026_10_30_00_eski_20260417_103000.Fdb"_s,
                                    u"2026_10_30_00_eski_20260417_103000_2.Fdb"_s}) {
        const qint64 before = debtors(company);
        DatabaseRestore restore(served(company), DatabaseKind::Company);
        QVERIFY(restore.prepare(backup, notCancelled));
        const QString kept = restore.putInPlace(now);
        QCOMPARE(kept, served(QDir(m_folder).filePath(keptName)).path);
        QCOMPARE(debtors(QDir(m_folder).filePath(keptName)), before);
        QCOMPARE(debtors(company), backedUp);
    }
    QCOMPARE(QDir(m_folder).entryList({u"*geri_yukleme*"_s}, QDir::Files), QStringList());
}

void tst_server_backup::refusedBackupChangesNothingOnTheServer_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("registryBackup");
    QTest::newRow("not a backup") << QByteArray("bir yedek değil") << false;
    QTest::newRow("no file") << QByteArray() << false;
    QTest::newRow("registry as company") << QByteArray() << true;
}

void tst_server_backup::refusedBackupChangesNothingOnTheServer()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, registryBackup);
    const std::atomic_bool notCancelled = false;
    const QString file = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + u".fbk"_s);
    if (registryBackup) {
        QVERIFY(DatabaseBackup(served(m_installation.registryDatabase)).run(file, notCancelled));
    } else if (!contents.isEmpty()) {
        QFile garbage(file);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write(contents);
    }
    const QStringList before = QDir(m_folder).entryList(QDir::Files);
    DatabaseRestore restore(served(m_installation.companyDatabase), DatabaseKind::Company);
    QVERIFY_THROWS_EXCEPTION(SetupError, restore.prepare(file, notCancelled));
    QVERIFY_THROWS_EXCEPTION(SetupError, restore.putInPlace());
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
