#pragma once

#include "fb/DataSource.h"
#include "fb/Dataset.h"
#include "ui/DatasetColumn.h"

#include <QAbstractTableModel>
#include <QList>
#include <QMetaObject>
#include <QPointer>

// The rows of the dataset behind a data source as a table, one column per
// DatasetColumn. Nothing is kept per cell: every display text is formatted
// from the dataset's row buffer when a view asks for it. The model follows
// the dataset's row signals and the data source's change of dataset.
class DatasetTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // The raw value of a cell, for export and sorting.
    static constexpr int ValueRole = Qt::UserRole;

    DatasetTableModel(fb::DataSource *source, QList<DatasetColumn> columns, QObject *parent = nullptr);

    fb::DataSource *dataSource() const { return m_source; }
    const QList<DatasetColumn> &columns() const { return m_columns; }
    // The dataset's column index behind a model column; -1 while the field is
    // absent or the dataset closed.
    int fieldIndex(int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void attach(fb::Dataset *dataset);
    void readLayout();
    void reset();
    void rowInserted(int row);
    void rowsAppended(int first, int last);
    void rowRemoved(int row);
    void rowChanged(int row);
    int datasetRow(int modelRow) const;
    QString displayText(int datasetRow, int column) const;
    QString formattedText(int datasetRow, int column) const;
    bool isNumeric(int column) const;

    // The dataset tells of a change after making it, while views must be
    // told before. During the announcement the model keeps showing rows as
    // the views still see them: this is the change being announced.
    struct PendingChange
    {
        enum class Kind { None, Inserted, Removed } kind = Kind::None;
        int row = -1;
    };

    QPointer<fb::DataSource> m_source;
    QPointer<fb::Dataset> m_dataset;
    QList<DatasetColumn> m_columns;
    QList<int> m_fieldIndexes;
    QList<QMetaObject::Connection> m_datasetConnections;
    PendingChange m_pending;
    int m_rowCount = 0;
};
