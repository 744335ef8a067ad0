/*
 * Checks which notes of a print selection disagree with the amount wording of the layout they
 * print on, and the warning text about them. Data-driven pairs feed currency text to
 * LiraCurrency::is, layout captions to NotePrintCatalogue::companion, and memo texts, built into a
 * one-band template, to NoteLayoutWording::of. The notice cases insert note rows into a fresh
 * seeded company database, reopen the report selection and compare the whole notice string from
 * NoteCurrencyCheck::notice. Two more tests check that a long list is cut and that the selection's
 * current row is left where it was.
 */
#include "SeededCompany.h"

#include "printing/LiraCurrency.h"
#include "printing/NoteCurrencyCheck.h"
#include "printing/NoteLayoutWording.h"
#include "printing/NotePrintCatalogue.h"
#include "report/template/Fr3Reader.h"
#include "report/template/ReportTemplate.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Lets AmountWording serve as a QTest data column; the addColumn and QFETCH calls in layoutWording
// and notice need this declaration.
Q_DECLARE_METATYPE(AmountWording)

// Which notes of a print selection do not suit the wording of the layout
// they are printed on, and what the warning says about them, over the
// print selection of a real company database.
class TestNoteCurrencyCheck : public QObject
{
    Q_OBJECT
private slots:
    void liraCurrency_data();
    void liraCurrency();
    void companion_data();
    void companion();
    void layoutWording_data();
    void layoutWording();
    void notice_data();
    void notice();
    void longSelectionIsCut();
    void currentRowStays();
};

namespace {

// One note of the selection: TAKIP_NO, VADE_TARIHI, TUTAR, PARA_BIRIMI as
// SQL literals (NULL allowed).
struct NoteRow
{
    // Each field is pasted into the INSERT as it stands, so text values carry their own quotes
    // ('10') and NULL is written bare.
    QString number;
    QString due;
    QString amount;
    QString currency;
};

// Inserts each row as a note of the given debtor with YAZDIR 'True' and ODENDI 0, committing one
// by one. IDs come from the generator, so they rise in list order. The second arg call takes all
// four values in one pass over %2 to %5, so a % sign inside a value is not substituted again.
void addFlaggedNotes(SeededCompany &company, int debtor, const QList<NoteRow> &notes)
{
    for (const NoteRow &note : notes) {
        company.execCommitted(u"INSERT INTO SENET_TUTAR (ID, SENET_BORCLU_ID, TAKIP_NO, VADE_TARIHI, TUTAR, "
                              "PARA_BIRIMI, YAZDIR, ODENDI) VALUES (NEXT VALUE FOR GEN_SENET_TUTAR_ID, %1, %2, %3, "
                              "%4, %5, 'True', 0)"_s.arg(debtor)
                                  .arg(note.number, note.due, note.amount, note.currency));
    }
}

// The print selection of the debtor CAN ÖZ, who has no notes of his own
// until the test gives him some.
fb::Dataset &selectionOf(SeededCompany &company, const QList<NoteRow> &notes)
{
    // The inserts are committed before the debtor is located. Tbl_Rapor is then closed and
    // reopened, so it is read with both the new rows and the located debtor in place.
    addFlaggedNotes(company, 3, notes);
    TFrm_DataModule &data = *company.module;
    data.Tbl_Senet_Borclu.locate(u"ID"_s, 3);
    data.Tbl_Rapor.close();
    data.Tbl_Rapor.open();
    return data.Tbl_Rapor;
}

// Aborts the whole run with qFatal when no layout has the caption, so a misspelled caption in a
// data row stops at once instead of dereferencing null.
const NotePrintLayout &layout(const QString &caption)
{
    const NotePrintLayout *found = NotePrintCatalogue::byCaption(caption);
    if (!found)
        qFatal("no layout captioned %s", qPrintable(caption));
    return *found;
}

// Builds an .fr3 document in memory with one master-data band bound to Fr_Senet_Tutar and one memo
// per text, stacked 20 units apart (M0 at 0, M1 at 20). Texts are HTML-escaped because they sit
// inside an XML attribute; "[Trim(<SENET_YAZI_DOVIZ>)]" would otherwise break the XML with its
// angle brackets.
ReportTemplate templatePrinting(const QStringList &memoTexts)
{
    QString memos;
    for (qsizetype i = 0; i < memoTexts.size(); ++i) {
        memos += u"<TfrxMemoView Name=\"M%1\" Left=\"0\" Top=\"%2\" Width=\"300\" Height=\"18\" Text=\"%3\"/>"_s
                     .arg(i)
                     .arg(i * 20)
                     .arg(memoTexts.at(i).toHtmlEscaped());
    }
    const QString xml = u"<?xml version=\"1.0\" encoding=\"utf-8\"?><TfrxReport Version=\"6.0\">"
                        "<TfrxReportPage Name=\"Page1\"><TfrxMasterData Name=\"Notes\" Height=\"100\" "
                        "DataSetName=\"Fr_Senet_Tutar\">%1</TfrxMasterData></TfrxReportPage></TfrxReport>"_s.arg(memos);
    return Fr3Reader::parse(xml.toUtf8(), u"test.fr3"_s);
}

} // namespace

