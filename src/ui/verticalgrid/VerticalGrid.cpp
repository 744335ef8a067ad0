/*
 * Shows a list of captions and values as a two-column QTreeWidget and edits one row at a time in
 * an editor widget placed over that row's value cell. Values come from the data source through
 * VerticalGridBinding when one is set, else from the values the row list keeps for each row.
 * m_editor and m_editorRow name the one open editor; every way of leaving it (another row, Return
 * or Tab, a click elsewhere, focus leaving the grid, the "…" button) commits first, and a refused
 * commit keeps the editor and its text. m_committing stops commits from nesting, and
 * m_openOnCurrentChange is switched off while the grid itself moves the current row, so that no
 * editor opens by itself.
 */
#include "VerticalGrid.h"

#include "fb/Error.h"
#include "ui/MessageService.h"
#include "ui/TypedInput.h"
#include "ui/editors/EditorEllipsisText.h"
#include "ui/editors/EditorMruList.h"
#include "ui/editors/VerticalGridPalette.h"
#include "ui/verticalgrid/EditorFactory.h"
#include "ui/verticalgrid/VerticalGridBinding.h"
#include "ui/verticalgrid/VerticalGridDelegate.h"
#include "ui/verticalgrid/VerticalGridValue.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QScopedValueRollback>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

VerticalGrid::VerticalGrid(QWidget *parent)
    : QWidget(parent)
    , m_tree(new QTreeWidget(this))
    , m_binding(new VerticalGridBinding(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tree);

    m_tree->setColumnCount(2);
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(false);
    // A zero indentation keeps the value column aligned for parent and child rows alike.
    m_tree->setIndentation(0); // the delegate indents children inside the caption
    m_tree->setUniformRowHeights(true);
    m_tree->setItemDelegate(new VerticalGridDelegate(m_tree));
    // No selection is drawn; the current item alone marks the row.
    m_tree->setSelectionMode(QAbstractItemView::NoSelection);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setExpandsOnDoubleClick(false); // a single click opens and closes a parent
    m_tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tree->header()->setStretchLastSection(true);
    m_tree->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    m_tree->header()->resizeSection(0, m_captionWidth);
    QPalette colours = m_tree->palette();
    colours.setColor(QPalette::Base, VerticalGridPalette::valueBackground());
    m_tree->setPalette(colours);
    // Both filters lead to eventFilter: key presses on the tree and mouse presses on its viewport.
    m_tree->installEventFilter(this);
    m_tree->viewport()->installEventFilter(this);

    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current) { currentItemChanged(current); });
    connect(m_tree, &QTreeWidget::itemPressed, this, [this](QTreeWidgetItem *item) { itemPressed(item); });
    connect(m_binding, &VerticalGridBinding::valuesChanged, this, &VerticalGrid::showValues);
    connect(m_binding, &VerticalGridBinding::editEnded, this, &VerticalGrid::closeEditor);
    // Any change of focus in the application is watched so that focus leaving the grid commits the
    // editor.
    connect(qApp, &QApplication::focusChanged, this, &VerticalGrid::focusChanged);
    TypedInput::enrol(this, {[this] { return commitEditor(); }, [this] { editorRevertRequested(); }});
}

VerticalGrid::~VerticalGrid()
{
    // The editor's pop-ups must not call back into a half-destroyed grid.
    disconnect(qApp, nullptr, this, nullptr);
    // Only this grid's connections to the editor are dropped.
    if (m_editor)
        m_editor->disconnect(this);
}

void VerticalGrid::setRows(const QList<VerticalGridRow> &rows)
{
    // The editor is closed before the rows are rebuilt, since m_editorRow indexes the old rows.
    closeEditor();
    // The rebuild's changes of the current item must not open an editor.
    const QScopedValueRollback quiet(m_openOnCurrentChange, false);
    m_rows.build(rows, m_tree, this);
    showValues();
}

