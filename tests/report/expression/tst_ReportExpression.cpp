/*
 * Compiles each row's text with ReportExpression and evaluates it against an ExpressionFixture
 * context. The fixture's fields, variables, date, time and page counters supply the values the
 * rows expect, such as Date as 05.03.2024 and a null BOS field. Value rows share one column layout
 * and one comparison through addRows and checkValue. The errors test compares the exact message of
 * the ReportExpressionError raised at compile or evaluation time. The remaining tests cover
 * re-evaluation per row, rebinding a source, the names a variable resolver receives, and the
 * smallest 64-bit integer divided by -1.
 */
#include "ExpressionFixture.h"

#include "report/expression/ReportExpression.h"
#include "report/expression/ReportExpressionError.h"

#include <QTest>

class TestReportExpression : public QObject
{
    Q_OBJECT
private slots:
    void operators_data();
    void operators();
    void functions_data();
    void functions();
    void references_data();
    void references();
    void errors_data();
    void errors();
    void evaluatesEachRowWithoutRecompiling();
    void variableResolverGetsTheNameAsWritten();
    void smallestIntegerByMinusOne_data();
    void smallestIntegerByMinusOne();

private:
    // Adds the expression and expected columns, then one row per pair. A _data slot that calls it
    // must add no columns of its own.
    static void addRows(const QList<std::pair<const char *, std::pair<QString, QString>>> &rows);
    static void checkValue();
};

void TestReportExpression::addRows(const QList<std::pair<const char *, std::pair<QString, QString>>> &rows)
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("expected");
    for (const auto &[name, row] : rows)
        QTest::newRow(name) << row.first << row.second;
}

// Shared body of the value slots. It fetches the columns added by addRows, so it works only from a
// slot whose _data used addRows.
void TestReportExpression::checkValue()
{
    QFETCH(QString, expression);
    QFETCH(QString, expected);
    ExpressionFixture fixture;
    try {
        const ReportExpression compiled = ReportExpression::compile(expression);
        QCOMPARE(ExpressionFixture::describe(compiled.evaluate(fixture.context)), expected);
    } catch (const ReportExpressionError &error) {
        QFAIL(qPrintable(error.message()));
    }
}

