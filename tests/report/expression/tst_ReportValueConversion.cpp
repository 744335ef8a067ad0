/*
 * Data-driven checks of ReportValueConversion: each _data method fills a table of rows, and its
 * paired slot fetches one row at a time and compares the conversion with the expected value.
 * toText covers how numbers, dates, times and flags print. toBoolean covers numbers, empty values
 * and stored flag words. dayNumbers checks that a day count and a date-time convert into each
 * other in both directions.
 */
#include "report/expression/ReportExpressionError.h"
#include "report/expression/ReportValueConversion.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestReportValueConversion : public QObject
{
    Q_OBJECT
private slots:
    void toText_data();
    void toText();
    void toBoolean_data();
    void toBoolean();
    void dayNumbers_data();
    void dayNumbers();
};

void TestReportValueConversion::toText_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("expected");

    // A null QVariant prints as a null QString, not as "0".
    QTest::newRow("null") << QVariant() << QString();
    QTest::newRow("integer") << QVariant(qint64(-1234567)) << u"-1234567"_s;
    // Numbers print with a comma for the decimal point and no thousands grouping, so 1234.5 gives
    // "1234,5".
    QTest::newRow("decimal comma, no grouping") << QVariant(1234.5) << u"1234,5"_s;
    QTest::newRow("whole double") << QVariant(2.0) << u"2"_s;
    // Negative zero must print without a minus sign.
    QTest::newRow("negative zero") << QVariant(-0.0) << u"0"_s;
    // As a double, 0.1 + 0.2 is not exactly 0.3; printing to fifteen significant digits rounds the
    // error away and gives "0,3".
    QTest::newRow("fifteen digits") << QVariant(0.1 + 0.2) << u"0,3"_s;
    QTest::newRow("boolean") << QVariant(true) << u"True"_s;
    QTest::newRow("date") << QVariant(QDate(2024, 3, 5)) << u"05.03.2024"_s;
    QTest::newRow("time") << QVariant(QTime(9, 5, 3)) << u"09:05:03"_s;
    // A date-time at exactly midnight prints as the date alone; any other time of day is added
    // after a space.
    QTest::newRow("midnight date-time") << QVariant(QDateTime(QDate(2024, 3, 5), QTime(0, 0))) << u"05.03.2024"_s;
    QTest::newRow("date-time") << QVariant(QDateTime(QDate(2024, 3, 5), QTime(9, 5, 3)))
                               << u"05.03.2024 09:05:03"_s;
    QTest::newRow("Turkish text") << QVariant(u"Ağrı İli"_s) << u"Ağrı İli"_s;
}

void TestReportValueConversion::toText()
{
    QFETCH(QVariant, value);
    QFETCH(QString, expected);
    QCOMPARE(ReportValueConversion::toText(value), expected);
}

void TestReportValueConversion::toBoolean_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("expected");

    // Zero and null read false, and any non-zero number, even a negative fraction, reads true;
    // text is read as a stored flag word in any case, and empty text is false.
    QTest::newRow("null") << QVariant() << false;
    QTest::newRow("zero") << QVariant(0) << false;
    QTest::newRow("non-zero") << QVariant(-0.5) << true;
    QTest::newRow("stored flag True") << QVariant(u"True"_s) << true;
    QTest::newRow("stored flag false") << QVariant(u"false"_s) << false;
    QTest::newRow("empty text") << QVariant(QString()) << false;
}

void TestReportValueConversion::toBoolean()
{
    QFETCH(QVariant, value);
    QFETCH(bool, expected);
    QCOMPARE(ReportValueConversion::toBoolean(value), expected);
}

void TestReportValueConversion::dayNumbers_data()
{
    QTest::addColumn<double>("days");
    QTest::addColumn<QDateTime>("moment");

    // Day numbers count from 1899-12-30 00:00, and fractions are parts of a day: -1.25 steps back
    // one day to 12-29, then six hours more to 12-28 18:00.
    QTest::newRow("day zero") << 0.0 << QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    QTest::newRow("a date") << 45356.0 << QDateTime(QDate(2024, 3, 5), QTime(0, 0));
    QTest::newRow("noon") << 45356.5 << QDateTime(QDate(2024, 3, 5), QTime(12, 0));
    QTest::newRow("before day zero") << -1.25 << QDateTime(QDate(1899, 12, 28), QTime(18, 0));
}

void TestReportValueConversion::dayNumbers()
{
    QFETCH(double, days);
    QFETCH(QDateTime, moment);
    // Together the three checks require fromDayNumber and toDateTime to agree, and toNumber to
    // invert them exactly.
    QCOMPARE(ReportValueConversion::fromDayNumber(days), moment);
    QCOMPARE(ReportValueConversion::toNumber(moment), days);
    QCOMPARE(ReportValueConversion::toDateTime(days), moment);
}

QTEST_GUILESS_MAIN(TestReportValueConversion)
#include "tst_ReportValueConversion.moc"