void VerticalGrid::setCaptionWidth(int pixels)
{
    m_captionWidth = pixels;
    m_tree->header()->resizeSection(0, pixels);
}

void VerticalGrid::setDataSource(fb::DataSource *source)
{
    closeEditor();
    // m_bound selects where readValue and writeValue go from now on.
    m_bound = source != nullptr;
    m_binding->setDataSource(source);
    showValues();
}

fb::DataSource *VerticalGrid::dataSource() const
{
    return m_binding->dataSource();
}

QVariant VerticalGrid::value(const QString &key) const
{
    const int index = m_rows.indexOf(key);
    // An unknown key gives an invalid QVariant.
    return index < 0 ? QVariant() : readValue(index);
}

void VerticalGrid::setValue(const QString &key, const QVariant &value)
{
    const int index = m_rows.indexOf(key);
    // Bound grids take values only from the data source, so this call then does nothing; an
    // unknown key does nothing too.
    if (m_bound || index < 0)
        return;
    const VerticalGridRow &row = m_rows.at(index).row;
    // The value is converted to the type of the row's editor kind, using the row's decimal count.
    m_rows.at(index).value = VerticalGridValue::typed(row.editor, value, row.decimals);
    showValue(index);
    // An editor open on this row shows the new value at once.
    if (m_editor && m_editorRow == index)
        m_editor->setValue(readValue(index));
}

void VerticalGrid::setRowItems(const QString &key, const QStringList &items)
{
    const int index = m_rows.indexOf(key);
    // Only rows with a most-recently-used list keep items; any other key is ignored.
    if (index >= 0 && m_rows.at(index).mru)
        m_rows.at(index).mru->setItems(items);
}

QStringList VerticalGrid::rowItems(const QString &key) const
{
    const int index = m_rows.indexOf(key);
    return index >= 0 && m_rows.at(index).mru ? m_rows.at(index).mru->items() : QStringList();
}

QString VerticalGrid::currentKey() const
{
    const int index = m_rows.indexOf(m_tree->currentItem());
    return index < 0 ? QString() : m_rows.at(index).row.key;
}

// --- values ---

QVariant VerticalGrid::readValue(int index) const
{
    const VerticalGridRowList::Entry &entry = m_rows.at(index);
    return m_bound ? m_binding->read(entry.row) : entry.value;
}

bool VerticalGrid::writeValue(int index, const QVariant &value)
{
    VerticalGridRowList::Entry &entry = m_rows.at(index);
    if (!m_bound) {
        // Unbound values are shown at once; bound ones are shown again by showValues when the
        // binding signals valuesChanged.
        entry.value = value;
        showValue(index);
        return true;
    }
    try {
        m_binding->write(entry.row.key, value);
        return true;
    } catch (const fb::Error &error) {
        MessageService::show(this, error.message(), QGuiApplication::applicationDisplayName(),
                             QMessageBox::Critical);
        return false;
    }
}

void VerticalGrid::showValues()
{
    for (int i = 0; i < m_rows.size(); ++i)
        showValue(i);
}

void VerticalGrid::showValue(int index)
{
    const VerticalGridRowList::Entry &entry = m_rows.at(index);
    // Only editor rows show a value; other kinds keep their value column as it is.
    if (entry.row.kind == VerticalGridRow::Kind::Editor)
        entry.item->setText(1, VerticalGridValue::displayText(entry.row, readValue(index)));
}

// --- the editor ---

