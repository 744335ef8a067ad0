#pragma once

#include <QTableView>

class DataGridFilterHeader;
class DataGridIncrementalSearch;

// One band of a DataGrid: a read-only table selecting whole rows, with the
// filter row in its header. Typing on it feeds the grid's incremental
// search: characters extend the typed text, Backspace shortens it and
// Escape ends it.
class DataGridView : public QTableView
{
    Q_OBJECT
public:
    DataGridView(DataGridIncrementalSearch *search, QWidget *parent = nullptr);

    DataGridFilterHeader *filterHeader() const { return m_header; }
    // The width that shows every visible column without scrolling.
    int columnsWidth() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    DataGridIncrementalSearch *m_search;
    DataGridFilterHeader *m_header;
};
