// Backup and restore of an installation's databases by the built tool, as a
// scheduled job would run them.

#include "ToolFolder.h"

#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/Transaction.h"

#include <QDirIterator>
#include <QtTest>

using namespace Qt::StringLiterals;

// Each test runs the tool through m_tool with a command and options, then checks its exit code and
// output and looks straight into the installation folder and its databases through the fb classes.
// All tests share one installation, so a test that changes it must leave counts that later tests
// compare only against values they read themselves.
class tst_senet_arac_yedek : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test and data function: installs into the folder "kurulum", then writes
    // the two backups later tests restore or feed in, acme.fbk of company ACME and firma.fbk of
    // the registry.
    void initTestCase();
    void backupOfEachDatabaseIsChecked_data();
    void backupOfEachDatabaseIsChecked();
    void confirmedRestoreReplacesAndKeepsTheOldFile();
    void refusedRestoreChangesNothing_data();
    void refusedRestoreChangesNothing();
    void badArgumentsExitWithTwo_data();
    void badArgumentsExitWithTwo();
    void backupNeverDestroysAFile_data();
    void backupNeverDestroysAFile();
    void failedBackupKeepsTheOldFile();
    void restoreRefusedWhileAnotherProgramHoldsTheDatabase();

private:
    // Path of company ACME's database file, found by listing rather than by a fixed name.
    QString companyFile() const;
    QString registryFile() const { return m_folder + u"/FIRMA.FDB"_s; }
    QStringList folderListing() const;
    qint64 debtors(const QString &path) const;
    void addDebtor(const QString &path) const;

    // Runs the tool and makes paths in its working folder; m_folder is the installation inside it.
    ToolFolder m_tool;
    QString m_folder;
};

void tst_senet_arac_yedek::initTestCase()
{
    m_folder = m_tool.path(u"kurulum"_s);
    QCOMPARE(m_tool.install(m_folder).exitCode, 0);
    QCOMPARE(m_tool.run({u"yedekle"_s, m_folder, u"--firma"_s, u"ACME"_s, u"--dosya"_s, m_tool.path(u"acme.fbk"_s)})
                 .exitCode, 0);
    QCOMPARE(m_tool.run({u"yedekle"_s, m_folder, u"--firmalar"_s, u"--dosya"_s, m_tool.path(u"firma.fbk"_s)})
                 .exitCode, 0);
}

// Takes the first file matching *.Fdb in name order; constFirst needs at least one match, which
// the install in initTestCase provides.
QString tst_senet_arac_yedek::companyFile() const
{
    const QStringList files = QDir(m_folder).entryList({u"*.Fdb"_s}, QDir::Files, QDir::Name);
    return m_folder + u'/' + files.constFirst();
}

// Lists every file path under the installation, subfolders included, sorted so two listings
// compare equal regardless of directory order. Comparing listings shows whether a run added,
// removed or renamed any file; changed contents are checked separately with debtors.
QStringList tst_senet_arac_yedek::folderListing() const
{
    QStringList listing;
    QDirIterator it(m_folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        listing << it.next();
    listing.sort();
    return listing;
}

// Opens its own connection with the SYSDBA login and counts SENET_BORCLU rows. The database,
// transaction and query are locals, so each call opens afresh and sees the file as it is now.
qint64 tst_senet_arac_yedek::debtors(const QString &path) const
{
    fb::Database db;
    db.setParams({path, u"SYSDBA"_s, u"test"_s});
    db.open();
    fb::Transaction transaction(db);
    return fb::Query::scalar(transaction, u"SELECT COUNT(*) FROM SENET_BORCLU"_s).toLongLong();
}

// Adds one SENET_BORCLU row with an ID from the generator, so the live company database holds one
// row more than the acme.fbk backup taken in initTestCase.
void tst_senet_arac_yedek::addDebtor(const QString &path) const
{
    fb::Database db;
    db.setParams({path, u"SYSDBA"_s, u"test"_s});
    db.open();
    db.executeImmediate(u"INSERT INTO SENET_BORCLU (ID, BORCLU) VALUES (GEN_ID(GEN_SENET_BORCLU_ID, 1), 'SONRADAN')"_s);
}

void tst_senet_arac_yedek::backupOfEachDatabaseIsChecked_data()
{
    QTest::addColumn<QStringList>("which");
    // The company is chosen by its code, the registry by --firmalar alone.
    QTest::newRow("company") << QStringList{u"--firma"_s, u"ACME"_s};
    QTest::newRow("registry") << QStringList{u"--firmalar"_s};
}

void tst_senet_arac_yedek::backupOfEachDatabaseIsChecked()
{
    QFETCH(QStringList, which);
    // A fresh name, removed first so the size check sees only this run's output and the run is not
    // refused for an existing file.
    const QString file = m_tool.path(u"again.fbk"_s);
    QFile::remove(file);
    const Outcome outcome = m_tool.run(QStringList{u"yedekle"_s, m_folder} + which + QStringList{u"--dosya"_s, file});
    QCOMPARE(outcome.exitCode, 0);
    // The verification message goes to stdout; on failure the whole output is printed.
    QVERIFY2(outcome.out.contains(u"denetlendi"_s), qPrintable(outcome.out));
    QVERIFY(QFileInfo(file).size() > 0);
    // The scratch copy restored for the check is gone again.
    QCOMPARE(QDir(m_folder).entryList({u"*dogrulama*"_s}, QDir::Files), QStringList());
}

void tst_senet_arac_yedek::confirmedRestoreReplacesAndKeepsTheOldFile()
{
    // Worked count: if acme.fbk holds n rows, after addDebtor the live file holds before = n + 1;
    // restoring acme.fbk brings it back to before − 1 = n, and the replaced file is kept beside it
    // with its before rows.
    const QString company = companyFile();
    addDebtor(company);
    const qint64 before = debtors(company);
    // --evet is the confirmation; without it the restore is refused (see "not confirmed" below).
    const Outcome outcome = m_tool.run(
        {u"geri-yukle"_s, m_folder, u"--firma"_s, u"ACME"_s, u"--dosya"_s, m_tool.path(u"acme.fbk"_s), u"--evet"_s});
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.err));
    QCOMPARE(debtors(company), before - 1);
    // Exactly one kept file is expected, so this is the only run in the class that confirms a
    // restore.
    const QStringList kept = QDir(m_folder).entryList({u"*_eski_*"_s}, QDir::Files);
    QCOMPARE(kept.size(), 1);
    QCOMPARE(debtors(m_folder + u'/' + kept.constFirst()), before);
}

