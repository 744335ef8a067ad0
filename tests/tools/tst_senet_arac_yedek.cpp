// Backup and restore of an installation's databases by the built tool, as a
// scheduled job would run them.

#include "ToolFolder.h"

#include "fb/Database.h"
#include "fb/Query.h"
#include "fb/Transaction.h"

#include <QDirIterator>
#include <QtTest>

using namespace Qt::StringLiterals;

class tst_senet_arac_yedek : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void backupOfEachDatabaseIsChecked_data();
    void backupOfEachDatabaseIsChecked();
    void confirmedRestoreReplacesAndKeepsTheOldFile();
    void refusedRestoreChangesNothing_data();
    void refusedRestoreChangesNothing();
    void badArgumentsExitWithTwo_data();
    void badArgumentsExitWithTwo();

private:
    QString companyFile() const;
    QStringList folderListing() const;
    qint64 debtors(const QString &path) const;
    void addDebtor(const QString &path) const;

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

QString tst_senet_arac_yedek::companyFile() const
{
    const QStringList files = QDir(m_folder).entryList({u"*.Fdb"_s}, QDir::Files, QDir::Name);
    return m_folder + u'/' + files.constFirst();
}

QStringList tst_senet_arac_yedek::folderListing() const
{
    QStringList listing;
    QDirIterator it(m_folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        listing << it.next();
    listing.sort();
    return listing;
}

qint64 tst_senet_arac_yedek::debtors(const QString &path) const
{
    fb::Database db;
    db.setParams({path, u"SYSDBA"_s, u"test"_s});
    db.open();
    fb::Transaction transaction(db);
    return fb::Query::scalar(transaction, u"SELECT COUNT(*) FROM SENET_BORCLU"_s).toLongLong();
}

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
    QTest::newRow("company") << QStringList{u"--firma"_s, u"ACME"_s};
    QTest::newRow("registry") << QStringList{u"--firmalar"_s};
}

void tst_senet_arac_yedek::backupOfEachDatabaseIsChecked()
{
    QFETCH(QStringList, which);
    const QString file = m_tool.path(u"again.fbk"_s);
    QFile::remove(file);
    const Outcome outcome = m_tool.run(QStringList{u"yedekle"_s, m_folder} + which + QStringList{u"--dosya"_s, file});
    QCOMPARE(outcome.exitCode, 0);
    QVERIFY2(outcome.out.contains(u"denetlendi"_s), qPrintable(outcome.out));
    QVERIFY(QFileInfo(file).size() > 0);
    // The scratch copy restored for the check is gone again.
    QCOMPARE(QDir(m_folder).entryList({u"*dogrulama*"_s}, QDir::Files), QStringList());
}

void tst_senet_arac_yedek::confirmedRestoreReplacesAndKeepsTheOldFile()
{
    const QString company = companyFile();
    addDebtor(company);
    const qint64 before = debtors(company);
    const Outcome outcome = m_tool.run(
        {u"geri-yukle"_s, m_folder, u"--firma"_s, u"ACME"_s, u"--dosya"_s, m_tool.path(u"acme.fbk"_s), u"--evet"_s});
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.err));
    QCOMPARE(debtors(company), before - 1);
    const QStringList kept = QDir(m_folder).entryList({u"*_eski_*"_s}, QDir::Files);
    QCOMPARE(kept.size(), 1);
    QCOMPARE(debtors(m_folder + u'/' + kept.constFirst()), before);
}

void tst_senet_arac_yedek::refusedRestoreChangesNothing_data()
{
    QTest::addColumn<QStringList>("which");
    QTest::addColumn<QByteArray>("content"); // empty: the registry's own backup
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<QString>("message");

    QFile acme(m_tool.path(u"acme.fbk"_s));
    QVERIFY(acme.open(QIODevice::ReadOnly));
    const QByteArray whole = acme.readAll();
    const QStringList company = {u"--firma"_s, u"ACME"_s};
    QTest::newRow("registry offered as a company") << company << QByteArray() << true << u"firma kayıt veri tabanı"_s;
    QTest::newRow("company offered as the registry") << QStringList{u"--firmalar"_s} << whole << true
                                                     << u"bir firma kayıt veri tabanı (FIRMA.FDB) değil"_s;
    QTest::newRow("no backup") << company << QByteArray("Merhaba\n") << true << u"eksiksiz bir yedek değil"_s;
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
    if (!content.isEmpty()) {
        file = m_tool.path(u"offered.fbk"_s);
        QFile offered(file);
        QVERIFY(offered.open(QIODevice::WriteOnly | QIODevice::Truncate));
        offered.write(content);
    }
    const QStringList before = folderListing();
    const qint64 rows = debtors(companyFile());
    QStringList arguments = QStringList{u"geri-yukle"_s, m_folder} + which + QStringList{u"--dosya"_s, file};
    if (confirmed)
        arguments << u"--evet"_s;
    const Outcome outcome = m_tool.run(arguments);
    QCOMPARE(outcome.exitCode, 1);
    QVERIFY2(outcome.err.contains(message), qPrintable(outcome.err));
    QCOMPARE(folderListing(), before);
    QCOMPARE(debtors(companyFile()), rows);
}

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

QTEST_GUILESS_MAIN(tst_senet_arac_yedek)
#include "tst_senet_arac_yedek.moc"
