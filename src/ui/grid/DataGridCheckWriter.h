#pragma once

#include "ui/grid/DataGridColumn.h"

#include <QList>

class DatasetTableModel;
class QWidget;

// Writes a toggled check box of a DataGrid into the dataset row behind it
// and posts it at once. Moving to that row posts a pending edit first; when
// that or the change's own post fails, the client's message is shown and
// the row stays as it was.
class DataGridCheckWriter
{
public:
    DataGridCheckWriter(DatasetTableModel *model, QList<DataGridColumn> columns);

    // True when the new value was posted.
    bool toggle(int datasetRow, int column, QWidget *dialogParent) const;

private:
    DatasetTableModel *m_model;
    QList<DataGridColumn> m_columns;
};
