/*
 * Converts raw field values or stored values into the type each editor kind works with, formats
 * them for the value column, and compares two of them. The comparison treats decimals written at
 * different scales as equal when they match. A value that ValueConvert counts as null gives null
 * in every conversion, empty display text, and equality only with another null.
 */
#include "VerticalGridValue.h"

#include "fb/Decimal.h"
#include "fb/ValueConvert.h"
#include "settings/DateFormat.h"
#include "settings/NumberFormat.h"
#include "settings/RegionalFormat.h"
#include "ui/editors/EditorMemoPopup.h"
#include "ui/verticalgrid/VerticalGridRow.h"

#include <QDate>
#include <QDateTime>

namespace VerticalGridValue {

QVariant typed(EditorKind kind, const QVariant &value, int decimals)
{
    if (fb::ValueConvert::isNull(value))
        return {};
    switch (kind) {
    case EditorKind::Date:
        // A date-time is cut to its date, so a timestamp field shows and edits only its day.
        return value.typeId() == QMetaType::QDateTime ? value.toDateTime().date() : value.toDate();
    case EditorKind::Integer: return qlonglong(value.toLongLong());
    // Worked example: 2 decimals asks decimalOf for scale -2, the same scale that a bound Decimal
    // field declares.
    case EditorKind::Amount: return QVariant::fromValue(fb::ValueConvert::decimalOf(value, -decimals));
    case EditorKind::Text:
    case EditorKind::MaskedText:
    case EditorKind::MruCombo:
    case EditorKind::EllipsisText:
    case EditorKind::MemoPopup:
    case EditorKind::Password: {
        const QString text = value.toString();
        // Empty text becomes null, so clearing a text editor stores null rather than an empty
        // string.
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    }
    // Reached only by an EditorKind value that none of the cases above lists; the value is then
    // passed back unchanged.
    return value;
}

QString displayText(const VerticalGridRow &row, const QVariant &value)
{
    if (fb::ValueConvert::isNull(value))
        return {};
    switch (row.editor) {
    case EditorKind::Date: return DateFormat::format(value.toDate());
    case EditorKind::Integer: return NumberFormat::format(ScaledNumber{value.toLongLong(), 0}, row.displayFormat);
    case EditorKind::Amount: {
        const auto amount = value.value<fb::Decimal>();
        // An Amount row without its own pattern uses the regional amount pattern, whereas an
        // Integer row passes its pattern to NumberFormat even when it is empty.
        const QStringView pattern = row.displayFormat.isEmpty() ? RegionalFormat::amountPattern
                                                                : QStringView(row.displayFormat);
        return NumberFormat::format(ScaledNumber{amount.units, amount.scale}, pattern);
    }
    case EditorKind::MemoPopup: return EditorMemoPopup::summary(value.toString());
    // Neither the stored form nor its length tells anything.
    case EditorKind::Password: return passwordMask;
    case EditorKind::Text:
    case EditorKind::MaskedText:
    case EditorKind::MruCombo:
    case EditorKind::EllipsisText: return value.toString();
    }
    return value.toString();
}

bool same(const QVariant &a, const QVariant &b)
{
    const bool aNull = fb::ValueConvert::isNull(a);
    const bool bNull = fb::ValueConvert::isNull(b);
    if (aNull || bNull)
        return aNull == bNull;
    const int decimalType = qMetaTypeId<fb::Decimal>();
    // When either side is a Decimal, both are read as Decimal and rescaled to the smaller of the
    // two scales before they are compared.
    if (a.typeId() == decimalType || b.typeId() == decimalType) {
        const auto x = a.value<fb::Decimal>();
        const auto y = b.value<fb::Decimal>();
        const int scale = qMin(x.scale, y.scale);
        return fb::ValueConvert::rescaled(x, scale) == fb::ValueConvert::rescaled(y, scale);
    }
    // All other types are compared with QVariant's own equality.
    return a == b;
}

} // namespace VerticalGridValue