void tst_senet_arac_yedek::refusedRestoreChangesNothing_data()
{
    QTest::addColumn<QStringList>("which");
    // The content column is written to offered.fbk; when it is empty the run offers firma.fbk from
    // initTestCase instead.
    QTest::addColumn<QByteArray>("content"); // empty: the registry's own backup
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<QString>("message");

    // Reads the acme.fbk written in initTestCase, which runs before data functions.
    QFile acme(m_tool.path(u"acme.fbk"_s));
    QVERIFY(acme.open(QIODevice::ReadOnly));
    const QByteArray whole = acme.readAll();
    const QStringList company = {u"--firma"_s, u"ACME"_s};
    QTest::newRow("registry offered as a company") << company << QByteArray() << true << u"firma kayıt veri tabanı"_s;
    QTest::newRow("company offered as the registry") << QStringList{u"--firmalar"_s} << whole << true
                                                     << u"bir firma kayıt veri tabanı (FIRMA.FDB) değil"_s;
    QTest::newRow("no backup") << company << QByteArray("Merhaba\n") << true << u"eksiksiz bir yedek değil"_s;
    // Keeps the first two thirds of the backup, for example 2000 of 3000 bytes, so the stream ends
    // early.
    QTest::newRow("truncated") << company << whole.left(whole.size() * 2 / 3) << true << u"eksiksiz bir yedek değil"_s;
    QTest::newRow("not confirmed") << company << whole << false << u"onaylanmadı"_s;
}

void tst_senet_arac_yedek::refusedRestoreChangesNothing()
{
    QFETCH(QStringList, which);
    QFETCH(QByteArray, content);
    QFETCH(bool, confirmed);
    QFETCH(QString, message);
    QString file = m_tool.path(u"firma.fbk"_s);
    // The QFile scope closes at the brace, so the bytes are on disk before the tool reads them.
    if (!content.isEmpty()) {
        file = m_tool.path(u"offered.fbk"_s);
        QFile offered(file);
        QVERIFY(offered.open(QIODevice::WriteOnly | QIODevice::Truncate));
        offered.write(content);
    }
    // Snapshot of file names and row count before the run; a refused restore must leave both
    // unchanged.
    const QStringList before = folderListing();
    const qint64 rows = debtors(companyFile());
    QStringList arguments = QStringList{u"geri-yukle"_s, m_folder} + which + QStringList{u"--dosya"_s, file};
    if (confirmed)
        arguments << u"--evet"_s;
    const Outcome outcome = m_tool.run(arguments);
    // A refused restore exits with 1; argument errors exit with 2 (badArgumentsExitWithTwo).
    QCOMPARE(outcome.exitCode, 1);
    QVERIFY2(outcome.err.contains(message), qPrintable(outcome.err));
    // The engine asks nothing on the terminal (a backup that ends early
    // would have it ask for the next volume).
    QCOMPARE(outcome.out, QString());
    QCOMPARE(folderListing(), before);
    QCOMPARE(debtors(companyFile()), rows);
}

