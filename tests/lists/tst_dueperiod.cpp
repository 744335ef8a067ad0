/*
 * Checks dueDateRange, which turns a DuePeriod, a reference day and the first day of the week into
 * a half-open DueDateRange: from is included and until is excluded. A table of fixed dates covers
 * days, weeks, months and years across month ends, the leap day and the year end. A second test
 * sweeps fifteen days around the year end for each of the seven possible first weekdays and checks
 * the shape of this week and next week.
 */
#include "lists/DuePeriod.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Registers DuePeriod so it can serve as a QTest column type and a QFETCH type.
Q_DECLARE_METATYPE(DuePeriod)

class TestDuePeriod : public QObject
{
    Q_OBJECT
private slots:
    void bounds_data();
    void bounds();
    void weekStartsOnTheGivenDay_data();
    void weekStartsOnTheGivenDay();
};

void TestDuePeriod::bounds_data()
{
    QTest::addColumn<DuePeriod>("period");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("firstDay");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("until");

    // Weekdays are held as int to match the int column; bounds() converts them back with
    // Qt::DayOfWeek.
    const int monday = Qt::Monday;
    const int sunday = Qt::Sunday;
    // 2024-03-10 is a Sunday: with Monday first it closes its week.
    QTest::newRow("sunday this week, monday first")
        << DuePeriod::ThisWeek << QDate(2024, 3, 10) << monday << QDate(2024, 3, 4) << QDate(2024, 3, 11);
    // On a Sunday, with Monday first, next week begins the very next day, the 11th.
    QTest::newRow("sunday next week starts tomorrow")
        << DuePeriod::NextWeek << QDate(2024, 3, 10) << monday << QDate(2024, 3, 11) << QDate(2024, 3, 18);
    // On the first weekday itself, the week begins that same day.
    QTest::newRow("monday this week starts today")
        << DuePeriod::ThisWeek << QDate(2024, 3, 11) << monday << QDate(2024, 3, 11) << QDate(2024, 3, 18);
    // With Sunday first, the same Sunday opens its week instead, so the range is the 10th to the
    // 17th.
    QTest::newRow("sunday this week, sunday first")
        << DuePeriod::ThisWeek << QDate(2024, 3, 10) << sunday << QDate(2024, 3, 10) << QDate(2024, 3, 17);
    // Saturday the 16th is the last day of that Sunday-first week.
    QTest::newRow("saturday this week, sunday first")
        << DuePeriod::ThisWeek << QDate(2024, 3, 16) << sunday << QDate(2024, 3, 10) << QDate(2024, 3, 17);
    // 2025-01-01 is a Wednesday. Its Monday-first week begins on 2024-12-30, so from and until
    // fall in different years.
    QTest::newRow("week across the year end")
        << DuePeriod::ThisWeek << QDate(2025, 1, 1) << monday << QDate(2024, 12, 30) << QDate(2025, 1, 6);
    // 2024-12-27 is a Friday, so next week starts on Monday the 30th.
    QTest::newRow("next week across the year end")
        << DuePeriod::NextWeek << QDate(2024, 12, 27) << monday << QDate(2024, 12, 30) << QDate(2025, 1, 6);

    // Single-day periods span one day: until is the day after from.
    QTest::newRow("yesterday on new year's day")
        << DuePeriod::Yesterday << QDate(2025, 1, 1) << monday << QDate(2024, 12, 31) << QDate(2025, 1, 1);
    QTest::newRow("today")
        << DuePeriod::Today << QDate(2024, 3, 5) << monday << QDate(2024, 3, 5) << QDate(2024, 3, 6);
    QTest::newRow("tomorrow on new year's eve")
        << DuePeriod::Tomorrow << QDate(2024, 12, 31) << monday << QDate(2025, 1, 1) << QDate(2025, 1, 2);
    QTest::newRow("tomorrow on the leap day")
        << DuePeriod::Tomorrow << QDate(2024, 2, 29) << monday << QDate(2024, 3, 1) << QDate(2024, 3, 2);
    QTest::newRow("yesterday after the leap day")
        << DuePeriod::Yesterday << QDate(2024, 3, 1) << monday << QDate(2024, 2, 29) << QDate(2024, 3, 1);

    // Months run from the 1st to the 1st of the following month. NextMonth from 31 January must
    // give 1 February to 1 March, not a date carried past February's end.
    QTest::newRow("this month on its last day")
        << DuePeriod::ThisMonth << QDate(2024, 1, 31) << monday << QDate(2024, 1, 1) << QDate(2024, 2, 1);
    QTest::newRow("next month from the 31st")
        << DuePeriod::NextMonth << QDate(2024, 1, 31) << monday << QDate(2024, 2, 1) << QDate(2024, 3, 1);
    QTest::newRow("this month holds the leap day")
        << DuePeriod::ThisMonth << QDate(2024, 2, 29) << monday << QDate(2024, 2, 1) << QDate(2024, 3, 1);
    QTest::newRow("next month in november")
        << DuePeriod::NextMonth << QDate(2024, 11, 15) << monday << QDate(2024, 12, 1) << QDate(2025, 1, 1);
    // December's until rolls into January of the next year.
    QTest::newRow("this month in december")
        << DuePeriod::ThisMonth << QDate(2024, 12, 31) << monday << QDate(2024, 12, 1) << QDate(2025, 1, 1);
    QTest::newRow("next month in december")
        << DuePeriod::NextMonth << QDate(2024, 12, 1) << monday << QDate(2025, 1, 1) << QDate(2025, 2, 1);

    // Years run from 1 January to the next 1 January. NextYear from the leap day still gives
    // 2025-01-01 to 2026-01-01.
    QTest::newRow("this year on its last day")
        << DuePeriod::ThisYear << QDate(2024, 12, 31) << monday << QDate(2024, 1, 1) << QDate(2025, 1, 1);
    QTest::newRow("next year on new year's day")
        << DuePeriod::NextYear << QDate(2024, 1, 1) << monday << QDate(2025, 1, 1) << QDate(2026, 1, 1);
    QTest::newRow("next year from the leap day")
        << DuePeriod::NextYear << QDate(2024, 2, 29) << monday << QDate(2025, 1, 1) << QDate(2026, 1, 1);
}

