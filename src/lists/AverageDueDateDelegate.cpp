#include "AverageDueDateDelegate.h"

#include "AverageDueDateModel.h"

#include "fb/ValueConvert.h"
#include "settings/NumberFormat.h"
#include "ui/MessageService.h"
#include "ui/editors/CalendarDateEditor.h"
#include "ui/editors/EditorAmount.h"
#include "ui/editors/EditorText.h"

#include <QAbstractItemView>

using namespace Qt::StringLiterals;

namespace {

constexpr int amountDecimals = 2;

} // namespace

AverageDueDateDelegate::AverageDueDateDelegate(QAbstractItemView *view)
    : QStyledItemDelegate(view)
    , m_view(view)
{
}

QWidget *AverageDueDateDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                              const QModelIndex &index) const
{
    EditorWidget *editor = nullptr;
    switch (index.column()) {
    case AverageDueDateModel::Vade:
        editor = new CalendarDateEditor(parent);
        break;
    case AverageDueDateModel::Tutar:
        // The plain amount editor keeps every character typed, so that a
        // mistyped letter is pointed out rather than silently dropped.
        editor = new EditorAmount(amountDecimals, false, parent);
        break;
    case AverageDueDateModel::BelgeNo:
        editor = new EditorText(AverageDueDateModel::belgeNoLength, parent);
        break;
    default:
        editor = new EditorText(AverageDueDateModel::borcluLength, parent);
        break;
    }
    auto *self = const_cast<AverageDueDateDelegate *>(this);
    connect(editor, &EditorWidget::commitRequested, self, [self, editor](EditorWidget::Move move) {
        self->commit(editor, move == EditorWidget::Move::Next       ? EditNextItem
                             : move == EditorWidget::Move::Previous ? EditPreviousItem
                                                                    : NoHint);
    });
    connect(editor, &EditorWidget::revertRequested, self, [self, editor] {
        editor->setValue(self->m_view->currentIndex().data(Qt::EditRole));
    });
    m_open = editor;
    return editor;
}

void AverageDueDateDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (auto *typed = qobject_cast<EditorWidget *>(editor))
        typed->setValue(index.data(Qt::EditRole));
}

void AverageDueDateDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    const auto *typed = qobject_cast<EditorWidget *>(editor);
    if (!typed)
        return;
    // Reached without commit() when the user clicks elsewhere: the editor is
    // going, so the refusal is at least told before the typing is lost.
    if (const QString refusal = refusalOf(typed); !refusal.isEmpty()) {
        refuse(refusal);
        return;
    }
    model->setData(index, typed->result().value, Qt::EditRole);
}

void AverageDueDateDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                  const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}

void AverageDueDateDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const
{
    if (editor == m_open)
        m_open = nullptr;
    QStyledItemDelegate::destroyEditor(editor, index);
}

void AverageDueDateDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->state |= QStyle::State_Enabled;
}

bool AverageDueDateDelegate::commitOpenEditor()
{
    return !m_open || commit(m_open, NoHint);
}

bool AverageDueDateDelegate::commit(EditorWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    const QString refusal = refusalOf(editor);
    if (!refusal.isEmpty()) {
        refuse(refusal);
        editor->setFocus();
        return false;
    }
    emit commitData(editor);
    emit closeEditor(editor, hint);
    return true;
}

void AverageDueDateDelegate::refuse(const QString &refusal) const
{
    MessageService::show(m_view, refusal, u"Uyarı"_s, QMessageBox::Warning);
}

QString AverageDueDateDelegate::refusalOf(const EditorWidget *editor)
{
    const EditorWidget::Result result = editor->result();
    if (!result.isAccepted())
        return result.refusal;
    if (fb::ValueConvert::isNull(result.value) || !qobject_cast<const EditorAmount *>(editor))
        return {};
    const qint64 cents = fb::ValueConvert::decimalOf(result.value, -amountDecimals).units;
    if (cents > maxAmountCents || cents < -maxAmountCents) {
        return u"Tutar en fazla %1 olabilir."_s.arg(
            NumberFormat::format(ScaledNumber{maxAmountCents, -amountDecimals}, u",0.00"));
    }
    return {};
}
