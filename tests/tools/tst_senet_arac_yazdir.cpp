/*
 * Drives the tool's yazdir command with note templates the tests write themselves, against an
 * installation seeded with three debtors, and reads each PDF back through pdftotext.
 * PrintingInstallation builds a fresh program folder and installation in its constructor. Each
 * test then writes the template its caption needs with writeTemplate, calls print for one debtor
 * or printList for a company-wide list, and checks the exit code, standard output or error, and
 * whether the PDF exists. Templates are minimal report XML assembled from memo fields by memo and
 * noteTemplate.
 */
#include "ToolFolder.h"

#include "fb/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A copy of the tool in a program folder of its own, with the connection
// account in "Ayarlar", note templates in "Rapor/Sablon", and an
// installation of company ACME whose debtors the tests write themselves:
//   7 ALİ YILMAZ: A001 (1 March) and A003 (1 January) flagged, A002 not
//   8 AYŞE DEMİR: A004 flagged, in dollars
//   9 CAN ÖZ: nothing
class PrintingInstallation : public ToolFolder
{
public:
    PrintingInstallation()
    {
        // Note templates go into Rapor/Sablon; writeTemplate reaches Rapor itself through a ../
        // prefix.
        QDir().mkpath(programFolder() + u"/Rapor/Sablon"_s);
        const Outcome setup = install(installation());
        QVERIFY2(setup.exitCode == 0, qPrintable(setup.err));
        // Seeding must follow install, because execute looks for the company file that install
        // creates.
        seed();
    }

    QString installation() const { return path(u"veri"_s); }

    // Wraps the given band XML in a report element with one page and writes it as UTF-8. If the
    // file cannot be opened, nothing is written.
    void writeTemplate(const QString &fileName, const QString &bands) const
    {
        QFile file(programFolder() + u"/Rapor/Sablon/"_s + fileName);
        if (file.open(QIODevice::WriteOnly))
            file.write(u"<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<TfrxReport Version=\"6.0\">"
                       "<TfrxReportPage Name=\"Page1\" PaperWidth=\"210\" PaperHeight=\"297\" PaperSize=\"9\">"_s
                           .append(bands)
                           .append(u"</TfrxReportPage></TfrxReport>\r\n"_s)
                           .toUtf8());
    }

    // Prints one debtor's document; debtor is the ID as text, for example 7.
    Outcome print(const QString &debtor, const QString &caption, const QString &pdf) const
    {
        return run({u"yazdir"_s, installation(), u"--firma"_s, u"ACME"_s, u"--borclu"_s, debtor, u"--komut"_s, caption,
                    u"--pdf"_s, pdf});
    }

    // A company-wide list: no debtor.
    Outcome printList(const QString &caption, const QString &pdf) const
    {
        return run({u"yazdir"_s, installation(), u"--firma"_s, u"ACME"_s, u"--komut"_s, caption, u"--pdf"_s, pdf});
    }

    // Marks every note paid, which empties any list of unpaid notes.
    void payEveryNote() const { execute({u"UPDATE SENET_TUTAR SET ODENDI = 1"_s}); }

private:
    void seed() const
    {
        // A004 is switched to USD after its insert; the currency check treats the other notes as
        // TL.
        execute({
            u"INSERT INTO SENET_BORCLU (ID, BORCLU) VALUES (7, 'ALİ YILMAZ')"_s,
            u"INSERT INTO SENET_BORCLU (ID, BORCLU) VALUES (8, 'AYŞE DEMİR')"_s,
            u"INSERT INTO SENET_BORCLU (ID, BORCLU) VALUES (9, 'CAN ÖZ')"_s,
            note(1, 7, u"A001"_s, u"2025-03-01"_s, 1250, u"'True'"_s),
            note(2, 7, u"A002"_s, u"2025-02-01"_s, 50, u"'False'"_s),
            note(3, 7, u"A003"_s, u"2025-01-01"_s, 75.5, u"'True'"_s),
            note(4, 8, u"A004"_s, u"2025-01-15"_s, 300, u"'True'"_s),
            u"UPDATE SENET_TUTAR SET PARA_BIRIMI = 'USD' WHERE ID = 4"_s,
        });
    }

