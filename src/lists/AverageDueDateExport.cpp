/*
 * Writes the calculator's rows to a spreadsheet. content() builds the captions, column kinds and
 * footer figures from the current totals, then the writer pulls rows one by one through nextRow,
 * which reads edit-role values so that numbers stay numeric. content() resets the row cursor, so
 * each export begins with the first row.
 */
#include "AverageDueDateExport.h"

#include "AverageDueDateModel.h"
#include "AverageDueDateTotals.h"

#include "fb/Decimal.h"
#include "ui/SpreadsheetNumber.h"

namespace {

SpreadsheetColumn::Kind kindOf(int column)
{
    switch (column) {
    case AverageDueDateModel::Vade:
        return SpreadsheetColumn::Kind::Date;
    case AverageDueDateModel::Gun:
        return SpreadsheetColumn::Kind::Number;
    case AverageDueDateModel::Tutar:
    case AverageDueDateModel::Valor:
    case AverageDueDateModel::ValorTutar:
        return SpreadsheetColumn::Kind::Amount;
    default:
        return SpreadsheetColumn::Kind::Text;
    }
}

} // namespace

AverageDueDateExport::AverageDueDateExport(const AverageDueDateModel &rows)
    : m_rows(rows)
{
}

SpreadsheetContent AverageDueDateExport::content()
{
    m_next = 0;
    QList<SpreadsheetColumn> columns;
    QList<SpreadsheetFooterCell> footer;
    const AverageDueDateTotals totals = AverageDueDateTotals::of(m_rows.rows());
    for (int column = 0; column < AverageDueDateModel::ColumnCount; ++column) {
        columns.append({m_rows.headerData(column, Qt::Horizontal).toString(), kindOf(column)});
        // A column without a total gets no footer cell.
        if (const std::optional<double> figure = totals.under(column))
            footer.append({column, *figure});
    }
    return {columns, this, footer};
}

qint64 AverageDueDateExport::rowCount() const
{
    return m_rows.rowCount();
}

bool AverageDueDateExport::nextRow(QVariantList &cells)
{
    if (m_next >= m_rows.rowCount())
        return false;
    cells.clear();
    for (int column = 0; column < AverageDueDateModel::ColumnCount; ++column)
        cells.append(spreadsheetNumber(m_rows.index(m_next, column).data(Qt::EditRole)));
    ++m_next;
    return true;
}
