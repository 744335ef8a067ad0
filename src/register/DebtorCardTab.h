#pragma once

#include "ui/SpreadsheetSaveDialog.h"

#include <QWidget>

class DataGrid;
class QToolButton;
class TFrm_DataModule;

// The "Sık Kullanılan Borçlu Bilgileri" tab: the company's debtor cards in a
// read-only list, filtered and searched as the user types, from which the
// current debtor is filled. "<< Borçlu Seç", a double-click and Enter choose
// the selected card; showing the tab opens the cards; "Borçlu Tanımla" asks
// for the window that maintains them; "Excel'e Aktar" writes the list as it
// is shown.
class DebtorCardTab : public QWidget
{
    Q_OBJECT
public:
    explicit DebtorCardTab(TFrm_DataModule &data, QWidget *parent = nullptr);

    DataGrid *grid() const { return m_grid; }
    // The header's button with `caption`; null when there is none.
    QToolButton *button(const QString &caption) const;

    // Runs the card choice; true when the debtor now refers to the card.
    bool chooseCard();

    // The save dialog "Excel'e Aktar" asks, shared with the main window's other lists.
    void shareSaveDialog(SpreadsheetSaveDialog *dialog) { m_saveDialog = dialog; }

signals:
    void upperTabRequested(int index);
    void cardDefinitionRequested();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *createHeader();
    QToolButton *addButton(QWidget *strip, const QString &caption, const QIcon &icon);
    void openCards();

    TFrm_DataModule &m_data;
    DataGrid *m_grid;
    SpreadsheetSaveDialog m_ownSaveDialog;
    SpreadsheetSaveDialog *m_saveDialog = &m_ownSaveDialog;
};
