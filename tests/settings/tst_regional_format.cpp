/*
 * Checks NumberFormat's pattern-driven output for doubles and ScaledNumber values, its strict
 * parsing of typed numbers into ScaledNumber, ScaledNumber's rescaling and conversion to double,
 * and DateFormat's date and time text. Each data function lists the input, the pattern or limit,
 * and the expected result, and the paired test function makes one call and compares. Every
 * expected text uses the dot as thousands separator and the comma as decimal separator. A
 * ScaledNumber is read as units times ten to the power of scale: 123456 at -2 gives 1234.56 and 5
 * at 3 gives 5000.
 */
#include "settings/DateFormat.h"
#include "settings/NumberFormat.h"
#include "settings/RegionalFormat.h"

#include <QTest>

#include <limits>
#include <optional>

using namespace Qt::Literals::StringLiterals;

class TestRegionalFormat : public QObject
{
    Q_OBJECT

private slots:
    void formatDouble_data();
    void formatDouble();
    void formatScaled_data();
    void formatScaled();
    void formatNonFinite();
    void parseNumber_data();
    void parseNumber();
    void withScale_data();
    void withScale();
    void toDouble();

    void formatDate();
    void parseDate_data();
    void parseDate();
};

void TestRegionalFormat::formatDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");

    // The amount pattern yields two decimals with grouping, and each of its expected texts ends in
    // one blank.
    const QString amount = RegionalFormat::amountPattern.toString();
    // 1234567.895 becomes 1.234.567,90: the half cent rounds up and grouping runs every three
    // digits.
    QTest::newRow("amount, large, rounds up") << 1234567.895 << amount << u"1.234.567,90 "_s;
    QTest::newRow("amount, negative") << -5.0 << amount << u"-5,00 "_s;
    QTest::newRow("amount, zero") << 0.0 << amount << u"0,00 "_s;
    // Negative zero prints without a minus sign.
    QTest::newRow("amount, negative zero") << -0.0 << amount << u"0,00 "_s;
    // Half a cent rounds away from zero in both directions, giving 0,01 and -0,01.
    QTest::newRow("amount, half a cent") << 0.005 << amount << u"0,01 "_s;
    QTest::newRow("amount, minus half a cent") << -0.005 << amount << u"-0,01 "_s;
    // -0.004 rounds to zero, and a result that rounds to zero prints with no minus sign.
    QTest::newRow("amount, rounds to zero, no minus") << -0.004 << amount << u"0,00 "_s;
    // 999.995 rounds to 1000, and the carry adds a new thousands group: 1.000,00.
    QTest::newRow("amount, carry into a new group") << 999.995 << amount << u"1.000,00 "_s;
    QTest::newRow("amount, negative grouped") << -1234567.5 << amount << u"-1.234.567,50 "_s;
    // The double nearest 1.005 lies just below it, yet the expected 1,01 follows the value as
    // written in decimal.
    QTest::newRow("amount, 1.005 as written") << 1.005 << amount << u"1,01 "_s;
    // 0.1 + 0.2 is slightly above 0.3 as a double, and it must still print as 0,30.
    QTest::newRow("amount, 0.1 + 0.2") << 0.1 + 0.2 << amount << u"0,30 "_s;
    // Large values must print every digit with full grouping instead of switching to exponent
    // form.
    QTest::newRow("amount, 10^15") << 1e15 << amount << u"1.000.000.000.000.000,00 "_s;
    QTest::newRow("amount, 10^20") << 1e20 << amount << u"100.000.000.000.000.000.000,00 "_s;

    // The comma in the pattern turns on thousands grouping, and the dot marks where the decimals
    // begin. The output uses the regional separators.
    QTest::newRow(",0.00 positive") << 1234.5 << u",0.00"_s << u"1.234,50"_s;
    QTest::newRow(",0.00 negative") << -1234.5 << u",0.00"_s << u"-1.234,50"_s;
    QTest::newRow(",0.00 zero") << 0.0 << u",0.00"_s << u"0,00"_s;
    QTest::newRow(",0.00 below one") << 0.5 << u",0.00"_s << u"0,50"_s;
    // 2.675 is stored slightly below 2.675 as a double, but the expected 2,68 rounds the value as
    // written.
    QTest::newRow(",0.00 rounding") << 2.675 << u",0.00"_s << u"2,68"_s;

    QTest::newRow(",0 large") << 1234567.0 << u",0"_s << u"1.234.567"_s;
    QTest::newRow(",0 zero") << 0.0 << u",0"_s << u"0"_s;
    QTest::newRow(",0 negative") << -1234.0 << u",0"_s << u"-1.234"_s;
    // With no decimals, halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    QTest::newRow(",0 half rounds up") << 2.5 << u",0"_s << u"3"_s;
    QTest::newRow(",0 minus half rounds away from zero") << -2.5 << u",0"_s << u"-3"_s;
    QTest::newRow(",0 rounds down to zero") << -0.4 << u",0"_s << u"0"_s;
    QTest::newRow(",0 three digits, no separator") << 999.0 << u",0"_s << u"999"_s;

    // A leading blank in the pattern is kept as a literal, and a minus sign goes after it, right
    // before the digits.
    QTest::newRow("' ,0' small") << 5.0 << u" ,0"_s << u" 5"_s;
    QTest::newRow("' ,0' grouped") << 1234.0 << u" ,0"_s << u" 1.234"_s;
    QTest::newRow("' ,0' negative, minus before the digits") << -7.0 << u" ,0"_s << u" -7"_s;
    QTest::newRow("' ,0' zero") << 0.0 << u" ,0"_s << u" 0"_s;

    QTest::newRow("#,##0.00 grouped") << 1250.5 << u"#,##0.00"_s << u"1.250,50"_s;
    QTest::newRow("#,##0.00 negative") << -1250.5 << u"#,##0.00"_s << u"-1.250,50"_s;
    QTest::newRow("#,##0.00 below one") << 0.5 << u"#,##0.00"_s << u"0,50"_s;
    QTest::newRow("#,##0.00 zero") << 0.0 << u"#,##0.00"_s << u"0,00"_s;
    QTest::newRow("#,##0.00 large, rounds") << 123456789.125 << u"#,##0.00"_s << u"123.456.789,13"_s;

    // Text before the digit placeholders is copied as it stands, and the minus sign still goes
    // directly before the digits.
    QTest::newRow("Kayıt :,0 grouped") << 1234.0 << u"Kayıt :,0"_s << u"Kayıt :1.234"_s;
    QTest::newRow("Kayıt :,0 zero") << 0.0 << u"Kayıt :,0"_s << u"Kayıt :0"_s;
    QTest::newRow("Kayıt :,0 negative") << -3.0 << u"Kayıt :,0"_s << u"Kayıt :-3"_s;
    QTest::newRow("Kayıt: ,0 grouped") << 12345.0 << u"Kayıt: ,0"_s << u"Kayıt: 12.345"_s;
    QTest::newRow("Kayıt: ,0 million") << 1000000.0 << u"Kayıt: ,0"_s << u"Kayıt: 1.000.000"_s;

    // Sections separated by semicolons apply to positive, negative and zero values in that order.
    QTest::newRow("zero section") << 0.0 << u"0.00;(0.00);sıfır"_s << u"sıfır"_s;
    // -0.001 rounds to zero at two decimals, so the zero section is chosen after rounding, not
    // before.
    QTest::newRow("zero section after rounding") << -0.001 << u"0.00;(0.00);sıfır"_s << u"sıfır"_s;
    // A negative section prints the absolute value without a minus sign, so the parentheses alone
    // mark it.
    QTest::newRow("negative section without minus") << -3.0 << u"0.00;(0.00);sıfır"_s << u"(3,00)"_s;
    // An empty negative section falls back to the first section with a minus sign added.
    QTest::newRow("empty negative section falls back") << -3.0 << u"0.00;;sıfır"_s << u"-3,00"_s;
    // A hash is an optional digit: decimals that round to nothing are dropped together with the
    // decimal separator.
    QTest::newRow("optional decimals dropped") << 2.0 << u"#.##"_s << u"2"_s;
    QTest::newRow("optional decimals shown") << 2.1 << u"#.##"_s << u"2,1"_s;
    // With only optional integer digits, a value below one has no leading zero.
    QTest::newRow("only optional digits below one") << 0.5 << u"#.##"_s << u",5"_s;
    // A zero decimal is always shown, and the following hash decimal only when it is not zero.
    QTest::newRow("required then optional decimal") << 3.0 << u"0.0#"_s << u"3,0"_s;
    QTest::newRow("required then optional decimal, rounded") << 3.14159 << u"0.0#"_s << u"3,14"_s;
    QTest::newRow("leading zeros") << 7.0 << u"000"_s << u"007"_s;
    // A zero placeholder sets a minimum count of digits. Extra integer digits are never cut off.
    QTest::newRow("more digits than placeholders") << 12345.0 << u"00"_s << u"12345"_s;
    // Even without an integer placeholder, the integer part is still printed.
    QTest::newRow("no integer placeholder") << 1.5 << u".00"_s << u"1,50"_s;
    QTest::newRow("quoted literal") << 1234.5 << u"\"TL \"#,##0.00"_s << u"TL 1.234,50"_s;
    // Text in single quotes is literal, including the semicolon and the 0 inside it, so this
    // pattern has one section only.
    QTest::newRow("quoted semicolon and digits") << 5.0 << u"0' adet;0'"_s << u"5 adet;0"_s;
    // A literal between placeholders splits the digits: 1234 with 0-000 gives 1-234.
    QTest::newRow("literal between digits") << 1234.0 << u"0-000"_s << u"1-234"_s;
    // An empty pattern gives plain digits with a decimal comma, no grouping, and only the decimals
    // the value needs.
    QTest::newRow("empty pattern") << 1234.5 << QString() << u"1234,5"_s;
    QTest::newRow("empty pattern, negative") << -0.25 << QString() << u"-0,25"_s;
}

