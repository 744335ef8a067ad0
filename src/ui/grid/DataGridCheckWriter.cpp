/*
 * Flips one check-box cell in the dataset behind the grid. toggle() moves the dataset to the row
 * and reads the field, then edits, writes the opposite text and posts. A failed move or post shows
 * the client's error and returns false, and a failed post cancels the edit first.
 */
#include "DataGridCheckWriter.h"

#include "fb/DataSource.h"
#include "fb/Dataset.h"
#include "fb/Error.h"
#include "ui/DatasetTableModel.h"
#include "ui/MessageService.h"

#include <QGuiApplication>

namespace {

void showDatabaseError(QWidget *parent, const fb::Error &error)
{
    MessageService::show(parent, error.message(), QGuiApplication::applicationDisplayName(), QMessageBox::Critical);
}

} // namespace

DataGridCheckWriter::DataGridCheckWriter(DatasetTableModel *model, QList<DataGridColumn> columns)
    : m_model(model)
    , m_columns(std::move(columns))
{
}

bool DataGridCheckWriter::toggle(int datasetRow, int column, QWidget *dialogParent) const
{
    fb::Dataset *dataset = m_model->dataSource()->dataset();
    const int field = m_model->fieldIndex(column);
    // Returns false before touching the dataset when there is no dataset, when the grid column
    // maps to no field, or when the column is not a check box. value() yields a default Text
    // column for an index out of range, so a bad column ends here too.
    if (!dataset || field < 0 || m_columns.value(column).kind != DataGridColumn::Kind::CheckBox)
        return false;
    const DataGridColumn &definition = m_columns[column];
    try {
        if (!dataset->moveTo(datasetRow))
            return false;
    } catch (const fb::Error &error) {
        showDatabaseError(dialogParent, error); // the pending edit of another row stays
        return false;
    }
    // Anything but checkedText, even empty or NULL, reads as clear, so the toggle then writes
    // checkedText.
    const bool checked = dataset->value(field).toString() == definition.checkedText;
    try {
        dataset->edit();
        dataset->setValue(definition.column.field, checked ? definition.uncheckedText : definition.checkedText);
        dataset->post();
    } catch (const fb::Error &error) {
        // Dropping the half-made edit keeps the row's stored value before the message is shown.
        dataset->cancel();
        showDatabaseError(dialogParent, error);
        return false;
    }
    return true;
}
