/*
 * Checks how the report data module resolves names while a template prints: the amount-wording
 * variables in any spelling, the balance variable, and report dataset names bound to the data
 * module's datasets. Each test builds a fresh ReportBindingFixture and usually selects a debtor.
 * It then writes a small template, loads it into frxReport1 and calls show(). Finally it compares
 * what the fixture's presenter recorded, or what frxReport1GetValue answers. Further tests check
 * that printing puts walked datasets back on their earlier rows, opens closed ones, names an
 * unbound dataset in a ReportExpressionError and turns a missing template into an empty report.
 * The last test checks that DatasetReportSource hands blobs over as bytes.
 */
#include "ReportBindingFixture.h"

#include "printing/AmountInWords.h"
#include "printing/DatasetReportSource.h"
#include "report/expression/ReportExpressionError.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The report data module over a real company database: report datasets that
// walk the data module's datasets, the program's variables and the bindings
// print commands leave behind.
class TestReportBinding : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs each slot once per row added by the _data slot of the same name, so the QFETCH
    // lines in the test read that row's columns.
    void variableNamesMatchInAnyCase_data();
    void variableNamesMatchInAnyCase();
    void otherNamesAreLeftToTheEngine();
    void closedQueryReadsAsZero();
    void amountWithoutWordsNamesTheVariable();
    void balance_data();
    void balance();
    void wordsFollowTheBandBeingPrinted();
    void detailFollowsItsMaster();
    void walkedDatasetsReturnToTheirRows();
    void closedSourceIsOpenedAndLeftOpen();
    void unboundDatasetIsNamedByTheEngine_data();
    void unboundDatasetIsNamedByTheEngine();
    void bindingStaysUntilRebound();
    void missingTemplateGivesAnEmptyReport();
    void blobsReadAsBytes();
};

void TestReportBinding::variableNamesMatchInAnyCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    // Debtor 1's seeded print selection holds one note of 100.0 and its collection is 30.0. So the
    // note names, with or without the leading T, expect the words for 100.0, and the collection
    // names expect the words for 30.0.
    QTest::newRow("as declared") << u"Senet_Yazi"_s << Tutar_Yazi(0, 100.0);
    QTest::newRow("lower case") << u"senet_yazi"_s << Tutar_Yazi(0, 100.0);
    QTest::newRow("upper case") << u"SENET_YAZI"_s << Tutar_Yazi(0, 100.0);
    // The dotless ı still matches i, so the lookup is not a plain ASCII case fold.
    QTest::newRow("dotless i") << u"senet_yazı"_s << Tutar_Yazi(0, 100.0);
    // Names ending in _Doviz expect the foreign-currency wording of Tutar_Yazi_Doviz, not that of
    // Tutar_Yazi.
    QTest::newRow("foreign currency") << u"SENET_YAZI_DOVIZ"_s << Tutar_Yazi_Doviz(0, 100.0);
    QTest::newRow("total") << u"tsenet_yazi"_s << Tutar_Yazi(0, 100.0);
    QTest::newRow("total foreign") << u"TSenet_Yazi_Doviz"_s << Tutar_Yazi_Doviz(0, 100.0);
    QTest::newRow("collection") << u"TAHSILAT_YAZI"_s << Tutar_Yazi(0, 30.0);
    QTest::newRow("collection foreign") << u"tahsilat_yazi_doviz"_s << Tutar_Yazi_Doviz(0, 30.0);
}

void TestReportBinding::variableNamesMatchInAnyCase()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    ReportBindingFixture fixture;
    // The variables are read over the rows of the selected debtor, so the expected amounts are
    // debtor 1's.
    fixture.selectDebtor(1);
    fixture.writeTemplate(u"Senet_A4.fr3"_s,
                          ReportBindingFixture::band(u"TfrxReportTitle"_s, u"Title"_s, {u"[%1]"_s.arg(name)}));

    fixture.reports.frxReport1.load(fixture.reports.templatePath(u"Senet_A4.fr3"_s));
    fixture.reports.show();

    // A title band prints once, so the single recorded text is the variable's value as printed.
    QCOMPARE(fixture.presenter.texts(), QStringList{expected});
    // Asking frxReport1GetValue directly gives the same text, in an engaged optional because the
    // data module owns the name.
    QCOMPARE(fixture.reports.frxReport1GetValue(name), std::optional<QVariant>(expected));
}

