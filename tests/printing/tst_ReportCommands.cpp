/*
 * Runs the "Rapor" menu commands through ReportCommands::run by caption. For each, it checks what
 * prints, which template file loads, how report datasets end up bound and whether the list query
 * is left open. The list tests use ReportCommandsFixture: an empty company filled by committed
 * SQL, plus templates from rowsOf that print one "|"-joined line per row, so filters and orderings
 * read straight off the presenter's texts. The debtor documents run on the seeded
 * ReportBindingFixture with debtor 1 selected. QueryWatchingPresenter takes the presenter's place
 * where only the list query's state at presentation time matters.
 */
#include "ReportBindingFixture.h"

#include "fb/Dataset.h"
#include "printing/ReportCommands.h"
#include "report/template/TemplateError.h"

#include <QDate>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// One line per row of a report dataset, the columns joined with "|".
QString rowsOf(const QString &dataset, const QStringList &columns)
{
    // Every column becomes one field expression inside a single text object, so the band prints
    // one text per row. For example, rowsOf(u"Fr_Rapor", {"TAKIP_NO", "BORCLU"}) yields
    // [Fr_Rapor."TAKIP_NO"]|[Fr_Rapor."BORCLU"], which prints as "DUN|ALİ".
    QStringList parts;
    for (const QString &column : columns)
        parts << u"[%1.\"%2\"]"_s.arg(dataset, column);
    return ReportBindingFixture::band(u"TfrxMasterData"_s, u"Rows"_s, {parts.join(u'|')}, dataset, 40);
}

QString sqlDate(const QDate &date)
{
    // The fixed yyyy-MM-dd pattern gives the same SQL date literal whatever the locale.
    return date.toString(u"yyyy-MM-dd"_s);
}

// An empty company whose debtors and notes each test writes.
class ReportCommandsFixture : public ReportBindingFixture
{
public:
    ReportCommandsFixture()
        : ReportBindingFixture(false)
    {
    }

    // A template in "Rapor", where the report commands read theirs.
    void writeReport(const QString &fileName, const QString &bands)
    {
        // writeTemplate writes into the folder that templatePath uses, and "../" steps one folder
        // up. That puts the file at the path reportPath gives, which is where
        // frxReport1.fileName() points after a command runs.
        writeTemplate(u"../"_s + fileName, bands);
    }

    int addDebtor(const QString &name)
    {
        // The ID comes from the generator. MAX(ID) reads it back correctly as long as rows only
        // get IDs from that generator.
        company.execCommitted(u"INSERT INTO SENET_BORCLU (ID, BORCLU) VALUES (NEXT VALUE FOR GEN_SENET_BORCLU_ID, '%1')"_s
                                  .arg(name));
        return company.committed(u"SELECT MAX(ID) FROM SENET_BORCLU"_s).toInt();
    }

    // amount is spliced into the SQL as written, so "100.50" keeps its decimal point. printFlag is
    // spliced unquoted, so the default leaves YAZDIR null, and any other value must carry its own
    // quotes, as in u"'True'".
    void addNote(int debtor, const QString &number, const QDate &due, const QString &amount, int paid,
                 const QString &printFlag = u"NULL"_s)
    {
        company.execCommitted(u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TAKIP_NO, VADE_TARIHI, TUTAR, ODENDI, YAZDIR) "
                              "VALUES (NEXT VALUE FOR GEN_SENET_TUTAR_ID, %1, '%2', '%3', %4, %5, %6)"_s
                                  .arg(debtor)
                                  .arg(number, sqlDate(due), amount)
                                  .arg(paid)
                                  .arg(printFlag));
    }

    void addCollection(int debtor, const QString &amount)
    {
        // Every collection gets the same date; only its debtor and amount matter to these tests.
        company.execCommitted(u"INSERT INTO SENET_TAHSILAT (ID, SENET_BORCLU_ID, TARIH, TUTAR) "
                              "VALUES (NEXT VALUE FOR GEN_SENET_TAHSILAT_ID, %1, '2024-01-01', %2)"_s
                                  .arg(debtor)
                                  .arg(amount));
    }

    // The register as the login leaves it, over the rows written so far.
    void reopenRegister()
    {
        // Closing the debtors first makes openMainWindowDatasets open them again over the rows
        // committed so far.
        data().Tbl_Senet_Borclu.close();
        data().openMainWindowDatasets();
    }

    QStringList print(const QString &caption)
    {
        // Clearing first makes texts() hold only this command's output.
        presenter.reports.clear();
        // A false run means the caption names no command. Returning a marker text instead of an
        // empty list makes a failing QCOMPARE show that.
        if (!ReportCommands(reports).run(caption))
            return {u"no such command"_s};
        return presenter.texts();
    }
};

