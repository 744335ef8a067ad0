/*
 * Runs the built tool's print command for the daily report, using the shipped report template
 * copied beside the program, against an installation it seeds itself, then reads the resulting PDF
 * back as text. DailyReportInstallation does all the setup in its constructor: it copies the
 * template, installs, and inserts rows straight into the single company database file, so every
 * test starts from a fresh folder. Tests call print with the date options they want. One test
 * checks what the PDF shows for a one-day range; the other checks that each bad or missing date
 * exits with code 2 and writes no PDF.
 */
#include "ToolFolder.h"

#include "fb/Database.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The tool with the shipped daily report template beside it, over company
// ACME: ALİ YILMAZ's note A001 registered on 10 March 2025 and due in 2027,
// A002 registered in January and due on 10 March, and a collection T001 of
// 10 March.
class DailyReportInstallation : public ToolFolder
{
public:
    DailyReportInstallation()
    {
        // The template has to sit in Rapor under the program folder before the tool runs; mkpath
        // also returns true when the folder already exists.
        QDir().mkpath(programFolder() + u"/Rapor"_s);
        // The shipped template, whose path comes from the SENET_DAILY_TEMPLATE macro, is copied in
        // under the file name Rapor/Gunluk_Rapor.fr3.
        QFile::copy(QStringLiteral(SENET_DAILY_TEMPLATE), programFolder() + u"/Rapor/Gunluk_Rapor.fr3"_s);
        const Outcome setup = install(path(u"veri"_s));
        QVERIFY2(setup.exitCode == 0, qPrintable(setup.err));
        // The case-sensitive filter counts only names ending exactly in .Fdb, so an upper-case
        // .FDB file beside it is not counted; the install must leave exactly one such company
        // file.
        const QStringList files = QDir(path(u"veri"_s)).entryList({u"*.Fdb"_s}, QDir::Files | QDir::CaseSensitive);
        QCOMPARE(files.size(), 1);
        fb::Database database;
        database.setParams({path(u"veri/"_s) + files.first(), u"SYSDBA"_s, u"test"_s});
        database.open();
        // Both notes are unpaid (ODENDI 0), so only their registration and due dates separate what
        // the report lists; each of the three rows belongs to debtor 7.
        for (const QString &statement :
             {u"INSERT INTO SENET_BORCLU (ID, BORCLU) VALUES (7, 'ALİ YILMAZ')"_s,
              u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TAKIP_NO, KAYIT_TARIHI, VADE_TARIHI, TUTAR, ODENDI) "
              "VALUES (1, 7, 'A001', '2025-03-10', '2027-01-01', 1250, 0)"_s,
              u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TAKIP_NO, KAYIT_TARIHI, VADE_TARIHI, TUTAR, ODENDI) "
              "VALUES (2, 7, 'A002', '2025-01-10', '2025-03-10', 80, 0)"_s,
              u"INSERT INTO SENET_TAHSILAT (ID, SENET_BORCLU_ID, TAHSILAT_NO, TARIH, TUTAR) "
              "VALUES (1, 7, 'T001', '2025-03-10', 300)"_s})
            database.executeImmediate(statement);
        database.close();
    }

    // Builds the yazdir command line for this installation and company. The date options are
    // passed exactly as the caller writes them, so tests can hand over malformed or incomplete
    // pairs, and the PDF path always comes last.
    Outcome print(const QStringList &dates, const QString &pdf) const
    {
        return run(QStringList{u"yazdir"_s, path(u"veri"_s), u"--firma"_s, u"ACME"_s, u"--komut"_s, u"Günlük Rapor"_s}
                   + dates + QStringList{u"--pdf"_s, pdf});
    }
};

