#pragma once

#include "ui/grid/DataGridStoredOrder.h"

#include <QAbstractProxyModel>

#include <vector>

class DatasetTableModel;

// The rows of a DatasetTableModel in the order of one column, ascending:
// texts in Turkish alphabetical order ignoring case, numbers, dates and
// times by value, empty cells first, equal keys in the dataset's order.
// Only a permutation of row numbers is kept, so sorting a hundred thousand
// rows copies none of them. Rows the dataset adds, drops or changes move to
// their places without sorting everything again. Without a sort column the
// rows keep the dataset's order. The order of all stored rows is kept
// while they stay as they are, so a new filter costs no sorting.
class DataGridSortModel : public QAbstractProxyModel
{
    Q_OBJECT
public:
    explicit DataGridSortModel(DatasetTableModel *source, QObject *parent = nullptr);

    DatasetTableModel *datasetModel() const { return m_source; }
    void sortBy(int column); // -1: the dataset's order
    int sortColumn() const { return m_column; }

    // Row numbers of the dataset behind and of this model; -1 when out of range.
    int datasetRow(int row) const;
    int rowOf(int datasetRow) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;

private:
    void sortAll();
    void sortRows(std::vector<int> &rows, int field) const;
    void insertRows(int first, int last);
    void rememberOrderWhenUnfiltered();
    void rebuildPositions(std::size_t datasetRows);
    bool less(int left, int right) const;
    int compareKeys(int left, int right) const;
    int placeFor(int datasetRow) const;
    void sourceRowsInserted(int first, int last);
    void sourceRowsAboutToBeRemoved(int first, int last);
    void sourceRowsRemoved(int first, int last);
    void sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void moveToPlace(int datasetRow);

    DatasetTableModel *m_source;
    int m_column = -1;
    std::vector<int> m_rows;      // this model's row -> dataset row
    std::vector<int> m_positions; // dataset row -> this model's row
    DataGridStoredOrder m_storedOrder;
};
