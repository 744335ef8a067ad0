// Backup and restore of an installation served by a Firebird server: the
// backup files are the desk's own. The desk works in a folder of its own and
// names its files relative to it, so a file the server wrote or read on its
// own disk, where the server's working folder lies elsewhere, is told apart.

#include "data/AuditSession.h"
#include "data/DatabaseBackup.h"
#include "data/DatabaseKind.h"
#include "data/DatabaseRestore.h"
#include "data/Installation.h"
#include "data/ScratchDatabase.h"
#include "data/SetupError.h"
#include "data/TableRowCounts.h"
#include "fb/BackupRun.h"
#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/Transaction.h"
#include "settings/DatabasePaths.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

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
    void otherDesksAreNamedByUserAndComputer_data();
    void otherDesksAreNamedByUserAndComputer();
    void refusedRestoreNamesTheOtherDesk();
    void cancelledBackupLeavesNothing_data();
    void cancelledBackupLeavesNothing();
    void refusedOrFailedBackupKeepsTheDeskFile_data();
    void refusedOrFailedBackupKeepsTheDeskFile();
    void cancelledRestoreLeavesNoScratchDatabase();
    void backupChangedAfterItsCheckIsRefused();
    void scratchDatabaseHeldAMomentIsStillDropped();

private:
    fb::ConnectionParams served(const QString &localPath) const { return {m_server + u':' + localPath, m_user, m_password}; }
    qint64 debtors(const QString &localPath) const;
    QString companyCopy(const QString &name) const;
    QStringList scratchDatabases() const;
    void addDebtor(const QString &localPath) const;
    QStringList deskFiles() const { return QDir(m_desk).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
    QByteArray deskFileContents(const QString &name) const;
    void writeDeskFile(const QString &name, const QByteArray &bytes) const;

    QTemporaryDir m_dir;
    QString m_server, m_user, m_password, m_folder, m_desk;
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
    m_desk = m_dir.filePath(u"masa"_s);
    QVERIFY(QDir().mkpath(m_desk));
    QVERIFY(QDir::setCurrent(m_desk));
}

QString tst_server_backup::companyCopy(const QString &name) const
{
    const QString copy = QDir(m_folder).filePath(name);
    return QFile::copy(m_installation.companyDatabase, copy) ? copy : QString();
}

