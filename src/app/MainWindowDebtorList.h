#pragma once

#include "ui/SpreadsheetSaveDialog.h"

#include <QWidget>

namespace fb { class DataSource; }
class DataGrid;

// The "Senet Borçlu  Listesi" tab: every debtor of the company under a dark
// header strip, read-only, filtered and searched as the user types, in
// name order. The selected row is the current debtor.
class MainWindowDebtorList : public QWidget
{
    Q_OBJECT
public:
    explicit MainWindowDebtorList(fb::DataSource *debtors, QWidget *parent = nullptr);

    DataGrid *grid() const { return m_grid; }
    // The save dialog "Excel'e Aktar" asks, shared with the main window's other lists.
    void shareSaveDialog(SpreadsheetSaveDialog *dialog) { m_saveDialog = dialog; }

private:
    QWidget *createHeader();

    DataGrid *m_grid;
    SpreadsheetSaveDialog m_ownSaveDialog;
    SpreadsheetSaveDialog *m_saveDialog = &m_ownSaveDialog;
};
