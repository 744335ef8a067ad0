/*
 * Creates typed editors through newEditor, loads them from the cell's EditRole data and writes
 * their results back. An editor's commitRequested runs commit, which checks the value with
 * refusalOf and emits commitData and closeEditor only when nothing is refused. revertRequested
 * closes the editor without writing. m_open tracks the open editor so that commitOpenEditor can
 * finish it from outside, and destroyEditor forgets it.
 */
#include "EditorItemDelegate.h"

#include "fb/ValueConvert.h"
#include "ui/MessageService.h"

#include <QAbstractItemView>

using namespace Qt::StringLiterals;

EditorItemDelegate::EditorItemDelegate(QAbstractItemView *view)
    : QStyledItemDelegate(view)
    , m_view(view)
{
}

QWidget *EditorItemDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                          const QModelIndex &index) const
{
    EditorWidget *editor = newEditor(parent, index);
    // createEditor is const, but the connections call non-const members, so the lambdas capture a
    // non-const pointer.
    auto *self = const_cast<EditorItemDelegate *>(this);
    connect(editor, &EditorWidget::commitRequested, self, [self, editor](EditorWidget::Move move) {
        // Move::Next and Move::Previous let the view open the neighbouring cell; any other move
        // just closes the editor.
        self->commit(editor, move == EditorWidget::Move::Next       ? EditNextItem
                             : move == EditorWidget::Move::Previous ? EditPreviousItem
                                                                    : NoHint);
    });
    connect(editor, &EditorWidget::revertRequested, self, [self, editor] { self->revert(editor); });
    m_open = editor;
    return editor;
}

void EditorItemDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *typed = qobject_cast<EditorWidget *>(editor))
        typed->setValue(index.data(Qt::EditRole));
}

void EditorItemDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    const auto *typed = qobject_cast<EditorWidget *>(editor);
    if (!typed)
        return;
    // This runs whenever the view asks for the data, both after commit and when the cell is left
    // another way. A refused value is reported and the model is not written.
    if (const QString refusal = refusalOf(typed); !refusal.isEmpty()) {
        refusedOnLeaving(refusal);
        return;
    }
    model->setData(index, typed->result().value, Qt::EditRole);
}

void EditorItemDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                              const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

void EditorItemDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const
{
    if (editor == m_open)
        m_open = nullptr;
    QStyledItemDelegate::destroyEditor(editor, index);
}

bool EditorItemDelegate::commitOpenEditor()
{
    // With no editor open there is nothing to take over, and that counts as success.
    return !m_open || commit(m_open, NoHint);
}

void EditorItemDelegate::revert(EditorWidget *editor)
{
    // Closing without commitData leaves the model untouched.
    emit closeEditor(editor, RevertModelCache);
}

void EditorItemDelegate::refusedOnLeaving(const QString &refusal) const
{
    tellRefusal(refusal);
}

void EditorItemDelegate::tellRefusal(const QString &refusal) const
{
    MessageService::show(m_view, refusal, u"Uyarı"_s, QMessageBox::Warning);
}

bool EditorItemDelegate::commit(EditorWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    const QString refusal = refusalOf(editor);
    if (!refusal.isEmpty()) {
        tellRefusal(refusal);
        // Focus goes back to the editor so the user can correct the text that stays in it.
        editor->setFocus();
        return false;
    }
    emit commitData(editor);
    emit closeEditor(editor, hint);
    return true;
}

QString EditorItemDelegate::refusalOf(const EditorWidget *editor) const
{
    const EditorWidget::Result result = editor->result();
    if (!result.isAccepted())
        return result.refusal;
    // A null value skips refusalOfValue, so emptying a cell is never refused here.
    if (fb::ValueConvert::isNull(result.value))
        return {};
    return refusalOfValue(editor, result.value);
}
