/*
 * Supplies the footer strip's texts from the preview model: the note count under the due-date
 * column, the sum under the amount column, and nothing under any other column. The sum is exact in
 * cents while it fits in 64 bits; past that it falls back to an approximate double.
 */
#include "InstalmentPreviewFooter.h"

#include "InstalmentPreviewModel.h"

#include "settings/NumberFormat.h"

InstalmentPreviewFooter::InstalmentPreviewFooter(QTableView *view, const InstalmentPreviewModel *model,
                                                 QWidget *parent)
    : ColumnFooterStrip(view, model, parent)
    , m_model(model)
{
}

QString InstalmentPreviewFooter::countText() const
{
    // The row count goes through the number formatter so the pattern's label and grouping apply.
    return NumberFormat::format(double(m_model->rowCount()), countPattern);
}

QString InstalmentPreviewFooter::sumText() const
{
    const std::optional<qint64> total = m_model->totalCents();
    if (total)
        return NumberFormat::format(ScaledNumber{*total, -2}, InstalmentPreviewModel::amountPattern);
    // The exact total overflowed, so the footer still shows a figure, built from doubles and open
    // to losing cents.
    return NumberFormat::format(m_model->approximateTotal(), InstalmentPreviewModel::amountPattern);
}

QString InstalmentPreviewFooter::text(int column) const
{
    switch (column) {
    case InstalmentPreviewModel::DueDateColumn:
        return countText();
    case InstalmentPreviewModel::AmountColumn:
        return sumText();
    default:
        return {};
    }
}

Qt::Alignment InstalmentPreviewFooter::alignment(int column) const
{
    return column == InstalmentPreviewModel::DueDateColumn ? Qt::AlignLeft : Qt::AlignRight;
}