void TestReportBinding::otherNamesAreLeftToTheEngine()
{
    ReportBindingFixture fixture;
    // An empty optional means the data module does not claim the name. A bare prefix, a trailing
    // underscore and a name of the engine's own all fall through, so matching is on the whole
    // name.
    QVERIFY(!fixture.reports.frxReport1GetValue(u"Senet"_s));
    QVERIFY(!fixture.reports.frxReport1GetValue(u"Senet_Yazi_"_s));
    QVERIFY(!fixture.reports.frxReport1GetValue(u"Date"_s));
}

void TestReportBinding::closedQueryReadsAsZero()
{
    ReportBindingFixture fixture;
    fixture.selectDebtor(1);
    // With both queries closed there is nothing to read. Both variables still answer, with the
    // same zero wording rather than an error.
    fixture.data().Tbl_Rapor.close();
    fixture.data().Tbl_TRapor.close();
    QCOMPARE(fixture.reports.frxReport1GetValue(u"Senet_Yazi"_s)->toString(), u".TL / .Kr "_s);
    QCOMPARE(fixture.reports.frxReport1GetValue(u"TSenet_Yazi"_s)->toString(), u".TL / .Kr "_s);
}

void TestReportBinding::amountWithoutWordsNamesTheVariable()
{
    ReportBindingFixture fixture;
    // Note A001 is the row in debtor 1's print selection, so raising its amount to 10^15 reaches
    // the variable read below.
    fixture.company.execCommitted(u"UPDATE SENET_TUTAR SET TUTAR = 1000000000000000 WHERE TAKIP_NO = 'A001'"_s);
    fixture.selectDebtor(1);
    // Reopening the print selection makes it read the amount committed above.
    fixture.data().Tbl_Rapor.close();
    fixture.data().Tbl_Rapor.open();
    try {
        fixture.reports.frxReport1GetValue(u"senet_yazi_doviz"_s);
        QFAIL("an amount of 10^15 got words");
    } catch (const ReportExpressionError &error) {
        // The message starts with the variable's declared spelling, even though it was asked for
        // in lower case.
        QVERIFY2(error.message().startsWith(u"Senet_Yazi_Doviz: "_s), qPrintable(error.message()));
    }
}

void TestReportBinding::balance_data()
{
    QTest::addColumn<int>("debtor");
    QTest::addColumn<QString>("extraCollection");
    QTest::addColumn<double>("expected");
    // Debtor 1 owes 100.0 + 50.25 = 150.25 in notes and paid 30.0, leaving 120.25. Debtor 2 has
    // 200.0 in notes and no collections. Debtor 3 has no rows and reads 0.0.
    QTest::newRow("notes and a collection") << 1 << QString() << 120.25;
    QTest::newRow("notes without collections") << 2 << QString() << 200.0;
    QTest::newRow("nothing") << 3 << QString() << 0.0;
    // Debtor 3 gets a collection of 12.34 and no notes, so the balance goes below zero: 0 − 12.34
    // = −12.34.
    QTest::newRow("collections without notes") << 3 << u"12.34"_s << -12.34;
}