// Comparisons convert where they can: 2 = 2.0 is true, and a text reading as a number with a
// decimal comma equals that number. A text that is no number just compares unequal, while
// arithmetic on it is an error. Texts compare by character code with case kept. not binds tighter
// than and, and and tighter than or, so 1 = 1 or 1 = 2 and 1 = 3 is true.
void TestReportExpression::operators_data()
{
    // Integer operands stay integers except under '/', which gives a float even when exact (100 /
    // 10 / 5 = 2). div truncates toward zero (-7 div 2 = -3) and mod keeps the dividend's sign (-7
    // mod 3 = -1). Both bind like '*', so 1 + 7 div 2 * 2 = 1 + 3 * 2 = 7 and 17 div 3 mod 4 = 5
    // mod 4 = 1. '+' joins when either side is text. Date + 30 from 05.03.2024 crosses March's 31
    // days to 04.04.2024, and Date - 5 lands on the leap day 29.02.2024.
    addRows({
        {"integer sum", {u"1 + 2"_s, u"int:3"_s}},
        {"integer difference", {u"2 - 5"_s, u"int:-3"_s}},
        {"integer product", {u"6 * 7"_s, u"int:42"_s}},
        {"division is exact", {u"7 / 2"_s, u"float:3,5"_s}},
        {"mod", {u"17 mod 5"_s, u"int:2"_s}},
        {"MOD in capitals", {u"17 MOD 5"_s, u"int:2"_s}},
        {"negative mod keeps the dividend's sign", {u"-7 mod 3"_s, u"int:-1"_s}},
        {"div", {u"7 div 2"_s, u"int:3"_s}},
        {"DIV in capitals", {u"7 DIV 2"_s, u"int:3"_s}},
        {"div truncates a negative quotient", {u"-7 div 2"_s, u"int:-3"_s}},
        {"div by a negative divisor", {u"7 div -2"_s, u"int:-3"_s}},
        {"div with both negative", {u"-7 div -2"_s, u"int:3"_s}},
        {"div of an exact multiple", {u"12 div 4"_s, u"int:3"_s}},
        {"div below the divisor", {u"1 div 3"_s, u"int:0"_s}},
        {"div binds like multiplication", {u"1 + 7 div 2 * 2"_s, u"int:7"_s}},
        {"div then mod left to right", {u"17 div 3 mod 4"_s, u"int:1"_s}},
        {"div by -1", {u"5 div -1"_s, u"int:-5"_s}},
        {"mod by -1", {u"5 mod -1"_s, u"int:0"_s}},
        {"decimal literal", {u"0.1 + 0.2"_s, u"float:0,3"_s}},
        {"exponent literal", {u"1.5e3"_s, u"float:1500"_s}},
        {"multiplication before addition", {u"2 + 3 * 4"_s, u"int:14"_s}},
        {"parentheses", {u"(2 + 3) * 4"_s, u"int:20"_s}},
        {"square brackets group", {u"[2 + 3] * 4"_s, u"int:20"_s}},
        {"left to right", {u"10 - 4 - 3"_s, u"int:3"_s}},
        {"division left to right", {u"100 / 10 / 5"_s, u"float:2"_s}},
        {"unary minus", {u"-(2 + 3) * 2"_s, u"int:-10"_s}},
        {"double minus", {u"- -4"_s, u"int:4"_s}},
        {"text joined", {u"'Sayın ' + 'Çağrı'"_s, u"text:Sayın Çağrı"_s}},
        {"text and number joined", {u"'Adet: ' + 3"_s, u"text:Adet: 3"_s}},
        {"number and text joined", {u"2.5 + ' TL'"_s, u"text:2,5 TL"_s}},
        {"quote in a text", {u"'Ali''nin'"_s, u"text:Ali'nin"_s}},
        {"empty text", {u"''"_s, u"text:"_s}},
        {"equal", {u"2 = 2"_s, u"bool:True"_s}},
        {"equal integer and float", {u"2 = 2.0"_s, u"bool:True"_s}},
        {"not equal", {u"2 <> 3"_s, u"bool:True"_s}},
        {"less", {u"2 < 3"_s, u"bool:True"_s}},
        {"greater", {u"2 > 3"_s, u"bool:False"_s}},
        {"less or equal", {u"3 <= 3"_s, u"bool:True"_s}},
        {"greater or equal", {u"2 >= 3"_s, u"bool:False"_s}},
        {"texts by character code", {u"'a' < 'b'"_s, u"bool:True"_s}},
        {"texts with case", {u"'ali' = 'ALİ'"_s, u"bool:False"_s}},
        {"text that reads as a number", {u"'12,5' = 12.5"_s, u"bool:True"_s}},
        {"text that is no number", {u"'abc' = 12"_s, u"bool:False"_s}},
        {"comparison below arithmetic", {u"1 + 1 = 2"_s, u"bool:True"_s}},
        {"and", {u"(1 < 2) and (2 < 3)"_s, u"bool:True"_s}},
        {"and without parentheses", {u"1 < 2 and 3 < 2"_s, u"bool:False"_s}},
        {"or", {u"1 > 2 or 2 < 3"_s, u"bool:True"_s}},
        {"not", {u"not (1 > 2)"_s, u"bool:True"_s}},
        {"not binds tighter than and", {u"not 1 > 2 and 1 = 1"_s, u"bool:True"_s}},
        {"and before or", {u"1 = 1 or 1 = 2 and 1 = 3"_s, u"bool:True"_s}},
        {"true and false", {u"True and not False"_s, u"bool:True"_s}},
        {"date plus days", {u"Date + 30"_s, u"date:04.04.2024"_s}},
        {"date minus days", {u"Date - 5"_s, u"date:29.02.2024"_s}},
        {"days between dates", {u"<Fr_Senet_Tutar.\"VADE_TARIHI\"> - Date"_s, u"float:31"_s}},
        {"dates in order", {u"Date < <Fr_Senet_Tutar.\"VADE_TARIHI\">"_s, u"bool:True"_s}},
        {"date and a date text", {u"Date = '05.03.2024'"_s, u"bool:True"_s}},
        {"null counts as zero", {u"<Fr_Senet_Tutar.\"BOS\"> + 1"_s, u"int:1"_s}},
        {"null counts as empty text", {u"'[' + <Fr_Senet_Tutar.\"BOS\"> + ']'"_s, u"text:[]"_s}},
        {"null equals zero", {u"<Fr_Senet_Tutar.\"BOS\"> = 0"_s, u"bool:True"_s}},
        {"text flag as condition", {u"<Fr_Senet_Tutar.\"YAZDIR\"> or False"_s, u"bool:False"_s}},
        {"long chain", {u"1"_s + QString(u" + 1"_s).repeated(499), u"int:500"_s}},
        {"deep parentheses", {QString(50, u'(') + u"2"_s + QString(50, u')'), u"int:2"_s}},
        {"large integers turn to floats", {u"9000000000000000 * 10"_s, u"float:9e+16"_s}},
    });
}

