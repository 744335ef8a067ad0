#include "DataGridExportCommand.h"

#include "ui/SpreadsheetExportRun.h"
#include "ui/SpreadsheetSaveDialog.h"
#include "ui/grid/DataGridExport.h"

void DataGridExportCommand::run(QWidget *parent, const DataGrid &grid, SpreadsheetSaveDialog &dialog)
{
    const QString fileName = dialog.ask(parent);
    if (fileName.isEmpty())
        return;
    DataGridExport rows(grid);
    SpreadsheetExportRun::run(parent, rows.content(), fileName);
}