    // Opens the only .Fdb file in the installation, runs the statements and closes it. If the file
    // count is not 1, QCOMPARE returns from execute before any statement runs.
    void execute(const QStringList &statements) const
    {
        const QStringList files = QDir(installation()).entryList({u"*.Fdb"_s}, QDir::Files | QDir::CaseSensitive);
        QCOMPARE(files.size(), 1);
        fb::Database database;
        database.setParams({installation() + u'/' + files.first(), u"SYSDBA"_s, u"test"_s});
        database.open();
        for (const QString &statement : statements)
            database.executeImmediate(statement);
        database.close();
    }

    // flag is inserted as written, including its quotes, into YAZDIR, and ODENDI is always 0.
    // amount goes through arg(double), so 75.5 is written as 75.5 and 1250 as 1250.
    static QString note(int id, int debtor, const QString &number, const QString &due, double amount,
                        const QString &flag)
    {
        return u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TAKIP_NO, VADE_TARIHI, TUTAR, YAZDIR, ODENDI) "
               "VALUES (%1, %2, '%3', '%4', %5, %6, 0)"_s
            .arg(id)
            .arg(debtor)
            .arg(number, due)
            .arg(amount)
            .arg(flag);
    }
};

// Builds one text field at the given left offset. Its text is HTML-escaped, so the quotes around
// field names become &quot; and stay inside the Text attribute.
QString memo(const QString &name, int left, const QString &text)
{
    return u"<TfrxMemoView Name=\"%1\" Left=\"%2\" Top=\"0\" Width=\"230\" Height=\"18\" Text=\"%3\"/>"_s
        .arg(name)
        .arg(left)
        .arg(text.toHtmlEscaped());
}

// The debtor and company on top, then one line per note in the selection.
QString noteTemplate()
{
    // The title band reads the debtor and company datasets. The master band repeats once per row
    // of Fr_Senet_Tutar, printing each number beside [Senet_Yazi], which the print test expects to
    // hold the amount in words.
    return u"<TfrxReportTitle Name=\"Title\" Top=\"10\" Height=\"20\">"_s
        + memo(u"Debtor"_s, 0, u"Borçlu: [Fr_Senet_Borclu.\"BORCLU\"]"_s)
        + memo(u"Company"_s, 240, u"Firma: [Fr_Firma.\"FIRMA_KODU\"]"_s) + u"</TfrxReportTitle>"_s
        + u"<TfrxMasterData Name=\"Notes\" Top=\"50\" Height=\"20\" DataSetName=\"Fr_Senet_Tutar\">"_s
        + memo(u"Number"_s, 0, u"Senet [Fr_Senet_Tutar.\"TAKIP_NO\"]"_s) + memo(u"Words"_s, 240, u"[Senet_Yazi]"_s)
        + u"</TfrxMasterData>"_s;
}

