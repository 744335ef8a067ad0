/*
 * Prepares a grid's list for a spreadsheet writer. The constructor picks the exported columns
 * once, band by band, and notes for each whether it is read raw from the dataset or as the model
 * shows it. content() hands over the column heads, this object as row source and the footer cells.
 * The writer then calls nextRow() until it returns false, and each call maps the next sorted row
 * to its dataset row.
 */
#include "DataGridExport.h"

#include "fb/DataSource.h"
#include "fb/Dataset.h"
#include "fb/Decimal.h"
#include "ui/DatasetTableModel.h"
#include "ui/SpreadsheetNumber.h"
#include "ui/grid/DataGrid.h"
#include "ui/grid/DataGridSortModel.h"
#include "ui/grid/DataGridSummary.h"

namespace {

using Band = DataGridColumn::Band;

SpreadsheetColumn::Kind kindOf(const fb::Field &field, const QString &numberPattern)
{
    switch (field.type) {
    case fb::Field::Type::Integer:
    case fb::Field::Type::Float:
        return SpreadsheetColumn::Kind::Number;
    case fb::Field::Type::Decimal:
        // A Decimal with a two-decimal pattern such as ",0.00" is an amount; one with ",0" stays a
        // plain number.
        return numberPattern.contains(QStringLiteral("0.00")) ? SpreadsheetColumn::Kind::Amount
                                                               : SpreadsheetColumn::Kind::Number;
    case fb::Field::Type::Date:
    case fb::Field::Type::Timestamp:
        return SpreadsheetColumn::Kind::Date;
    default:
        return SpreadsheetColumn::Kind::Text;
    }
}

} // namespace

DataGridExport::DataGridExport(const DataGrid &grid)
    : DataGridExport(grid.sortModel(), grid.columns(), grid.summary())
{
}

DataGridExport::DataGridExport(const DataGridSortModel *rows, const QList<DataGridColumn> &columns,
                               const DataGridSummary *footer)
    : m_rows(rows)
    , m_footer(footer)
{
    const DatasetTableModel *model = rows->datasetModel();
    const fb::Dataset *dataset = model->dataSource() ? model->dataSource()->dataset() : nullptr;
    for (const Band band : {Band::Left, Band::Middle, Band::Right}) {
        for (int column = 0; column < columns.size(); ++column) {
            const DataGridColumn &shown = columns[column];
            // Skips columns of another band, hidden ones and ones without a field, such as a
            // constant picture. The outer loop over bands orders the result left, middle, right.
            if (shown.band != band || shown.hidden || shown.column.field.isEmpty())
                continue;
            const int field = model->fieldIndex(column);
            // Captions or a mask make the shown text differ from the stored value, so such a
            // column is written as displayed. So is one with no dataset field or no dataset, where
            // no field type can be read.
            const bool asShown = !shown.column.valueCaptions.isEmpty() || !shown.column.maskText.isEmpty()
                                 || field < 0 || !dataset;
            const SpreadsheetColumn::Kind kind =
                asShown ? SpreadsheetColumn::Kind::Text
                        : kindOf(dataset->fields().at(field), shown.column.numberPattern);
            // asShown is also set for a Text kind, so nextRow reads text columns from the model's
            // display data, not the raw value.
            m_exported.append({column, field, asShown || kind == SpreadsheetColumn::Kind::Text,
                               SpreadsheetColumn{shown.column.caption, kind}});
        }
    }
}

SpreadsheetContent DataGridExport::content()
{
    // Rewinds the cursor so the same object can be written again from the first row.
    m_next = 0;
    QList<SpreadsheetColumn> columns;
    for (const ExportedColumn &exported : std::as_const(m_exported))
        columns.append(exported.sheetColumn);
    return {columns, this, footerCells()};
}

qint64 DataGridExport::rowCount() const
{
    return m_rows->rowCount();
}

bool DataGridExport::nextRow(QVariantList &cells)
{
    if (m_next >= m_rows->rowCount())
        return false;
    // m_next counts rows in the shown order, and datasetRow turns it into the dataset's own row
    // number.
    const int row = m_rows->datasetRow(m_next++);
    const DatasetTableModel *model = m_rows->datasetModel();
    const fb::Dataset *dataset = model->dataSource()->dataset();
    cells.clear();
    for (const ExportedColumn &exported : std::as_const(m_exported)) {
        if (exported.asShown)
            cells.append(model->data(model->index(row, exported.gridColumn)));
        else
            cells.append(dataset->value(row, exported.field));
    }
    return true;
}

QList<SpreadsheetFooterCell> DataGridExport::footerCells() const
{
    QList<SpreadsheetFooterCell> cells;
    if (!m_footer)
        return cells;
    for (int item = 0; item < m_footer->items().size(); ++item) {
        const int gridColumn = m_footer->items()[item].column;
        // A footer item goes under each exported column with its grid column. An item under a
        // hidden column, a picture column or -1 finds none and is dropped.
        for (int exported = 0; exported < m_exported.size(); ++exported) {
            if (m_exported[exported].gridColumn != gridColumn)
                continue;
            const QVariant value = m_footer->value(item);
            // A computed value is written as a spreadsheet number; an invalid one, as from a text
            // item or an empty sum, falls back to the footer's text.
            cells.append({exported, value.isValid() ? spreadsheetNumber(value) : QVariant(m_footer->text(item))});
        }
    }
    return cells;
}
