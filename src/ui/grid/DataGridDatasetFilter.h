#pragma once

#include "ui/grid/ColumnFilter.h"

#include <QObject>

class DatasetTableModel;

// The filter row's entries applied to the dataset behind a grid, so that
// every reader of the dataset sees only the rows they admit. Entries are
// given by grid column and ignore case by Turkish rules; each change
// filters again at once, and no entry left means no filter.
class DataGridDatasetFilter : public QObject
{
    Q_OBJECT
public:
    explicit DataGridDatasetFilter(DatasetTableModel *model, QObject *parent = nullptr);

    void setEntry(int column, const QString &text);
    QString entry(int column) const;
    void clear();

private:
    void apply();

    DatasetTableModel *m_model;
    ColumnFilter m_filter;
};
