/*
 * Tests the note print commands over a seeded company through ReportBindingFixture, whose
 * presenter records each template path and each printed text. The caption and number tests write
 * stub templates whose title prints their own file name, so the printed text shows which file was
 * loaded. The other tests print a notes band and a totals band and compare the note numbers, the
 * amount words and the totals. They also check that unknown captions and numbers print nothing,
 * that printing leaves the YAZDIR flags as they were, and how the Fr_R1 binding behind the totals
 * is kept or missing for the foreign A4 command.
 */
#include "ReportBindingFixture.h"

#include "printing/AmountInWords.h"
#include "printing/NotePrintCatalogue.h"
#include "printing/NotePrintCommands.h"
#include "report/expression/ReportExpressionError.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The "Senet Yazdır" commands over a real company database, each printing
// through small templates that show which file was loaded and what it read.
class TestNotePrintCommands : public QObject
{
    Q_OBJECT
private slots:
    void captionLoadsItsTemplate_data();
    void captionLoadsItsTemplate();
    void numberLoadsItsTemplate_data();
    void numberLoadsItsTemplate();
    void unknownCaptionRunsNothing();
    void selectionPrintsInDueDateOrder();
    void postedButUnsavedFlagPrints();
    void printingChangesNoFlag();
    void emptySelection_data();
    void emptySelection();
    void foreignA4KeepsTotalsAndTheirBinding();
    void foreignA4WithoutEarlierTotalsNamesFrR1();
};

namespace {

// Prints each note's TAKIP_NO and then its Senet_Yazi, so the presenter's texts alternate between
// a number and its amount words.
const QString notesBand = ReportBindingFixture::band(
    u"TfrxMasterData"_s, u"Notes"_s, {u"[Fr_Senet_Tutar.\"TAKIP_NO\"]"_s, u"[Senet_Yazi]"_s}, u"Fr_Senet_Tutar"_s, 40);

// A title band whose only memo is the file name as plain text, so the printed text equals the name
// of the template that was loaded.
QString titleNaming(const QString &fileName)
{
    return ReportBindingFixture::band(u"TfrxReportTitle"_s, u"Title"_s, {fileName});
}

// A summary band that prints Fr_R1's ADET and TSenet_Yazi after the notes. With three notes of 10
// they come out as "3" and the words for 30.
QString totalsBand()
{
    return ReportBindingFixture::band(u"TfrxReportSummary"_s, u"Totals"_s,
                                      {u"[Fr_R1.\"ADET\"]"_s, u"[TSenet_Yazi]"_s}, {}, 80);
}

// The flag is pasted into the SQL as given, so callers pass quoted literals such as 'True' or a
// bare NULL; every note's amount is 10.
void addNote(SeededCompany &company, int debtor, const QString &number, const QString &due, const QString &flag)
{
    company.execCommitted(u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TAKIP_NO, VADE_TARIHI, TUTAR, YAZDIR, ODENDI) "
                          "VALUES (NEXT VALUE FOR GEN_SENET_TUTAR_ID, %1, '%2', '%3', 10, %4, 0)"_s
                              .arg(debtor)
                              .arg(number, due, flag));
}

// Every note's flag as the print command's own transaction sees it.
QString flags(TFrm_DataModule &data)
{
    // Reads through data.Transaction, so a flag posted but not committed there is seen. The result
    // is ordered by ID with a NULL flag shown as '-', for example "A001=True,A002=-,A003=True".
    return fb::Query::scalar(data.Transaction,
                             u"SELECT LIST(F, ',') FROM (SELECT TAKIP_NO || '=' || COALESCE(YAZDIR, '-') AS F "
                             "FROM SENET_TUTAR ORDER BY ID)"_s)
        .toString();
}

} // namespace