void TestRegionalFormat::formatDouble()
{
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);

    QCOMPARE(NumberFormat::format(value, pattern), expected);
}

void TestRegionalFormat::formatScaled_data()
{
    QTest::addColumn<qint64>("units");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");

    const QString amount = RegionalFormat::amountPattern.toString();
    // The value is units times ten to the power of scale, so 123456 at -2 is 1234.56.
    QTest::newRow("amount") << Q_INT64_C(123456) << -2 << amount << u"1.234,56 "_s;
    QTest::newRow("amount, negative") << Q_INT64_C(-500) << -2 << amount << u"-5,00 "_s;
    QTest::newRow("amount, zero") << Q_INT64_C(0) << -2 << amount << u"0,00 "_s;
    QTest::newRow("amount, cents only") << Q_INT64_C(-7) << -2 << amount << u"-0,07 "_s;
    // Eighteen significant digits exceed double precision. The expected text keeps every one, so
    // the value must be formatted from the integer units.
    QTest::newRow("amount, beyond double precision")
        << Q_INT64_C(123456789012345678) << -2 << amount << u"1.234.567.890.123.456,78 "_s;
    QTest::newRow("amount, from whole units") << Q_INT64_C(1234) << 0 << amount << u"1.234,00 "_s;
    // A positive scale multiplies the units: 5 at 3 is 5000.
    QTest::newRow("amount, positive scale") << Q_INT64_C(5) << 3 << amount << u"5.000,00 "_s;
    // 12345 at -3 is 12.345. Dropping the third decimal rounds the half away from zero, giving
    // 12,35 and -12,35.
    QTest::newRow("amount, half rounds up") << Q_INT64_C(12345) << -3 << amount << u"12,35 "_s;
    QTest::newRow("amount, minus half rounds away") << Q_INT64_C(-12345) << -3 << amount << u"-12,35 "_s;
    // -4 at -3 is -0.004. It rounds to zero and prints without a minus sign.
    QTest::newRow("amount, rounds to zero") << Q_INT64_C(-4) << -3 << amount << u"0,00 "_s;
    // 999995 at -3 is 999.995. It rounds to 1000, which carries into a new thousands group.
    QTest::newRow("amount, carry") << Q_INT64_C(999995) << -3 << amount << u"1.000,00 "_s;
    // The smallest qint64 has no positive counterpart in qint64, yet all of its digits must come
    // out grouped.
    QTest::newRow(",0 smallest qint64") << std::numeric_limits<qint64>::min() << 0 << u",0"_s
                                       << u"-9.223.372.036.854.775.808"_s;
    QTest::newRow("Kayıt :,0") << Q_INT64_C(1234) << 0 << u"Kayıt :,0"_s << u"Kayıt :1.234"_s;
    QTest::newRow("#,##0.00") << Q_INT64_C(125050) << -2 << u"#,##0.00"_s << u"1.250,50"_s;
    // 123450 at -4 is 12.3450. The empty pattern drops the trailing zero and gives 12,345.
    QTest::newRow("empty pattern keeps the digits") << Q_INT64_C(123450) << -4 << QString() << u"12,345"_s;
}