void VerticalGrid::openEditor(int index)
{
    // Opening the row already being edited only refocuses it, keeping what was typed.
    if (m_editor && m_editorRow == index) {
        m_editor->setFocus();
        return;
    }
    closeEditor();
    // The earlier editor is closed even when none opens here: a disabled grid, index -1 (no
    // current row) or a row that cannot be edited.
    if (!isEnabled() || index < 0 || !m_rows.isEditable(index))
        return;
    const VerticalGridRowList::Entry &entry = m_rows.at(index);
    EditorLimits limits;
    // Limits come from the field behind the row when bound, else from the row's own description.
    limits.maxLength = m_bound ? m_binding->maxLength(entry.row) : entry.row.maxLength;
    limits.decimals = m_bound ? m_binding->decimals(entry.row) : entry.row.decimals;
    limits.mruList = entry.mru;
    EditorWidget *editor = EditorFactory::create(entry.row, limits, m_tree->viewport());
    editor->setToolTip(entry.row.toolTip);
    editor->setValue(readValue(index));
    connect(editor, &EditorWidget::commitRequested, this, &VerticalGrid::editorCommitRequested);
    connect(editor, &EditorWidget::revertRequested, this, &VerticalGrid::editorRevertRequested);
    if (auto *ellipsis = qobject_cast<EditorEllipsisText *>(editor))
        connect(ellipsis, &EditorEllipsisText::ellipsisClicked, this, &VerticalGrid::editorEllipsisClicked);
    // m_editor must be set before enableEllipsisIfAnswered, which reads it.
    m_editor = editor;
    enableEllipsisIfAnswered();
    m_editorRow = index;
    m_tree->setItemWidget(entry.item, 1, editor);
    editor->setFocus();
}

void VerticalGrid::closeEditor()
{
    // The state is cleared before focus moves, so the focusChanged raised by setFocus below sees
    // no editor and commits nothing.
    EditorWidget *editor = m_editor;
    const int index = m_editorRow;
    m_editor = nullptr;
    m_editorRow = -1;
    if (!editor)
        return;
    editor->disconnect(this);
    // Focus passes to the tree only when it was inside the editor, so it does not vanish when the
    // editor hides.
    if (editor->owns(QApplication::focusWidget()))
        m_tree->setFocus();
    editor->hide();
    m_tree->removeItemWidget(m_rows.at(index).item, 1); // deletes it later
}

bool VerticalGrid::commitEditor()
{
    // With no editor there is nothing to store, which counts as success.
    if (!m_editor)
        return true;
    // A commit started while another runs is refused rather than nested.
    if (m_committing)
        return false;
    const int index = m_editorRow;
    bool changed = false;
    {
        const QScopedValueRollback guard(m_committing, true);
        const EditorWidget::Result result = m_editor->result();
        // A refused value keeps the editor open and focused; the warning shows the editor's own
        // reason.
        if (!result.isAccepted()) {
            MessageService::show(this, result.refusal, u"Uyarı"_s, QMessageBox::Warning);
            // m_editor is checked again because it may have been cleared while the message was
            // shown.
            if (m_editor)
                m_editor->setFocus();
            return false;
        }
        // An unchanged value is not written, so neither the list of recent entries nor valueEdited
        // is touched.
        if (!VerticalGridValue::same(readValue(index), result.value)) {
            if (!writeValue(index, result.value)) {
                if (m_editor)
                    m_editor->setFocus();
                return false;
            }
            if (EditorMruList *mru = m_rows.at(index).mru)
                mru->use(result.value.toString());
            changed = true;
        }
    }
    // valueEdited is emitted after the guard is released, so its handlers may commit again.
    if (changed)
        emit valueEdited(m_rows.at(index).row.key);
    // Shows the stored form ("1.234,50" for "1234,5").
    if (m_editor && m_editorRow == index)
        m_editor->setValue(readValue(index));
    return true;
}

void VerticalGrid::moveTo(int index)
{
    // Setting the current item may already open the row's editor through currentItemChanged;
    // openEditor then only focuses it.
    m_tree->setCurrentItem(m_rows.at(index).item);
    m_tree->scrollToItem(m_rows.at(index).item);
    openEditor(index);
}

