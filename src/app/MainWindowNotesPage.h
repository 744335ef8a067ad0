#pragma once

#include <QWidget>

class CommandMap;
class DataGrid;
class TFrm_DataModule;

// The "Senet Bilgileri" tab: the current debtor's notes on the left and its
// collections on the right, each under its strip of buttons.
class MainWindowNotesPage : public QWidget
{
    Q_OBJECT
public:
    MainWindowNotesPage(TFrm_DataModule &data, const CommandMap &commands, QWidget *parent = nullptr);

    DataGrid *notesGrid() const { return m_notes; }
    DataGrid *collectionsGrid() const { return m_collections; }

private:
    QWidget *createNotesPanel(TFrm_DataModule &data, const CommandMap &commands);
    QWidget *createCollectionsPanel(TFrm_DataModule &data);

    DataGrid *m_notes = nullptr;
    DataGrid *m_collections = nullptr;
};