// The rows show that empty and blank-only text count as lira, and that surrounding blanks and
// letter case are ignored (" tl "). Several spellings are accepted. The whole trimmed text must
// match, so "TLX" and "USD TL" are not lira.
void TestNoteCurrencyCheck::liraCurrency_data()
{
    QTest::addColumn<QString>("currency");
    QTest::addColumn<bool>("lira");
    QTest::newRow("company default") << u"TL"_s << true;
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("blanks only") << u"   "_s << true;
    QTest::newRow("small letters, blanks") << u" tl "_s << true;
    QTest::newRow("ISO code") << u"TRY"_s << true;
    QTest::newRow("old code") << u"YTL"_s << true;
    QTest::newRow("sign") << u"₺"_s << true;
    QTest::newRow("spelled out") << u"Türk Lirası"_s << true;
    // Uses the Turkish capitals Ü and İ, so the match has to treat these the same as the
    // spelled-out row above, not only plain ASCII letters.
    QTest::newRow("spelled out, Turkish capitals") << u"TÜRK LİRASI"_s << true;
    QTest::newRow("dollar") << u"USD"_s << false;
    QTest::newRow("euro") << u"EURO"_s << false;
    QTest::newRow("sterling") << u"GBP"_s << false;
    QTest::newRow("not a prefix") << u"TLX"_s << false;
    QTest::newRow("inside a word") << u"USD TL"_s << false;
}

void TestNoteCurrencyCheck::liraCurrency()
{
    QFETCH(QString, currency);
    QFETCH(bool, lira);
    QCOMPARE(LiraCurrency::is(currency), lira);
}

// Each lira layout pairs with its "(Döviz)" layout both ways. An empty companion stands for a null
// result, as for the three-to-a-page layouts, free templates and contracts.
void TestNoteCurrencyCheck::companion_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("companion");
    QTest::newRow("A4") << u"Senet A4"_s << u"Senet A4 (Döviz)"_s;
    QTest::newRow("A4 foreign") << u"Senet A4 (Döviz)"_s << u"Senet A4"_s;
    QTest::newRow("A4 picture") << u"Senet A4 Resimli"_s << u"Senet A4 Resimli (Döviz)"_s;
    // This caption has two blanks but its companion has one, so cutting the suffix off the caption
    // text would not give the expected companion.
    QTest::newRow("A5 picture foreign") << u"Senet A5  Resimli (Döviz)"_s << u"Senet A5 Resimli"_s;
    QTest::newRow("A5") << u"Senet A5"_s << u"Senet A5 (Döviz)"_s;
    QTest::newRow("continuous form") << u"Senet Sürekli Form"_s << u"Senet Sürekli Form (Döviz)"_s;
    QTest::newRow("pre-printed foreign") << u"Senet Matbu (Döviz)"_s << u"Senet Matbu"_s;
    QTest::newRow("three to a page") << u"Senet A4 Üçlü"_s << QString();
    QTest::newRow("three with picture") << u"Senet A4 Üçlü Resimli"_s << QString();
    QTest::newRow("free template") << u"Şablon-1"_s << QString();
    QTest::newRow("contract") << u"Sözleşme ve Tekli Senet"_s << QString();
}

// A null companion is compared as an empty QString, matching the empty cells of the data rows.
void TestNoteCurrencyCheck::companion()
{
    QFETCH(QString, caption);
    QFETCH(QString, companion);
    const NotePrintLayout *found = NotePrintCatalogue::companion(layout(caption));
    QCOMPARE(found ? found->caption : QString(), companion);
}

