/*
 * Turns filter entries given by grid column into a dataset filter. setEntry and clear change the
 * ColumnFilter, which is keyed by dataset field. apply() then sets or clears the dataset's filter
 * and shows any client error in a message box.
 */
#include "DataGridDatasetFilter.h"

#include "fb/DataSource.h"
#include "fb/Error.h"
#include "ui/DatasetTableModel.h"
#include "ui/MessageService.h"

#include <QGuiApplication>

DataGridDatasetFilter::DataGridDatasetFilter(DatasetTableModel *model, QObject *parent)
    : QObject(parent)
    , m_model(model)
{
}

void DataGridDatasetFilter::setEntry(int column, const QString &text)
{
    const int field = m_model->fieldIndex(column);
    // A grid column without a field takes no entry, and entry() reads empty for it.
    if (field < 0)
        return;
    m_filter.setEntry(field, text);
    apply();
}

QString DataGridDatasetFilter::entry(int column) const
{
    const int field = m_model->fieldIndex(column);
    return field >= 0 ? m_filter.entry(field) : QString();
}

void DataGridDatasetFilter::clear()
{
    m_filter.clear();
    apply();
}

void DataGridDatasetFilter::apply()
{
    fb::Dataset *dataset = m_model->dataSource()->dataset();
    // Skipped when there is no dataset, or when no entry is left and the dataset is not filtered.
    // That way clearing an empty filter does not leave the current row.
    if (!dataset || (m_filter.isEmpty() && !dataset->isFiltered()))
        return;
    // Filtering leaves the current row, which posts a pending edit first.
    try {
        if (m_filter.isEmpty())
            dataset->clearFilter();
        else
            dataset->setFilter(m_filter.predicate(dataset->fields()));
    } catch (const fb::Error &error) {
        MessageService::show(nullptr, error.message(), QGuiApplication::applicationDisplayName(),
                             QMessageBox::Critical);
    }
}