void TestRegionalFormat::formatScaled()
{
    QFETCH(qint64, units);
    QFETCH(int, scale);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);

    QCOMPARE(NumberFormat::format(ScaledNumber{units, scale}, pattern), expected);
}

void TestRegionalFormat::formatNonFinite()
{
    const QString amount = RegionalFormat::amountPattern.toString();
    // Non-finite values print as fixed words and ignore the pattern.
    QCOMPARE(NumberFormat::format(std::numeric_limits<double>::quiet_NaN(), amount), u"NAN"_s);
    QCOMPARE(NumberFormat::format(std::numeric_limits<double>::infinity(), amount), u"INF"_s);
    QCOMPARE(NumberFormat::format(-std::numeric_limits<double>::infinity(), amount), u"-INF"_s);
}

void TestRegionalFormat::parseNumber_data()
{
    QTest::addColumn<QString>("text");
    // -1 means the number of decimals is not limited, as the three-decimal row shows. Any other
    // value is the largest number of decimals accepted.
    QTest::addColumn<int>("maxDecimals");
    QTest::addColumn<std::optional<ScaledNumber>>("expected");

    const auto number = [](qint64 units, int scale) { return std::optional(ScaledNumber{units, scale}); };
    // An empty optional marks a text that must be rejected.
    const std::optional<ScaledNumber> rejected;

    // The scale is minus the number of decimals typed, and thousands dots are dropped: 1.234,56
    // gives 123456 at -2.
    QTest::newRow("grouped with decimals") << u"1.234,56"_s << -1 << number(123456, -2);
    QTest::newRow("plain with decimals") << u"1234,56"_s << -1 << number(123456, -2);
    QTest::newRow("whole number") << u"1234"_s << -1 << number(1234, 0);
    QTest::newRow("negative") << u"-12,5"_s << -1 << number(-125, -1);
    QTest::newRow("blanks around") << u" 7 "_s << -1 << number(7, 0);
    QTest::newRow("grouped whole number") << u"1.234"_s << -1 << number(1234, 0);
    QTest::newRow("two groups") << u"1.234.567,8"_s << -1 << number(12345678, -1);
    QTest::newRow("negative grouped") << u"-1.234,56"_s << 2 << number(-123456, -2);
    QTest::newRow("cents") << u"0,05"_s << 2 << number(5, -2);
    // Trailing zeros are kept, so 12,50 gives 1250 at -2, not 125 at -1.
    QTest::newRow("decimals kept as typed") << u"12,50"_s << 2 << number(1250, -2);
    QTest::newRow("no integer digits") << u",5"_s << -1 << number(5, -1);
    // A comma with nothing after it adds no decimals, so 12, gives 12 at scale 0.
    QTest::newRow("comma without decimals") << u"12,"_s << -1 << number(12, 0);
    QTest::newRow("leading zeros") << u"007"_s << -1 << number(7, 0);
    QTest::newRow("zero") << u"0"_s << -1 << number(0, 0);
    QTest::newRow("three decimals allowed") << u"12,345"_s << -1 << number(12345, -3);
    // Eighteen digits are the most accepted. The nineteen-digit row further down is rejected.
    QTest::newRow("18 digits") << u"123456789012345678"_s << -1 << number(123456789012345678, 0);

    QTest::newRow("more decimals than allowed") << u"12,345"_s << 2 << rejected;
    QTest::newRow("decimals where none allowed") << u"12,3"_s << 0 << rejected;
    QTest::newRow("english form") << u"1,234.56"_s << -1 << rejected;
    // A dot is accepted only as a thousands separator. It must come after a first group of one to
    // three digits that does not start with zero, and be followed by exactly three digits. Each
    // row below breaks one of these conditions.
    QTest::newRow("dot that is no thousands group") << u"12.34"_s << -1 << rejected;
    QTest::newRow("group of four") << u"1.2345"_s << -1 << rejected;
    QTest::newRow("short inner group") << u"1.23.456"_s << -1 << rejected;
    QTest::newRow("first group of four") << u"1234.567"_s << -1 << rejected;
    QTest::newRow("group starting with zero") << u"0.123"_s << -1 << rejected;
    QTest::newRow("no first group") << u".123"_s << -1 << rejected;
    // Thousands dots are allowed only before the comma, never among the decimals.
    QTest::newRow("group in the decimals") << u"1,234.5"_s << -1 << rejected;
    QTest::newRow("letters") << u"12a"_s << -1 << rejected;
    QTest::newRow("text") << u"on iki"_s << -1 << rejected;
    QTest::newRow("two commas") << u"1,2,3"_s << -1 << rejected;
    QTest::newRow("empty") << QString() << -1 << rejected;
    QTest::newRow("blanks only") << u"   "_s << -1 << rejected;
    QTest::newRow("minus only") << u"-"_s << -1 << rejected;
    QTest::newRow("comma only") << u","_s << -1 << rejected;
    QTest::newRow("two minus signs") << u"--5"_s << -1 << rejected;
    // Only a leading minus sign is accepted. A plus sign, a second minus sign or a minus sign
    // after the digits is rejected.
    QTest::newRow("plus sign") << u"+5"_s << -1 << rejected;
    QTest::newRow("minus after the digits") << u"5-"_s << -1 << rejected;
    QTest::newRow("blank inside") << u"1 234"_s << -1 << rejected;
    // Only ASCII digits are accepted. Other Unicode digits are rejected.
    QTest::newRow("arabic-indic digits") << u"\u0661\u0662"_s << -1 << rejected;
    QTest::newRow("19 digits") << u"1234567890123456789"_s << -1 << rejected;
}