QByteArray tst_server_backup::deskFileContents(const QString &name) const
{
    QFile file(QDir(m_desk).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tst_server_backup::writeDeskFile(const QString &name, const QByteArray &bytes) const
{
    QFile file(QDir(m_desk).filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QStringList tst_server_backup::scratchDatabases() const
{
    return QDir(m_folder).entryList({u"*dogrulama*"_s, u"*geri_yukleme*"_s}, QDir::Files);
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
    const QString file = QString::fromLatin1(QTest::currentDataTag()) + u".fbk"_s;
    const std::atomic_bool notCancelled = false;
    QStringList lines;
    QVERIFY(DatabaseBackup(served(database)).run(file, notCancelled, [&](const QString &l) { lines << l; }));
    QVERIFY(!lines.isEmpty());
    QCOMPARE(scratchDatabases(), QStringList());

    // The desk's file is in the engine's own backup format: the embedded
    // engine, which reads it straight from the disk, restores every row.
    const QString deskFile = QDir(m_desk).filePath(file);
    QVERIFY2(QFileInfo(deskFile).size() > 0, qPrintable(deskFile));
    const fb::ConnectionParams restored{m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + u"_masada.fdb"_s),
                                        m_user, m_password};
    QVERIFY(fb::BackupRun::restore(deskFile, restored).run(notCancelled));
    const auto original = TableRowCounts::read(served(database));
    QVERIFY(!original.isEmpty());
    QCOMPARE(TableRowCounts::read(restored), original);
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
    const QString company = companyCopy(u"2026_10_30_00.Fdb"_s);
    QVERIFY(!company.isEmpty());
    const QString backup = u"geri.fbk"_s;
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
    QCOMPARE(scratchDatabases(), QStringList());
    QVERIFY(QFile::exists(QDir(m_desk).filePath(backup)));
}

void tst_server_backup::refusedBackupChangesNothingOnTheServer_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("registryBackup");
    QTest::addColumn<bool>("truncated");
    QTest::newRow("not a backup") << QByteArray("bir yedek değil") << false << false;
    QTest::newRow("no file") << QByteArray() << false << false;
    QTest::newRow("registry as company") << QByteArray() << true << false;
    QTest::newRow("truncated company backup") << QByteArray() << false << true;
}

void tst_server_backup::refusedBackupChangesNothingOnTheServer()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, registryBackup);
    QFETCH(bool, truncated);
    const std::atomic_bool notCancelled = false;
    const QString file = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_') + u".fbk"_s;
    if (registryBackup) {
        QVERIFY(DatabaseBackup(served(m_installation.registryDatabase)).run(file, notCancelled));
    } else if (truncated) {
        QVERIFY(DatabaseBackup(served(m_installation.companyDatabase)).run(file, notCancelled));
        QFile backup(file);
        QVERIFY(backup.resize(backup.size() / 2));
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

void tst_server_backup::otherDesksAreNamedByUserAndComputer_data()
{
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("desk");
    QTest::addColumn<QString>("named"); // how the line begins
    QTest::newRow("logged in") << u"ALİ"_s << u"MASA-3"_s << u"ALİ (MASA-3)"_s;
    QTest::newRow("before the login") << QString() << u"MASA-3"_s << m_user + u" (MASA-3)"_s;
    // isql and other tools name nothing: the server's view of them has to do.
    QTest::newRow("another tool") << QString() << QString() << m_user + u" (127.0.0.1"_s;
}

// Another desk connected through the server is named as its people know it,
// so that nobody is cut off without being told who.
void tst_server_backup::otherDesksAreNamedByUserAndComputer()
{
    QFETCH(QString, userName);
    QFETCH(QString, desk);
    QFETCH(QString, named);
    fb::Database otherDesk;
    otherDesk.setParams(served(m_installation.companyDatabase));
    QMap<QString, QString> context = AuditSession::context(userName, desk);
    if (userName.isEmpty())
        context.remove(u"KULLANICI"_s);
    otherDesk.setSessionContext(context);
    otherDesk.open();
    DatabaseRestore restore(served(m_installation.companyDatabase), DatabaseKind::Company);
    const QStringList desks = restore.otherDesks();
    QCOMPARE(desks.size(), 1);
    QVERIFY2(desks.constFirst().startsWith(named), qPrintable(desks.constFirst()));
    QVERIFY2(desks.constFirst().endsWith(u')'), qPrintable(desks.constFirst()));
}

void tst_server_backup::refusedRestoreNamesTheOtherDesk()
{
    const QString company = companyCopy(u"2026_11_45_00.Fdb"_s);
    QVERIFY(!company.isEmpty());
    const std::atomic_bool notCancelled = false;
    QVERIFY(DatabaseBackup(served(company)).run(u"masa.fbk"_s, notCancelled));
    fb::Database otherDesk;
    otherDesk.setParams(served(company));
    otherDesk.setSessionContext(AuditSession::context(u"ZEYNEP"_s, u"KASA-BİLGİSAYARI"_s));
    otherDesk.open();
    const qint64 before = debtors(company);
    DatabaseRestore restore(served(company), DatabaseKind::Company);
    QVERIFY(restore.prepare(u"masa.fbk"_s, notCancelled));
    try {
        restore.putInPlace();
        QFAIL("the restore went ahead with another desk connected");
    } catch (const SetupError &error) {
        QVERIFY2(error.message().contains(u"programdan çıkmaları gerekir:\nZEYNEP (KASA-BİLGİSAYARI)"_s),
                 qPrintable(error.message()));
    }
    QCOMPARE(debtors(company), before);
}

void tst_server_backup::cancelledBackupLeavesNothing_data()
{
    // 0: before the service's first reply; 1: once the backup has come to
    // the desk whole; later lines are the trial restore's.
    QTest::addColumn<int>("cancelAtLine");
    QTest::addColumn<QByteArray>("older"); // the desk's file before, replaced only when proven
    for (const QByteArray &older : {QByteArray(), QByteArray("son sağlam yedek\n")}) {
        const char *file = older.isEmpty() ? "new file" : "older backup there";
        QTest::addRow("while backing up, %s", file) << 0 << older;
        QTest::addRow("backup whole, check not begun, %s", file) << 1 << older;
        QTest::addRow("during the check, %s", file) << 3 << older;
    }
}

// A cancel leaves the desk's file as it was, no temporary file beside it,
// and drops the trial database on the server, in whichever step it comes.
void tst_server_backup::cancelledBackupLeavesNothing()
{
    QFETCH(int, cancelAtLine);
    QFETCH(QByteArray, older);
    const QString company = companyCopy(u"iptal_%1_%2.Fdb"_s.arg(cancelAtLine).arg(older.size()));
    QVERIFY(!company.isEmpty());
    const QString file = u"iptal_%1.fbk"_s.arg(cancelAtLine);
    QFile::remove(file);
    if (!older.isEmpty())
        writeDeskFile(file, older);
    const QStringList deskBefore = deskFiles();
    std::atomic_bool cancelled = cancelAtLine == 0;
    int lines = 0;
    const bool finished = DatabaseBackup(served(company), BackupDestination::Existing::Replace)
                              .run(file, cancelled, [&](const QString &) {
                                  if (++lines == cancelAtLine)
                                      cancelled = true;
                              });
    QVERIFY(!finished);
    QVERIFY(lines >= cancelAtLine);
    QCOMPARE(QFile::exists(QDir(m_desk).filePath(file)), !older.isEmpty());
    QCOMPARE(deskFileContents(file), older);
    QCOMPARE(deskFiles(), deskBefore);
    QCOMPARE(scratchDatabases(), QStringList());
}

// A backup that fails, or may not replace the file, leaves the desk's file
// as it was and nothing beside it.
void tst_server_backup::refusedOrFailedBackupKeepsTheDeskFile_data()
{
    QTest::addColumn<bool>("databaseThere");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("message");
    QTest::newRow("no leave to replace") << true << false << u"zaten var"_s;
    QTest::newRow("database missing on the server") << false << true << u"Yedek alınamadı"_s;
}

void tst_server_backup::refusedOrFailedBackupKeepsTheDeskFile()
{
    QFETCH(bool, databaseThere);
    QFETCH(bool, replace);
    QFETCH(QString, message);
    const QString file = u"onceki.fbk"_s;
    const QByteArray older("son sağlam yedek\n");
    writeDeskFile(file, older);
    const QStringList deskBefore = deskFiles();
    const QString database = databaseThere ? m_installation.companyDatabase : QDir(m_folder).filePath(u"yok.Fdb"_s);
    const std::atomic_bool notCancelled = false;
    try {
        DatabaseBackup(served(database),
                       replace ? BackupDestination::Existing::Replace : BackupDestination::Existing::Refuse)
            .run(file, notCancelled);
        QFAIL("the backup was not refused");
    } catch (const SetupError &error) {
        QVERIFY2(error.message().contains(message), qPrintable(error.message()));
    }
    QCOMPARE(deskFileContents(file), older);
    QCOMPARE(deskFiles(), deskBefore);
    QCOMPARE(scratchDatabases(), QStringList());
}

void tst_server_backup::cancelledRestoreLeavesNoScratchDatabase()
{
    const QString file = u"iptal_geri.fbk"_s;
    const std::atomic_bool notCancelled = false;
    QVERIFY(DatabaseBackup(served(m_installation.companyDatabase)).run(file, notCancelled));
    std::atomic_bool cancelled = false;
    DatabaseRestore restore(served(m_installation.companyDatabase), DatabaseKind::Company);
    QVERIFY(!restore.prepare(file, cancelled, [&](const QString &) { cancelled = true; }));
    QCOMPARE(scratchDatabases(), QStringList());
    QVERIFY_THROWS_EXCEPTION(SetupError, restore.putInPlace());
}

// The server reads the desk's file again to put it in place; a file changed
// since its check must not replace the database unchecked.
void tst_server_backup::backupChangedAfterItsCheckIsRefused()
{
    const QString company = companyCopy(u"2026_11_00_00.Fdb"_s);
    QVERIFY(!company.isEmpty());
    const QString backup = u"degisen.fbk"_s;
    const std::atomic_bool notCancelled = false;
    QVERIFY(DatabaseBackup(served(company)).run(backup, notCancelled));
    addDebtor(company);
    const qint64 before = debtors(company);
    DatabaseRestore restore(served(company), DatabaseKind::Company);
    QVERIFY(restore.prepare(backup, notCancelled));
    QFile file(backup);
    QVERIFY(file.open(QIODevice::Append));
    file.write(QByteArray(512, 'x'));
    file.close();

    QVERIFY_THROWS_EXCEPTION(SetupError, restore.putInPlace());
    QCOMPARE(debtors(company), before);
    QCOMPARE(QDir(m_folder).entryList({u"2026_11_00_00_eski*"_s}, QDir::Files), QStringList());
}

// While the server restores, the database it makes is shut to everyone
// else, and it may still be so for a moment after the desk has heard that
// the restore failed. The drop waits for it rather than leave the file:
// here a database in single-user shutdown is held by one connection for a
// moment, as the restore holds its own.
void tst_server_backup::scratchDatabaseHeldAMomentIsStillDropped()
{
    const QString gfix = QStandardPaths::findExecutable(u"gfix"_s);
    if (gfix.isEmpty())
        QSKIP("gfix (firebird3.0-utils) is not installed");
    const QString scratch = companyCopy(u"gecici_geri_yukleme.Fdb"_s);
    QVERIFY(!scratch.isEmpty());
    const fb::ConnectionParams params = served(scratch);
    QCOMPARE(QProcess::execute(gfix, {u"-shut"_s, u"single"_s, u"-force"_s, u"0"_s, u"-user"_s, m_user,
                                      u"-password"_s, m_password, params.path}),
             0);
    std::atomic_bool attached = false;
    std::unique_ptr<QThread> holder(QThread::create([params, &attached] {
        fb::Database holding;
        holding.setParams(params);
        holding.open();
        attached = true;
        QThread::msleep(700);
        holding.close();
    }));
    holder->start();
    QTRY_VERIFY(attached.load());
    { ScratchDatabase dropped(params); }
    holder->wait();
    QVERIFY(!QFile::exists(scratch));
}

QTEST_GUILESS_MAIN(tst_server_backup)
#include "tst_server_backup.moc"