void TestReportBinding::balance()
{
    QFETCH(int, debtor);
    QFETCH(QString, extraCollection);
    QFETCH(double, expected);
    ReportBindingFixture fixture;
    // An empty extraCollection means no insert, so the first three rows run on the seed alone.
    if (!extraCollection.isEmpty()) {
        fixture.company.execCommitted(u"INSERT INTO SENET_TAHSILAT (ID, SENET_BORCLU_ID, TARIH, TUTAR) VALUES "
                                      "(NEXT VALUE FOR GEN_SENET_TAHSILAT_ID, %1, '2024-06-01', %2)"_s
                                          .arg(debtor)
                                          .arg(extraCollection));
    }
    // The refresh follows the selection, so the collection committed above is read into that
    // debtor's rows before the balance is asked for.
    fixture.selectDebtor(debtor);
    fixture.reports.debtorRefresh();

    const std::optional<QVariant> balance = fixture.reports.frxReport1GetValue(u"IHTARNAME_BAKIYE"_s);
    QVERIFY(balance);
    // The value must arrive as a double, not as text.
    QCOMPARE(balance->metaType(), QMetaType::fromType<double>());
    QCOMPARE(balance->toDouble(), expected);
}

void TestReportBinding::wordsFollowTheBandBeingPrinted()
{
    ReportBindingFixture fixture;
    // Marking both of debtor 1's notes for printing and reopening the selection gives it two rows:
    // A001 at 100.0 and A002 at 50.25.
    fixture.company.execCommitted(u"UPDATE SENET_TUTAR SET YAZDIR = 'True' WHERE SENET_BORCLU_ID = 1"_s);
    fixture.selectDebtor(1);
    fixture.data().Tbl_Rapor.close();
    fixture.data().Tbl_Rapor.open();
    fixture.writeTemplate(u"t.fr3"_s,
                          ReportBindingFixture::band(u"TfrxMasterData"_s, u"Rows"_s,
                                                     {u"[Fr_Senet_Tutar.\"TAKIP_NO\"]"_s, u"[Senet_Yazi]"_s},
                                                     u"Fr_Senet_Tutar"_s, 40)
                              + ReportBindingFixture::band(u"TfrxReportSummary"_s, u"End"_s, {u"[Senet_Yazi]"_s},
                                                           {}, 80));
    // Binding Fr_Senet_Tutar to the print selection makes the band walk the same query the
    // variable reads. Each row therefore prints the words of its own note, and the summary prints
    // those of the row the walk ended on.
    fixture.reports.bind(u"Fr_Senet_Tutar"_s, fixture.data().Ds_Rapor);
    fixture.reports.frxReport1.load(fixture.reports.templatePath(u"t.fr3"_s));
    fixture.reports.show();

    // After the band, the query stands on its last row.
    QCOMPARE(fixture.presenter.texts(), (QStringList{u"A001"_s, Tutar_Yazi(0, 100.0), u"A002"_s,
                                                     Tutar_Yazi(0, 50.25), Tutar_Yazi(0, 50.25)}));
}

void TestReportBinding::detailFollowsItsMaster()
{
    ReportBindingFixture fixture;
    fixture.writeTemplate(u"t.fr3"_s,
                          ReportBindingFixture::band(u"TfrxMasterData"_s, u"Debtors"_s,
                                                     {u"[Fr_Senet_Borclu.\"BORCLU\"]"_s}, u"Fr_Senet_Borclu"_s, 40)
                              + ReportBindingFixture::band(u"TfrxDetailData"_s, u"Notes"_s,
                                                           {u"[Fr_Senet_Tutar.\"TAKIP_NO\"]"_s},
                                                           u"Fr_Senet_Tutar"_s, 80));
    fixture.reports.bindStandard();
    fixture.reports.bind(u"Fr_Senet_Tutar"_s, fixture.data().Ds_Senet_Tutar);
    fixture.reports.frxReport1.load(fixture.reports.templatePath(u"t.fr3"_s));
    fixture.reports.show();

    // The detail prints only the notes of the debtor the master band stands on: two for the first
    // debtor, one for the second, none for the third.
    QCOMPARE(fixture.presenter.texts(),
             (QStringList{u"ALİ YILMAZ"_s, u"A001"_s, u"A002"_s, u"AYŞE DEMİR"_s, u"A003"_s, u"CAN ÖZ"_s}));
}