void TestRegionalFormat::parseNumber()
{
    QFETCH(QString, text);
    QFETCH(int, maxDecimals);
    QFETCH(std::optional<ScaledNumber>, expected);

    const std::optional<ScaledNumber> parsed = NumberFormat::parse(text, maxDecimals);
    QCOMPARE(parsed.has_value(), expected.has_value());
    if (expected) {
        QCOMPARE(parsed->units, expected->units);
        QCOMPARE(parsed->scale, expected->scale);
    }
}

void TestRegionalFormat::withScale_data()
{
    QTest::addColumn<ScaledNumber>("number");
    QTest::addColumn<int>("scale");
    QTest::addColumn<std::optional<ScaledNumber>>("expected");

    // Raising the number of decimals multiplies the units by ten for each step: 125 at -1 becomes
    // 1250 at -2.
    QTest::newRow("more decimals") << ScaledNumber{125, -1} << -2 << std::optional(ScaledNumber{1250, -2});
    QTest::newRow("same scale") << ScaledNumber{-125, -1} << -1 << std::optional(ScaledNumber{-125, -1});
    // Going to fewer decimals would lose the digit 5, so no value is returned.
    QTest::newRow("fewer decimals would drop digits") << ScaledNumber{125, -1} << 0 << std::optional<ScaledNumber>();
    // 123456789012345678 times 100 exceeds the largest qint64, so the rescale returns nothing
    // instead of wrapping around.
    QTest::newRow("overflow") << ScaledNumber{Q_INT64_C(123456789012345678), 0} << -2
                              << std::optional<ScaledNumber>();
}