void TestReportExpression::operators()
{
    checkValue();
}

// IIF evaluates only the chosen branch, and and/or stop once the result is known, so the 1 / 0 on
// the untaken side never raises a division error.
void TestReportExpression::functions_data()
{
    // Copy counts from 1 and clamps: a start of 0 reads from 1, a count past the end stops there,
    // and a start beyond the text gives an empty text. Case functions follow Turkish rules (i to
    // İ, ı to I). Round takes halves away from zero (2.5 to 3, -2.5 to -3) and IntToStr(2.5) also
    // gives 3. FormatFloat rounds 2.675 to 2,68. Int returns a float, while Abs keeps its
    // operand's type. A null field formats as 0,00 under FormatFloat but as an empty text under
    // FormatDateTime.
    addRows({
        {"IIF true", {u"IIF(1 < 2, 'evet', 'hayır')"_s, u"text:evet"_s}},
        {"IIF false", {u"iif(1 > 2, 'evet', 'hayır')"_s, u"text:hayır"_s}},
        {"IIF evaluates only its branch", {u"IIF(0 = 0, 0, 1 / 0)"_s, u"int:0"_s}},
        {"and stops early", {u"(1 = 2) and (1 / 0 = 1)"_s, u"bool:False"_s}},
        {"or stops early", {u"(1 = 1) or (1 / 0 = 1)"_s, u"bool:True"_s}},
        {"Copy from 1", {u"Copy('Çarşamba', 1, 3)"_s, u"text:Çar"_s}},
        {"Copy in the middle", {u"Copy('Çarşamba', 4, 2)"_s, u"text:şa"_s}},
        {"Copy past the end", {u"Copy('abc', 2, 10)"_s, u"text:bc"_s}},
        {"Copy from beyond", {u"Copy('abc', 5, 1)"_s, u"text:"_s}},
        {"Copy from zero reads from 1", {u"Copy('abc', 0, 2)"_s, u"text:ab"_s}},
        {"Copy of nothing", {u"Copy('abc', 2, 0)"_s, u"text:"_s}},
        {"UpperCase Turkish", {u"UpperCase('ığdır şişli çöp')"_s, u"text:IĞDIR ŞİŞLİ ÇÖP"_s}},
        {"LowerCase Turkish", {u"LowerCase('IĞDIR İSTANBUL')"_s, u"text:ığdır istanbul"_s}},
        {"Trim", {u"'[' + Trim('  Ali Veli \t') + ']'"_s, u"text:[Ali Veli]"_s}},
        {"Length", {u"Length('Şükrü')"_s, u"int:5"_s}},
        {"Length of a number", {u"Length(1234)"_s, u"int:4"_s}},
        {"FormatFloat grouped", {u"FormatFloat('#,##0.00', 1234567.891)"_s, u"text:1.234.567,89"_s}},
        {"FormatFloat plain", {u"FormatFloat('0.00', 1234.5)"_s, u"text:1234,50"_s}},
        {"FormatFloat comma first", {u"FormatFloat(',0.00', 1234.5)"_s, u"text:1.234,50"_s}},
        {"FormatFloat negative", {u"FormatFloat(',0.00', -1234.5)"_s, u"text:-1.234,50"_s}},
        {"FormatFloat rounds half up", {u"FormatFloat('0.00', 2.675)"_s, u"text:2,68"_s}},
        {"FormatFloat of a null field", {u"FormatFloat('0.00', <Fr_Senet_Tutar.\"BOS\">)"_s, u"text:0,00"_s}},
        {"FormatDateTime date", {u"FormatDateTime('dd.mm.yyyy', Date)"_s, u"text:05.03.2024"_s}},
        {"FormatDateTime month name", {u"FormatDateTime('d mmmm yyyy dddd', Date)"_s, u"text:5 Mart 2024 Salı"_s}},
        {"FormatDateTime time", {u"FormatDateTime('hh:nn:ss', Time)"_s, u"text:14:05:33"_s}},
        {"FormatDateTime of null", {u"FormatDateTime('dd.mm.yyyy', <Fr_Senet_Tutar.\"BOS\">)"_s, u"text:"_s}},
        {"DateToStr", {u"DateToStr(<Fr_Senet_Tutar.\"VADE_TARIHI\">)"_s, u"text:05.04.2024"_s}},
        {"DateToStr of a date text", {u"DateToStr('5/4/2024')"_s, u"text:05.04.2024"_s}},
        {"IntToStr", {u"IntToStr(42)"_s, u"text:42"_s}},
        {"IntToStr rounds", {u"IntToStr(2.5)"_s, u"text:3"_s}},
        {"FloatToStr", {u"FloatToStr(1234.5)"_s, u"text:1234,5"_s}},
        {"FloatToStr whole", {u"FloatToStr(3)"_s, u"text:3"_s}},
        {"FloatToStr third", {u"FloatToStr(1 / 3)"_s, u"text:0,333333333333333"_s}},
        {"StrToFloat Turkish", {u"StrToFloat('1.234,56')"_s, u"float:1234,56"_s}},
        {"StrToFloat negative", {u"StrToFloat('-12,5') * 2"_s, u"float:-25"_s}},
        {"Round half away from zero", {u"Round(2.5)"_s, u"int:3"_s}},
        {"Round negative", {u"Round(-2.5)"_s, u"int:-3"_s}},
        {"Round down", {u"Round(2.49)"_s, u"int:2"_s}},
        {"Int", {u"Int(-7.8)"_s, u"float:-7"_s}},
        {"Frac", {u"Frac(7.25)"_s, u"float:0,25"_s}},
        {"Abs float", {u"Abs(-7.25)"_s, u"float:7,25"_s}},
        {"Abs integer", {u"Abs(-7)"_s, u"int:7"_s}},
        {"nested calls", {u"UpperCase(Copy(Trim('  ali  '), 1, 1)) + Copy('ali', 2, 2)"_s, u"text:Ali"_s}},
        {"function names ignore case", {u"uppercase('a') + UPPERCASE('b')"_s, u"text:AB"_s}},
    });
}

