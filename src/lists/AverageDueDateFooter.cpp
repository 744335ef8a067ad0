/*
 * Recomputes the totals from the model's rows each time a column's text is asked for, and formats
 * them with that column's pattern. Under Tutar the exact amount total is used when present, ahead
 * of the double figure.
 */
#include "AverageDueDateFooter.h"

#include "AverageDueDateModel.h"
#include "AverageDueDateTotals.h"

#include "settings/NumberFormat.h"

using namespace Qt::StringLiterals;

namespace {

QStringView patternUnder(int column)
{
    switch (column) {
    case AverageDueDateModel::Vade:
        return u" ,0";
    case AverageDueDateModel::Gun:
        return u",0";
    default:
        return u",0.00";
    }
}

} // namespace

AverageDueDateFooter::AverageDueDateFooter(QTableView *view, const AverageDueDateModel *model, QWidget *parent)
    : ColumnFooterStrip(view, model, parent)
    , m_model(model)
{
}

QString AverageDueDateFooter::text(int column) const
{
    const AverageDueDateTotals totals = AverageDueDateTotals::of(m_model->rows());
    if (column == AverageDueDateModel::Tutar && totals.exactAmount)
        return NumberFormat::format(*totals.exactAmount, patternUnder(column));
    const std::optional<double> figure = totals.under(column);
    return figure ? NumberFormat::format(*figure, patternUnder(column)) : QString();
}

Qt::Alignment AverageDueDateFooter::alignment(int column) const
{
    // Vade holds the row count but sits left, under the dates.
    return column == AverageDueDateModel::Vade ? Qt::AlignLeft : Qt::AlignRight;
}