void TestRegionalFormat::withScale()
{
    QFETCH(ScaledNumber, number);
    QFETCH(int, scale);
    QFETCH(std::optional<ScaledNumber>, expected);

    QVERIFY(number.withScale(scale) == expected);
}

void TestRegionalFormat::toDouble()
{
    // QCOMPARE on doubles compares with a tolerance, so 1234.56 matches even though it has no
    // exact binary form.
    QCOMPARE(ScaledNumber({123456, -2}).toDouble(), 1234.56);
    QCOMPARE(ScaledNumber({-7, -2}).toDouble(), -0.07);
    QCOMPARE(ScaledNumber({5, 3}).toDouble(), 5000.0);
}

void TestRegionalFormat::formatDate()
{
    QCOMPARE(DateFormat::format(QDate(2024, 3, 5)), u"05.03.2024"_s);
    QCOMPARE(DateFormat::format(QDate(2024, 12, 31)), u"31.12.2024"_s);
    // An invalid date formats as an empty string.
    QCOMPARE(DateFormat::format(QDate()), QString());
    QCOMPARE(DateFormat::format(QTime(9, 5, 3)), u"09:05:03"_s);
    QCOMPARE(DateFormat::format(QTime(23, 59, 59)), u"23:59:59"_s);

    // Every day of 2023 and 2024, including 29 February 2024, must survive format and parse
    // unchanged.
    for (QDate date(2023, 1, 1); date.year() < 2025; date = date.addDays(1))
        QCOMPARE(DateFormat::parse(DateFormat::format(date)), date);
}

