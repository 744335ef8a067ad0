/*
 * Tests AverageDueDate::calculate, which weights each dated amount's days from the transaction
 * date by its part of the total, and firstAmountWithoutDueDate. Amounts are in hundredths: 100000
 * is 1,000. Worked case: 1,000 due in 9 days and 3,000 in 19 give shares 9 × 0.25 = 2.25 and 19 ×
 * 0.75 = 14.25. That is an average of 16.5 days and a date 16 whole days on, 17 January. With a
 * monthly rate, each amount loses rate/100/30 of itself per day of its share: at 3%, 1,000 − 1,000
 * × 0.001 × 2.25 = 997.75.
 */
#include "lists/AverageDueDate.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;
using AverageDueDate::Entry;

namespace {

QDate day(const char *text)
{
    return QDate::fromString(QString::fromLatin1(text), u"dd.MM.yyyy"_s);
}

// Expected share of one row; days stays empty for a row without a due date.
struct Expected
{
    std::optional<qint64> days;
    double valor = 0;
    double valorAmount = 0;
};

} // namespace

// Registered so these types can be test-data columns and be fetched with QFETCH.
Q_DECLARE_METATYPE(Entry)
Q_DECLARE_METATYPE(Expected)
Q_DECLARE_METATYPE(std::optional<double>)

class TestAverageDueDate : public QObject
{
    Q_OBJECT
private slots:
    void calculates_data();
    void calculates();
    void sharesAddUpToTheAverage();
    void amountWithoutDueDateIsFound_data();
    void amountWithoutDueDateIsFound();
};

void TestAverageDueDate::calculates_data()
{
    QTest::addColumn<QDate>("transaction");
    QTest::addColumn<QList<Entry>>("entries");
    QTest::addColumn<std::optional<double>>("rate");
    QTest::addColumn<double>("averageDays");
    QTest::addColumn<QDate>("averageDate");
    QTest::addColumn<QList<Expected>>("shares");

    const QList<Entry> worked = {{day("10.01.2024"), 100000}, {day("20.01.2024"), 300000}};
    QTest::newRow("two amounts, no rate")
        << day("01.01.2024") << worked << std::optional<double>() << 16.5 << day("17.01.2024")
        << QList<Expected>{{9, 2.25, 0}, {19, 14.25, 0}};
    QTest::newRow("two amounts, 3% a month")
        << day("01.01.2024") << worked << std::optional<double>(3) << 16.5 << day("17.01.2024")
        << QList<Expected>{{9, 2.25, 997.75}, {19, 14.25, 2957.25}};
    // Without a positive rate, valorAmount stays 0 rather than taking the amount.
    QTest::newRow("a zero or negative rate gives no interest")
        << day("01.01.2024") << worked << std::optional<double>(-3) << 16.5 << day("17.01.2024")
        << QList<Expected>{{9, 2.25, 0}, {19, 14.25, 0}};
    // Its amount is in the total but adds no days: the average falls to 12.9.
    QTest::newRow("a row due on the transaction date pulls toward it")
        << day("01.01.2024")
        << QList<Entry>{{day("10.01.2024"), 100000}, {day("20.01.2024"), 300000}, {day("01.01.2024"), 100000}}
        << std::optional<double>() << 13.2 << day("14.01.2024")
        << QList<Expected>{{9, 1.8, 0}, {19, 11.4, 0}, {0, 0, 0}};
    // Due dates 3 and 2 days back give −1.5 − 1.0 = −2.5. The date moves 2 whole days back, toward
    // the transaction date, to 28 February.
    QTest::newRow("due dates before the transaction date")
        << day("01.03.2024") << QList<Entry>{{day("27.02.2024"), 100000}, {day("28.02.2024"), 100000}}
        << std::optional<double>() << -2.5 << day("28.02.2024")
        << QList<Expected>{{-3, -1.5, 0}, {-2, -1.0, 0}};
    // Counting the 29th, 1 March is 2 days after 28 February 2024, and 1.5% a month costs 50 ×
    // 0.015 / 30 × 2.
    QTest::newRow("leap day in between")
        << day("28.02.2024") << QList<Entry>{{day("01.03.2024"), 5000}} << std::optional<double>(1.5) << 2.0
        << day("01.03.2024") << QList<Expected>{{2, 2.0, 50.0 - 50.0 * 0.015 / 30 * 2}};
    // Every share is 0 days, so the rate takes nothing and each amount is kept whole.
    QTest::newRow("all rows on the transaction date")
        << day("15.05.2024") << QList<Entry>{{day("15.05.2024"), 100000}, {day("15.05.2024"), 250}}
        << std::optional<double>(2) << 0.0 << day("15.05.2024")
        << QList<Expected>{{0, 0, 1000}, {0, 0, 2.5}};
    // A zero total yields an average of 0 and the transaction date, with every share 0.
    QTest::newRow("amounts cancelling to zero")
        << day("01.01.2024") << QList<Entry>{{day("11.01.2024"), 100000}, {day("21.01.2024"), -100000}}
        << std::optional<double>() << 0.0 << day("01.01.2024")
        << QList<Expected>{{10, 0, 0}, {20, 0, 0}};
    // In binary floating point 0,10 + 0,20 - 0,30 is not zero; a total taken
    // that way would divide by a hair and give an average of 10^17 days.
    QTest::newRow("cents cancelling to zero")
        << day("01.01.2024")
        << QList<Entry>{{day("11.01.2024"), 10}, {day("21.01.2024"), 20}, {day("31.01.2024"), -30}}
        << std::optional<double>(3) << 0.0 << day("01.01.2024")
        << QList<Expected>{{10, 0, 0.1}, {20, 0, 0.2}, {30, 0, -0.3}};
    // A zero amount keeps its 10 days but weighs nothing, so the 500 alone makes the average 20.
    QTest::newRow("an empty amount counts as zero")
        << day("01.01.2024") << QList<Entry>{{day("11.01.2024"), 0}, {day("21.01.2024"), 50000}}
        << std::optional<double>(3) << 20.0 << day("21.01.2024")
        << QList<Expected>{{10, 0, 0}, {20, 20, 500 - 500 * 0.001 * 20}};
    // An undated row gets no days and zero shares.
    QTest::newRow("a row without due date takes no part")
        << day("01.01.2024") << QList<Entry>{{QDate(), 0}, {day("31.01.2024"), 10000}}
        << std::optional<double>(3) << 30.0 << day("31.01.2024")
        << QList<Expected>{{std::nullopt, 0, 0}, {30, 30, 100 - 100 * 0.001 * 30}};
    QTest::newRow("no rows") << day("01.01.2024") << QList<Entry>{} << std::optional<double>() << 0.0
                             << day("01.01.2024") << QList<Expected>{};
}

