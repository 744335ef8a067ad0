/*
 * Asks for a file name, waits until the dataset has fetched all its rows, then builds a
 * DataGridExport of the grid and runs the spreadsheet export into that file.
 */
#include "DataGridExportCommand.h"

#include "fb/DataSource.h"
#include "ui/DatasetFetchWait.h"
#include "ui/DatasetTableModel.h"
#include "ui/SpreadsheetExportRun.h"
#include "ui/grid/DataGrid.h"
#include "ui/SpreadsheetSaveDialog.h"
#include "ui/grid/DataGridExport.h"

void DataGridExportCommand::run(QWidget *parent, const DataGrid &grid, SpreadsheetSaveDialog &dialog)
{
    const QString fileName = dialog.ask(parent);
    if (fileName.isEmpty())
        return;
    // The file holds the whole list, not the part of it read so far.
    fb::DataSource *source = grid.datasetModel()->dataSource();
    // No file is written when the wait returns false.
    if (source && source->dataset() && !DatasetFetchWait::untilComplete(parent, *source->dataset()))
        return;
    DataGridExport rows(grid);
    SpreadsheetExportRun::run(parent, rows.content(), fileName);
}