// File names do not follow from the captions: "Şablon-6" loads Sablon6.fr3, and the note contract
// loads Sozlesme2.fr3 while the acceleration contract loads Sozlesme1.fr3.
void TestNotePrintCommands::captionLoadsItsTemplate_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("first") << u"Senet A4"_s << u"Senet_A4.fr3"_s;
    QTest::newRow("own command") << u"Senet A4 (Döviz)"_s << u"Senet_Doviz_A4.fr3"_s;
    QTest::newRow("number 5") << u"Senet A4 Resimli (Döviz)"_s << u"Senet_Doviz_A4_Resimli.fr3"_s;
    QTest::newRow("two blanks") << u"Senet A5  Resimli (Döviz)"_s << u"Senet_Doviz_A5_Resimli.fr3"_s;
    QTest::newRow("template 6 is 21") << u"Şablon-6"_s << u"Sablon6.fr3"_s;
    QTest::newRow("contract with a note") << u"Sözleşme ve Tekli Senet"_s << u"Sozlesme2.fr3"_s;
    QTest::newRow("acceleration contract") << u"Muacceliyet ve Gecikme Faizi Sözleşmesi"_s << u"Sozlesme1.fr3"_s;
    QTest::newRow("last template") << u"Şablon-9"_s << u"Sablon9.fr3"_s;
}

// A stub is written for every catalogue layout, so a wrong choice would still load and print a
// different name. The single expected path and text show that exactly one template, the caption's
// own, was loaded.
void TestNotePrintCommands::captionLoadsItsTemplate()
{
    QFETCH(QString, caption);
    QFETCH(QString, fileName);
    ReportBindingFixture fixture;
    for (const NotePrintLayout &layout : NotePrintCatalogue::layouts())
        fixture.writeTemplate(layout.fileName, titleNaming(layout.fileName));

    QVERIFY(NotePrintCommands(fixture.reports).run(caption));
    QCOMPARE(fixture.presenter.templateFiles, QStringList{fixture.reports.templatePath(fileName)});
    QCOMPARE(fixture.presenter.texts(), QStringList{fileName});
}

// The numbers run from 1 to 24, but 19 and 20 are the contracts and 21 is Şablon-6, so a number
// does not follow the template's own numbering.
void TestNotePrintCommands::numberLoadsItsTemplate_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("1") << 1 << u"Senet_A4.fr3"_s;
    QTest::newRow("5") << 5 << u"Senet_Doviz_A4_Resimli.fr3"_s;
    QTest::newRow("18") << 18 << u"Sablon5.fr3"_s;
    QTest::newRow("19") << 19 << u"Sozlesme1.fr3"_s;
    QTest::newRow("20") << 20 << u"Sozlesme2.fr3"_s;
    QTest::newRow("21") << 21 << u"Sablon6.fr3"_s;
    QTest::newRow("24") << 24 << u"Sablon9.fr3"_s;
}

// Only the expected file is written here, and its name must be the one printed.
void TestNotePrintCommands::numberLoadsItsTemplate()
{
    QFETCH(int, number);
    QFETCH(QString, fileName);
    ReportBindingFixture fixture;
    fixture.writeTemplate(fileName, titleNaming(fileName));
    NotePrintCommands(fixture.reports).Senet_Yazdir(number);
    QCOMPARE(fixture.presenter.texts(), QStringList{fileName});
}

// "Senet A5 Resimli (Döviz)" with one blank is not a caption (the catalogue's has two), and "senet
// a4" shows that case matters; run returns false and loads nothing. Numbers outside 1 to 24 throw
// std::out_of_range.
void TestNotePrintCommands::unknownCaptionRunsNothing()
{
    ReportBindingFixture fixture;
    NotePrintCommands commands(fixture.reports);
    QVERIFY(!commands.run(u"Senet A5 Resimli (Döviz)"_s));
    QVERIFY(!commands.run(u"senet a4"_s));
    QVERIFY(!commands.run(u"Senet Çıktı Tasarla"_s));
    QVERIFY(fixture.presenter.templateFiles.isEmpty());
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, commands.Senet_Yazdir(25));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, commands.Senet_Yazdir(0));
}

