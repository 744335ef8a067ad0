#pragma once

#include "AverageDueDateModel.h"

#include "settings/ScaledNumber.h"

#include <optional>

// The calculator's footer figures over its rows: how many there are, and the
// sums of the amount, the day counts, the shares and the interest-adjusted
// amounts. The footer line shows them; the export writes them as numbers.
struct AverageDueDateTotals
{
    qint64 rowCount = 0;
    // Exact in cents; a total beyond 64 bits of cents is kept only as a double.
    std::optional<ScaledNumber> exactAmount;
    double amount = 0;
    double days = 0;
    double valor = 0;
    double valorAmount = 0;

    static AverageDueDateTotals of(const QList<AverageDueDateModel::Row> &rows);

    // The figure under a column of the model; none under a column without one.
    std::optional<double> under(int column) const;
};
