/*
 * Data-driven tests for InstalmentPlan's static helpers: splitting a total in cents into notes,
 * judging whether a split is payable, laying out due dates, reading a typed day of month, and
 * checking whether dates can be stored. Each _data slot fills a table of named rows. Its paired
 * slot fetches those columns by name and compares InstalmentPlan's result, so the column names and
 * types in both slots must match. The split test also requires that the notes add back up to the
 * total.
 */
#include "register/InstalmentPlan.h"

#include <QTest>

#include <numeric>

using namespace Qt::StringLiterals;

using Cents = QList<qint64>;
using Dates = QList<QDate>;
using OptionalDay = std::optional<int>;

// Lets std::optional<int> be used as a QTest column type, so QFETCH and QTEST can carry a day that
// may be absent.
Q_DECLARE_METATYPE(OptionalDay)

namespace {

// Reads day.month.year text. A text that does not fit the format gives an invalid QDate, and every
// date comparison in that row would then be against an invalid date.
QDate day(const char *text)
{
    return QDate::fromString(QString::fromLatin1(text), u"dd.MM.yyyy"_s);
}

// The start value is qint64(0) so the running total stays 64-bit. With an int start, the rows near
// the largest amount would be cut short.
qint64 sum(const Cents &cents)
{
    return std::accumulate(cents.cbegin(), cents.cend(), qint64(0));
}

} // namespace

class TestInstalmentPlan : public QObject
{
    Q_OBJECT
private slots:
    void split_data();
    void split();
    void payable_data();
    void payable();
    void dueDates_data();
    void dueDates();
    void dayOfMonth_data();
    void dayOfMonth();
    void storableDates_data();
    void storableDates();
};

