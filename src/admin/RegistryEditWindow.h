#pragma once

#include "ui/grid/DataGridColumn.h"
#include "ui/verticalgrid/VerticalGridRow.h"

#include <QDialog>
#include <QHash>
#include <QSet>

namespace fb {
class DataSource;
class Dataset;
} // namespace fb
class DataGrid;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class TFrm_DataModule_Firma;
class VerticalGrid;

// The common shape of the company and user windows: a list of the registry's
// rows with its commands on one tab, a record editor with "Kaydet" and
// "Vazgeç" on the other, and the edit cycle between them in the registry's
// one transaction (so a save or cancel here also ends what the other window
// posted and left unsaved).
class RegistryEditWindow : public QDialog
{
    Q_OBJECT
public:
    enum class Mode { Browsing, Adding, Changing };

    struct Layout
    {
        QString title;
        QString listTab;
        QString editorTab;
        QList<DataGridColumn> columns;
        QStringList listButtons; // "Kapat" follows them
        QList<VerticalGridRow> rows;
        QString editorNote;      // under the editor; may be empty
    };

    ~RegistryEditWindow() override; // closes the window's dataset

    Mode mode() const { return m_mode; }
    QTabWidget *tabs() const { return m_tabs; }
    DataGrid *list() const { return m_list; }
    VerticalGrid *editor() const { return m_editor; }
    // A button of either tab by its caption; null when none has it.
    QPushButton *button(const QString &caption) const;

    // Escape ends as "Kapat" does.
    void reject() override;

protected:
    RegistryEditWindow(TFrm_DataModule_Firma &registry, fb::Dataset &dataset, fb::DataSource *source,
                       const Layout &layout, QWidget *parent);

    TFrm_DataModule_Firma &registry() const { return m_registry; }
    fb::Dataset &dataset() const { return m_dataset; }

    // Places `widget` under the record editor; it is enabled with the editor.
    void addUnderEditor(QWidget *widget);
    // A list command that the window cannot carry out where it stands (the
    // reason belongs in its tooltip) stays disabled while browsing too.
    void setListButtonAvailable(const QString &caption, bool available);

    // Opens the editor on a new row (posted at once, empty but for what
    // fillNewRow() sets) or on the current one, focused on `firstKey`.
    void startEditing(Mode mode, const QString &firstKey);

    // Checks the row and completes it before it is posted and committed;
    // false stops the save with the window still editing (the reason has
    // been shown). May throw fb::Error.
    virtual bool prepareSave() = 0;
    // Undoes what prepareSave() made outside the database when the post or
    // the commit failed.
    virtual void saveFailed() {}
    virtual void fillNewRow() {}
    virtual void afterSave() {}
    // False keeps the window open (the reason has been shown).
    virtual bool mayClose() { return true; }

    bool kaydet();
    void vazgec();
    void kapat();
    void reopen(); // shows the committed rows afresh

private:
    QWidget *createListPage(const Layout &layout);
    QWidget *createEditorPage(const Layout &layout);
    QPushButton *addButton(const QString &caption, QWidget *parent);
    void setEditing(bool editing);
    bool isDatasetEditing() const;

    TFrm_DataModule_Firma &m_registry;
    fb::Dataset &m_dataset;
    fb::DataSource *m_source;
    Mode m_mode = Mode::Browsing;
    QTabWidget *m_tabs = nullptr;
    DataGrid *m_list = nullptr;
    VerticalGrid *m_editor = nullptr;
    QHash<QString, QPushButton *> m_buttons;
    QStringList m_listButtons;        // what starts or ends an edit from the list
    QSet<QString> m_unavailable;      // list commands the window cannot carry out here
    QList<QWidget *> m_underEditor;   // enabled with the editor
    QVBoxLayout *m_editorColumn = nullptr;
};
