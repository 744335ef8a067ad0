#pragma once

#include <QList>
#include <QPersistentModelIndex>
#include <QTableView>

class DataGridFilterHeader;
class DataGridIncrementalSearch;

// One band of a DataGrid: a read-only table selecting whole rows, with the
// filter row in its header. Typing on it feeds the grid's incremental
// search: characters extend the typed text, Backspace shortens it and
// Escape ends it. Check-box cells are the exception to read-only: a click on
// one, or Space while no search runs, asks for it to be toggled (the current
// column's check box, else the row's first one). A memo cell's button, or
// F4 or Alt+Down on a row, asks for its whole text (the current column's
// memo, else the row's first one).
class DataGridView : public QTableView
{
    Q_OBJECT
public:
    DataGridView(DataGridIncrementalSearch *search, QWidget *parent = nullptr);

    DataGridFilterHeader *filterHeader() const { return m_header; }
    // The width that shows every visible column without scrolling.
    int columnsWidth() const;
    // The narrowest `column` may be with its caption still whole.
    int captionWidth(int column) const;
    void setCheckColumns(QList<int> columns);
    void setMemoColumns(QList<int> columns);
    // Widens or narrows the shown columns, in the proportions of their
    // widths now, so that together they fill the view's width; none gets
    // narrower than its caption.
    void setFitColumnsToWidth(bool on);

signals:
    void checkToggleRequested(const QModelIndex &cell);
    void memoRequested(const QModelIndex &cell);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    bool toggleCurrentCheck();
    bool requestCurrentMemo();
    void fitColumns();

    DataGridIncrementalSearch *m_search;
    DataGridFilterHeader *m_header;
    QList<int> m_checkColumns;
    QPersistentModelIndex m_pressedCheck;
    QList<int> m_memoColumns;
    QPersistentModelIndex m_pressedMemo;
    QList<int> m_proportions; // per column; empty while columns keep their widths
};
