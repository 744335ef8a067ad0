/*
 * Checks how ReportDisplayFormatter::format turns a value into printed text from a format kind and
 * a format string. Numeric rows cover printf-style specifiers and pattern strings, printed with a
 * comma for decimals and a dot for thousands. The other rows show which kinds leave a value as it
 * stands, how null prints, and how date and boolean formats read. Unsupported specifiers raise
 * ReportExpressionError instead of printing something.
 */
#include "report/expression/ReportDisplayFormatter.h"
#include "report/expression/ReportExpressionError.h"

#include <QDate>
#include <QTest>

using namespace Qt::StringLiterals;

using Kind = ReportDisplayFormat::Kind;

class TestReportDisplayFormatter : public QObject
{
    Q_OBJECT
private slots:
    void format_data();
    void format();
    void unsupportedSpecifierIsAnError_data();
    void unsupportedSpecifierIsAnError();
};

void TestReportDisplayFormatter::format_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("formatString");
    QTest::addColumn<QString>("expected");

    // %n groups thousands and %f does not (1234.5 under %.3f gives 1234,500). The number after the
    // dot is the decimal count, and %n without one uses 2.
    QTest::newRow("%2.2n") << QVariant(1234567.891) << Kind::Numeric << u"%2.2n"_s << u"1.234.567,89"_s;
    QTest::newRow("%2.2n small") << QVariant(5) << Kind::Numeric << u"%2.2n"_s << u"5,00"_s;
    QTest::newRow("%2.2n negative") << QVariant(-1234.5) << Kind::Numeric << u"%2.2n"_s << u"-1.234,50"_s;
    QTest::newRow("%n defaults to 2 decimals") << QVariant(1234) << Kind::Numeric << u"%n"_s << u"1.234,00"_s;
    // Zero decimals rounds 1234.5 up to 1.235.
    QTest::newRow("%.0n") << QVariant(1234.5) << Kind::Numeric << u"%.0n"_s << u"1.235"_s;
    // Width counts the whole printed text. 5,00 is four characters, so %8.2n adds four blanks on
    // the left, and a minus flag puts the blanks on the right instead.
    QTest::newRow("width pads left") << QVariant(5) << Kind::Numeric << u"%8.2n"_s << u"    5,00"_s;
    QTest::newRow("minus pads right") << QVariant(5) << Kind::Numeric << u"[%-6.1f]"_s << u"[5,0   ]"_s;
    QTest::newRow("%.3f no grouping") << QVariant(1234.5) << Kind::Numeric << u"%.3f"_s << u"1234,500"_s;
    // %d rounds to a whole number (41.6 gives 42) and keeps the text around the specifier.
    QTest::newRow("%d") << QVariant(41.6) << Kind::Numeric << u"%d adet"_s << u"42 adet"_s;
    // For %d the precision is a digit count, so -7 becomes 0007 with the sign in front.
    QTest::newRow("%.4d zero padded") << QVariant(-7) << Kind::Numeric << u"%.4d"_s << u"-0007"_s;
    QTest::newRow("%g") << QVariant(12.5) << Kind::Numeric << u"%g"_s << u"12,5"_s;
    // %% prints one percent sign, and 18 under %.1f gives 18,0.
    QTest::newRow("text around and %%") << QVariant(18) << Kind::Numeric << u"%%%.1f KDV"_s << u"%18,0 KDV"_s;
    // In pattern strings a comma before the digits turns grouping on. The section after ';' is
    // used for negative values and keeps its trailing blank.
    QTest::newRow("#,##0.00") << QVariant(1234567.891) << Kind::Numeric << u"#,##0.00"_s << u"1.234.567,89"_s;
    QTest::newRow("0.00") << QVariant(1234.5) << Kind::Numeric << u"0.00"_s << u"1234,50"_s;
    QTest::newRow(",0.00") << QVariant(qint64(1234)) << Kind::Numeric << u",0.00"_s << u"1.234,00"_s;
    QTest::newRow("amount with sections") << QVariant(-12.5) << Kind::Numeric << u",0.00 ;-,0.00 "_s << u"-12,50 "_s;
    // A numeric format touches only numbers. Texts and dates print as they would without it, a
    // date as dd.mm.yyyy.
    QTest::newRow("numeric format leaves texts") << QVariant(u"Ali"_s) << Kind::Numeric << u"%2.2n"_s << u"Ali"_s;
    QTest::newRow("numeric format leaves dates")
        << QVariant(QDate(2024, 3, 5)) << Kind::Numeric << u"#,##0.00"_s << u"05.03.2024"_s;
    // Null prints an empty string whatever the format.
    QTest::newRow("null prints nothing") << QVariant() << Kind::Numeric << u"%2.2n"_s << QString();
    // Date patterns use mm for the month and nn for minutes.
    QTest::newRow("dd.mm.yyyy") << QVariant(QDate(2024, 3, 5)) << Kind::DateTime << u"dd.mm.yyyy"_s << u"05.03.2024"_s;
    QTest::newRow("date and time")
        << QVariant(QDateTime(QDate(2024, 3, 5), QTime(9, 30))) << Kind::DateTime << u"dd.mm.yyyy hh:nn"_s
        << u"05.03.2024 09:30"_s;
    QTest::newRow("date format leaves numbers") << QVariant(12.5) << Kind::DateTime << u"dd.mm.yyyy"_s << u"12,5"_s;
    // A boolean format lists the text for false first and the text for true second.
    QTest::newRow("boolean yes") << QVariant(true) << Kind::Boolean << u"Hayır,Evet"_s << u"Evet"_s;
    QTest::newRow("boolean no") << QVariant(false) << Kind::Boolean << u"Hayır,Evet"_s << u"Hayır"_s;
    QTest::newRow("text kind prints as it stands") << QVariant(1234.5) << Kind::Text << u"%2.2n"_s << u"1234,5"_s;
    QTest::newRow("no format string") << QVariant(1234.5) << Kind::Numeric << QString() << u"1234,5"_s;
}

void TestReportDisplayFormatter::format()
{
    QFETCH(QVariant, value);
    QFETCH(Kind, kind);
    QFETCH(QString, formatString);
    QFETCH(QString, expected);
    QCOMPARE(ReportDisplayFormatter::format(value, {kind, formatString}), expected);
}

void TestReportDisplayFormatter::unsupportedSpecifierIsAnError_data()
{
    QTest::addColumn<QString>("formatString");
    // An unknown type letter and a second specifier are both rejected, and the message quotes the
    // whole format string.
    QTest::newRow("unknown type") << u"%2.2q"_s;
    QTest::newRow("two specifiers") << u"%n / %n"_s;
}

void TestReportDisplayFormatter::unsupportedSpecifierIsAnError()
{
    QFETCH(QString, formatString);
    try {
        // Only the thrown error is checked; 1.0 just gives the formatter a numeric value.
        ReportDisplayFormatter::format(1.0, {Kind::Numeric, formatString});
        QFAIL("no error");
    } catch (const ReportExpressionError &error) {
        QCOMPARE(error.message(), u"Desteklenmeyen biçim: '%1'"_s.arg(formatString));
    }
}

QTEST_GUILESS_MAIN(TestReportDisplayFormatter)
#include "tst_ReportDisplayFormatter.moc"
