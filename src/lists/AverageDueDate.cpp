/*
 * Computes the average in one pass over the entries with due dates, summing amount × days and the
 * amounts as doubles. A second pass splits that average into each entry's share. Whether a
 * division is possible is decided on the exact integer cents by totalIsZero, not on the double
 * total.
 */
#include "AverageDueDate.h"

#include <QtNumeric>

#include <cmath>

namespace AverageDueDate {

namespace {

double amountOf(qint64 cents)
{
    return double(cents) / 100.0;
}

// Whether the amounts cancel out, decided on the exact cents: a sum of
// doubles such as 0,10 + 0,20 - 0,30 lands a hair beside zero and would
// divide by it.
bool totalIsZero(const QList<Entry> &entries)
{
    qint64 total = 0;
    for (const Entry &entry : entries) {
        if (!entry.due.isValid())
            continue;
        if (qAddOverflow(total, entry.cents, &total))
            return false; // beyond 64 bits of cents the total is far from zero
    }
    return total == 0;
}

} // namespace

Outcome calculate(QDate transactionDate, const QList<Entry> &entries, std::optional<double> monthlyRatePercent)
{
    Outcome outcome;
    outcome.shares.resize(entries.size());
    double total = 0;
    double weightedDays = 0;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const Entry &entry = entries.at(i);
        if (!entry.due.isValid())
            continue;
        const qint64 days = transactionDate.daysTo(entry.due);
        const double amount = amountOf(entry.cents);
        weightedDays += double(days) * amount;
        total += amount;
        outcome.shares[i].days = days;
    }
    const bool noTotal = totalIsZero(entries);
    // E.g. 100,00 due in 30 days and 300,00 due in 10 days: (3000 + 3000) / 400 = 15. When the
    // total cancels, averageDays stays 0 and averageDate is the transaction date.
    if (!noTotal && weightedDays != 0)
        outcome.averageDays = weightedDays / total;
    // trunc moves toward zero, so an average of -2.7 days moves the date back by 2.
    outcome.averageDate = transactionDate.addDays(qint64(std::trunc(outcome.averageDays)));

    const bool withInterest = monthlyRatePercent && *monthlyRatePercent > 0;
    const double dailyRate = withInterest ? *monthlyRatePercent / 100.0 / 30.0 : 0.0;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        Share &share = outcome.shares[i];
        // Only entries without a due date are skipped; a due date equal to the transaction date
        // has days set to 0 and still gets a share of 0.
        if (!share.days)
            continue;
        const double amount = amountOf(entries.at(i).cents);
        share.valor = noTotal ? 0.0 : amount * double(*share.days) / total;
        // E.g. 3 % a month is 0.001 a day; amount 100 with a valor of 7.5 gives 100 - 100 × 0.001
        // × 7.5 = 99.25.
        if (withInterest)
            share.valorAmount = amount - amount * dailyRate * share.valor;
    }
    return outcome;
}

std::optional<qsizetype> firstAmountWithoutDueDate(const QList<Entry> &entries)
{
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // A zero amount without a due date passes, since it adds nothing to either sum.
        if (!entries.at(i).due.isValid() && entries.at(i).cents != 0)
            return i;
    }
    return std::nullopt;
}

} // namespace AverageDueDate
