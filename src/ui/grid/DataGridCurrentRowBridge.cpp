/*
 * Keeps two current rows in step. One is the views' selection over the sort model; the other is a
 * private selection over the dataset model, which a DatasetCurrentRowLink ties to the dataset's
 * own row. Each direction maps the index through the sort model, and m_syncing stops the echo of
 * one move from running the other handler.
 */
#include "DataGridCurrentRowBridge.h"

#include "ui/DatasetCurrentRowLink.h"
#include "ui/DatasetTableModel.h"
#include "ui/grid/DataGridSortModel.h"

#include <QItemSelectionModel>
#include <QScopedValueRollback>

DataGridCurrentRowBridge::DataGridCurrentRowBridge(DataGridSortModel *model, QItemSelectionModel *viewSelection,
                                                   QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_viewSelection(viewSelection)
    , m_datasetSelection(new QItemSelectionModel(model->datasetModel(), this))
{
    connect(m_viewSelection, &QItemSelectionModel::currentChanged, this, &DataGridCurrentRowBridge::viewMoved);
    connect(m_datasetSelection, &QItemSelectionModel::currentChanged, this,
            &DataGridCurrentRowBridge::datasetRowMoved);
    // After a reset or a new order the view has lost or kept its row; the
    // dataset's row is the one to show.
    connect(model, &QAbstractItemModel::modelReset, this, &DataGridCurrentRowBridge::datasetRowMoved);
    connect(model, &QAbstractItemModel::layoutChanged, this, &DataGridCurrentRowBridge::datasetRowMoved);
    new DatasetCurrentRowLink(model->datasetModel(), m_datasetSelection, this);
}

void DataGridCurrentRowBridge::viewMoved()
{
    if (m_syncing)
        return;
    const QModelIndex current = m_viewSelection->currentIndex();
    if (!current.isValid())
        return;
    // While the guard is set, the currentChanged raised on m_datasetSelection returns at once in
    // datasetRowMoved.
    const QScopedValueRollback guard(m_syncing, true);
    m_datasetSelection->setCurrentIndex(m_model->mapToSource(current), QItemSelectionModel::NoUpdate);
    // A refused move left the dataset where it was: show that row again.
    const QModelIndex kept = m_model->mapFromSource(m_datasetSelection->currentIndex());
    // For example, the user clicks sorted row 5 but the dataset cannot post and stays on its row.
    // kept maps that row back to, say, sorted row 2, and the view is put there.
    if (kept.row() != current.row())
        m_viewSelection->setCurrentIndex(kept, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void DataGridCurrentRowBridge::datasetRowMoved()
{
    if (m_syncing)
        return;
    const QScopedValueRollback guard(m_syncing, true);
    const QModelIndex datasetCurrent = m_datasetSelection->currentIndex();
    // With no current dataset row (an empty or closed dataset), the views keep no current row
    // either.
    if (!datasetCurrent.isValid()) {
        m_viewSelection->clear();
        return;
    }
    // Keeps the view's column so a row change does not move the cursor sideways; with no current
    // index (-1) it uses column 0.
    const int column = qMax(m_viewSelection->currentIndex().column(), 0);
    // rowOf gives the dataset row's place in the sorted order.
    m_viewSelection->setCurrentIndex(m_model->index(m_model->rowOf(datasetCurrent.row()), column),
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}