// Only the exact flag 'True' selects a note: 'False', NULL and lowercase 'true' stay out. The
// three selected notes print in due-date order (OCAK, SUBAT, MART), not in insert order, and the
// totals read 3 notes and 30.
void TestNotePrintCommands::selectionPrintsInDueDateOrder()
{
    ReportBindingFixture fixture;
    addNote(fixture.company, 3, u"MART"_s, u"2025-03-01"_s, u"'True'"_s);
    addNote(fixture.company, 3, u"OCAK"_s, u"2025-01-01"_s, u"'True'"_s);
    addNote(fixture.company, 3, u"SUBAT"_s, u"2025-02-01"_s, u"'True'"_s);
    addNote(fixture.company, 3, u"HAYIR"_s, u"2024-12-01"_s, u"'False'"_s);
    addNote(fixture.company, 3, u"BOS"_s, u"2024-12-02"_s, u"NULL"_s);
    addNote(fixture.company, 3, u"KUCUK"_s, u"2024-12-03"_s, u"'true'"_s);
    fixture.selectDebtor(3);
    fixture.writeTemplate(u"Senet_A4.fr3"_s, notesBand + totalsBand());

    NotePrintCommands(fixture.reports).run(u"Senet A4"_s);

    // Expected words come from Tutar_Yazi itself, so the test does not depend on the wording of
    // any amount.
    const QString ten = Tutar_Yazi(0, 10.0);
    QCOMPARE(fixture.presenter.texts(), (QStringList{u"OCAK"_s, ten, u"SUBAT"_s, ten, u"MART"_s, ten, u"3"_s,
                                                     Tutar_Yazi(0, 30.0)}));
}

// The flag on A002 is posted in the data module's transaction but not committed. The print still
// includes A002 (50.25) and totals 150.25, while the committed row still has NULL.
void TestNotePrintCommands::postedButUnsavedFlagPrints()
{
    ReportBindingFixture fixture;
    TFrm_DataModule &data = fixture.data();
    fixture.selectDebtor(1);
    QVERIFY(data.Tbl_Senet_Tutar.locate(u"TAKIP_NO"_s, u"A002"_s));
    data.Tbl_Senet_Tutar.edit();
    data.Tbl_Senet_Tutar.setValue(u"YAZDIR"_s, u"True"_s);
    data.Tbl_Senet_Tutar.post();
    fixture.writeTemplate(u"Senet_A4.fr3"_s, notesBand + totalsBand());

    NotePrintCommands(fixture.reports).Senet_Yazdir(1);

    QCOMPARE(fixture.presenter.texts(), (QStringList{u"A001"_s, Tutar_Yazi(0, 100.0), u"A002"_s,
                                                     Tutar_Yazi(0, 50.25), u"2"_s, Tutar_Yazi(0, 150.25)}));
    QVERIFY(fixture.company.committed(u"SELECT YAZDIR FROM SENET_TUTAR WHERE TAKIP_NO = 'A002'"_s).isNull());
}

// Prints through both commands and reads the flags again, comparing them with the first read. The
// last comparison pins the seeded state, so the equality is not over an empty table.
void TestNotePrintCommands::printingChangesNoFlag()
{
    ReportBindingFixture fixture;
    const QString before = flags(fixture.data());
    fixture.selectDebtor(1);
    fixture.writeTemplate(u"Senet_A4.fr3"_s, notesBand + totalsBand());
    fixture.writeTemplate(u"Senet_Doviz_A4.fr3"_s, notesBand);
    NotePrintCommands commands(fixture.reports);
    commands.Senet_Yazdir(1);
    commands.Senet_A4_Doviz_Yazdir();
    QCOMPARE(fixture.presenter.reports.size(), 2);
    QCOMPARE(flags(fixture.data()), before);
    QCOMPARE(before, u"A001=True,A002=-,A003=True"_s);
}

