/*
 * Links a view's selection model to the current row of the dataset behind a DatasetTableModel.
 * View moves call moveTo() on the dataset. Dataset moves set the view's current index and select
 * the whole row. m_syncing is set while the link moves the view itself, so the currentChanged that
 * follows does not move the dataset back. When the data source swaps datasets, follow() moves the
 * dataset connection to the new one and syncs at once.
 */
#include "DatasetCurrentRowLink.h"

#include "fb/DataSource.h"
#include "fb/Dataset.h"
#include "fb/Error.h"
#include "ui/ConnectionLossText.h"
#include "ui/DatasetTableModel.h"
#include "ui/MessageService.h"

#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QScopedValueRollback>

DatasetCurrentRowLink::DatasetCurrentRowLink(DatasetTableModel *model, QItemSelectionModel *selection,
                                             QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_selection(selection)
{
    connect(selection, &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { viewMoved(current); });
    connect(model->dataSource(), &fb::DataSource::datasetChanged, this, &DatasetCurrentRowLink::follow);
    // The view starts on the row the dataset already stands on.
    follow();
}

void DatasetCurrentRowLink::follow()
{
    // Dropping the connection to the old dataset first keeps a replaced dataset from still moving
    // the view.
    disconnect(m_datasetConnection);
    fb::Dataset *dataset = m_model->dataSource()->dataset();
    if (!dataset)
        return;
    m_datasetConnection = connect(dataset, &fb::Dataset::currentChanged, this, &DatasetCurrentRowLink::datasetMoved);
    datasetMoved(dataset->currentRow());
}

void DatasetCurrentRowLink::viewMoved(const QModelIndex &current)
{
    fb::Dataset *dataset = m_model->dataSource()->dataset();
    // Returning when the rows already agree avoids a moveTo() call, and so a posting of any
    // pending edit, when nothing moved.
    if (m_syncing || !current.isValid() || !dataset || current.row() == dataset->currentRow())
        return;
    try {
        dataset->moveTo(current.row());
    } catch (const fb::Error &error) {
        MessageService::show(nullptr, ConnectionLossText::of(error), QGuiApplication::applicationDisplayName(),
                             QMessageBox::Critical);
        // After a failed move the dataset stays where it was, so the view is put back on that row.
        datasetMoved(dataset->currentRow());
    }
}

void DatasetCurrentRowLink::datasetMoved(int row)
{
    // The selection model may be destroyed before this link, and the QPointer then reads null.
    if (!m_selection)
        return;
    const QScopedValueRollback guard(m_syncing, true);
    // A row outside the model, such as -1 for no current record, leaves the view with no current
    // cell.
    if (row < 0 || row >= m_model->rowCount()) {
        m_selection->clearCurrentIndex();
        return;
    }
    // The current column is kept across row moves. With no current cell the column is -1, and 0 is
    // used instead.
    const int column = qMax(m_selection->currentIndex().column(), 0);
    m_selection->setCurrentIndex(m_model->index(row, column),
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}