// Presents nothing; notes whether the list query was open while it was asked to.
class QueryWatchingPresenter : public ReportPresenter
{
public:
    // Holds a reference, so the watched dataset must outlive the presenter.
    explicit QueryWatchingPresenter(const fb::Dataset &query) : m_query(query) {}
    void present(ReportTemplate &, ReportEvaluationContext &, const QString &) override
    {
        // Keeps only whether the query was open at the moment of presenting; nothing is recorded
        // or printed.
        openWhilePresented = m_query.isOpen();
    }
    bool openWhilePresented = false;

private:
    const fb::Dataset &m_query;
};

} // namespace

// The "Rapor" menu's commands over real company databases, printing through
// small templates that show which rows each report dataset holds.
class TestReportCommands : public QObject
{
    Q_OBJECT
private slots:
    void overdueNotesAreUnpaidAndDueBeforeToday();
    void portfolioHoldsEveryNoteByDueDate();
    void balanceListFollowsTheTurkishAlphabet();
    void debtorWithoutRowsHasZeroBalance();
    void listQueryIsOpenOnlyWhileShown_data();
    void listQueryIsOpenOnlyWhileShown();
    void listQueryIsClosedWhenTheTemplateIsBroken();
    void debtorDocumentLoadsItsTemplateAndBindsAllNotes_data();
    void debtorDocumentLoadsItsTemplateAndBindsAllNotes();
    void debtorDocumentReadsNotesAddedElsewhere();
    void foreignReceiptReopensThePrintSelection();
    void plainReceiptLeavesThePrintSelection();
    void dueListPrintsTheRowsItsFilterLeaves();
    void dueNotesWindowBindingStaysUntilAStandardBinding();
    void missingTemplateShowsAnEmptyReport();
    void unknownCaptionRunsNothing();
};

void TestReportCommands::overdueNotesAreUnpaidAndDueBeforeToday()
{
    ReportCommandsFixture fixture;
    // Dates count from today, so the cut at today holds whenever the test runs.
    const QDate today = QDate::currentDate();
    const int ali = fixture.addDebtor(u"ALİ"_s);
    const int veli = fixture.addDebtor(u"VELİ"_s);
    // Of the five notes, only two are unpaid and due before today: DUN, due yesterday, and
    // GECENAY, due a month ago. The notes due today, paid last year and due tomorrow stay out.
    fixture.addNote(ali, u"DUN"_s, today.addDays(-1), u"10"_s, 0);
    fixture.addNote(veli, u"BUGUN"_s, today, u"20"_s, 0);
    fixture.addNote(ali, u"GECENYIL_ODENDI"_s, today.addYears(-1), u"30"_s, 1);
    fixture.addNote(veli, u"GECENAY"_s, today.addMonths(-1), u"40"_s, 0);
    fixture.addNote(ali, u"YARIN"_s, today.addDays(1), u"50"_s, 0);
    fixture.writeReport(u"vadesi_gecen.fr3"_s, rowsOf(u"Fr_Rapor"_s, {u"TAKIP_NO"_s, u"BORCLU"_s}));

    // The list runs by due date, not by insertion order, so GECENAY comes before DUN.
    QCOMPARE(fixture.print(u"Vadesi Geçen Senetler"_s), (QStringList{u"GECENAY|VELİ"_s, u"DUN|ALİ"_s}));
}

