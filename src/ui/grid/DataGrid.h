#pragma once

#include "ui/grid/DataGridCheckWriter.h"
#include "ui/grid/DataGridColumn.h"
#include "ui/grid/DataGridFooterItem.h"
#include "ui/grid/DataGridIncrementalSearch.h"

#include <QFrame>
#include <QList>
#include <QVariant>

#include <array>

namespace fb {
class DataSource;
}
class DataGridDatasetFilter;
class DataGridFooter;
class DataGridMemoPopup;
class DataGridSortModel;
class DataGridSummary;
class DataGridView;
class DatasetTableModel;
class QItemSelectionModel;
class QScrollBar;
class QTableView;

// The program's list of records over the dataset behind a data source.
// Columns sit in three bands: the left and right bands stay in view while
// the middle one scrolls sideways; the three share one model and one
// selection and scroll up and down together. Read-only, whole rows
// selected; the selected row is the dataset's current row and follows it.
// A filter row under the captions filters the dataset itself as the user
// types; a footer shows counts, sums and texts addressed by position;
// typing searches the rows incrementally; rows can be sorted on a column.
// Check-box columns are the one thing the user changes in place; memo
// columns open their whole text in a pop-up (see DataGridColumn for the
// kinds of column).
class DataGrid : public QFrame
{
    Q_OBJECT
public:
    DataGrid(fb::DataSource *source, QList<DataGridColumn> columns, QWidget *parent = nullptr);

    const QList<DataGridColumn> &columns() const { return m_columns; }
    int columnOf(const QString &field) const; // -1 when no column shows that field
    DatasetTableModel *datasetModel() const { return m_model; }
    DataGridSortModel *sortModel() const { return m_sortModel; }
    QItemSelectionModel *selectionModel() const { return m_selection; }
    QTableView *bandView(DataGridColumn::Band band) const;
    DataGridMemoPopup *memoPopup() const { return m_memoPopup; } // null until a memo was opened

    void setAlternatingRowColors(bool on);
    // The middle band's columns share its width in the proportions of their
    // set widths, so it never scrolls sideways.
    void setColumnAutoWidth(bool on);

    // --- filter row ---
    void setFilterPrompt(const QString &prompt);
    void setFilterRowVisible(bool visible);
    void setFilterText(int column, const QString &text);
    QString filterText(int column) const;
    void focusFilter(int column); // the entry under the column takes the keyboard
    void clearFilter();           // empties every entry and removes the dataset's filter

    // --- footer ---
    void setFooterItems(QList<DataGridFooterItem> items);
    QVariant footerValue(int index) const; // see DataGridSummary::value
    QString footerText(int index) const;
    void setFooterText(int index, const QString &text); // text items
    void recalculateFooter();
    const DataGridSummary *summary() const { return m_summary; }
    QRect footerCellRect(int column) const;

    // --- order and search ---
    void sortBy(int column); // ascending; -1 for the dataset's order
    void setSearchColumn(int column);
    DataGridIncrementalSearch::Highlight searchHighlight() const { return m_search->highlight(); }
    QString searchText() const { return m_search->text(); }

signals:
    void footerRecalculated();
    // The user changed a check box and the row was posted; `row` is the
    // dataset's row, `column` the grid's.
    void checkCellToggled(int row, int column);
    // A double-click or Enter on a row, which is then the current one.
    void rowActivated();

protected:
    void showEvent(QShowEvent *event) override;

private:
    DataGridView *makeBand(DataGridColumn::Band band);
    void linkScrolling();
    void fitFixedBands();
    void toggleCheck(const QModelIndex &cell);
    void showMemo(const QModelIndex &cell);
    void bringCurrentRowIntoViewSoon();
    void bringCurrentRowIntoView();

    QList<DataGridColumn> m_columns;
    DatasetTableModel *m_model;
    DataGridSortModel *m_sortModel;
    QItemSelectionModel *m_selection;
    DataGridIncrementalSearch *m_search;
    DataGridDatasetFilter *m_filter;
    DataGridSummary *m_summary;
    DataGridCheckWriter m_checkWriter;
    std::array<DataGridView *, 3> m_bands{};
    QScrollBar *m_verticalBar;
    bool m_currentRowOutOfSight = false;
    QScrollBar *m_horizontalBar;
    DataGridFooter *m_footer = nullptr;
    DataGridMemoPopup *m_memoPopup = nullptr;
};
