/*
 * Tests parsePlainAmount, which turns amount text into an optional double. Accepted rows must give
 * the listed value and rejected rows nullopt, and a number too long for a double gives a signed
 * infinity rather than nullopt.
 */
#include "printing/PlainAmount.h"

#include <QTest>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

class TestPlainAmount : public QObject
{
    Q_OBJECT

private slots:
    void accepted_data();
    void accepted();
    void rejected_data();
    void rejected();
    void tooLongForADoubleIsInfinite();
};

// Accepted text has at most one sign, then digits with one point or comma as the decimal
// separator, which needs at least one digit after it; the leading digit may be missing (",5").
void TestPlainAmount::accepted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("whole") << u"12"_s << 12.0;
    QTest::newRow("point") << u"12.5"_s << 12.5;
    QTest::newRow("comma") << u"12,50"_s << 12.5;
    QTest::newRow("negative comma") << u"-0,30"_s << -0.3;
    QTest::newRow("negative point") << u"-15.75"_s << -15.75;
    QTest::newRow("plus") << u"+7"_s << 7.0;
    QTest::newRow("no leading digit, point") << u".5"_s << 0.5;
    QTest::newRow("no leading digit, comma") << u",5"_s << 0.5;
    QTest::newRow("negative, no leading digit") << u"-,05"_s << -0.05;
    QTest::newRow("zero") << u"0"_s << 0.0;
    QTest::newRow("leading zeros") << u"007"_s << 7.0;
    // QCOMPARE on doubles compares fuzzily, so this 17-digit value matches its nearest double.
    QTest::newRow("15 digits and kuruş") << u"123456789012345,67"_s << 123456789012345.67;
    // Parsing accepts 1e15 although the row name puts it outside the range of the amount words.
    QTest::newRow("beyond the words' range") << u"1000000000000000"_s << 1e15;
}

void TestPlainAmount::accepted()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    const std::optional<double> parsed = parsePlainAmount(text);
    QVERIFY(parsed.has_value());
    QCOMPARE(*parsed, value);
}

// No trimming is done, so a blank anywhere rejects the text. Grouping, a second separator or sign,
// an exponent, nan, inf, hex, underscores and non-ASCII digits are rejected too.
void TestPlainAmount::rejected_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("grouping") << u"1.234,56"_s;
    QTest::newRow("two commas") << u"1,2,3"_s;
    QTest::newRow("two points") << u"1.2.3"_s;
    QTest::newRow("word") << u"abc"_s;
    QTest::newRow("empty") << QString();
    QTest::newRow("exponent") << u"1e5"_s;
    QTest::newRow("blank inside") << u"12 5"_s;
    QTest::newRow("leading blank") << u" 12"_s;
    QTest::newRow("trailing blank") << u"12 "_s;
    QTest::newRow("nan") << u"nan"_s;
    QTest::newRow("inf") << u"inf"_s;
    QTest::newRow("separator without digits after") << u"12,"_s;
    QTest::newRow("sign alone") << u"-"_s;
    QTest::newRow("separator alone") << u","_s;
    QTest::newRow("two signs") << u"+-1"_s;
    QTest::newRow("double minus") << u"--1"_s;
    QTest::newRow("hexadecimal") << u"0x10"_s;
    QTest::newRow("trailing letter") << u"12a"_s;
    QTest::newRow("underscore grouping") << u"1_000"_s;
    QTest::newRow("non-ASCII digits") << u"\u0661\u0662"_s;
}

void TestPlainAmount::rejected()
{
    QFETCH(QString, text);
    QCOMPARE(parsePlainAmount(text), std::nullopt);
}

// A minus sign and 401 digits overflow a double. The result is negative infinity, not nullopt, so
// a caller that needs a finite amount has to test for it.
void TestPlainAmount::tooLongForADoubleIsInfinite()
{
    const std::optional<double> parsed = parsePlainAmount(u"-1"_s + QString(400, u'0'));
    QVERIFY(parsed.has_value());
    QVERIFY(std::isinf(*parsed));
    QVERIFY(*parsed < 0);
}

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestPlainAmount)
#include "tst_PlainAmount.moc"
