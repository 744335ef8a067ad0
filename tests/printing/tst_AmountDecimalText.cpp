/*
 * Checks magnitudeDecimalText, which turns a double into its absolute value in fixed-point digits
 * with a comma separator, rounded to 15 significant digits and stripped of trailing fraction
 * zeros. It throws AmountOutOfRange when the value is not finite, reaches 1e15 after rounding, or
 * is nonzero with a magnitude below 0.00001. The first table pairs accepted amounts with their
 * exact text; the second lists only amounts that must throw.
 */
#include "printing/AmountDecimalText.h"
#include "printing/AmountOutOfRange.h"

#include <QTest>

#include <limits>

using namespace Qt::Literals::StringLiterals;

class TestAmountDecimalText : public QObject
{
    Q_OBJECT

private slots:
    void fixedPointText_data();
    void fixedPointText();
    void noFixedPointText_data();
    void noFixedPointText();
};

void TestAmountDecimalText::fixedPointText_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0.0 << u"0"_s;
    // Negative zero gives the same text as zero, with no sign.
    QTest::newRow("negative zero") << -0.0 << u"0"_s;
    QTest::newRow("whole") << 7.0 << u"7"_s;
    QTest::newRow("trailing zeros of the whole part stay") << 1001000.0 << u"1001000"_s;
    QTest::newRow("trailing zeros of the fraction go") << 1234.50 << u"1234,5"_s;
    QTest::newRow("two decimals") << 1234.56 << u"1234,56"_s;
    QTest::newRow("leading fraction zero") << 0.05 << u"0,05"_s;
    QTest::newRow("sign dropped") << -15.75 << u"15,75"_s;
    QTest::newRow("three decimals kept for the caller to cut") << 12.999 << u"12,999"_s;
    QTest::newRow("binary noise rounded away") << 0.1 + 0.2 << u"0,3"_s;
    // 0.995 is stored as 0.99499999999999999555...; 15 digits give 0,995.
    QTest::newRow("rounded to 15 digits before any cut") << 0.995 << u"0,995"_s;
    // With 3 whole digits, only 12 fraction digits fit in 15, so ...012345 followed by 678 rounds
    // up to ...012346.
    QTest::newRow("more than 15 digits in the fraction") << 123.456789012345678 << u"123,456789012346"_s;
    QTest::newRow("13 whole digits and kuruş") << 1234567890123.45 << u"1234567890123,45"_s;
    // This value has 17 significant digits, so rounding to 15 leaves no fraction and the .67
    // carries into the last whole digit, turning 345 into 346.
    QTest::newRow("15 whole digits, kuruş rounded away") << 123456789012345.67 << u"123456789012346"_s;
    // This value has 16 digits, so at 15 the .99 rounds up and the carry runs through all the
    // nines to 1e14, which is still accepted.
    QTest::newRow("16 digits rounding up a power of ten") << 99999999999999.99 << u"100000000000000"_s;
    QTest::newRow("largest") << 999999999999999.0 << u"999999999999999"_s;
    // 999999999999999.4 rounds down to 15 nines, the largest accepted value. By contrast, .9 in
    // the second table rounds up to 1e15 and throws.
    QTest::newRow("just below largest rounds down") << 999999999999999.4 << u"999999999999999"_s;
    QTest::newRow("1e14") << 1e14 << u"100000000000000"_s;
    QTest::newRow("1e-4") << 0.0001 << u"0,0001"_s;
    QTest::newRow("smallest") << 0.00001 << u"0,00001"_s;
    // Below 1e-4 both significant digits stay, because the lower bound applies to the magnitude,
    // not to the digit count.
    QTest::newRow("below 1e-4 with two digits") << 0.000015 << u"0,000015"_s;
    QTest::newRow("negative smallest") << -0.00001 << u"0,00001"_s;
}

void TestAmountDecimalText::fixedPointText()
{
    QFETCH(double, amount);
    QFETCH(QString, text);
    QCOMPARE(magnitudeDecimalText(amount), text);
}

void TestAmountDecimalText::noFixedPointText_data()
{
    QTest::addColumn<double>("amount");

    QTest::newRow("1e15") << 1e15;
    QTest::newRow("-1e15") << -1e15;
    // Rounding to 15 digits happens before the range check, so this value counts as 1e15.
    QTest::newRow("rounds up to 1e15") << 999999999999999.9;
    QTest::newRow("1e300") << 1e300;
    QTest::newRow("1e-6") << 1e-6;
    QTest::newRow("just below smallest") << 0.0000099;
    QTest::newRow("-1e-6") << -1e-6;
    // Every nonzero magnitude below 0.00001 throws, including the smallest denormal; exact zero is
    // the only value below that bound that passes.
    QTest::newRow("denormal") << std::numeric_limits<double>::denorm_min();
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("inf") << std::numeric_limits<double>::infinity();
    QTest::newRow("-inf") << -std::numeric_limits<double>::infinity();
}

void TestAmountDecimalText::noFixedPointText()
{
    QFETCH(double, amount);
    QVERIFY_THROWS_EXCEPTION(AmountOutOfRange, magnitudeDecimalText(amount));
}

QTEST_APPLESS_MAIN(TestAmountDecimalText)
#include "tst_AmountDecimalText.moc"