QString pdfText(const QString &pdf)
{
    QProcess process;
    process.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// senet-arac yazdir run as a script would, over an installation of its own.
class TestSenetAracYazdir : public QObject
{
    Q_OBJECT
private slots:
    void printsTheSelectionToPdf();
    void currencyMismatchIsToldAndPrinted();
    void unknownDebtorWritesNothing();
    void unknownCaptionListsTheKnownOnes();
    void emptyReportWritesNothing_data();
    void emptyReportWritesNothing();
};

void TestSenetAracYazdir::printsTheSelectionToPdf()
{
    PrintingInstallation setup;
    setup.writeTemplate(u"Senet_A4.fr3"_s, noteTemplate());
    // Taken as a plain file name: no shell sees it.
    const QString pdf = setup.path(u"arşiv; $(rm -rf x) 'a'.pdf"_s);

    // The caption Senet A4 makes the tool read the Senet_A4.fr3 file written just above.
    const Outcome outcome = setup.print(u"7"_s, u"Senet A4"_s, pdf);
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.err));
    QVERIFY2(outcome.out.contains(u"1 sayfa"_s), qPrintable(outcome.out));
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(u"Borçlu: ALİ YILMAZ"_s), qPrintable(text));
    QVERIFY2(text.contains(u"Firma: ACME"_s), qPrintable(text));
    // A003 falls due before A001, so finding it first shows the notes print in due-date order.
    const qsizetype january = text.indexOf(u"Senet A003"_s);
    const qsizetype march = text.indexOf(u"Senet A001"_s);
    QVERIFY2(january >= 0 && march > january, qPrintable(text));
    // 1250 is written out in capital Turkish words, followed by the currency.
    QVERIFY(text.contains(u"BİNİKİYÜZELLİ.TL"_s));
    // A002 is not flagged for printing, and A004 belongs to another debtor.
    QVERIFY(!text.contains(u"A002"_s));
    QVERIFY(!text.contains(u"A004"_s));
    // All of debtor 7's flagged notes are in TL, so no currency warning may appear.
    QVERIFY2(!outcome.out.contains(u"Uyarı"_s), qPrintable(outcome.out));
}

void TestSenetAracYazdir::currencyMismatchIsToldAndPrinted()
{
    PrintingInstallation setup;
    setup.writeTemplate(u"Senet_A4.fr3"_s, noteTemplate());
    const QString pdf = setup.path(u"dolar.pdf"_s);
    const Outcome outcome = setup.print(u"8"_s, u"Senet A4"_s, pdf);
    QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.err));
    // Debtor 8's only flagged note is in USD. The warning gives the count, the currency and the
    // note number and points to the foreign-currency template, yet the run still succeeds and
    // prints the note.
    QVERIFY2(outcome.out.contains(u"Uyarı: Seçili senetlerden 1 tanesi TL değil (USD): A004. Bu şablon Türk lirası "
                                  "yazar; bu senetler için \"Senet A4 (Döviz)\" şablonunu kullanın.\n"_s),
             qPrintable(outcome.out));
    QVERIFY2(pdfText(pdf).contains(u"Senet A004"_s), qPrintable(pdfText(pdf)));
}

void TestSenetAracYazdir::unknownDebtorWritesNothing()
{
    PrintingInstallation setup;
    setup.writeTemplate(u"Senet_A4.fr3"_s, noteTemplate());
    const QString pdf = setup.path(u"yok.pdf"_s);
    // No debtor 42 exists; the run exits with 1 and the error names both the company and the ID.
    const Outcome outcome = setup.print(u"42"_s, u"Senet A4"_s, pdf);
    QCOMPARE(outcome.exitCode, 1);
    QVERIFY2(outcome.err.contains(u"Hata: 'ACME' firmasında 42 numaralı borçlu bulunamadı."_s), qPrintable(outcome.err));
    QVERIFY(!QFileInfo::exists(pdf));
}

void TestSenetAracYazdir::unknownCaptionListsTheKnownOnes()
{
    PrintingInstallation setup;
    const QString pdf = setup.path(u"yok.pdf"_s);
    // One blank where the caption has two.
    const Outcome outcome = setup.print(u"7"_s, u"Senet A5 Resimli (Döviz)"_s, pdf);
    // An unknown caption is a usage error, and the error lists the known captions, where the exact
    // spelling with two blanks appears.
    QCOMPARE(outcome.exitCode, 2);
    QVERIFY2(outcome.err.contains(u"\"Senet A5  Resimli (Döviz)\""_s), qPrintable(outcome.err));
    // Captions of documents other than notes are listed too.
    QVERIFY(outcome.err.contains(u"\"Muacceliyet ve Gecikme Faizi Sözleşmesi\""_s));
    QVERIFY(!QFileInfo::exists(pdf));
}