void TestReportExpression::functions()
{
    checkValue();
}

// The rows expect the fixture's Fr_Senet_Tutar row with SIRA 2, TUTAR 2250.25 and a null BOS, and
// page 2 of 5.
void TestReportExpression::references_data()
{
    // A field can be written with or without angle brackets and with blanks around the dot.
    // Dataset, field and variable names match regardless of case, with dotted and dotless i
    // treated as one letter, so FR_SENET_TUTAR."acıklama" finds ACIKLAMA. A name without a dot is
    // a variable, looked up the same way in or out of angles. Time describes with the date tag,
    // and '+' turns the page counters into text when joined to one.
    addRows({
        {"angle field", {u"<Fr_Senet_Tutar.\"TUTAR\">"_s, u"float:2250,25"_s}},
        {"bare field", {u"Fr_Senet_Tutar.\"ACIKLAMA\""_s, u"text:Iğdır şubesi"_s}},
        {"blanks around the dot", {u"< Fr_Senet_Tutar . \"SIRA\" >"_s, u"int:2"_s}},
        {"names ignore case", {u"<fr_senet_tutar.\"tutar\">"_s, u"float:2250,25"_s}},
        {"dotless and dotted i are one letter", {u"<FR_SENET_TUTAR.\"acıklama\">"_s, u"text:Iğdır şubesi"_s}},
        {"null field", {u"<Fr_Senet_Tutar.\"BOS\">"_s, u"null"_s}},
        {"field in arithmetic", {u"<Fr_Senet_Tutar.\"TUTAR\"> * 2"_s, u"float:4500,5"_s}},
        {"comparison after an angle field", {u"<Fr_Senet_Tutar.\"SIRA\"> < 10"_s, u"bool:True"_s}},
        {"variable", {u"Senet_Yazi"_s, u"text:İkiBinİkiYüzElliTL"_s}},
        {"variable in angles", {u"<Senet_Yazi>"_s, u"text:İkiBinİkiYüzElliTL"_s}},
        {"variable in capitals", {u"SENET_YAZI"_s, u"text:İkiBinİkiYüzElliTL"_s}},
        {"variable with a dotless i", {u"senet_yazı"_s, u"text:İkiBinİkiYüzElliTL"_s}},
        {"numeric variable", {u"ihtarname_bakiye - 250.5"_s, u"float:1000"_s}},
        {"variable compared in angles", {u"<ihtarname_bakiye> > 1000"_s, u"bool:True"_s}},
        {"Date", {u"Date"_s, u"date:05.03.2024"_s}},
        {"Time", {u"Time"_s, u"date:14:05:33"_s}},
        {"Page#", {u"Page#"_s, u"int:2"_s}},
        {"TotalPages#", {u"<TotalPages#>"_s, u"int:5"_s}},
        {"Line#", {u"Line#"_s, u"int:7"_s}},
        {"page text", {u"'Sayfa ' + Page# + ' / ' + TotalPages#"_s, u"text:Sayfa 2 / 5"_s}},
    });
}

