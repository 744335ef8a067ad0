/*
 * Builds the two-tab dialog shared by the registry windows and runs its edit cycle: startEditing()
 * switches to the editor tab and locks the list side, and kaydet() or vazgec() end the edit
 * through the registry's transaction and switch back. Subclasses plug in through prepareSave(),
 * saveFailed(), fillNewRow(), afterSave() and mayClose(), which kaydet() and kapat() call at fixed
 * points. Buttons are made by caption and found again through m_buttons. The dataset is opened in
 * the constructor, closed in the destructor, and reopened after every save or cancel.
 */
#include "RegistryEditWindow.h"

#include "AdminMessages.h"
#include "data/TFrm_DataModule_Firma.h"
#include "fb/Error.h"
#include "ui/MessageService.h"
#include "ui/ThemeIcons.h"
#include "ui/grid/DataGrid.h"
#include "ui/verticalgrid/VerticalGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

RegistryEditWindow::RegistryEditWindow(TFrm_DataModule_Firma &registry, fb::Dataset &dataset,
                                       fb::DataSource *source, const Layout &layout, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_registry(registry)
    , m_dataset(dataset)
    , m_source(source)
{
    setWindowTitle(layout.title);
    // An fb::Error from opening leaves the constructor, so callers build the window inside a try.
    m_dataset.open();
    m_tabs = new QTabWidget(this);
    m_tabs->addTab(createListPage(layout), layout.listTab);
    m_tabs->addTab(createEditorPage(layout), layout.editorTab);
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(m_tabs);
    setFixedSize(560, 520);
    // setEditing looks up buttons of both tabs, so it runs only after both pages exist; it starts
    // the window browsing.
    setEditing(false);
    m_list->bandView(DataGridColumn::Band::Middle)->setFocus();
}

RegistryEditWindow::~RegistryEditWindow()
{
    m_dataset.close();
}

QPushButton *RegistryEditWindow::button(const QString &caption) const
{
    // QHash::value gives null for a caption that was never added.
    return m_buttons.value(caption);
}

QWidget *RegistryEditWindow::createListPage(const Layout &layout)
{
    auto *page = new QWidget(m_tabs);
    // A picture column in the left band precedes the layout's own columns.
    QList<DataGridColumn> columns{DataGridColumn::constantPicture(
        ThemeIcons::themed({u"view-list-details"_s, u"text-x-generic"_s}), DataGridColumn::Band::Left)};
    columns += layout.columns;
    m_list = new DataGrid(m_source, columns, page);
    m_list->setAlternatingRowColors(true);
    m_list->setColumnAutoWidth(true);
    m_list->setFilterRowVisible(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_listButtons = layout.listButtons;
    // Kapat is appended after the layout's buttons, so it sits rightmost.
    for (const QString &caption : layout.listButtons + QStringList{u"Kapat"_s})
        buttons->addWidget(addButton(caption, page));
    auto *column = new QVBoxLayout(page);
    column->addWidget(m_list);
    column->addLayout(buttons);
    connect(button(u"Kapat"_s), &QPushButton::clicked, this, &RegistryEditWindow::kapat);
    return page;
}

QWidget *RegistryEditWindow::createEditorPage(const Layout &layout)
{
    auto *page = new QWidget(m_tabs);
    m_editor = new VerticalGrid(page);
    m_editor->setCaptionWidth(130);
    m_editor->setRows(layout.rows);
    m_editor->setDataSource(m_source);
    auto *buttons = new QHBoxLayout;
    if (!layout.editorNote.isEmpty())
        buttons->addWidget(new QLabel(layout.editorNote, page));
    buttons->addStretch();
    for (const QString &caption : {u"Kaydet"_s, u"Vazgeç"_s})
        buttons->addWidget(addButton(caption, page));
    m_editorColumn = new QVBoxLayout(page);
    m_editorColumn->addWidget(m_editor);
    m_editorColumn->addLayout(buttons);
    connect(button(u"Kaydet"_s), &QPushButton::clicked, this, &RegistryEditWindow::kaydet);
    connect(button(u"Vazgeç"_s), &QPushButton::clicked, this, &RegistryEditWindow::vazgec);
    return page;
}

QPushButton *RegistryEditWindow::addButton(const QString &caption, QWidget *parent)
{
    auto *made = new QPushButton(caption, parent);
    // Without auto-default, a button does not become the default merely by holding focus, so Enter
    // does not press it.
    made->setAutoDefault(false);
    // A second button with the same caption would replace the first in the map.
    m_buttons.insert(caption, made);
    return made;
}

void RegistryEditWindow::addUnderEditor(QWidget *widget)
{
    // Each widget goes directly below the editor, pushing those added earlier further down.
    m_editorColumn->insertWidget(m_editorColumn->indexOf(m_editor) + 1, widget);
    m_underEditor << widget;
    // Takes the editor's current state, so a widget added during an edit starts enabled.
    widget->setEnabled(m_editor->isEnabled());
}

void RegistryEditWindow::setListButtonAvailable(const QString &caption, bool available)
{
    if (available)
        m_unavailable.remove(caption);
    else
        m_unavailable.insert(caption);
    // While editing the button stays disabled whatever the availability; setEditing(false) applies
    // m_unavailable later.
    button(caption)->setEnabled(available && m_mode == Mode::Browsing);
}

// While a row is edited nothing on the list may start another edit or move
// to another row: either would post or commit the half-made row as it stands
// (a company without its database, a password as typed).
void RegistryEditWindow::setEditing(bool editing)
{
    m_editor->setEnabled(editing);
    for (QWidget *widget : std::as_const(m_underEditor))
        widget->setEnabled(editing);
    button(u"Kaydet"_s)->setEnabled(editing);
    button(u"Vazgeç"_s)->setEnabled(editing);
    button(u"Kapat"_s)->setEnabled(!editing);
    for (const QString &caption : std::as_const(m_listButtons))
        button(caption)->setEnabled(!editing && !m_unavailable.contains(caption));
    m_list->setEnabled(!editing);
}

void RegistryEditWindow::startEditing(Mode mode, const QString &firstKey)
{
    // Index 1 is the editor page, added second in the constructor.
    m_tabs->setCurrentIndex(1);
    if (mode == Mode::Adding) {
        // The new row is appended, filled and posted before the mode changes, so a failure returns
        // with m_mode still Browsing.
        try {
            m_dataset.append();
            fillNewRow();
            m_dataset.post();
        } catch (const fb::Error &error) {
            AdminMessages::databaseError(this, error);
            return;
        }
    }
    m_mode = mode;
    setEditing(true);
    m_editor->focusRow(firstKey);
}

bool RegistryEditWindow::isDatasetEditing() const
{
    return m_dataset.state() == fb::Dataset::State::Edit || m_dataset.state() == fb::Dataset::State::Insert;
}

bool RegistryEditWindow::kaydet()
{
    // A false commitEditor means the editor's pending value was not accepted; nothing is posted
    // then.
    if (m_mode == Mode::Browsing || !m_editor->commitEditor())
        return false;
    try {
        if (!prepareSave())
            return false;
        // A row posted by startEditing may already be back in Browse, so post runs only for a
        // pending edit or insert; commitRetaining then commits everything posted in the
        // transaction and keeps it open.
        if (isDatasetEditing())
            m_dataset.post();
        m_registry.IBTransaction.commitRetaining();
    } catch (const fb::Error &error) {
        // Lets the subclass undo what prepareSave made outside the database; the mode stays
        // editing so the person can correct and save again.
        saveFailed();
        AdminMessages::databaseError(this, error);
        return false;
    }
    // The commit has already succeeded here, so a failed refresh or afterSave is only reported and
    // the save still counts as done.
    try {
        reopen();
        afterSave();
    } catch (const fb::Error &error) {
        AdminMessages::databaseError(this, error);
    }
    m_mode = Mode::Browsing;
    setEditing(false);
    m_tabs->setCurrentIndex(0);
    return true;
}

void RegistryEditWindow::vazgec()
{
    try {
        // cancel drops an unposted change; the rollback takes back what was posted, including a
        // new row posted by startEditing.
        if (isDatasetEditing())
            m_dataset.cancel();
        m_registry.IBTransaction.rollbackRetaining();
        reopen();
    } catch (const fb::Error &error) {
        AdminMessages::databaseError(this, error);
        // On failure the window stays in its editing mode.
        return;
    }
    m_mode = Mode::Browsing;
    setEditing(false);
    m_tabs->setCurrentIndex(0);
}

void RegistryEditWindow::reopen()
{
    // Closing and opening again rereads the rows, so the list shows what is now committed.
    m_dataset.close();
    m_dataset.open();
}

void RegistryEditWindow::kapat()
{
    if (!mayClose())
        return;
    if (m_mode != Mode::Browsing) {
        const auto answer = MessageService::show(this, u"Yaptığınız değişiklikleri kaydetmek istiyor musunuz?"_s,
                                                 u"Onay"_s, QMessageBox::Information,
                                                 QMessageBox::Yes | QMessageBox::No);
        if (answer == QMessageBox::Yes) {
            if (!kaydet())
                return;
        } else {
            vazgec();
        }
        // A failed vazgec leaves the mode editing, so the mode is checked again; mayClose is asked
        // again since the save or cancel has changed the rows.
        if (m_mode != Mode::Browsing || !mayClose())
            return;
    }
    // The base reject, not the override, which would call kapat again.
    QDialog::reject();
}

void RegistryEditWindow::reject()
{
    // Escape goes through kapat, so unsaved edits are asked about first.
    kapat();
}