// For named layouts the caption alone decides. For free templates and contracts the memo
// expressions decide: a bracketed lira field gives Lira and the foreign one gives Foreign. Both
// together give Unknown, and so do no such field or the name only as plain text outside brackets.
// The match ignores case and finds the name inside <...> within a function call.
void TestNoteCurrencyCheck::layoutWording_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("memos");
    QTest::addColumn<AmountWording>("wording");
    const QStringList liraWords{u"[Senet_Yazi]"_s};
    const QStringList foreignWords{u"[Senet_Yazi_Doviz]"_s};
    QTest::newRow("named lira layout") << u"Senet A4"_s << liraWords << AmountWording::Lira;
    QTest::newRow("named foreign layout") << u"Senet A4 (Döviz)"_s << foreignWords << AmountWording::Foreign;
    // The name of a named layout decides even when it reads no words at all.
    QTest::newRow("named, no words") << u"Senet Matbu (Döviz)"_s << QStringList() << AmountWording::Foreign;
    QTest::newRow("three to a page") << u"Senet A4 Üçlü"_s << QStringList() << AmountWording::Lira;
    QTest::newRow("free, lira") << u"Şablon-3"_s << liraWords << AmountWording::Lira;
    QTest::newRow("free, foreign") << u"Şablon-3"_s << foreignWords << AmountWording::Foreign;
    QTest::newRow("free, foreign in a function, other case")
        << u"Şablon-9"_s << QStringList{u"[Trim(<SENET_YAZI_DOVIZ>)]"_s} << AmountWording::Foreign;
    QTest::newRow("contract, lira total") << u"Sözleşme ve Tekli Senet"_s << QStringList{u"[TSenet_Yazi]"_s}
                                           << AmountWording::Lira;
    QTest::newRow("contract, foreign total") << u"Muacceliyet ve Gecikme Faizi Sözleşmesi"_s
                                              << QStringList{u"[TSenet_Yazi_Doviz]"_s} << AmountWording::Foreign;
    QTest::newRow("free, both") << u"Şablon-1"_s << QStringList{u"[Senet_Yazi]"_s, u"[TSenet_Yazi_Doviz]"_s}
                                << AmountWording::Unknown;
    QTest::newRow("free, no words") << u"Şablon-1"_s << QStringList{u"[Fr_Senet_Tutar.\"TUTAR\"]"_s}
                                    << AmountWording::Unknown;
    QTest::newRow("free, words only as plain text") << u"Şablon-1"_s << QStringList{u"Senet_Yazi"_s}
                                                    << AmountWording::Unknown;
}

// The template is built from the memos alone; the caption only picks the layout passed beside it.
void TestNoteCurrencyCheck::layoutWording()
{
    QFETCH(QString, caption);
    QFETCH(QStringList, memos);
    QFETCH(AmountWording, wording);
    QCOMPARE(NoteLayoutWording::of(layout(caption), templatePrinting(memos)), wording);
}

void TestNoteCurrencyCheck::notice_data()
{
    QTest::addColumn<QList<NoteRow>>("notes");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<AmountWording>("wording");
    QTest::addColumn<QString>("expected");

    // The number ' 13 ' and the currency 'usd' of usd13 show the notice trims numbers and ignores
    // the case of currencies: the expected text lists "13" and groups it under USD.
    const NoteRow tl{u"'10'"_s, u"'2025-01-01'"_s, u"100"_s, u"'TL'"_s};
    const NoteRow noCurrency{u"'11'"_s, u"'2025-01-15'"_s, u"100"_s, u"NULL"_s};
    const NoteRow usd12{u"'12'"_s, u"'2025-02-01'"_s, u"250"_s, u"'USD'"_s};
    const NoteRow usd13{u"' 13 '"_s, u"'2025-03-01'"_s, u"250"_s, u"'usd'"_s};
    // One of these euro notes has a NULL number and the other an empty one. The notice then names
    // them by due date and amount, in Turkish date and number formats: "01.04.2025 vadeli 1.250,50
    // EUR", and "vadesiz 7,00 EUR" for the one without a due date.
    const NoteRow euroUnnumbered{u"NULL"_s, u"'2025-04-01'"_s, u"1250.5"_s, u"'EUR'"_s};
    const NoteRow euroUndated{u"''"_s, u"NULL"_s, u"7"_s, u"'EUR'"_s};

    // An empty notice means every note suits the layout; a NULL currency counts as lira here.
    QTest::newRow("only lira on lira") << QList<NoteRow>{tl, noCurrency} << u"Senet A4"_s << AmountWording::Lira
                                       << QString();
    QTest::newRow("only dollars on foreign") << QList<NoteRow>{usd12, usd13} << u"Senet A4 (Döviz)"_s
                                             << AmountWording::Foreign << QString();
    // The notice counts the mismatched notes, names their currencies in brackets, lists their
    // numbers in selection order and suggests the companion layout by caption.
    QTest::newRow("dollars among lira on A4")
        << QList<NoteRow>{tl, usd12, usd13} << u"Senet A4"_s << AmountWording::Lira
        << u"Seçili senetlerden 2 tanesi TL değil (USD): 12, 13. Bu şablon Türk lirası yazar; "
           "bu senetler için \"Senet A4 (Döviz)\" şablonunu kullanın."_s;
    // Notes without a due date come first, as the selection orders them.
    QTest::newRow("unnumbered notes by due date and amount")
        << QList<NoteRow>{euroUnnumbered, euroUndated} << u"Senet Matbu"_s << AmountWording::Lira
        << u"Seçili senetlerden 2 tanesi TL değil (EUR): vadesiz 7,00 EUR, 01.04.2025 vadeli 1.250,50 EUR. "
           "Bu şablon Türk lirası yazar; bu senetler için \"Senet Matbu (Döviz)\" şablonunu kullanın."_s;
    // Without a companion the advice falls back to asking for a foreign-currency layout in
    // general.
    QTest::newRow("lira layout without a companion")
        << QList<NoteRow>{usd12} << u"Senet A4 Üçlü"_s << AmountWording::Lira
        << u"Seçili senetlerden 1 tanesi TL değil (USD): 12. Bu şablon Türk lirası yazar; "
           "bu senetler için bir döviz şablonu kullanın."_s;
    // On a foreign layout the check turns around: lira and NULL-currency notes are listed and the
    // lira companion is suggested.
    QTest::newRow("lira and no currency on foreign")
        << QList<NoteRow>{tl, noCurrency, usd12} << u"Senet A5 (Döviz)"_s << AmountWording::Foreign
        << u"Seçili senetlerden 2 tanesi Türk lirası: 10, 11. Bu şablon tutarı döviz olarak yazar; "
           "bu senetler için \"Senet A5\" şablonunu kullanın."_s;
    // Şablon-2 has no companion, so the notice asks for a lira template in general.
    QTest::newRow("lira on a foreign free template")
        << QList<NoteRow>{tl} << u"Şablon-2"_s << AmountWording::Foreign
        << u"Seçili senetlerden 1 tanesi Türk lirası: 10. Bu şablon tutarı döviz olarak yazar; "
           "bu senetler için bir Türk lirası şablonu kullanın."_s;
    // Unknown wording gives no notice even when lira and dollar notes are mixed.
    QTest::newRow("unknown wording says nothing") << QList<NoteRow>{tl, usd12} << u"Şablon-2"_s
                                                  << AmountWording::Unknown << QString();
    // An empty selection gives an empty notice.
    QTest::newRow("empty selection") << QList<NoteRow>{} << u"Senet A4"_s << AmountWording::Lira << QString();
}

