#pragma once

#include <QWidget>

class CollectionBalance;
class CommandMap;
class DataGrid;
class QCheckBox;
class TFrm_DataModule;

// The "Senet Bilgileri" tab: the current debtor's notes on the left and its
// collections on the right, each under its strip of buttons, with the
// balance under the collections. Every button and context menu entry runs
// the main window's command of that caption.
class MainWindowNotesPage : public QWidget
{
    Q_OBJECT
public:
    MainWindowNotesPage(TFrm_DataModule &data, const CommandMap &commands, QWidget *parent = nullptr);

    DataGrid *notesGrid() const { return m_notes; }
    DataGrid *collectionsGrid() const { return m_collections; }
    QCheckBox *selectAllForPrintBox() const { return m_selectAllForPrint; }
    CollectionBalance *balance() const { return m_balance; }

    void focusNotesGrid();
    void focusCollectionsGrid();

signals:
    // "Yazdır : Tümünü Seç/Bırak" was clicked into `selected`.
    void selectAllForPrintToggled(bool selected);

private:
    QWidget *createNotesPanel(TFrm_DataModule &data, const CommandMap &commands);
    QWidget *createCollectionsPanel(TFrm_DataModule &data, const CommandMap &commands);

    DataGrid *m_notes = nullptr;
    DataGrid *m_collections = nullptr;
    QCheckBox *m_selectAllForPrint = nullptr;
    CollectionBalance *m_balance = nullptr;
};
