// The numbers an older company file holds twice, listed by the built tool.

#include "ToolFolder.h"

#include "fb/Database.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Installs once, drops the unique indexes on note and collection numbers, and seeds duplicate
// numbers. listsEachNumberWithItsRows reads these duplicates and noDuplicatesSucceeds then
// renumbers them, so the tests rely on Qt Test running slots in the order they are declared.
class TestSenetAracMukerrer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void listsEachNumberWithItsRows();
    void noDuplicatesSucceeds();
    void badArgumentsAreRefused_data();
    void badArgumentsAreRefused();

private:
    QString installation() const { return m_tool.path(u"kurulum"_s); }
    // Opens the company file for each call, runs the statements in order, and closes the file
    // again.
    void execute(const QStringList &statements) const;

    ToolFolder m_tool;
    // The path of the single .Fdb company file found after install.
    QString m_companyFile;
};

void TestSenetAracMukerrer::initTestCase()
{
    const Outcome installed = m_tool.install(installation());
    QVERIFY2(installed.exitCode == 0, qPrintable(installed.err));
    const QStringList files = QDir(installation()).entryList({u"*.Fdb"_s}, QDir::Files | QDir::CaseSensitive);
    QCOMPARE(files.size(), 1);
    // The path is kept here because execute, both now and in the later test, writes through it.
    m_companyFile = installation() + u'/' + files.first();
    // As a file of an earlier version, numbered on two desks, holds them.
    execute({
        u"DROP INDEX UX_SENET_TUTAR_TAKIP_NO"_s,
        u"DROP INDEX UX_SENET_TAHSILAT_NO"_s,
        u"INSERT INTO SENET_BORCLU (ID, BORCLU) VALUES (7, 'ŞÜKRÜ ÇELİK')"_s,
        u"INSERT INTO SENET_BORCLU (ID, BORCLU) VALUES (8, 'AYŞE DEMİR')"_s,
        u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TAKIP_NO, VADE_TARIHI, TUTAR, PARA_BIRIMI) "
        "VALUES (1, 7, '000041', '2025-03-01', 1250.5, 'TL')"_s,
        u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TAKIP_NO, VADE_TARIHI, TUTAR, PARA_BIRIMI) "
        "VALUES (2, 8, '000041', '2025-04-01', 300, 'TL')"_s,
        u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TAKIP_NO, VADE_TARIHI, TUTAR) "
        "VALUES (3, 8, '000042', '2025-05-01', 300)"_s,
        u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TAKIP_NO, VADE_TARIHI, TUTAR) "
        "VALUES (4, 8, '', '2025-05-01', 300)"_s,
        u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TAKIP_NO, VADE_TARIHI, TUTAR) "
        "VALUES (5, 8, '', '2025-06-01', 300)"_s,
        u"INSERT INTO SENET_TAHSILAT (ID, SENET_BORCLU_ID, TAHSILAT_NO, TARIH, TUTAR, PARA_BIRIMI) "
        "VALUES (1, 7, 'T-0003', '2025-01-15', 99.9, 'USD')"_s,
        u"INSERT INTO SENET_TAHSILAT (ID, SENET_BORCLU_ID, TAHSILAT_NO, TARIH, TUTAR, PARA_BIRIMI) "
        "VALUES (2, 7, 'T-0003', '2025-01-16', 10, 'USD')"_s,
    });
}

void TestSenetAracMukerrer::execute(const QStringList &statements) const
{
    fb::Database database;
    database.setParams({m_companyFile, u"SYSDBA"_s, u"test"_s});
    database.open();
    for (const QString &statement : statements)
        database.executeImmediate(statement);
    database.close();
}

void TestSenetAracMukerrer::listsEachNumberWithItsRows()
{
    const Outcome outcome = m_tool.run({u"mukerrer-numaralar"_s, installation(), u"--firma"_s, u"ACME"_s});
    // Exit code 1 signals that duplicates were found, even though the listing itself succeeded.
    QCOMPARE(outcome.exitCode, 1);
    // Two numbers are shared: 000041 by two debtors, and T-0003 twice by one debtor. The two notes
    // with an empty number are not listed, and neither is 000042, which is used once. Amounts use
    // Turkish format with the currency code after them, so 1250.5 prints as 1.250,50 TL.
    QCOMPARE(outcome.out,
             u"Takip No 000041\n"
             "  ŞÜKRÜ ÇELİK | vade 01.03.2025 | 1.250,50 TL\n"
             "  AYŞE DEMİR | vade 01.04.2025 | 300,00 TL\n"
             "Tahsilat No T-0003\n"
             "  ŞÜKRÜ ÇELİK | tarih 15.01.2025 | 99,90 USD\n"
             "  ŞÜKRÜ ÇELİK | tarih 16.01.2025 | 10,00 USD\n"_s);
    // The count is of numbers, 2, not of the rows behind them, 4.
    QVERIFY2(outcome.err.contains(u"2 numara birden fazla kayıtta kullanılmış"_s), qPrintable(outcome.err));
}

void TestSenetAracMukerrer::noDuplicatesSucceeds()
{
    // Renumbers the second row of each pair, so every number is used only once.
    execute({u"UPDATE SENET_TUTAR SET TAKIP_NO = '000043' WHERE ID = 2"_s,
             u"UPDATE SENET_TAHSILAT SET TAHSILAT_NO = 'T-0004' WHERE ID = 2"_s});
    const Outcome outcome = m_tool.run({u"mukerrer-numaralar"_s, installation(), u"--firma"_s, u"ACME"_s});
    QCOMPARE(outcome.exitCode, 0);
    // On success the message appears on standard output and standard error stays empty.
    QCOMPARE(outcome.out, u"Birden fazla kayıtta kullanılan takip ya da tahsilat numarası yok.\n"_s);
    QCOMPARE(outcome.err, QString());
}

void TestSenetAracMukerrer::badArgumentsAreRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // A missing company is a usage error, exit code 2.
    QTest::newRow("no company") << QStringList{u"mukerrer-numaralar"_s, u"kurulum"_s} << 2;
    QTest::newRow("no folder") << QStringList{u"mukerrer-numaralar"_s, u"--firma"_s, u"ACME"_s} << 2;
    // Here the arguments parse, and the run itself fails with exit code 1.
    QTest::newRow("unknown company") << QStringList{u"mukerrer-numaralar"_s, u"kurulum"_s, u"--firma"_s, u"YOK"_s}
                                     << 1;
}

void TestSenetAracMukerrer::badArgumentsAreRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    // Arguments are passed unchanged, so kurulum here is a relative path.
    const Outcome outcome = m_tool.run(arguments);
    QCOMPARE(outcome.exitCode, exitCode);
    // A refused run prints nothing on standard output.
    QCOMPARE(outcome.out, QString());
    QVERIFY(outcome.err.startsWith(u"Hata: "_s));
}

QTEST_GUILESS_MAIN(TestSenetAracMukerrer)
#include "tst_senet_arac_mukerrer.moc"