void VerticalGrid::editorCommitRequested(EditorWidget::Move move)
{
    const int from = m_editorRow;
    // A refused commit stops the move; Stay only commits.
    if (!commitEditor() || move == EditorWidget::Move::Stay)
        return;
    // Next searches forward (+1) from the edited row, any other move backward (-1); no editable
    // row in that direction leaves the current row as it is.
    const int next = m_rows.nextEditable(from, move == EditorWidget::Move::Next ? 1 : -1);
    if (next >= 0)
        moveTo(next);
}

void VerticalGrid::editorRevertRequested()
{
    // Reverting shows the stored value again, dropping what was typed.
    if (m_editor)
        m_editor->setValue(readValue(m_editorRow));
}

void VerticalGrid::connectNotify(const QMetaMethod &signal)
{
    QWidget::connectNotify(signal);
    // Connecting or disconnecting ellipsisClicked changes whether an open "…" button does
    // anything, so its state is set again.
    if (signal == QMetaMethod::fromSignal(&VerticalGrid::ellipsisClicked))
        enableEllipsisIfAnswered();
}

void VerticalGrid::disconnectNotify(const QMetaMethod &signal)
{
    QWidget::disconnectNotify(signal);
    if (signal == QMetaMethod::fromSignal(&VerticalGrid::ellipsisClicked))
        enableEllipsisIfAnswered();
}

// A "…" button that nobody answers would do nothing when pressed.
void VerticalGrid::enableEllipsisIfAnswered()
{
    if (auto *ellipsis = qobject_cast<EditorEllipsisText *>(m_editor.data()))
        ellipsis->setButtonEnabled(isSignalConnected(QMetaMethod::fromSignal(&VerticalGrid::ellipsisClicked)));
}

void VerticalGrid::editorEllipsisClicked()
{
    // The row is taken before the commit, which may close the editor.
    const int index = m_editorRow;
    if (commitEditor())
        emit ellipsisClicked(m_rows.at(index).row.key);
}

bool VerticalGrid::focusRow(const QString &key, bool openEditor)
{
    const int index = m_rows.indexOf(key);
    // Unknown, hidden or read-only rows, or a refused commit, leave the current row unchanged and
    // return false.
    if (index < 0 || m_rows.at(index).row.hidden || m_rows.at(index).row.readOnly || !commitEditor())
        return false;
    // Every ancestor is expanded so that the row can be made current and scrolled to.
    for (int parent = m_rows.at(index).parent; parent >= 0; parent = m_rows.at(parent).parent)
        m_rows.at(parent).item->setExpanded(true);
    {
        // The editor opens only as openEditor asks, not through the current-item change.
        const QScopedValueRollback quiet(m_openOnCurrentChange, false);
        m_tree->setCurrentItem(m_rows.at(index).item);
    }
    m_tree->scrollToItem(m_rows.at(index).item);
    if (openEditor && isEnabled())
        this->openEditor(index);
    else
        m_tree->setFocus();
    return true;
}

// --- the user ---

void VerticalGrid::currentItemChanged(QTreeWidgetItem *current)
{
    const int index = m_rows.indexOf(current);
    // Moving to another row commits the open editor first.
    if (m_editor && m_editorRow != index) {
        if (!commitEditor()) {
            // Keeps what was typed: the current row goes back to the editor.
            const int editorRow = m_editorRow;
            // Queued so that the tree finishes its change before the editor's row is made current
            // again, and only if that same editor is still open.
            QMetaObject::invokeMethod(this, [this, editorRow] {
                if (m_editor && m_editorRow == editorRow)
                    moveTo(editorRow);
            }, Qt::QueuedConnection);
            return;
        }
        closeEditor();
    }
    // index is -1 for a null item, for which openEditor opens nothing.
    if (m_openOnCurrentChange)
        openEditor(index);
}

void VerticalGrid::itemPressed(QTreeWidgetItem *item)
{
    const int index = m_rows.indexOf(item);
    if (index < 0)
        return;
    // A click on a parent opens or closes it; a click on the current row opens its editor again,
    // while clicks on other rows open theirs through the current-item change.
    if (m_rows.at(index).row.kind == VerticalGridRow::Kind::Parent)
        item->setExpanded(!item->isExpanded());
    else if (item == m_tree->currentItem())
        openEditor(index);
}