void TestReportCommands::portfolioHoldsEveryNoteByDueDate()
{
    ReportCommandsFixture fixture;
    const int ali = fixture.addDebtor(u"ALİ"_s);
    const int veli = fixture.addDebtor(u"VELİ"_s);
    // The notes are inserted out of due-date order. All four must print, paid and unpaid, past and
    // future, sorted by VADE_TARIHI, with ODENDI printing as 1 or 0.
    fixture.addNote(ali, u"N3"_s, QDate(2024, 9, 1), u"10"_s, 0);
    fixture.addNote(veli, u"N1"_s, QDate(2023, 1, 15), u"20"_s, 1);
    fixture.addNote(ali, u"N2"_s, QDate(2024, 2, 29), u"30"_s, 1);
    fixture.addNote(veli, u"N4"_s, QDate(2031, 12, 31), u"40"_s, 0);
    fixture.writeReport(u"portfoy_listesi.fr3"_s,
                        rowsOf(u"Fr_Rapor"_s, {u"TAKIP_NO"_s, u"BORCLU"_s, u"ODENDI"_s}));

    QCOMPARE(fixture.print(u"Portföy Listesi"_s),
             (QStringList{u"N1|VELİ|1"_s, u"N2|ALİ|1"_s, u"N3|ALİ|0"_s, u"N4|VELİ|0"_s}));
}

void TestReportCommands::balanceListFollowsTheTurkishAlphabet()
{
    ReportCommandsFixture fixture;
    // Added out of order; in the code page's byte order Ç and Ş would follow Z.
    for (const QString &name : {u"ŞEREF"_s, u"ZEKİ"_s, u"ÇAĞLAR"_s, u"DAVUT"_s, u"CEM"_s, u"TARIK"_s, u"SAMİ"_s})
        fixture.addDebtor(name);
    // None of these debtors has a note, yet every one of them is listed.
    fixture.writeReport(u"Bakiye_Listesi.fr3"_s, rowsOf(u"Fr_Rapor"_s, {u"BORCLU"_s}));

    QCOMPARE(fixture.print(u"Bakiye Listesi"_s), (QStringList{u"CEM"_s, u"ÇAĞLAR"_s, u"DAVUT"_s, u"SAMİ"_s,
                                                              u"ŞEREF"_s, u"TARIK"_s, u"ZEKİ"_s}));
}

void TestReportCommands::debtorWithoutRowsHasZeroBalance()
{
    ReportCommandsFixture fixture;
    const int ali = fixture.addDebtor(u"ALİ"_s);
    fixture.addDebtor(u"BORA"_s);
    const int cem = fixture.addDebtor(u"CEM"_s);
    // ALİ has notes of 100.50 + 50 = 150.50, the paid note included, and a collection of 40.25,
    // leaving 110.25. BORA has no rows and must print zeros, not blanks. CEM has only a collection
    // of 10, so his balance is 0 − 10 = −10.00.
    fixture.addNote(ali, u"A1"_s, QDate(2024, 1, 1), u"100.50"_s, 0);
    fixture.addNote(ali, u"A2"_s, QDate(2024, 2, 1), u"50"_s, 1);
    fixture.addCollection(ali, u"40.25"_s);
    fixture.addCollection(cem, u"10"_s);
    // The expected texts show FormatFloat printing each amount with a decimal comma.
    const QString amounts = u"[Fr_Rapor.\"BORCLU\"]|[FormatFloat('0.00', <Fr_Rapor.\"TSENET\">)]|"
                            "[FormatFloat('0.00', <Fr_Rapor.\"TTAHSILAT\">)]|[FormatFloat('0.00', <Fr_Rapor.\"TBAKIYE\">)]"_s;
    fixture.writeReport(u"Bakiye_Listesi.fr3"_s,
                        ReportBindingFixture::band(u"TfrxMasterData"_s, u"Rows"_s, {amounts}, u"Fr_Rapor"_s));

    QCOMPARE(fixture.print(u"Bakiye Listesi"_s),
             (QStringList{u"ALİ|150,50|40,25|110,25"_s, u"BORA|0,00|0,00|0,00"_s, u"CEM|0,00|10,00|-10,00"_s}));
}