void TestInstalmentPlan::split_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("count");
    QTest::addColumn<Cents>("expected");
    // 100000 / 3 = 33333.33, rounded to 33333 for each note but the last; the last takes 100000 -
    // 66666 = 33334.
    QTest::newRow("1000.00 in 3") << qint64(100000) << 3 << Cents{33333, 33333, 33334};
    // 20000 / 3 = 6666.67 rounds up to 6667, so the last note gets 20000 - 13334 = 6666, less than
    // the others.
    QTest::newRow("200.00 in 3: the last takes a negative remainder") << qint64(20000) << 3 << Cents{6667, 6667, 6666};
    // 25 / 2 = 12.5 is an exact tie, which goes to the even 12; the last note gets 25 - 12 = 13.
    QTest::newRow("0.25 in 2: a true half goes to the even cent") << qint64(25) << 2 << Cents{12, 13};
    QTest::newRow("0.75 in 2: a true half goes to the even cent, upwards") << qint64(75) << 2 << Cents{38, 37};
    // 0.35 held as a double is a hair below 0.35, so its half is no tie.
    QTest::newRow("0.35 in 2: a half that is not exact is no tie") << qint64(35) << 2 << Cents{17, 18};
    QTest::newRow("one note of the whole amount") << qint64(123456) << 1 << Cents{123456};
    // 2 / 3 = 0.67 rounds to 1, so the first two take one cent each and the last gets 2 - 2 = 0.
    QTest::newRow("fewer cents than notes") << qint64(2) << 3 << Cents{1, 1, 0};
    QTest::newRow("largest amount in 3") << qint64(999'999'999'999'999'999) << 3
                                         << Cents{333'333'333'333'333'333, 333'333'333'333'333'333,
                                                  333'333'333'333'333'333};
    // 999'999'999'999'999'998 / 4 ends in .5, a tie that goes to the even 250'000'000'000'000'000;
    // the last note gets the total minus three of those.
    QTest::newRow("largest amount in 4: a true half goes to the even cent")
        << qint64(999'999'999'999'999'998) << 4
        << Cents{250'000'000'000'000'000, 250'000'000'000'000'000, 250'000'000'000'000'000, 249'999'999'999'999'998};
}

void TestInstalmentPlan::split()
{
    QFETCH(qint64, total);
    QFETCH(int, count);
    QFETCH(Cents, expected);
    const Cents notes = InstalmentPlan::splitCents(total, count);
    QCOMPARE(notes, expected);
    // Whatever rounding is chosen, the notes must give back exactly the total.
    QCOMPARE(sum(notes), total);
}

void TestInstalmentPlan::payable_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("payable");
    QTest::newRow("1000.00 in 3") << qint64(100000) << 3 << true;
    QTest::newRow("200.00 in 3: a smaller last note") << qint64(20000) << 3 << true;
    QTest::newRow("one cent a note") << qint64(7) << 7 << true;
    // 33333 / 600 = 55.56 rounds to 56; 599 notes of 56 make 33544, so the last would be 33333 -
    // 33544 = -211.
    QTest::newRow("333.33 in 600: the last note would be -2.11") << qint64(33333) << 600 << false;
    // 5 / 7 = 0.71 rounds to 1; six notes of 1 leave 5 - 6 = -1 for the last.
    QTest::newRow("0.05 in 7: the last note would be -0.01") << qint64(5) << 7 << false;
    QTest::newRow("0.02 in 3: the last note would be 0.00") << qint64(2) << 3 << false;
    QTest::newRow("0.02 in 7: every note but the last would be 0.00") << qint64(2) << 7 << false;
}

void TestInstalmentPlan::payable()
{
    QFETCH(qint64, total);
    QFETCH(int, count);
    // The total is split first, so isPayable judges the resulting notes rather than the raw total
    // and count.
    QTEST(InstalmentPlan::isPayable(InstalmentPlan::splitCents(total, count)), "payable");
}

void TestInstalmentPlan::dueDates_data()
{
    QTest::addColumn<QDate>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<OptionalDay>("dayOfMonth");
    QTest::addColumn<qint64>("interval");
    QTest::addColumn<Dates>("expected");
    // In the rows with a day of month, dates step by calendar month from the first date, not by
    // the 30-day interval also given. A day past a month's end falls on that month's last day.
    QTest::newRow("day 31 is cut to the month's length")
        << day("31.01.2024") << 4 << OptionalDay(31) << qint64(30)
        << Dates{day("31.01.2024"), day("29.02.2024"), day("31.03.2024"), day("30.04.2024")};
    QTest::newRow("the first note keeps the start date")
        << day("10.01.2024") << 3 << OptionalDay(25) << qint64(30)
        << Dates{day("10.01.2024"), day("25.02.2024"), day("25.03.2024")};
    QTest::newRow("over the turn of the year")
        << day("15.11.2024") << 3 << OptionalDay(15) << qint64(30)
        << Dates{day("15.11.2024"), day("15.12.2024"), day("15.01.2025")};
    // The day comes from the parser, so this row also depends on "45" being read as 31.
    QTest::newRow("the 31st every month, read from a day past 31")
        << day("15.01.2023") << 3 << InstalmentPlan::parseDayOfMonth(u"45"_s).day << qint64(30)
        << Dates{day("15.01.2023"), day("28.02.2023"), day("31.03.2023")};
    QTest::newRow("29 in a year without 29 February")
        << day("29.01.2023") << 3 << OptionalDay(29) << qint64(30)
        << Dates{day("29.01.2023"), day("28.02.2023"), day("29.03.2023")};
    // With no day, each note is 30 days after the one before: 31.01.2024 plus 30 days in a leap
    // year is 01.03.2024, then 31.03.2024.
    QTest::newRow("without a day: the interval in days")
        << day("31.01.2024") << 3 << OptionalDay() << qint64(30)
        << Dates{day("31.01.2024"), day("01.03.2024"), day("31.03.2024")};
    QTest::newRow("one note falls due on the start date")
        << day("05.03.2024") << 1 << OptionalDay(20) << qint64(30) << Dates{day("05.03.2024")};
    // An interval of 0 is allowed and gives repeated dates, not an error.
    QTest::newRow("an interval of 0 days") << day("05.03.2024") << 2 << OptionalDay() << qint64(0)
                                           << Dates{day("05.03.2024"), day("05.03.2024")};
}

void TestInstalmentPlan::dueDates()
{
    QFETCH(QDate, first);
    QFETCH(int, count);
    QFETCH(OptionalDay, dayOfMonth);
    QFETCH(qint64, interval);
    QTEST(InstalmentPlan::dueDates(first, count, dayOfMonth, interval), "expected");
}

void TestInstalmentPlan::dayOfMonth_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<OptionalDay>("day");
    // An empty or blank entry is valid and means no day. Text, zero, negatives and fractions are
    // invalid. Numbers above 31 are valid and become 31, even when they are too long for any
    // integer type.
    QTest::newRow("nothing typed") << QString() << true << OptionalDay();
    QTest::newRow("blanks count as nothing") << u"   "_s << true << OptionalDay();
    QTest::newRow("a day") << u"15"_s << true << OptionalDay(15);
    QTest::newRow("a day among blanks") << u" 7 "_s << true << OptionalDay(7);
    QTest::newRow("the first") << u"1"_s << true << OptionalDay(1);
    QTest::newRow("the 31st") << u"31"_s << true << OptionalDay(31);
    QTest::newRow("text") << u"ON BEŞ"_s << false << OptionalDay();
    QTest::newRow("0") << u"0"_s << false << OptionalDay();
    QTest::newRow("00") << u"00"_s << false << OptionalDay();
    QTest::newRow("32 is the month's last day") << u"32"_s << true << OptionalDay(31);
    QTest::newRow("40 is the month's last day") << u"40"_s << true << OptionalDay(31);
    QTest::newRow("more digits than any integer holds") << u"123456789012345678901234567890"_s << true
                                                         << OptionalDay(31);
    QTest::newRow("negative") << u"-5"_s << false << OptionalDay();
    QTest::newRow("a long negative number") << u"-123456789012345678901234567890"_s << false << OptionalDay();
    QTest::newRow("a fraction") << u"1,5"_s << false << OptionalDay();
}

void TestInstalmentPlan::dayOfMonth()
{
    QFETCH(QString, typed);
    const InstalmentPlan::DayOfMonth parsed = InstalmentPlan::parseDayOfMonth(typed);
    QTEST(parsed.valid, "valid");
    // Both fields are checked, so an invalid entry must also leave day empty.
    QTEST(parsed.day, "day");
}

void TestInstalmentPlan::storableDates_data()
{
    QTest::addColumn<Dates>("dates");
    QTest::addColumn<bool>("storable");
    // Only valid dates from year 1 through 9999 are storable. One bad date makes the whole list
    // fail, as in the next row.
    QTest::newRow("ordinary") << Dates{day("05.03.2024"), day("31.12.9999")} << true;
    QTest::newRow("past the year 9999") << Dates{day("05.03.2024"), QDate(10000, 1, 1)} << false;
    QTest::newRow("before the year 1") << Dates{QDate(-1, 12, 31)} << false;
    QTest::newRow("invalid") << Dates{QDate()} << false;
}

void TestInstalmentPlan::storableDates()
{
    QFETCH(Dates, dates);
    QTEST(InstalmentPlan::areStorable(dates), "storable");
}

// No application object is created, since these helpers need no GUI or event loop.
QTEST_APPLESS_MAIN(TestInstalmentPlan)
#include "tst_instalmentplan.moc"