void VerticalGrid::focusChanged(QWidget *, QWidget *now)
{
    // Leaving the grid stores the value, as leaving any entry field does;
    // clicks inside the grid are handled where they land.
    if (!m_editor || m_committing || !now || !isEnabled())
        return;
    // Focus moving inside the editor or to the tree and its viewport stays within the grid.
    if (m_editor->owns(now) || now == m_tree || now == m_tree->viewport())
        return;
    commitEditor();
}

bool VerticalGrid::treeKeyPressed(QKeyEvent *event)
{
    const int index = m_rows.indexOf(m_tree->currentItem());
    // When the caption of the edited row was clicked, the key goes on to the editor's focused part
    // instead.
    if (m_editor && index == m_editorRow) {
        // The row's caption was clicked: its editor still takes the keys.
        m_editor->setFocus();
        QWidget *input = QApplication::focusWidget();
        if (input && m_editor->owns(input)) {
            QCoreApplication::sendEvent(input, event);
            return true;
        }
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        // A refused commit swallows the key and keeps the editor where it is.
        if (!commitEditor())
            return true;
        // Backtab steps backward (-1), Return, Enter and Tab forward (+1); with nothing editable
        // that way the row stays current.
        const int next = m_rows.nextEditable(index, event->key() == Qt::Key_Backtab ? -1 : 1);
        if (next >= 0)
            moveTo(next);
        return true;
    }
    case Qt::Key_Space:
        // Space opens or closes a parent row; on other rows it is handled as typed text below.
        if (index >= 0 && m_rows.at(index).row.kind == VerticalGridRow::Kind::Parent) {
            m_tree->currentItem()->setExpanded(!m_tree->currentItem()->isExpanded());
            return true;
        }
        break;
    case Qt::Key_F2:
        // openEditor does nothing for index -1 or a row that cannot be edited, and the key is used
        // either way.
        openEditor(index);
        return true;
    default:
        break;
    }
    // Typing on a row starts its editor with what was typed.
    const QString typed = event->text();
    // Ctrl and Alt combinations are not typing and never start an editor.
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint()
                           && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (printable && !m_editor && index >= 0 && m_rows.isEditable(index)) {
        openEditor(index);
        if (QWidget *input = QApplication::focusWidget(); input && m_editor && m_editor->owns(input)) {
            // A copy carrying the typed text is sent so that the first character lands in the new
            // editor.
            QKeyEvent copy(event->type(), event->key(), event->modifiers(), typed);
            QCoreApplication::sendEvent(input, &copy);
        }
        return true;
    }
    // Moving away from an open editor stores its value first.
    return m_editor && !commitEditor();
}

bool VerticalGrid::viewportPressed(QMouseEvent *event)
{
    if (!m_editor)
        return false;
    // A click on another row commits first; a refused commit swallows the click, so the current
    // row does not change.
    const int index = m_rows.indexOf(m_tree->itemAt(event->position().toPoint()));
    return index != m_editorRow && !commitEditor();
}

bool VerticalGrid::eventFilter(QObject *watched, QEvent *event)
{
    // Keys an editor leaves unused travel up to the tree as well; only the
    // tree's own keys are handled here.
    if (watched == m_tree && event->type() == QEvent::KeyPress && m_tree->hasFocus())
        return treeKeyPressed(static_cast<QKeyEvent *>(event));
    // Presses on the viewport are filtered before the tree acts on them, so a click can be
    // refused.
    if (watched == m_tree->viewport() && event->type() == QEvent::MouseButtonPress)
        return viewportPressed(static_cast<QMouseEvent *>(event));
    return QWidget::eventFilter(watched, event);
}

void VerticalGrid::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        closeEditor(); // the owner ended the edit; nothing typed afterwards belongs to it
    QWidget::changeEvent(event);
}