void TestReportCommands::listQueryIsOpenOnlyWhileShown_data()
{
    // Each list command, with the template file it must load.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("portfolio") << u"Portföy Listesi"_s << u"portfoy_listesi.fr3"_s;
    QTest::newRow("overdue") << u"Vadesi Geçen Senetler"_s << u"vadesi_gecen.fr3"_s;
    QTest::newRow("balance") << u"Bakiye Listesi"_s << u"Bakiye_Listesi.fr3"_s;
}

void TestReportCommands::listQueryIsOpenOnlyWhileShown()
{
    QFETCH(QString, caption);
    QFETCH(QString, fileName);
    ReportCommandsFixture fixture;
    // The company is empty, so the band prints nothing; only the query's state and the bindings
    // are checked.
    fixture.writeReport(fileName, rowsOf(u"Fr_Rapor"_s, {u"BORCLU"_s}));
    // The watcher takes the fixture presenter's place and reads Tbl_Rapor1's state when it is
    // asked to present.
    QueryWatchingPresenter watcher(fixture.data().Tbl_Rapor1);
    fixture.reports.setPresenter(&watcher);

    QVERIFY(ReportCommands(fixture.reports).run(caption));

    // The list query is open while the report is presented and closed once run returns.
    QVERIFY(watcher.openWhilePresented);
    QVERIFY(!fixture.data().Tbl_Rapor1.isOpen());
    // Fr_Rapor points at the list query's data source, Ds_Rapor1.
    QCOMPARE(fixture.reports.binding(u"Fr_Rapor"_s), &fixture.data().Ds_Rapor1);
    QCOMPARE(fixture.reports.frxReport1.fileName(), fixture.reports.reportPath(fileName));
    // The lists re-read no debtor and bind nothing of the register.
    QCOMPARE(fixture.reports.binding(u"Fr_Senet_Tutar"_s), nullptr);
    QCOMPARE(fixture.reports.binding(u"Fr_Vadesi_Gelen"_s), nullptr);
}

void TestReportCommands::listQueryIsClosedWhenTheTemplateIsBroken()
{
    ReportCommandsFixture fixture;
    // The template is written straight to the path the command loads. Its XML is cut short, so
    // loading fails.
    QFile broken(fixture.reports.reportPath(u"portfoy_listesi.fr3"_s));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("<TfrxReport><unclosed>");
    broken.close();

    // The TemplateError reaches the caller, and the list query is left closed on that path too.
    QVERIFY_THROWS_EXCEPTION(TemplateError, ReportCommands(fixture.reports).run(u"Portföy Listesi"_s));
    QVERIFY(!fixture.data().Tbl_Rapor1.isOpen());
}

void TestReportCommands::debtorDocumentLoadsItsTemplateAndBindsAllNotes_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("receipt") << u"Tahsilat Makbuzu"_s << u"Tahsilat_Makbuzu.fr3"_s;
    QTest::newRow("analysis") << u"Tahsilat Analiz Raporu"_s << u"Tahsilat_Analiz.fr3"_s;
    QTest::newRow("payment plan") << u"Ödeme Planı"_s << u"Odeme_Plani.fr3"_s;
    QTest::newRow("warning letter") << u"İhtarname"_s << u"ihtarname.fr3"_s;
    QTest::newRow("envelope") << u"Zarf Yazdır"_s << u"Zarf.fr3"_s;
    QTest::newRow("notice letter") << u"İhbar Mektubu"_s << u"ihbar_mektubu.fr3"_s;
}