// Extracts the text of a PDF by running pdftotext with -layout, writing to standard output ("-").
// It waits up to 60 seconds and returns whatever was read, which is empty if the program is absent
// or fails.
QString pdfText(const QString &pdf)
{
    QProcess process;
    process.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// senet-arac yazdir --komut "Günlük Rapor" with the shipped template.
class TestSenetAracGunluk : public QObject
{
    Q_OBJECT
private slots:
    void printsTheDayWithTheShippedTemplate();
    void badDateIsAUsageError_data();
    void badDateIsAUsageError();
};

void TestSenetAracGunluk::printsTheDayWithTheShippedTemplate()
{
    DailyReportInstallation setup;
    const QString pdf = setup.path(u"gunluk.pdf"_s);
    const Outcome outcome =
        setup.print({u"--baslangic"_s, u"10.03.2025"_s, u"--bitis"_s, u"10.03.2025"_s}, pdf);
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.err));
    // The tool reports the page count on standard output; one note and one collection fit on a
    // single page.
    QVERIFY2(outcome.out.contains(u"(1 sayfa)"_s), qPrintable(outcome.out));
    // A warning line on standard output fails the test even when the exit code is 0.
    QVERIFY2(!outcome.out.contains(u"Uyarı"_s), qPrintable(outcome.out));
    const QString text = pdfText(pdf);
    // Amounts appear in Turkish number format: TUTAR 1250 prints as 1.250,00 and 300 as 300,00.
    // The print date is compared with today's date in the same dd.MM.yyyy form.
    for (const QString &expected : QStringList{u"ACME"_s, u"GÜNLÜK RAPOR"_s, u"Tarih aralığı: 10.03.2025 - 10.03.2025"_s,
                                    u"A001"_s, u"01.01.2027"_s, u"1.250,00"_s, u"T001"_s, u"300,00"_s,
                                    u"Senet adedi: 1"_s, u"Tahsilat adedi: 1"_s, u"Sayfa 1 / 1"_s,
                                    u"Yazdırma tarihi: "_s + QDate::currentDate().toString(u"dd.MM.yyyy"_s)})
        QVERIFY2(text.contains(expected), qPrintable(expected + u"\n"_s + text));
    // Due that day but registered before it.
    QVERIFY2(!text.contains(u"A002"_s), qPrintable(text));
}

// Each row holds the date options to pass and the exact message expected after "Hata: ".
void TestSenetAracGunluk::badDateIsAUsageError_data()
{
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<QString>("message");
    // The value matches the dd.MM.yyyy pattern but is not a real calendar day, so it is refused as
    // well.
    QTest::newRow("impossible day") << QStringList{u"--baslangic"_s, u"31.02.2025"_s, u"--bitis"_s, u"10.03.2025"_s}
                                    << u"--baslangic için GG.AA.YYYY biçiminde geçerli bir tarih giriniz: 31.02.2025"_s;
    // An ISO-formatted value is refused, and the message names the option that carried it.
    QTest::newRow("other format") << QStringList{u"--baslangic"_s, u"10.03.2025"_s, u"--bitis"_s, u"2025-03-10"_s}
                                  << u"--bitis için GG.AA.YYYY biçiminde geçerli bir tarih giriniz: 2025-03-10"_s;
    // Giving only the start date is enough to fail, because the end date is required.
    QTest::newRow("missing end") << QStringList{u"--baslangic"_s, u"10.03.2025"_s} << u"--bitis seçeneği gerekli."_s;
}

void TestSenetAracGunluk::badDateIsAUsageError()
{
    QFETCH(QStringList, dates);
    QFETCH(QString, message);
    DailyReportInstallation setup;
    const QString pdf = setup.path(u"gunluk.pdf"_s);
    const Outcome outcome = setup.print(dates, pdf);
    // Exit code 2 marks a usage error.
    QCOMPARE(outcome.exitCode, 2);
    QVERIFY2(outcome.err.contains(u"Hata: "_s + message), qPrintable(outcome.err));
    // The usage hint for this command must follow the error message.
    QVERIFY2(outcome.err.contains(u"--komut \"Günlük Rapor\" --baslangic GG.AA.YYYY"_s), qPrintable(outcome.err));
    // Dates are checked before anything is printed, so no PDF file may appear.
    QVERIFY(!QFileInfo::exists(pdf));
}

QTEST_MAIN(TestSenetAracGunluk)
#include "tst_senet_arac_gunluk.moc"