void TestReportBinding::walkedDatasetsReturnToTheirRows()
{
    ReportBindingFixture fixture;
    TFrm_DataModule &data = fixture.data();
    fixture.selectDebtor(1);
    // Moving the notes to their last row, and remembering that note, sets a position the print
    // must restore.
    data.Tbl_Senet_Tutar.last();
    const QVariant note = data.Tbl_Senet_Tutar.value(u"TAKIP_NO"_s);
    fixture.writeTemplate(u"t.fr3"_s,
                          ReportBindingFixture::band(u"TfrxMasterData"_s, u"Debtors"_s,
                                                     {u"[Fr_Senet_Borclu.\"BORCLU\"]"_s}, u"Fr_Senet_Borclu"_s, 40));
    fixture.reports.bindStandard();
    fixture.reports.frxReport1.load(fixture.reports.templatePath(u"t.fr3"_s));
    fixture.reports.show();

    // Three debtors, one text each.
    QCOMPARE(fixture.presenter.texts().size(), 3);
    // After the walk the debtors are back on ID 1. The notes and collections stand where they were
    // before: on the remembered note and on collection T001.
    QCOMPARE(data.Tbl_Senet_Borclu.value(u"ID"_s).toInt(), 1);
    QCOMPARE(data.Tbl_Senet_Tutar.value(u"TAKIP_NO"_s), note);
    QCOMPARE(data.Tbl_Senet_Tahsilat.value(u"TAHSILAT_NO"_s).toString(), u"T001"_s);
}

void TestReportBinding::closedSourceIsOpenedAndLeftOpen()
{
    ReportBindingFixture fixture;
    // The settings table starts closed and gets a committed change, so the printed title proves
    // the print opened it and read the current rows.
    fixture.data().Tbl_Senet_Ayar.close();
    fixture.company.execCommitted(u"UPDATE SENET_AYAR SET FIRMA = 'ACME TİCARET'"_s);
    fixture.writeTemplate(u"t.fr3"_s, ReportBindingFixture::band(u"TfrxReportTitle"_s, u"Title"_s,
                                                                 {u"[Fr_Senet_Ayar.\"FIRMA\"]"_s}));
    fixture.reports.bindStandard();
    fixture.reports.frxReport1.load(fixture.reports.templatePath(u"t.fr3"_s));
    fixture.reports.show();

    QCOMPARE(fixture.presenter.texts(), QStringList{u"ACME TİCARET"_s});
    // The print does not close what it opened.
    QVERIFY(fixture.data().Tbl_Senet_Ayar.isOpen());
}

void TestReportBinding::unboundDatasetIsNamedByTheEngine_data()
{
    QTest::addColumn<QString>("bands");
    // Fr_Rapor is not in the standard binding. One row names it only as the band's dataset, under
    // fixed text "x"; the other names it only inside an expression. Both must fail with a message
    // naming it.
    QTest::newRow("data band") << ReportBindingFixture::band(u"TfrxMasterData"_s, u"Rows"_s, {u"x"_s}, u"Fr_Rapor"_s);
    QTest::newRow("expression") << ReportBindingFixture::band(u"TfrxReportTitle"_s, u"Title"_s,
                                                              {u"[Fr_Rapor.\"BORCLU\"]"_s});
}

void TestReportBinding::unboundDatasetIsNamedByTheEngine()
{
    QFETCH(QString, bands);
    ReportBindingFixture fixture;
    fixture.reports.bindStandard();
    fixture.writeTemplate(u"t.fr3"_s, bands);
    fixture.reports.frxReport1.load(fixture.reports.templatePath(u"t.fr3"_s));
    try {
        fixture.reports.show();
        QFAIL("an unbound dataset printed");
    } catch (const ReportExpressionError &error) {
        QVERIFY2(error.message().contains(u"Fr_Rapor"_s), qPrintable(error.message()));
    }
}

