#pragma once

#include <QObject>
#include <QString>

class DataGridSortModel;
class QItemSelectionModel;

// Typing on a grid: finds the row, from the current one on and then from the
// top, whose text in the search column begins with what was typed (ignoring
// case by Turkish rules), and makes it current. A character that leads to no
// row is refused. Backspace shortens the typed text; any other move of the
// current row ends the search. The search column is the one set, else the
// sort column, else the current column.
class DataGridIncrementalSearch : public QObject
{
    Q_OBJECT
public:
    // The matched characters: the first `length` characters of the cell.
    struct Highlight
    {
        int row = -1;
        int column = -1;
        int length = 0;
    };

    DataGridIncrementalSearch(DataGridSortModel *model, QItemSelectionModel *selection, QObject *parent = nullptr);

    void setColumn(int column) { m_fixedColumn = column; } // -1: sort or current column
    bool isActive() const { return !m_text.isEmpty(); }
    QString text() const { return m_text; }
    Highlight highlight() const;

    bool type(const QString &characters); // false when no row begins with the longer text
    void backspace();
    void clear();

signals:
    void highlightChanged();

private:
    int searchColumn() const;
    int findFrom(int startRow, const QString &foldedText) const;
    bool startsWith(int row, const QString &foldedText) const;
    void moveTo(int row);

    DataGridSortModel *m_model;
    QItemSelectionModel *m_selection;
    int m_fixedColumn = -1;
    int m_column = -1; // the column of the running search
    int m_row = -1;
    QString m_text;
    bool m_moving = false;
};
