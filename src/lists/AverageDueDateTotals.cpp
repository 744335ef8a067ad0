/*
 * Sums the calculator's rows into its footer figures and answers which figure stands under each
 * model column. The amount is added up twice, as a double and as exact cents, and the exact sum
 * replaces the double unless some addition overflowed.
 */
#include "AverageDueDateTotals.h"

#include <QtNumeric>

AverageDueDateTotals AverageDueDateTotals::of(const QList<AverageDueDateModel::Row> &rows)
{
    AverageDueDateTotals totals;
    totals.rowCount = rows.size();
    qint64 cents = 0;
    bool exact = true;
    for (const AverageDueDateModel::Row &row : rows) {
        const qint64 amount = row.cents.value_or(0);
        totals.amount += double(amount) / 100.0;
        // The && short-circuits, so after the first overflow qAddOverflow is no longer called,
        // cents stops changing and only the double total is kept.
        exact = exact && !qAddOverflow(cents, amount, &cents);
        totals.days += double(row.share.days.value_or(0));
        totals.valor += row.share.valor;
        totals.valorAmount += row.share.valorAmount;
    }
    if (exact) {
        totals.exactAmount = ScaledNumber{cents, -2};
        totals.amount = totals.exactAmount->toDouble();
    }
    return totals;
}

std::optional<double> AverageDueDateTotals::under(int column) const
{
    switch (column) {
    case AverageDueDateModel::Vade:
        // The row count is the figure under the due-date column.
        return double(rowCount);
    case AverageDueDateModel::Tutar:
        return amount;
    case AverageDueDateModel::Gun:
        return days;
    case AverageDueDateModel::Valor:
        return valor;
    case AverageDueDateModel::ValorTutar:
        return valorAmount;
    default:
        return std::nullopt;
    }
}
