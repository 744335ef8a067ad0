#pragma once

class DataGrid;
class QWidget;
class SpreadsheetSaveDialog;

// "Excel'e Aktar" of a list: asks for the file through `dialog` and writes
// the grid's list there as it is shown. Cancelling the dialog does nothing.
namespace DataGridExportCommand {

void run(QWidget *parent, const DataGrid &grid, SpreadsheetSaveDialog &dialog);

} // namespace DataGridExportCommand