void TestDuePeriod::bounds()
{
    QFETCH(DuePeriod, period);
    QFETCH(QDate, today);
    QFETCH(int, firstDay);
    QFETCH(QDate, from);
    QFETCH(QDate, until);

    const DueDateRange range = dueDateRange(period, today, Qt::DayOfWeek(firstDay));

    QCOMPARE(range.from, from);
    QCOMPARE(range.until, until);
    // The lower bound is in, the upper one out.
    QVERIFY(range.contains(from));
    QVERIFY(!range.contains(until));
    // The day before from must also lie outside the range.
    QVERIFY(!range.contains(from.addDays(-1)));
}

void TestDuePeriod::weekStartsOnTheGivenDay_data()
{
    QTest::addColumn<int>("firstDay");
    // Qt::Monday is 1 and Qt::Sunday is 7, so the rows are named "1" to "7".
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        QTest::addRow("%d", day) << day;
}

// Whatever day the week starts on, every day of a fortnight lies in its own
// week, which begins on that day and is followed by the next one.
void TestDuePeriod::weekStartsOnTheGivenDay()
{
    QFETCH(int, firstDay);
    // From 2024-12-20 through 2025-01-03: fifteen days, straddling the year end.
    for (QDate today(2024, 12, 20); today < QDate(2025, 1, 4); today = today.addDays(1)) {
        const DueDateRange week = dueDateRange(DuePeriod::ThisWeek, today, Qt::DayOfWeek(firstDay));
        const DueDateRange next = dueDateRange(DuePeriod::NextWeek, today, Qt::DayOfWeek(firstDay));
        QVERIFY(week.contains(today));
        QCOMPARE(week.from.dayOfWeek(), firstDay);
        // Both weeks are exactly seven days long, and next week begins where this week ends.
        QCOMPARE(week.from.daysTo(week.until), 7);
        QCOMPARE(next.from, week.until);
        QCOMPARE(next.from.daysTo(next.until), 7);
    }
}

// No widgets are used, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestDuePeriod)
#include "tst_dueperiod.moc"
