#pragma once

#include <QObject>

class DataGridSortModel;
class QItemSelectionModel;

// The grid's views select rows of the sort model, while the dataset knows
// its own row numbers. This keeps the views' current row on the dataset's
// current row through a DatasetCurrentRowLink over the unsorted rows, so a
// move either way, and a refused move, show in both.
class DataGridCurrentRowBridge : public QObject
{
    Q_OBJECT
public:
    DataGridCurrentRowBridge(DataGridSortModel *model, QItemSelectionModel *viewSelection, QObject *parent = nullptr);

private:
    void viewMoved();
    void datasetRowMoved();

    DataGridSortModel *m_model;
    QItemSelectionModel *m_viewSelection;
    QItemSelectionModel *m_datasetSelection;
    bool m_syncing = false;
};