void TestReportCommands::debtorDocumentLoadsItsTemplateAndBindsAllNotes()
{
    QFETCH(QString, caption);
    QFETCH(QString, fileName);
    ReportBindingFixture fixture;
    // Debtor 1's print selection holds A001 alone. Printing both A001 and A002 therefore shows
    // that the documents walk all of the debtor's notes.
    fixture.selectDebtor(1);
    fixture.writeTemplate(u"../"_s + fileName,
                          rowsOf(u"Fr_Senet_Tutar"_s, {u"TAKIP_NO"_s})
                              + ReportBindingFixture::band(u"TfrxReportSummary"_s, u"Debtor"_s,
                                                           {u"[Fr_Senet_Borclu.\"BORCLU\"]"_s}, {},
                                                           80));

    QVERIFY(ReportCommands(fixture.reports).run(caption));

    QCOMPARE(fixture.presenter.templateFiles, QStringList{fixture.reports.reportPath(fileName)});
    // Every note of the debtor, selected for printing or not.
    QCOMPARE(fixture.presenter.texts(), (QStringList{u"A001"_s, u"A002"_s, u"ALİ YILMAZ"_s}));
    // After the standard binding: notes on Ds_Senet_Tutar, due notes on Ds_Vadesi_Gelen, the
    // company on the registry, and the list names left unbound.
    QCOMPARE(fixture.reports.binding(u"Fr_Senet_Tutar"_s), &fixture.data().Ds_Senet_Tutar);
    QCOMPARE(fixture.reports.binding(u"Fr_Vadesi_Gelen"_s), &fixture.data().Ds_Vadesi_Gelen);
    QCOMPARE(fixture.reports.binding(u"Fr_Firma"_s), &fixture.registry.Ds_Firmalar);
    QCOMPARE(fixture.reports.binding(u"Fr_R1"_s), nullptr);
    QCOMPARE(fixture.reports.binding(u"Fr_Rapor"_s), nullptr);
}

void TestReportCommands::debtorDocumentReadsNotesAddedElsewhere()
{
    ReportBindingFixture fixture;
    fixture.selectDebtor(1);
    // These rows are committed for debtor 1 after it was selected, so the command must read the
    // debtor's rows again before printing.
    fixture.company.execCommitted(u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TAKIP_NO, VADE_TARIHI, TUTAR, ODENDI) "
                                  "VALUES (NEXT VALUE FOR GEN_SENET_TUTAR_ID, 1, 'BASKA', '2030-01-01', 5, 0)"_s);
    fixture.company.execCommitted(u"INSERT INTO SENET_TAHSILAT (ID, SENET_BORCLU_ID, TAHSILAT_NO, TARIH, TUTAR) "
                                  "VALUES (NEXT VALUE FOR GEN_SENET_TAHSILAT_ID, 1, 'T-BASKA', '2030-01-01', 1)"_s);
    fixture.writeTemplate(u"../Tahsilat_Analiz.fr3"_s,
                          rowsOf(u"Fr_Senet_Tutar"_s, {u"TAKIP_NO"_s})
                              + ReportBindingFixture::band(u"TfrxMasterData"_s, u"Collections"_s,
                                                           {u"[Fr_Senet_Tahsilat.\"TAHSILAT_NO\"]"_s},
                                                           u"Fr_Senet_Tahsilat"_s, 80));

    QVERIFY(ReportCommands(fixture.reports).run(u"Tahsilat Analiz Raporu"_s));

    // Notes first, then collections, in the order of the two bands. BASKA and T-BASKA come from
    // the inserts above.
    QCOMPARE(fixture.presenter.texts(), (QStringList{u"A001"_s, u"A002"_s, u"BASKA"_s, u"T001"_s, u"T-BASKA"_s}));
}

