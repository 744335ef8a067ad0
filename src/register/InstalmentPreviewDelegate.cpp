#include "InstalmentPreviewDelegate.h"

#include "InstalmentPlan.h"
#include "InstalmentPreviewModel.h"

#include "fb/Decimal.h"
#include "fb/ValueConvert.h"
#include "settings/NumberFormat.h"
#include "ui/MessageService.h"
#include "ui/editors/AmountEntryEditor.h"
#include "ui/editors/CalendarDateEditor.h"

#include <QAbstractItemView>

using namespace Qt::StringLiterals;

InstalmentPreviewDelegate::InstalmentPreviewDelegate(QAbstractItemView *view)
    : QStyledItemDelegate(view)
    , m_view(view)
{
}

QWidget *InstalmentPreviewDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                                 const QModelIndex &index) const
{
    EditorWidget *editor = nullptr;
    if (index.column() == InstalmentPreviewModel::DueDateColumn)
        editor = new CalendarDateEditor(parent);
    else
        editor = new AmountEntryEditor(parent);
    auto *self = const_cast<InstalmentPreviewDelegate *>(this);
    connect(editor, &EditorWidget::commitRequested, self, [self, editor](EditorWidget::Move move) {
        self->commit(editor, move == EditorWidget::Move::Next       ? EditNextItem
                             : move == EditorWidget::Move::Previous ? EditPreviousItem
                                                                    : NoHint);
    });
    connect(editor, &EditorWidget::revertRequested, self,
            [self, editor] { emit self->closeEditor(editor, RevertModelCache); });
    m_open = editor;
    return editor;
}

void InstalmentPreviewDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *typed = qobject_cast<EditorWidget *>(editor))
        typed->setValue(index.data(Qt::EditRole));
}

void InstalmentPreviewDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                             const QModelIndex &index) const
{
    const auto *typed = qobject_cast<EditorWidget *>(editor);
    if (!typed || !refusalOf(typed).isEmpty())
        return;
    model->setData(index, typed->result().value, Qt::EditRole);
}

void InstalmentPreviewDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                     const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

void InstalmentPreviewDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const
{
    if (editor == m_open)
        m_open = nullptr;
    QStyledItemDelegate::destroyEditor(editor, index);
}

bool InstalmentPreviewDelegate::commitOpenEditor()
{
    return !m_open || commit(m_open, NoHint);
}

bool InstalmentPreviewDelegate::commit(EditorWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    const QString refusal = refusalOf(editor);
    if (!refusal.isEmpty()) {
        MessageService::show(m_view, refusal, u"Uyarı"_s, QMessageBox::Warning);
        editor->setFocus();
        return false;
    }
    emit commitData(editor);
    emit closeEditor(editor, hint);
    return true;
}

QString InstalmentPreviewDelegate::refusalOf(const EditorWidget *editor) const
{
    const EditorWidget::Result result = editor->result();
    if (!result.isAccepted())
        return result.refusal;
    if (fb::ValueConvert::isNull(result.value) || !qobject_cast<const AmountEntryEditor *>(editor))
        return {};
    const qint64 cents = fb::ValueConvert::decimalOf(result.value, -2).units;
    if (cents <= 0)
        return u"Senet tutarı 0,00'dan büyük olmalıdır."_s;
    if (cents > InstalmentPlan::maxAmountCents) {
        return u"Senet tutarı en fazla %1 olabilir."_s.arg(
            NumberFormat::format(ScaledNumber{InstalmentPlan::maxAmountCents, -2}, u",0.00"));
    }
    return {};
}
