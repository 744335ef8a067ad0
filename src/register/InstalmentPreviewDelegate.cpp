/*
 * Picks the calendar editor for the due-date column and the amount editor for every other column,
 * and judges amounts when an editor offers a value. A non-empty refusal text is the reason a value
 * is turned down, an empty one lets it through. Dates get no refusal here, and a refused entry
 * left behind changes nothing in the cell.
 */
#include "InstalmentPreviewDelegate.h"

#include "InstalmentPlan.h"
#include "InstalmentPreviewModel.h"

#include "fb/Decimal.h"
#include "fb/ValueConvert.h"
#include "settings/NumberFormat.h"
#include "ui/editors/AmountEntryEditor.h"
#include "ui/editors/CalendarDateEditor.h"

using namespace Qt::StringLiterals;

InstalmentPreviewDelegate::InstalmentPreviewDelegate(QAbstractItemView *view)
    : EditorItemDelegate(view)
{
}

EditorWidget *InstalmentPreviewDelegate::newEditor(QWidget *parent, const QModelIndex &index) const
{
    if (index.column() == InstalmentPreviewModel::DueDateColumn)
        return new CalendarDateEditor(parent);
    return new AmountEntryEditor(parent);
}

void InstalmentPreviewDelegate::refusedOnLeaving(const QString &) const
{
    // Leaving the cell with a refused entry drops only the mistyping: the
    // cell keeps the date or amount it had, accepted when it was entered.
}

QString InstalmentPreviewDelegate::refusalOfValue(const EditorWidget *editor, const QVariant &value) const
{
    // Only amount editors are judged here; a date editor's value gets an empty refusal.
    if (!qobject_cast<const AmountEntryEditor *>(editor))
        return {};
    // The value is read at scale -2, so its units are cents: 12,50 gives 1250.
    const qint64 cents = fb::ValueConvert::decimalOf(value, -2).units;
    if (cents <= 0)
        return u"Senet tutarı 0,00'dan büyük olmalıdır."_s;
    if (cents > InstalmentPlan::maxAmountCents) {
        return u"Senet tutarı en fazla %1 olabilir."_s.arg(
            NumberFormat::format(ScaledNumber{InstalmentPlan::maxAmountCents, -2}, u",0.00"));
    }
    return {};
}
