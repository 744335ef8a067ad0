/*
 * Exercises fb::BackupRun with files in one temporary folder. initTestCase fills table T with 5000
 * rows and backs it up once to t.fbk; the other tests restore from that file or make files of
 * their own. run takes a cancel flag and, optionally, a callback for each output line. It returns
 * false when cancelled, and a refused restore throws fb::Error. Every test after initTestCase
 * depends on m_backup.
 */
#include "TestDatabase.h"

#include "fb/BackupRun.h"
#include "fb/Error.h"
#include "fb/Query.h"
#include "fb/Transaction.h"

#include <QFile>
#include <QtTest>

using namespace Qt::StringLiterals;

// Backup and restore through the embedded engine's service manager.
class tst_fb_backup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void backupRestoresEveryRow();
    void restoreRefusesWhatIsNoWholeBackup_data();
    void restoreRefusesWhatIsNoWholeBackup();
    void restoreNeverOverwritesAnExistingFile();
    void cancelledBackupStopsBetweenLines();
    void dropDeletesTheFile();

private:
    qint64 count(const QString &fileName) const;

    TestDatabase m_files;
    QString m_backup;
};

void tst_fb_backup::initTestCase()
{
    auto db = m_files.create({u"CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(40))"_s});
    // A single statement whose loop inserts IDs 0 to 4999, each named with non-ASCII text followed
    // by its number.
    db->executeImmediate(
        u"EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 5000) DO BEGIN "
        "INSERT INTO T VALUES (:I, 'ÇİĞDEM ' || :I); I = I + 1; END END"_s);
    db->close();
    m_backup = m_files.params(u"t.fbk"_s).path;
    // False means "not cancelled"; run only reads the flag.
    const std::atomic_bool notCancelled = false;
    QStringList lines;
    QVERIFY(fb::BackupRun::backup(m_files.params(), m_backup).run(notCancelled, [&](const QString &line) {
        lines << line;
    }));
    // At least one output line must reach the callback, and the backup file must not be empty.
    QVERIFY(!lines.isEmpty());
    QVERIFY(QFile(m_backup).size() > 0);
}

// Opens a new attachment on each call, so it reads what is on disk and not any transaction's own
// view.
qint64 tst_fb_backup::count(const QString &fileName) const
{
    auto db = m_files.attach(fileName);
    fb::Transaction transaction(*db);
    fb::Query query(transaction);
    query.setSql(u"SELECT COUNT(*) FROM T"_s);
    query.exec();
    query.next();
    return query.value(0).toLongLong();
}

void tst_fb_backup::backupRestoresEveryRow()
{
    const std::atomic_bool notCancelled = false;
    // restored.fdb does not exist yet; restoreNeverOverwritesAnExistingFile shows that restore
    // refuses an existing target.
    QVERIFY(fb::BackupRun::restore(m_backup, m_files.params(u"restored.fdb"_s)).run(notCancelled));
    QCOMPARE(count(u"restored.fdb"_s), 5000);
}

void tst_fb_backup::restoreRefusesWhatIsNoWholeBackup_data()
{
    QTest::addColumn<QByteArray>("content");
    QFile backup(m_backup);
    QVERIFY(backup.open(QIODevice::ReadOnly));
    // Reads the backup written by initTestCase, so this data function depends on it.
    const QByteArray whole = backup.readAll();
    QTest::newRow("text") << QByteArray("not a backup at all\n");
    QTest::newRow("empty") << QByteArray();
    // The first half of a real backup.
    QTest::newRow("truncated") << whole.left(whole.size() / 2);
}

void tst_fb_backup::restoreRefusesWhatIsNoWholeBackup()
{
    QFETCH(QByteArray, content);
    const QString path = m_files.params(u"bad.fbk"_s).path;
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    const std::atomic_bool notCancelled = false;
    // Each data row restores to its own target, named from its tag, so no row meets a file left by
    // an earlier one.
    const QString target = u"bad-%1.fdb"_s.arg(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY_THROWS_EXCEPTION(fb::Error, fb::BackupRun::restore(path, m_files.params(target)).run(notCancelled));
}

void tst_fb_backup::restoreNeverOverwritesAnExistingFile()
{
    // existing.fdb holds one row in U. The restore must throw and leave that row in place, with no
    // table T from the backup.
    m_files.create({u"CREATE TABLE U (ID INTEGER)"_s, u"INSERT INTO U VALUES (7)"_s}, u"existing.fdb"_s)->close();
    const std::atomic_bool notCancelled = false;
    QVERIFY_THROWS_EXCEPTION(fb::Error, fb::BackupRun::restore(m_backup, m_files.params(u"existing.fdb"_s))
                                            .run(notCancelled));
    auto db = m_files.attach(u"existing.fdb"_s);
    fb::Transaction transaction(*db);
    QCOMPARE(fb::Query::scalar(transaction, u"SELECT COUNT(*) FROM U"_s).toInt(), 1);
    QCOMPARE(fb::Query::scalar(transaction, u"SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'T'"_s)
                 .toInt(), 0);
}

void tst_fb_backup::cancelledBackupStopsBetweenLines()
{
    // With the flag already set, run reports false after exactly one output line, so it checks the
    // flag between lines rather than before the first.
    const std::atomic_bool cancelled = true;
    int lines = 0;
    QVERIFY(!fb::BackupRun::backup(m_files.params(), m_files.params(u"cancelled.fbk"_s).path)
                 .run(cancelled, [&](const QString &) { ++lines; }));
    QCOMPARE(lines, 1);
}

void tst_fb_backup::dropDeletesTheFile()
{
    m_files.create({}, u"scratch.fdb"_s)->drop();
    QVERIFY(!QFile::exists(m_files.params(u"scratch.fdb"_s).path));
}

QTEST_GUILESS_MAIN(tst_fb_backup)
#include "tst_fb_backup.moc"
