/*
 * Keeps one sorted list of stored row numbers, tagged with the dataset, field and stored-rows
 * version it was taken from. fits() checks these and the row count before visibleRowsInOrder()
 * maps the list to visible rows.
 */
#include "DataGridStoredOrder.h"

#include "fb/Dataset.h"

void DataGridStoredOrder::remember(const fb::Dataset *dataset, int field, const std::vector<int> &sortedRows)
{
    m_dataset = dataset;
    m_field = field;
    m_version = dataset->storedRowsVersion();
    m_storedRows = sortedRows; // with no filter on, visible rows are the stored rows
}

bool DataGridStoredOrder::fits(const fb::Dataset *dataset, int field) const
{
    return dataset == m_dataset && field == m_field && dataset->storedRowsVersion() == m_version
           && int(m_storedRows.size()) == dataset->storedRowCount();
}

std::vector<int> DataGridStoredOrder::visibleRowsInOrder(const fb::Dataset *dataset) const
{
    std::vector<int> rows;
    rows.reserve(std::size_t(dataset->recordCount()));
    for (const int stored : m_storedRows) {
        const int visible = dataset->visibleRow(stored);
        // Rows the current filter hides map to a negative number and are skipped.
        if (visible >= 0)
            rows.push_back(visible);
    }
    return rows;
}