void TestReportExpression::references()
{
    checkValue();
}

void TestReportExpression::errors_data()
{
    // Syntax, unknown-function and argument-count errors end with the expression as written in
    // brackets. Unknown names, division by zero and non-numeric texts come without it. Positions
    // count characters from 1, so in 1 + 2) the stray ')' is at 6.
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("message");

    QTest::newRow("unknown field") << u"<Fr_Senet_Tutar.\"XYZ\">"_s
                                   << u"Bilinmeyen alan: Fr_Senet_Tutar.\"XYZ\""_s;
    QTest::newRow("unknown dataset") << u"Fr_Senet.\"TUTAR\" + 1"_s << u"Bilinmeyen veri kümesi: Fr_Senet"_s;
    QTest::newRow("unknown variable") << u"Senet_Yazisi"_s << u"Bilinmeyen değişken: Senet_Yazisi"_s;
    QTest::newRow("unknown variable in angles") << u"<Eksik>"_s << u"Bilinmeyen değişken: Eksik"_s;
    QTest::newRow("unknown function") << u"Ucase('a')"_s << u"Bilinmeyen işlev: Ucase — ifade: [Ucase('a')]"_s;
    QTest::newRow("division by zero") << u"1 / 0"_s << u"Sıfıra bölme"_s;
    // A null divisor counts as zero and raises the same error as a literal 0, under '/', div and
    // mod alike.
    QTest::newRow("division by a null field") << u"10 / <Fr_Senet_Tutar.\"BOS\">"_s << u"Sıfıra bölme"_s;
    QTest::newRow("mod by zero") << u"10 mod 0"_s << u"Sıfıra bölme"_s;
    QTest::newRow("div by zero") << u"10 div 0"_s << u"Sıfıra bölme"_s;
    QTest::newRow("div by a null field") << u"10 div <Fr_Senet_Tutar.\"BOS\">"_s << u"Sıfıra bölme"_s;
    QTest::newRow("div without a divisor") << u"7 div"_s << u"Sözdizimi hatası: ifade eksik bitiyor — ifade: [7 div]"_s;
    QTest::newRow("div alone") << u"div"_s << u"Sözdizimi hatası: beklenmeyen div (konum 1) — ifade: [div]"_s;
    QTest::newRow("wrong argument count")
        << u"Copy('abc', 1)"_s << u"Copy işlevi 3 bağımsız değişken alır, 2 verildi — ifade: [Copy('abc', 1)]"_s;
    QTest::newRow("IIF argument count") << u"IIF(1 = 1, 2)"_s
                                        << u"IIF işlevi 3 bağımsız değişken alır, 2 verildi — ifade: [IIF(1 = 1, 2)]"_s;
    QTest::newRow("missing operand") << u"1 +"_s << u"Sözdizimi hatası: ifade eksik bitiyor — ifade: [1 +]"_s;
    QTest::newRow("unclosed parenthesis")
        << u"(1 + 2"_s << u"Sözdizimi hatası: ifade eksik bitiyor (')' bekleniyordu) — ifade: [(1 + 2]"_s;
    QTest::newRow("extra parenthesis") << u"1 + 2)"_s
                                       << u"Sözdizimi hatası: beklenmeyen ) (konum 6) — ifade: [1 + 2)]"_s;
    QTest::newRow("unclosed text") << u"'abc"_s
                                   << u"Sözdizimi hatası: kapanmamış metin (konum 1) — ifade: ['abc]"_s;
    QTest::newRow("stray character") << u"1 ; 2"_s
                                     << u"Sözdizimi hatası: beklenmeyen karakter ';' (konum 3) — ifade: [1 ; 2]"_s;
    QTest::newRow("two values in a row") << u"1 2"_s << u"Sözdizimi hatası: beklenmeyen 2 (konum 3) — ifade: [1 2]"_s;
    QTest::newRow("operator word alone") << u"and"_s << u"Sözdizimi hatası: beklenmeyen and (konum 1) — ifade: [and]"_s;
    QTest::newRow("empty") << u"  "_s << u"Sözdizimi hatası: boş ifade — ifade: [  ]"_s;
    // Builds the message for input past the nesting or length limit. 5000 parentheses, 5000 minus
    // signs and a 5001-term chain all hit it, while the 500-term chain and 50 parentheses in
    // operators_data pass.
    const auto tooDeep = [](const QString &expression) {
        return u"Sözdizimi hatası: ifade çok uzun ya da iç içe — ifade: [%1]"_s.arg(expression);
    };
    const QString parentheses = QString(5000, u'(') + u'1' + QString(5000, u')');
    const QString minusSigns = QString(5000, u'-') + u'1';
    const QString chain = u"1"_s + QString(u" + 1"_s).repeated(5000);
    QTest::newRow("parentheses too deep") << parentheses << tooDeep(parentheses);
    QTest::newRow("minus signs too deep") << minusSigns << tooDeep(minusSigns);
    QTest::newRow("chain too long") << chain << tooDeep(chain);
    QTest::newRow("text that is no number") << u"'abc' * 2"_s << u"Sayı değil: 'abc'"_s;
    QTest::newRow("StrToFloat of a word") << u"StrToFloat('on iki')"_s << u"Sayı değil: 'on iki'"_s;
    QTest::newRow("text as condition") << u"IIF('belki', 1, 2)"_s << u"Mantıksal değer değil: 'belki'"_s;
    // An aggregate cannot contain another, and its second argument must be a band name, so a
    // number there is a syntax error at position 8.
    QTest::newRow("aggregate in an aggregate")
        << u"SUM(SUM(1))"_s << u"Sözdizimi hatası: SUM başka bir toplamın içinde — ifade: [SUM(SUM(1))]"_s;
    QTest::newRow("aggregate band is a name") << u"SUM(1, 2)"_s
                                              << u"Sözdizimi hatası: beklenmeyen 2 (konum 8) (bant adı bekleniyordu)"
                                                 u" — ifade: [SUM(1, 2)]"_s;
}

