#include "InstalmentPlan.h"

#include <algorithm>
#include <cmath>

namespace InstalmentPlan {

namespace {

// No month is longer.
constexpr int lastPossibleDay = 31;

// Doubles hold every whole number of cents up to 2^53 exactly.
constexpr qint64 exactDoubleCents = qint64(1) << 53;

// The quotient rounded half to even, in whole numbers.
qint64 dividedHalfToEven(qint64 dividend, qint64 divisor)
{
    const qint64 quotient = dividend / divisor;
    const qint64 twiceRest = 2 * (dividend % divisor);
    if (twiceRest > divisor || (twiceRest == divisor && quotient % 2 != 0))
        return quotient + 1;
    return quotient;
}

// The amount is held as a double and divided as one; the quotient's cents
// are then rounded from the exact product of that double and 100. A product
// rounded to a double could land on a half that the exact product is not
// (0.35 / 2 is a hair below 0.175), so the product's rounding error, which
// fma() gives exactly, decides such ties; only a true half goes to the even
// cent, as 0.25 / 2 does.
qint64 noteCents(qint64 totalCents, int count)
{
    if (totalCents >= exactDoubleCents || totalCents <= -exactDoubleCents)
        return dividedHalfToEven(totalCents, count);
    const double quotient = double(totalCents) / 100.0 / count;
    const double product = quotient * 100.0;
    const double error = std::fma(quotient, 100.0, -product);
    double cents = std::nearbyint(product); // ties to even in the default rounding mode
    if (std::fabs(product - cents) == 0.5 && error != 0.0)
        cents = error > 0.0 ? std::ceil(product) : std::floor(product);
    return qint64(cents);
}

} // namespace

QList<qint64> splitCents(qint64 totalCents, int count)
{
    if (count < 1)
        return {};
    const qint64 each = noteCents(totalCents, count);
    QList<qint64> notes(count, each);
    notes.last() += totalCents - each * count;
    return notes;
}

bool isPayable(const QList<qint64> &notes)
{
    return std::all_of(notes.cbegin(), notes.cend(), [](qint64 cents) { return cents > 0; });
}

DayOfMonth parseDayOfMonth(const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return {};
    // A day past the end of any month means the month's last day, so every
    // day from 31 on, however long the number, falls on the same dates.
    bool isNumber = false;
    const qlonglong day = text.toLongLong(&isNumber, 10);
    if (!isNumber) {
        // Too many digits for any integer is still a day past every month's end.
        const bool onlyDigits =
            std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        return onlyDigits ? DayOfMonth{true, lastPossibleDay} : DayOfMonth{false, std::nullopt};
    }
    if (day < 1)
        return {false, std::nullopt};
    return {true, int(std::min<qlonglong>(day, lastPossibleDay))};
}

QList<QDate> dueDates(QDate first, int count, std::optional<int> dayOfMonth, qint64 intervalDays)
{
    QList<QDate> dates;
    dates.reserve(std::max(count, 0));
    QDate due = first;
    int year = first.year();
    int month = first.month();
    for (int i = 0; i < count; ++i) {
        dates.append(due);
        if (dayOfMonth) {
            if (++month > 12) {
                month = 1;
                ++year;
            }
            const int length = QDate(year, month, 1).daysInMonth();
            due = QDate(year, month, std::min(*dayOfMonth, length));
        } else {
            due = due.addDays(intervalDays);
        }
    }
    return dates;
}

bool areStorable(const QList<QDate> &dates)
{
    const QDate firstStorable(1, 1, 1);
    const QDate lastStorable(9999, 12, 31);
    return std::all_of(dates.cbegin(), dates.cend(), [&](QDate date) {
        return date.isValid() && date >= firstStorable && date <= lastStorable;
    });
}

} // namespace InstalmentPlan