// Covers a debtor that has no notes and a company with no debtor rows at all.
void TestNotePrintCommands::emptySelection_data()
{
    QTest::addColumn<bool>("withDebtors");
    QTest::newRow("debtor without notes") << true;
    QTest::newRow("no debtor at all") << false;
}

// With nothing selected the notes band prints nothing, and the totals still print "0" and the
// words for an empty amount, ".TL / .Kr ".
void TestNotePrintCommands::emptySelection()
{
    QFETCH(bool, withDebtors);
    ReportBindingFixture fixture(withDebtors);
    if (withDebtors)
        fixture.selectDebtor(3);
    fixture.writeTemplate(u"Senet_A4.fr3"_s, notesBand + totalsBand());
    NotePrintCommands(fixture.reports).Senet_Yazdir(1);
    QCOMPARE(fixture.presenter.texts(), (QStringList{u"0"_s, u".TL / .Kr "_s}));
}

// Senet_Yazdir(1) binds Fr_R1 to Ds_TRapor. After another commit flags A002, the foreign command
// shows A002 in the selection but keeps the earlier totals of 1 note and 100. Once Fr_R1 is
// rebound elsewhere and the template prints no totals, the command leaves that binding alone and
// still binds Fr_Senet_Tutar to Ds_Rapor.
void TestNotePrintCommands::foreignA4KeepsTotalsAndTheirBinding()
{
    ReportBindingFixture fixture;
    TFrm_DataModule &data = fixture.data();
    fixture.selectDebtor(1);
    fixture.writeTemplate(u"Senet_A4.fr3"_s, notesBand + totalsBand());
    fixture.writeTemplate(u"Senet_Doviz_A4.fr3"_s, notesBand + totalsBand());
    NotePrintCommands commands(fixture.reports);
    commands.Senet_Yazdir(1);
    QCOMPARE(fixture.reports.binding(u"Fr_R1"_s), &data.Ds_TRapor);

    // Another desk flags the second note: the selection shows it, the totals
    // are not read again.
    fixture.company.execCommitted(u"UPDATE SENET_TUTAR SET YAZDIR = 'True' WHERE TAKIP_NO = 'A002'"_s);
    commands.run(u"Senet A4 (Döviz)"_s);
    QCOMPARE(fixture.presenter.texts(), (QStringList{u"A001"_s, Tutar_Yazi(0, 100.0), u"A002"_s,
                                                     Tutar_Yazi(0, 50.25), u"1"_s, Tutar_Yazi(0, 100.0)}));

    fixture.reports.bind(u"Fr_R1"_s, data.Ds_Senet_Tahsilat);
    fixture.writeTemplate(u"Senet_Doviz_A4.fr3"_s, notesBand);
    commands.Senet_A4_Doviz_Yazdir();
    QCOMPARE(fixture.reports.binding(u"Fr_R1"_s), &data.Ds_Senet_Tahsilat);
    QCOMPARE(fixture.reports.binding(u"Fr_Senet_Tutar"_s), &data.Ds_Rapor);
}

// With no earlier print, Fr_R1 has no binding, so printing the totals band throws a
// ReportExpressionError that names Fr_R1, and the binding stays null afterwards.
void TestNotePrintCommands::foreignA4WithoutEarlierTotalsNamesFrR1()
{
    ReportBindingFixture fixture;
    fixture.writeTemplate(u"Senet_Doviz_A4.fr3"_s, notesBand + totalsBand());
    try {
        NotePrintCommands(fixture.reports).Senet_A4_Doviz_Yazdir();
        QFAIL("Fr_R1 printed without a binding");
    } catch (const ReportExpressionError &error) {
        QVERIFY2(error.message().contains(u"Fr_R1"_s), qPrintable(error.message()));
    }
    QCOMPARE(fixture.reports.binding(u"Fr_R1"_s), nullptr);
}

QTEST_MAIN(TestNotePrintCommands)
#include "tst_NotePrintCommands.moc"