void TestReportCommands::foreignReceiptReopensThePrintSelection()
{
    ReportBindingFixture fixture;
    fixture.selectDebtor(1);
    TFrm_DataModule &data = fixture.data();
    // With only A001 marked for printing, the open selection holds one row.
    data.Tbl_Rapor.open();
    QCOMPARE(data.Tbl_Rapor.recordCount(), 1);
    // Another desk selects the debtor's second note for printing.
    fixture.company.execCommitted(u"UPDATE SENET_TUTAR SET YAZDIR = 'True' WHERE TAKIP_NO = 'A002'"_s);
    fixture.writeTemplate(u"../Tahsilat_Makbuzu_Doviz.fr3"_s, rowsOf(u"Fr_Senet_Tutar"_s, {u"TAKIP_NO"_s}));

    // The foreign-currency receipt closes and reopens the print selection, so it sees both marked
    // rows, and it binds its notes to that selection.
    QVERIFY(ReportCommands(fixture.reports).run(u"Tahsilat Makbuzu (Döviz)"_s));

    QCOMPARE(fixture.presenter.texts(), (QStringList{u"A001"_s, u"A002"_s}));
    QCOMPARE(fixture.reports.binding(u"Fr_Senet_Tutar"_s), &data.Ds_Rapor);
    // The selection stays open after the print.
    QVERIFY(data.Tbl_Rapor.isOpen());
    QCOMPARE(data.Tbl_Rapor.recordCount(), 2);
}

void TestReportCommands::plainReceiptLeavesThePrintSelection()
{
    ReportBindingFixture fixture;
    fixture.selectDebtor(1);
    TFrm_DataModule &data = fixture.data();
    data.Tbl_Rapor.open();
    QCOMPARE(data.Tbl_Rapor.recordCount(), 1);
    fixture.company.execCommitted(u"UPDATE SENET_TUTAR SET YAZDIR = 'True' WHERE TAKIP_NO = 'A002'"_s);
    fixture.writeTemplate(u"../Tahsilat_Makbuzu.fr3"_s, rowsOf(u"Fr_Senet_Tutar"_s, {u"TAKIP_NO"_s}));

    // The plain receipt does not re-read the selection: it keeps its one row, while the receipt
    // prints from Ds_Senet_Tutar.
    QVERIFY(ReportCommands(fixture.reports).run(u"Tahsilat Makbuzu"_s));

    QCOMPARE(data.Tbl_Rapor.recordCount(), 1);
    QCOMPARE(fixture.reports.binding(u"Fr_Senet_Tutar"_s), &data.Ds_Senet_Tutar);
}

void TestReportCommands::dueListPrintsTheRowsItsFilterLeaves()
{
    ReportBindingFixture fixture;
    fb::Dataset &dueList = fixture.data().Tbl_Vadesi_Gelen;
    dueList.open();
    // The column index is looked up once and captured by value, so the filter lambda needs nothing
    // from this scope when it runs.
    const int number = dueList.fieldIndex(u"TAKIP_NO"_s);
    dueList.setFilter([number](const fb::RowView &row) { return row.text(number) != u"A002"_s; });
    fixture.writeTemplate(u"../Vadesi_Gelenler.fr3"_s, rowsOf(u"Fr_Vadesi_Gelen"_s, {u"TAKIP_NO"_s, u"BORCLU"_s}));

    // The command prints the rows the filter leaves, so A002 drops out.
    QVERIFY(ReportCommands(fixture.reports).run(u"Vadesi Gelenler Senetler"_s));

    QCOMPARE(fixture.presenter.templateFiles, QStringList{fixture.reports.reportPath(u"Vadesi_Gelenler.fr3"_s)});
    QStringList printed = fixture.presenter.texts();
    // Sorted, since the test checks which rows print, not their order.
    printed.sort();
    QCOMPARE(printed, (QStringList{u"A001|ALİ YILMAZ"_s, u"A003|AYŞE DEMİR"_s}));
    // The due list stays bound to Ds_Vadesi_Gelen, and the notes to Ds_Senet_Tutar.
    QCOMPARE(fixture.reports.binding(u"Fr_Vadesi_Gelen"_s), &fixture.data().Ds_Vadesi_Gelen);
    QCOMPARE(fixture.reports.binding(u"Fr_Senet_Tutar"_s), &fixture.data().Ds_Senet_Tutar);
}