void TestRegionalFormat::parseDate_data()
{
    QTest::addColumn<QString>("text");
    // An invalid QDate as the expected value means the text is rejected.
    QTest::addColumn<QDate>("expected"); // invalid: rejected

    const QDate march5(2024, 3, 5);
    QTest::newRow("dotted") << u"05.03.2024"_s << march5;
    QTest::newRow("single digits") << u"5.3.2024"_s << march5;
    QTest::newRow("slashes") << u"05/03/2024"_s << march5;
    QTest::newRow("hyphens") << u"05-03-2024"_s << march5;
    // A two-digit year is read as 20xx: 24 gives 2024 and 99 gives 2099.
    QTest::newRow("two-digit year") << u"05.03.24"_s << march5;
    QTest::newRow("two-digit year 99") << u"31.12.99"_s << QDate(2099, 12, 31);
    // Eight digits without separators are read as ddMMyyyy and six as ddMMyy. Any other count,
    // such as seven, is rejected.
    QTest::newRow("run together") << u"05032024"_s << march5;
    QTest::newRow("run together, short year") << u"050324"_s << march5;
    QTest::newRow("blanks around") << u" 05.03.2024 "_s << march5;
    QTest::newRow("leap day") << u"29.02.2024"_s << QDate(2024, 2, 29);

    // A date that does not exist in the calendar is rejected, not moved to the next valid day.
    QTest::newRow("no leap day") << u"29.02.2023"_s << QDate();
    QTest::newRow("31 February") << u"31.02.2024"_s << QDate();
    QTest::newRow("day zero") << u"00.01.2024"_s << QDate();
    QTest::newRow("day 32") << u"32.01.2024"_s << QDate();
    QTest::newRow("month 13") << u"01.13.2024"_s << QDate();
    QTest::newRow("run together, 31 February") << u"31022024"_s << QDate();
    QTest::newRow("text") << u"bugün"_s << QDate();
    QTest::newRow("empty") << QString() << QDate();
    // Both separators must be the same character.
    QTest::newRow("mixed separators") << u"05.03/2024"_s << QDate();
    QTest::newRow("trailing separator") << u"05.03.2024."_s << QDate();
    QTest::newRow("no year") << u"05.03"_s << QDate();
    // The year must have two or four digits, and the day and month at most two.
    QTest::newRow("three-digit year") << u"5.3.224"_s << QDate();
    QTest::newRow("three-digit day") << u"005.3.2024"_s << QDate();
    QTest::newRow("seven digits") << u"0503202"_s << QDate();
    // The letter O is not taken for the digit zero.
    QTest::newRow("letters in a part") << u"05.O3.2024"_s << QDate();
    QTest::newRow("blank inside") << u"05. 03.2024"_s << QDate();
}

void TestRegionalFormat::parseDate()
{
    QFETCH(QString, text);
    QFETCH(QDate, expected);

    QCOMPARE(DateFormat::parse(text), expected);
}

QTEST_GUILESS_MAIN(TestRegionalFormat)
#include "tst_regional_format.moc"