void TestReportExpression::errors()
{
    QFETCH(QString, expression);
    QFETCH(QString, message);
    ExpressionFixture fixture;
    // Compile and evaluate share one try block, so the expected error may come from either stage.
    // Reaching QFAIL means neither raised, and the failure shows the value.
    try {
        const ReportExpression compiled = ReportExpression::compile(expression);
        const QVariant value = compiled.evaluate(fixture.context);
        QFAIL(qPrintable(u"no error, value "_s + ExpressionFixture::describe(value)));
    } catch (const ReportExpressionError &error) {
        QCOMPARE(error.message(), message);
    }
}

void TestReportExpression::evaluatesEachRowWithoutRecompiling()
{
    ExpressionFixture fixture;
    // Compiled once and evaluated once per row. Each evaluation reads the row the bound source
    // currently stands on, giving SIRA 1 and then 2.
    const ReportExpression compiled =
        ReportExpression::compile(u"IntToStr(<Fr_Senet_Tutar.\"SIRA\">) + '. ' + <Fr_Senet_Tutar.\"ACIKLAMA\">"_s);
    QStringList printed;
    for (fixture.notes.first(); !fixture.notes.eof(); fixture.notes.next())
        printed.append(compiled.evaluate(fixture.context).toString());
    QCOMPARE(printed, (QStringList{u"1. Şubat taksidi"_s, u"2. Iğdır şubesi"_s}));

    // A dataset bound afresh under the same name is read from then on.
    ReportMemoryDataSource other(u"FR_SENET_TUTAR"_s, {u"SIRA"_s, u"ACIKLAMA"_s}, {{9, u"başka"_s}});
    // The new source's name differs only in case, yet it takes over that name in the context, so
    // the same compiled expression now reads it.
    fixture.context.bind(&other);
    // Positions the new source on its only row before the expression reads it.
    other.first();
    QCOMPARE(compiled.evaluate(fixture.context).toString(), u"9. başka"_s);
}