void TestReportCommands::dueNotesWindowBindingStaysUntilAStandardBinding()
{
    ReportBindingFixture fixture;
    TFrm_DataModule &data = fixture.data();
    // The select is limited to note A003 and carries its debtor's columns, so the window's list
    // has one row and a TAKIP_NO to print.
    data.Tbl_Senet_Vade_Liste.setSelectSql(u"SELECT SENET_BORCLU.*, SENET_TUTAR.* FROM SENET_BORCLU "
                                           "JOIN SENET_TUTAR ON SENET_BORCLU.ID = SENET_TUTAR.SENET_BORCLU_ID "
                                           "WHERE SENET_TUTAR.TAKIP_NO = 'A003'"_s);
    data.Tbl_Senet_Vade_Liste.open();
    fixture.writeTemplate(u"../Vadesi_Gelenler.fr3"_s, rowsOf(u"Fr_Vadesi_Gelen"_s, {u"TAKIP_NO"_s}));
    ReportCommands commands(fixture.reports);

    // Printing the window's list binds Fr_Vadesi_Gelen to Ds_Senet_Vade_Liste.
    commands.printDueNotesWindowList();
    QCOMPARE(fixture.presenter.texts(), QStringList{u"A003"_s});
    // The window closes its list; the binding stays with it.
    data.Tbl_Senet_Vade_Liste.close();
    QCOMPARE(fixture.reports.binding(u"Fr_Vadesi_Gelen"_s), &data.Ds_Senet_Vade_Liste);
    // A list command leaves that binding alone.
    QVERIFY(commands.run(u"Portföy Listesi"_s));
    QCOMPARE(fixture.reports.binding(u"Fr_Vadesi_Gelen"_s), &data.Ds_Senet_Vade_Liste);

    // A debtor document applies the standard binding, which puts Fr_Vadesi_Gelen back on
    // Ds_Vadesi_Gelen.
    QVERIFY(commands.run(u"Zarf Yazdır"_s));
    QCOMPARE(fixture.reports.binding(u"Fr_Vadesi_Gelen"_s), &data.Ds_Vadesi_Gelen);
}

void TestReportCommands::missingTemplateShowsAnEmptyReport()
{
    ReportBindingFixture fixture;
    // No Bakiye_Listesi.fr3 is written, yet the command still runs and shows exactly one report.
    QVERIFY(ReportCommands(fixture.reports).run(u"Bakiye Listesi"_s));
    QCOMPARE(fixture.presenter.reports.size(), 1);
    // That report has no pages, and the notice recorded with it carries no text.
    QVERIFY(fixture.presenter.reports.first().pages.isEmpty());
    QVERIFY(fixture.presenter.notices.first().isEmpty());
}

void TestReportCommands::unknownCaptionRunsNothing()
{
    ReportBindingFixture fixture;
    // The daily report has a window of its own before it prints.
    QVERIFY(!ReportCommands(fixture.reports).run(u"Günlük Rapor"_s));
    QVERIFY(fixture.presenter.reports.isEmpty());
}

// QTEST_MAIN supplies main(), and the moc include carries the meta-object of the Q_OBJECT class
// above.
QTEST_MAIN(TestReportCommands)
#include "tst_ReportCommands.moc"