void TestReportBinding::bindingStaysUntilRebound()
{
    ReportBindingFixture fixture;
    TFrm_DataModule &data = fixture.data();
    // Nothing is bound before the first bind or bindStandard.
    QCOMPARE(fixture.reports.binding(u"Fr_Senet_Tutar"_s), nullptr);
    fixture.reports.bind(u"fr_senet_tutar"_s, data.Ds_Rapor);
    // bindStandard leaves the binding made just above, given in lower case, in place. The lookup
    // below, in another spelling, still finds it.
    fixture.reports.bindStandard();
    QCOMPARE(fixture.reports.binding(u"Fr_Senet_Tutar"_s), &data.Ds_Rapor);
    // A later bind replaces the earlier one, and lookups ignore case.
    fixture.reports.bind(u"Fr_Senet_Tutar"_s, data.Ds_Senet_Tutar);
    QCOMPARE(fixture.reports.binding(u"FR_SENET_TUTAR"_s), &data.Ds_Senet_Tutar);
    // Fr_Firma is bound to the registry's company dataset, not to one of the data module's.
    QCOMPARE(fixture.reports.binding(u"Fr_Firma"_s), &fixture.registry.Ds_Firmalar);
    // Binding a name the program does not know throws std::invalid_argument.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, fixture.reports.bind(u"Fr_Yok"_s, data.Ds_Rapor));
}

void TestReportBinding::missingTemplateGivesAnEmptyReport()
{
    ReportBindingFixture fixture;
    fixture.writeTemplate(u"t.fr3"_s, ReportBindingFixture::band(u"TfrxReportTitle"_s, u"Title"_s, {u"eski"_s}));
    fixture.reports.frxReport1.load(fixture.reports.templatePath(u"t.fr3"_s));
    QVERIFY(!fixture.reports.frxReport1.isEmpty());

    const QString missing = fixture.reports.templatePath(u"Yok.fr3"_s);
    // Loading a file that does not exist empties the report instead of keeping the template loaded
    // before.
    fixture.reports.frxReport1.load(missing);
    QVERIFY(fixture.reports.frxReport1.isEmpty());
    // show() still presents. The presenter is handed the missing path and records a report without
    // pages.
    fixture.reports.show();
    QCOMPARE(fixture.presenter.templateFiles, QStringList{missing});
    QVERIFY(fixture.presenter.reports.last().pages.isEmpty());
}

void TestReportBinding::blobsReadAsBytes()
{
    ReportBindingFixture fixture;
    // Passing the length makes QByteArray take all ten bytes as given, rather than measuring the
    // literal up to a terminator.
    const QByteArray picture("\x89PNG\r\n\x1a\n\x00\x01", 10);
    fb::Dataset &settings = fixture.data().Tbl_Senet_Ayar;
    settings.first();
    // Editing and posting on the data module's settings table stores the bytes that the source
    // reads next.
    settings.edit();
    settings.setValue(u"LOGO"_s, picture);
    settings.post();
    DatasetReportSource source(u"Fr_Senet_Ayar"_s, fixture.data().Ds_Senet_Ayar);
    source.first();
    QVERIFY(!source.eof());
    // Field names match in any case, and the blob comes back as the same bytes in a QVariant.
    QCOMPARE(source.fieldValue(u"logo"), QVariant(picture));
    QCOMPARE(source.rowCount(), std::optional<int>(settings.recordCount()));
    // Record numbers count from 1 on the first row.
    QCOMPARE(source.recordNumber(), 1);
    // Stepping the source moves the settings table itself, so the table's current row ends the
    // loop on the last record. With a single record the loop does not run.
    while (settings.currentRow() + 1 < settings.recordCount())
        source.next();
    QVERIFY(!source.eof());
    source.next();
    // One step past the last row reaches eof. After that, a field reads as an empty QVariant and
    // the record number is 0.
    QVERIFY(source.eof());
    QCOMPARE(source.fieldValue(u"LOGO"), QVariant());
    QCOMPARE(source.recordNumber(), 0);
}

// QTEST_MAIN supplies main(), and the moc include builds the meta-object for the Q_OBJECT class
// declared in this .cpp.
QTEST_MAIN(TestReportBinding)
#include "tst_ReportBinding.moc"
