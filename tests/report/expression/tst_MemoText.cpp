#include "ExpressionFixture.h"

#include "report/expression/MemoText.h"
#include "report/expression/ReportExpressionError.h"

#include <QTest>

using Kind = ReportDisplayFormat::Kind;

class TestMemoText : public QObject
{
    Q_OBJECT
private slots:
    void printed_data();
    void printed();
    void singleExpression_data();
    void singleExpression();
    void literalKeepsBrackets();
    void badExpressionFailsAtCompile();
    void unknownFieldFailsWhenPrinted();
};

void TestMemoText::printed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<ReportDisplayFormat>("displayFormat");
    QTest::addColumn<QString>("expected");

    const ReportDisplayFormat none;
    const ReportDisplayFormat amount{Kind::Numeric, u"%2.2n"_s};
    QTest::newRow("plain text") << u"Sayın borçlu,"_s << none << u"Sayın borçlu,"_s;
    QTest::newRow("field in text") << u"Açıklama: [Fr_Senet_Tutar.\"ACIKLAMA\"]."_s << none
                                   << u"Açıklama: Iğdır şubesi."_s;
    QTest::newRow("two expressions") << u"Sayfa [Page#] / [TotalPages#]"_s << none << u"Sayfa 2 / 5"_s;
    QTest::newRow("adjacent expressions") << u"[Page#][Line#]"_s << none << u"27"_s;
    QTest::newRow("several lines") << u"[Date]\n[Senet_Yazi]"_s << none << u"05.03.2024\nİkiBinİkiYüzElliTL"_s;
    // Doubled brackets print the value once, with no brackets left over.
    QTest::newRow("doubled brackets") << u"[[Page#]]"_s << none << u"2"_s;
    QTest::newRow("nested brackets") << u"[IIF([Page#] > 1, 'devam', 'ilk')]"_s << none << u"devam"_s;
    QTest::newRow("brackets in a text literal") << u"[IIF(1 = 1, '[', ']')]x"_s << none << u"[x"_s;
    // A doubled quote inside a literal stands for one quote, and the ] inside the literal does not
    // end the expression.
    QTest::newRow("quote in a text literal") << u"[IIF(True, 'Ali''nin ]', '')]"_s << none << u"Ali'nin ]"_s;
    QTest::newRow("unclosed bracket is text") << u"[Page#] ve [eksik"_s << none << u"2 ve [eksik"_s;
    QTest::newRow("closing bracket alone is text") << u"a ] b [Page#]"_s << none << u"a ] b 2"_s;
    // Empty brackets stay as typed.
    QTest::newRow("empty brackets are text") << u"liste[]"_s << none << u"liste[]"_s;
    QTest::newRow("html around") << u"<b>[Fr_Senet_Tutar.\"SIRA\"]</b>"_s << none << u"<b>2</b>"_s;
    QTest::newRow("display format on the value") << u"[<Fr_Senet_Tutar.\"TUTAR\">]"_s << amount << u"2.250,25"_s;
    // The format reaches the numeric value only; the text field prints unchanged.
    QTest::newRow("display format on every number")
        << u"Tutar: [<Fr_Senet_Tutar.\"TUTAR\">] TL, [Fr_Senet_Tutar.\"ACIKLAMA\"]"_s << amount
        << u"Tutar: 2.250,25 TL, Iğdır şubesi"_s;
    QTest::newRow("date format")
        << u"Vade [<Fr_Senet_Tutar.\"VADE_TARIHI\">]"_s << ReportDisplayFormat{Kind::DateTime, u"dd.mm.yyyy"_s}
        << u"Vade 05.04.2024"_s;
    // A null field prints as empty text, even under a numeric format.
    QTest::newRow("null field prints nothing") << u"<[Fr_Senet_Tutar.\"BOS\"]>"_s << amount << u"<>"_s;
}

void TestMemoText::printed()
{
    QFETCH(QString, text);
    QFETCH(ReportDisplayFormat, displayFormat);
    QFETCH(QString, expected);
    ExpressionFixture fixture;
    QCOMPARE(MemoText::compile(text).evaluate(fixture.context, displayFormat), expected);
}

void TestMemoText::singleExpression_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expression");

    QTest::newRow("one expression") << u"[<Fr_Senet_Tutar.\"TUTAR\">]"_s << u"<Fr_Senet_Tutar.\"TUTAR\">"_s;
    // Text outside the brackets, a second expression or no expression at all gives a null pointer.
    QTest::newRow("text around") << u"Toplam [1]"_s << QString();
    QTest::newRow("two expressions") << u"[1][2]"_s << QString();
    QTest::newRow("no expression") << u"Toplam"_s << QString();
}

void TestMemoText::singleExpression()
{
    QFETCH(QString, text);
    QFETCH(QString, expression);
    const MemoText memo = MemoText::compile(text);
    const ReportExpression *single = memo.singleExpression();
    // A null pointer compares as an empty string, matching the rows with no single expression.
    QCOMPARE(single ? single->text() : QString(), expression);
}

void TestMemoText::literalKeepsBrackets()
{
    ExpressionFixture fixture;
    QCOMPARE(MemoText::literal(u"[Page#] aynen"_s).evaluate(fixture.context), u"[Page#] aynen"_s);
}

void TestMemoText::badExpressionFailsAtCompile()
{
    try {
        // Compiling stops at the first bad expression, so the message names [1 +] and not the
        // later one.
        MemoText::compile(u"Tamam [1 +] ve [Nesne(1)]"_s);
        QFAIL("no error");
    } catch (const ReportExpressionError &error) {
        QCOMPARE(error.message(), u"Sözdizimi hatası: ifade eksik bitiyor — ifade: [1 +]"_s);
    }
}

void TestMemoText::unknownFieldFailsWhenPrinted()
{
    ExpressionFixture fixture;
    const MemoText memo = MemoText::compile(u"[Fr_Senet.\"XYZ\"]"_s);
    // A dataset with only a TUTAR column and no rows, bound after compiling, so the missing XYZ
    // column can only be found when printing.
    ReportMemoryDataSource other(u"Fr_Senet"_s, {u"TUTAR"_s});
    fixture.context.bind(&other);
    try {
        // Compiling accepted the unknown field; the lookup fails only here.
        memo.evaluate(fixture.context);
        QFAIL("no error");
    } catch (const ReportExpressionError &error) {
        QCOMPARE(error.message(), u"Bilinmeyen alan: Fr_Senet.\"XYZ\""_s);
    }
}

QTEST_GUILESS_MAIN(TestMemoText)
#include "tst_MemoText.moc"
