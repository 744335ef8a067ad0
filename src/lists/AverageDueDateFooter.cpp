#include "AverageDueDateFooter.h"

#include "AverageDueDateModel.h"

#include "settings/NumberFormat.h"

#include <QtNumeric>

using namespace Qt::StringLiterals;

namespace {

// The amounts add up exactly in cents; only a total beyond 64 bits of cents
// falls back to floating point.
QString amountSum(const QList<AverageDueDateModel::Row> &rows)
{
    qint64 cents = 0;
    double approximate = 0;
    bool exact = true;
    for (const AverageDueDateModel::Row &row : rows) {
        const qint64 amount = row.cents.value_or(0);
        approximate += double(amount) / 100.0;
        exact = exact && !qAddOverflow(cents, amount, &cents);
    }
    return exact ? NumberFormat::format(ScaledNumber{cents, -2}, u",0.00")
                 : NumberFormat::format(approximate, u",0.00");
}

} // namespace

AverageDueDateFooter::AverageDueDateFooter(QTableView *view, const AverageDueDateModel *model, QWidget *parent)
    : ColumnFooterStrip(view, model, parent)
    , m_model(model)
{
}

QString AverageDueDateFooter::text(int column) const
{
    const QList<AverageDueDateModel::Row> &rows = m_model->rows();
    double sum = 0;
    switch (column) {
    case AverageDueDateModel::Vade:
        return NumberFormat::format(double(rows.size()), u" ,0");
    case AverageDueDateModel::Tutar:
        return amountSum(rows);
    case AverageDueDateModel::Gun:
        for (const AverageDueDateModel::Row &row : rows)
            sum += double(row.share.days.value_or(0));
        return NumberFormat::format(sum, u",0");
    case AverageDueDateModel::Valor:
        for (const AverageDueDateModel::Row &row : rows)
            sum += row.share.valor;
        return NumberFormat::format(sum, u",0.00");
    case AverageDueDateModel::ValorTutar:
        for (const AverageDueDateModel::Row &row : rows)
            sum += row.share.valorAmount;
        return NumberFormat::format(sum, u",0.00");
    default:
        return {};
    }
}

Qt::Alignment AverageDueDateFooter::alignment(int column) const
{
    return column == AverageDueDateModel::Vade ? Qt::AlignLeft : Qt::AlignRight;
}