void TestSenetAracYazdir::emptyReportWritesNothing_data()
{
    QTest::addColumn<QString>("debtor"); // empty: a company-wide list, run without --borclu
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("templateFile"); // under "Rapor/"
    QTest::addColumn<QString>("dataset");
    QTest::addColumn<QString>("expected");
    // The template goes to Sablon1.fr3 and not to the file this caption reads, and the error names
    // the file it looked for.
    QTest::newRow("missing template") << u"7"_s << u"Senet A5"_s << u"Sablon/Sablon1.fr3"_s
                                      << u"Fr_Senet_Tutar"_s << u"Senet_A5.fr3"_s;
    // Debtor 9 has no notes, so the selection is empty.
    QTest::newRow("note, empty selection") << u"9"_s << u"Şablon-1"_s << u"Sablon/Sablon1.fr3"_s
                                           << u"Fr_Senet_Tutar"_s
                                           << u"(borçlunun yazdırılacak senedi yok mu?). PDF yazılmadı."_s;
    // This debtor document reads notes and collections, and debtor 9 has neither.
    QTest::newRow("debtor document, no notes") << u"9"_s << u"Ödeme Planı"_s << u"Odeme_Plani.fr3"_s
                                               << u"Fr_Senet_Tutar"_s
                                               << u"(borçlunun senedi ya da tahsilatı yok mu?)"_s;
    // The notes are due in 2025: none today, every one before today.
    QTest::newRow("due list, nothing due today") << QString() << u"Vadesi Gelenler Senetler"_s
                                                 << u"Vadesi_Gelenler.fr3"_s << u"Fr_Vadesi_Gelen"_s
                                                 << u"(bugün vadesi gelen ödenmemiş senet yok mu?)"_s;
    // The test body marks every note paid first, so the overdue list has no rows.
    QTest::newRow("overdue list, every note paid") << QString() << u"Vadesi Geçen Senetler"_s
                                                   << u"vadesi_gecen.fr3"_s << u"Fr_Rapor"_s
                                                   << u"(listede yazdırılacak kayıt yok mu?)"_s;
}

// Nothing printed writes no file, and the failure asks about what that
// command prints: a list says nothing of one debtor's notes.
void TestSenetAracYazdir::emptyReportWritesNothing()
{
    QFETCH(QString, debtor);
    QFETCH(QString, caption);
    QFETCH(QString, templateFile);
    QFETCH(QString, dataset);
    QFETCH(QString, expected);
    PrintingInstallation setup;
    // The ../ prefix puts templateFile under Rapor instead of Rapor/Sablon; its single band
    // repeats over the dataset named in the row.
    setup.writeTemplate(u"../"_s + templateFile,
                        u"<TfrxMasterData Name=\"Rows\" Top=\"50\" Height=\"20\" DataSetName=\"%1\">"_s.arg(dataset)
                            + memo(u"Number"_s, 0, u"[%1.\"TAKIP_NO\"]"_s.arg(dataset)) + u"</TfrxMasterData>"_s);
    // Only the overdue case pays the notes; in every other case they stay unpaid.
    if (caption == u"Vadesi Geçen Senetler"_s)
        setup.payEveryNote();
    const QString pdf = setup.path(u"bos.pdf"_s);
    // An empty debtor selects the company-wide run without --borclu.
    const Outcome outcome = debtor.isEmpty() ? setup.printList(caption, pdf) : setup.print(debtor, caption, pdf);
    QCOMPARE(outcome.exitCode, 1);
    QVERIFY2(outcome.err.contains(expected), qPrintable(outcome.err));
    // The message for a list must not mention a debtor.
    if (debtor.isEmpty())
        QVERIFY2(!outcome.err.contains(u"borçlu"_s), qPrintable(outcome.err));
    // When nothing is printed, no PDF may exist.
    QVERIFY(!QFileInfo::exists(pdf));
}

QTEST_MAIN(TestSenetAracYazdir)
#include "tst_senet_arac_yazdir.moc"