void TestReportExpression::variableResolverGetsTheNameAsWritten()
{
    ReportEvaluationContext context;
    QStringList asked;
    // Called for each variable with the name as written, case kept and angle brackets removed.
    // Returning 1 for every name makes the sum 1 + 1 = 2.
    context.setVariableResolver([&](const QString &name) -> std::optional<QVariant> {
        asked.append(name);
        return 1;
    });
    QCOMPARE(ReportExpression::compile(u"tsenet_YAZI + <Oran>"_s).evaluate(context).toInt(), 2);
    // The names arrive in the order they appear in the expression.
    QCOMPARE(asked, (QStringList{u"tsenet_YAZI"_s, u"Oran"_s}));
}

QTEST_GUILESS_MAIN(TestReportExpression)
#include "tst_ReportExpression.moc"

void TestReportExpression::smallestIntegerByMinusOne_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("expected");
    // Negating the smallest qint64 does not fit in 64 bits, so div by -1 gives the float
    // 9,22337203685478e+18, while mod by -1 is 0 as for any integer.
    QTest::newRow("div") << u"<Sinir.\"EN_KUCUK\"> div -1"_s << u"float:9,22337203685478e+18"_s;
    QTest::newRow("mod") << u"<Sinir.\"EN_KUCUK\"> mod -1"_s << u"int:0"_s;
}

// A field can hold the smallest 64-bit integer; dividing it by -1 must give a
// value, not stop the program.
void TestReportExpression::smallestIntegerByMinusOne()
{
    QFETCH(QString, expression);
    QFETCH(QString, expected);
    // One row holding std::numeric_limits<qint64>::min(). It is bound to the context and
    // positioned on its row with first() before evaluating.
    ReportMemoryDataSource limits{u"Sinir"_s, {u"EN_KUCUK"_s}, {{std::numeric_limits<qint64>::min()}}};
    ReportEvaluationContext context;
    context.bind(&limits);
    limits.first();
    const QVariant value = ReportExpression::compile(expression).evaluate(context);
    QCOMPARE(ExpressionFixture::describe(value), expected);
}
