#pragma once

#include <QDate>
#include <QList>

#include <optional>

// The amount-weighted average due date of a set of amounts, counted in days
// from a transaction date, with each amount's share of that average ("valör")
// and, given a monthly interest rate, the amount less the interest of its
// share. Nothing is rounded: rounding belongs to the display.
namespace AverageDueDate {

struct Entry
{
    QDate due;         // invalid: no due date typed
    qint64 cents = 0;  // an empty amount counts as 0
};

struct Share
{
    std::optional<qint64> days; // due date less transaction date; none without a due date
    double valor = 0;           // amount × days / total: the shares add up to the average
    double valorAmount = 0;     // amount less its interest; 0 without a positive rate
};

struct Outcome
{
    double averageDays = 0;
    QDate averageDate; // the transaction date moved by the whole days of the average, toward it
    QList<Share> shares;
};

// A row without a due date has no distance from the transaction date: it
// takes no part, neither in the total nor in the average. The window does
// not let an amount without a due date get this far (see firstAmountWithoutDueDate).
Outcome calculate(QDate transactionDate, const QList<Entry> &entries, std::optional<double> monthlyRatePercent);

// The index of the first entry holding an amount but no due date; none when
// every amount has its date.
std::optional<qsizetype> firstAmountWithoutDueDate(const QList<Entry> &entries);

} // namespace AverageDueDate