// Each expected share is compared field by field, in the order of the entries.
void TestAverageDueDate::calculates()
{
    QFETCH(QDate, transaction);
    QFETCH(QList<Entry>, entries);
    QFETCH(std::optional<double>, rate);
    QFETCH(double, averageDays);
    QFETCH(QDate, averageDate);
    QFETCH(QList<Expected>, shares);

    const AverageDueDate::Outcome outcome = AverageDueDate::calculate(transaction, entries, rate);
    QCOMPARE(outcome.averageDays, averageDays);
    QCOMPARE(outcome.averageDate, averageDate);
    QCOMPARE(outcome.shares.size(), shares.size());
    for (qsizetype i = 0; i < shares.size(); ++i) {
        QCOMPARE(outcome.shares.at(i).days, shares.at(i).days);
        QCOMPARE(outcome.shares.at(i).valor, shares.at(i).valor);
        QCOMPARE(outcome.shares.at(i).valorAmount, shares.at(i).valorAmount);
    }
}

void TestAverageDueDate::sharesAddUpToTheAverage()
{
    // Uneven amounts and days in both directions of the transaction date.
    const QList<Entry> entries = {{day("03.02.2024"), 123456},   {day("17.11.2023"), 98765},
                                  {day("29.02.2024"), 1},        {day("31.12.2024"), 555555555},
                                  {day("01.01.2024"), 424242}};
    // 2.75% a month over dates before, on and after the transaction date, including 29 February.
    const AverageDueDate::Outcome outcome = AverageDueDate::calculate(day("01.01.2024"), entries, 2.75);
    double sum = 0;
    for (const AverageDueDate::Share &share : outcome.shares)
        sum += share.valor;
    // The shares must add up to the average within 1e-9. The average date is the transaction date
    // plus the average's whole days, cut toward zero.
    QVERIFY(std::abs(sum - outcome.averageDays) < 1e-9);
    QCOMPARE(outcome.averageDate, day("01.01.2024").addDays(qint64(outcome.averageDays)));
}

// firstAmountWithoutDueDate returns the index of the first undated row with a non-zero amount, or
// nothing.
void TestAverageDueDate::amountWithoutDueDateIsFound_data()
{
    QTest::addColumn<QList<Entry>>("entries");
    QTest::addColumn<std::optional<qsizetype>>("row");
    QTest::newRow("every amount dated")
        << QList<Entry>{{day("01.01.2024"), 100}, {day("02.01.2024"), 0}} << std::optional<qsizetype>();
    // An undated row with amount 0 is not reported.
    QTest::newRow("an empty row is no amount")
        << QList<Entry>{{day("01.01.2024"), 100}, {QDate(), 0}} << std::optional<qsizetype>();
    // Rows 1 and 2 both lack a date; the first, index 1, is reported even though its amount is
    // negative.
    QTest::newRow("second row undated")
        << QList<Entry>{{day("01.01.2024"), 100}, {QDate(), -5}, {QDate(), 7}} << std::optional<qsizetype>(1);
}

void TestAverageDueDate::amountWithoutDueDateIsFound()
{
    QFETCH(QList<Entry>, entries);
    QFETCH(std::optional<qsizetype>, row);
    QCOMPARE(AverageDueDate::firstAmountWithoutDueDate(entries), row);
}

QTEST_APPLESS_MAIN(TestAverageDueDate)
#include "tst_averageduedate.moc"
