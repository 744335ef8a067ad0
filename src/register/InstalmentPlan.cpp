#include "InstalmentPlan.h"

#include <algorithm>
#include <cmath>

namespace InstalmentPlan {

namespace {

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

DayOfMonth parseDayOfMonth(const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return {};
    bool isNumber = false;
    const int day = text.toInt(&isNumber, 10);
    if (!isNumber || day < 1 || day > 31)
        return {false, std::nullopt};
    return {true, day};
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