// Each row breaks one rule: no --dosya, no database choice, both --firma and --firmalar, no
// folder, and --evet given to yedekle, which this row expects to be rejected. "K" names no folder
// the tests create, and the usage text "Kullanım:" must appear on stderr.
void tst_senet_arac_yedek::badArgumentsExitWithTwo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no file") << QStringList{u"yedekle"_s, u"K"_s, u"--firma"_s, u"ACME"_s};
    QTest::newRow("no database") << QStringList{u"yedekle"_s, u"K"_s, u"--dosya"_s, u"x.fbk"_s};
    QTest::newRow("both databases") << QStringList{u"geri-yukle"_s, u"K"_s, u"--firma"_s, u"ACME"_s,
                                                   u"--firmalar"_s, u"--dosya"_s, u"x.fbk"_s};
    QTest::newRow("no folder") << QStringList{u"geri-yukle"_s, u"--firmalar"_s, u"--dosya"_s, u"x.fbk"_s};
    QTest::newRow("unknown option") << QStringList{u"yedekle"_s, u"K"_s, u"--firmalar"_s, u"--dosya"_s,
                                                   u"x.fbk"_s, u"--evet"_s};
}

void tst_senet_arac_yedek::badArgumentsExitWithTwo()
{
    QFETCH(QStringList, arguments);
    const Outcome outcome = m_tool.run(arguments);
    QCOMPARE(outcome.exitCode, 2);
    QVERIFY(outcome.err.contains(u"Kullanım:"_s));
}

