/*
 * Picks an editor for each column by its index, refuses amounts beyond the stored range, and
 * forces every cell to paint as enabled, although the model gives computed cells no flags.
 */
#include "AverageDueDateDelegate.h"

#include "AverageDueDateModel.h"

#include "fb/ValueConvert.h"
#include "settings/NumberFormat.h"
#include "ui/editors/CalendarDateEditor.h"
#include "ui/editors/EditorAmount.h"
#include "ui/editors/EditorText.h"

#include <QAbstractItemView>

using namespace Qt::StringLiterals;

namespace {

// Amounts carry two decimals, so the scale -amountDecimals used below is -2, in cents.
constexpr int amountDecimals = 2;

} // namespace

AverageDueDateDelegate::AverageDueDateDelegate(QAbstractItemView *view)
    : EditorItemDelegate(view)
{
}

EditorWidget *AverageDueDateDelegate::newEditor(QWidget *parent, const QModelIndex &index) const
{
    switch (index.column()) {
    case AverageDueDateModel::Vade:
        return new CalendarDateEditor(parent);
    case AverageDueDateModel::Tutar:
        // The plain amount editor keeps every character typed, so that a
        // mistyped letter is pointed out rather than silently dropped.
        return new EditorAmount(amountDecimals, false, parent);
    case AverageDueDateModel::BelgeNo:
        return new EditorText(AverageDueDateModel::belgeNoLength, parent);
    // Borçlu, and any column not listed above, gets a text editor of the debtor column's length.
    default:
        return new EditorText(AverageDueDateModel::borcluLength, parent);
    }
}

void AverageDueDateDelegate::revert(EditorWidget *editor)
{
    // The value comes from the view's current index, the cell whose editor is open, in edit form
    // so that the editor can parse it back.
    editor->setValue(view()->currentIndex().data(Qt::EditRole));
}

void AverageDueDateDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    EditorItemDelegate::initStyleOption(option, index);
    // Without this, the computed cells that the model leaves without flags would be drawn greyed
    // out.
    option->state |= QStyle::State_Enabled;
}

QString AverageDueDateDelegate::refusalOfValue(const EditorWidget *editor, const QVariant &value) const
{
    if (!qobject_cast<const EditorAmount *>(editor))
        return {};
    // The value is first rounded to cents, e.g. 1,234 becomes 123 units, and the limit applies in
    // both signs.
    const qint64 cents = fb::ValueConvert::decimalOf(value, -amountDecimals).units;
    if (cents > maxAmountCents || cents < -maxAmountCents) {
        return u"Tutar en fazla %1 olabilir."_s.arg(
            NumberFormat::format(ScaledNumber{maxAmountCents, -amountDecimals}, u",0.00"));
    }
    return {};
}
