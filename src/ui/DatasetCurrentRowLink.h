#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>

class DatasetTableModel;
class QItemSelectionModel;
class QModelIndex;

// Keeps a view's current row and the current row of the dataset behind its
// DatasetTableModel together, both ways. Moving the view moves the dataset,
// which posts a pending edit first; when that fails the client's message is
// shown and the view goes back to the row the dataset stayed on.
class DatasetCurrentRowLink : public QObject
{
    Q_OBJECT
public:
    DatasetCurrentRowLink(DatasetTableModel *model, QItemSelectionModel *selection, QObject *parent = nullptr);

private:
    void follow();
    void viewMoved(const QModelIndex &current);
    void datasetMoved(int row);

    DatasetTableModel *m_model;
    QPointer<QItemSelectionModel> m_selection;
    QMetaObject::Connection m_datasetConnection;
    bool m_syncing = false;
};