namespace {

// A file that cannot be opened yields an empty array, so a missing file and an empty file compare
// equal here.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden files are listed too, so a leftover hidden temporary file would show up in a before/after
// comparison.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

// A file that is there is replaced only with leave, and a database never:
// not the registry, not a company, not a database under another name, not a
// database name of the installation's folder. A refused run changes no byte
// and leaves no temporary file.
void tst_senet_arac_yedek::backupNeverDestroysAFile_data()
{
    // Four database targets appear once without and once with --uzerine-yaz, all refused with exit
    // 1; only an ordinary older backup is replaced, and only with --uzerine-yaz, which the refusal
    // message then names.
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("replace");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    for (const bool replace : {false, true}) {
        const char *leave = replace ? "with --uzerine-yaz" : "without leave";
        QTest::addRow("registry FIRMA.FDB, %s", leave) << u"registry"_s << replace << 1 << u"veri tabanı dosyası"_s;
        QTest::addRow("company database, %s", leave) << u"company"_s << replace << 1 << u"veri tabanı dosyası"_s;
        QTest::addRow("database copy named as a backup, %s", leave)
            << u"database copy"_s << replace << 1 << u"veri tabanı dosyası"_s;
        QTest::addRow("database name not yet taken in the database folder, %s", leave)
            << u"new database name"_s << replace << 1 << u"veri tabanı adı"_s;
    }
    QTest::newRow("older backup without leave") << u"older backup"_s << false << 1 << u"--uzerine-yaz"_s;
    QTest::newRow("older backup with --uzerine-yaz") << u"older backup"_s << true << 0 << u"denetlendi"_s;
}

void tst_senet_arac_yedek::backupNeverDestroysAFile()
{
    QFETCH(QString, target);
    QFETCH(bool, replace);
    QFETCH(int, exitCode);
    QFETCH(QString, message);

    QString file;
    if (target == u"registry") {
        file = registryFile();
    } else if (target == u"company") {
        file = companyFile();
    } else if (target == u"new database name") {
        // A name that no file has yet, in the database folder: refused for its name ("veri tabanı
        // adı"), not for what a file there holds.
        file = m_folder + u"/2030_01_01_00.Fdb"_s;
    } else {
        // Both remaining targets live in the tool's folder; the file is removed first so
        // QFile::copy, which does not overwrite, succeeds and earlier rows leave nothing behind.
        file = m_tool.path(target == u"database copy" ? u"kopya.fbk"_s : u"eski.fbk"_s);
        QFile::remove(file);
        if (target == u"database copy") {
            QVERIFY(QFile::copy(companyFile(), file));
        } else {
            QFile older(file);
            QVERIFY(older.open(QIODevice::WriteOnly));
            older.write("son sağlam yedek\n");
        }
    }
    // Snapshot of the target's bytes and of its folder's file names, compared after the run.
    const QByteArray before = contents(file);
    const QString folder = QFileInfo(file).absolutePath();
    const QStringList filesBefore = filesIn(folder);

    QStringList arguments{u"yedekle"_s, m_folder, u"--firma"_s, u"ACME"_s, u"--dosya"_s, file};
    if (replace)
        arguments << u"--uzerine-yaz"_s;
    const Outcome outcome = m_tool.run(arguments);
    QCOMPARE(outcome.exitCode, exitCode);
    // The expected message may be on either stream, so both are searched.
    const QString told = outcome.out + outcome.err;
    QVERIFY2(told.contains(message), qPrintable(told));
    // The same names before and after: no temporary file left and nothing renamed.
    QCOMPARE(filesIn(folder), filesBefore);
    if (exitCode == 0) {
        QVERIFY(contents(file) != before);
        // The file is a whole backup: a restore checks it and only stops for want of a yes.
        const Outcome check = m_tool.run({u"geri-yukle"_s, m_folder, u"--firma"_s, u"ACME"_s, u"--dosya"_s, file});
        QVERIFY2(check.err.contains(u"Yedek geçerli"_s), qPrintable(check.err));
    } else {
        QCOMPARE(contents(file), before);
    }
    // The installation still opens.
    QVERIFY(debtors(companyFile()) >= 0);
    fb::Database registry;
    registry.setParams({registryFile(), u"SYSDBA"_s, u"test"_s});
    registry.open();
    fb::Transaction transaction(registry);
    // The registry still holds ACME exactly once.
    QCOMPARE(fb::Query::scalar(transaction, u"SELECT COUNT(*) FROM FIRMA_TANIM WHERE FIRMA_KODU = 'ACME'"_s).toInt(), 1);
}

// A backup that fails leaves the older file under the chosen name as it was.
void tst_senet_arac_yedek::failedBackupKeepsTheOldFile()
{
    {
        // The braces end the registry connection before the tool runs. KAYIP is entered straight
        // into the registry with no database made for it by the tool, so its backup has to fail.
        fb::Database registry;
        registry.setParams({registryFile(), u"SYSDBA"_s, u"test"_s});
        registry.open();
        registry.executeImmediate(u"INSERT INTO FIRMA_TANIM (ID, FIRMA_KODU, DATA_YOL) "
                                  "VALUES (GEN_ID(GEN_FIRMA_TANIM_ID, 1), 'KAYIP', '2030_12_00_00')"_s);
    }
    const QString file = m_tool.path(u"kayip.fbk"_s);
    QFile older(file);
    QVERIFY(older.open(QIODevice::WriteOnly));
    older.write("son sağlam yedek\n");
    older.close();
    const QString folder = QFileInfo(file).absolutePath();
    const QStringList filesBefore = filesIn(folder);

    // --uzerine-yaz is given so the older file is no obstacle and the refusal can only come from
    // the failed backup.
    const Outcome outcome = m_tool.run(
        {u"yedekle"_s, m_folder, u"--firma"_s, u"KAYIP"_s, u"--dosya"_s, file, u"--uzerine-yaz"_s});
    QCOMPARE(outcome.exitCode, 1);
    QVERIFY2(outcome.err.contains(u"Yedek alınamadı"_s), qPrintable(outcome.err));
    // The older file must keep its exact bytes, not be emptied or half-written.
    QCOMPARE(contents(file), QByteArray("son sağlam yedek\n"));
    QCOMPARE(filesIn(folder), filesBefore);
}

// This test holds the company's database open through its own embedded
// engine, as a running program would: the tool's engine cannot share it.
void tst_senet_arac_yedek::restoreRefusedWhileAnotherProgramHoldsTheDatabase()
{
    const QString company = companyFile();
    const qint64 rows = debtors(company);
    const QStringList before = folderListing();
    {
        // Stays open until the closing brace, across the whole tool run.
        fb::Database holding;
        holding.setParams({company, u"SYSDBA"_s, u"test"_s});
        holding.open();
        const Outcome outcome = m_tool.run({u"geri-yukle"_s, m_folder, u"--firma"_s, u"ACME"_s, u"--dosya"_s,
                                            m_tool.path(u"acme.fbk"_s), u"--evet"_s});
        QCOMPARE(outcome.exitCode, 1);
        // Only the tool's own message, nothing of the engine's.
        const QStringList lines = outcome.err.split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(0).startsWith(u"Hata: Veri tabanı dosyasını bu bilgisayarda başka bir program kullanıyor: "_s),
                 qPrintable(outcome.err));
        QCOMPARE(lines.at(1), u"Önce o programdan çıkılmalı. Geri yükleme yapılmadı."_s);
        QCOMPARE(outcome.out, QString());
        QCOMPARE(folderListing(), before);
    }
    // After the holding connection ends, the row count is still the one read before the attempt.
    QCOMPARE(debtors(company), rows);
}

QTEST_GUILESS_MAIN(tst_senet_arac_yedek)
#include "tst_senet_arac_yedek.moc"