// Each row gets its own SeededCompany, so the notes of one row never reach another. The wording
// comes from the data row, not from the layout, which is why Şablon-2 gives a notice with Foreign
// and none with Unknown.
void TestNoteCurrencyCheck::notice()
{
    QFETCH(QList<NoteRow>, notes);
    QFETCH(QString, caption);
    QFETCH(AmountWording, wording);
    QFETCH(QString, expected);
    SeededCompany company;
    QCOMPARE(NoteCurrencyCheck::notice(selectionOf(company, notes), layout(caption), wording), expected);
}

// Inserts listedNotes + 3 dollar notes numbered from 101, with January due dates in the same
// order. The expected text holds only when listedNotes is 10: ten numbers are listed, "ve 3 senet
// daha" counts the rest, and 13 counts them all.
void TestNoteCurrencyCheck::longSelectionIsCut()
{
    SeededCompany company;
    QList<NoteRow> notes;
    for (int i = 1; i <= NoteCurrencyCheck::listedNotes + 3; ++i)
        notes.append({u"'%1'"_s.arg(100 + i), u"'2025-01-%1'"_s.arg(QString::number(i).rightJustified(2, u'0')), u"10"_s, u"'USD'"_s});
    const QString notice = NoteCurrencyCheck::notice(selectionOf(company, notes), layout(u"Senet A5"_s),
                                                     AmountWording::Lira);
    QVERIFY2(notice.startsWith(u"Seçili senetlerden 13 tanesi TL değil (USD): 101, 102, 103, 104, 105, 106, 107, "
                               "108, 109, 110 ve 3 senet daha. "_s),
             qPrintable(notice));
}

// Moves the selection to its last row (index 1) before the check; although the notice reads every
// row, the dataset must be back on row 1 afterwards.
void TestNoteCurrencyCheck::currentRowStays()
{
    SeededCompany company;
    fb::Dataset &selection = selectionOf(company, {{u"'1'"_s, u"'2025-01-01'"_s, u"1"_s, u"'USD'"_s},
                                                   {u"'2'"_s, u"'2025-02-01'"_s, u"1"_s, u"'USD'"_s}});
    selection.last();
    QVERIFY(!NoteCurrencyCheck::notice(selection, layout(u"Senet A4"_s), AmountWording::Lira).isEmpty());
    QCOMPARE(selection.currentRow(), 1);
}

QTEST_MAIN(TestNoteCurrencyCheck)
#include "tst_NoteCurrencyCheck.moc"
