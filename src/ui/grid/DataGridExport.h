#pragma once

#include "spreadsheet/SpreadsheetContent.h"
#include "spreadsheet/SpreadsheetRowSource.h"
#include "ui/grid/DataGridColumn.h"

#include <QList>

class DataGrid;
class DataGridSortModel;
class DataGridSummary;

// A grid's list as a spreadsheet export writes it: the columns shown, band
// by band from left to right, under their captions; the rows that pass the
// filter in the order shown; the footer summaries under their columns.
// Numbers and dates keep their types; a column that shows its values by
// captions ("Ödendi") is written as shown. Columns that show only a picture
// hold no value and are left out. Rows are read from the dataset one at a
// time while the export writes them.
class DataGridExport : public SpreadsheetRowSource
{
public:
    explicit DataGridExport(const DataGrid &grid);
    // For a list read without a window (the command-line tool).
    DataGridExport(const DataGridSortModel *rows, const QList<DataGridColumn> &columns, const DataGridSummary *footer);

    // What the export writes; `this` is its row source and must outlive it.
    SpreadsheetContent content();

    qint64 rowCount() const override;
    bool nextRow(QVariantList &cells) override;

private:
    struct ExportedColumn
    {
        int gridColumn;
        int field; // the dataset's column; -1 when absent
        bool asShown;
        SpreadsheetColumn sheetColumn;
    };

    QList<SpreadsheetFooterCell> footerCells() const;

    const DataGridSortModel *m_rows;
    const DataGridSummary *m_footer;
    QList<ExportedColumn> m_exported;
    int m_next = 0;
};
