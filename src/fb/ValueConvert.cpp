/*
 * Normalises loosely typed QVariant values into null checks, Decimals of a fixed scale and display
 * strings. decimalOf dispatches on the variant's type: Decimals and integers are rescaled exactly,
 * and anything else passes through a double. displayText picks its format from the field's type,
 * not the variant's.
 */
#include "ValueConvert.h"

#include <QDateTime>

namespace fb::ValueConvert {

namespace {

// 10^n for n ≥ 1, and 1 for zero or a negative n.
qint64 power10(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

} // namespace

bool isNull(const QVariant &v)
{
    // A QString or QByteArray that is empty but not null counts as a value, while an invalid date
    // or time counts as null.
    if (!v.isValid() || v.isNull())
        return true;
    switch (v.typeId()) {
    case QMetaType::QString: return v.toString().isNull();
    case QMetaType::QByteArray: return v.toByteArray().isNull();
    case QMetaType::QDate: return !v.toDate().isValid();
    case QMetaType::QTime: return !v.toTime().isValid();
    case QMetaType::QDateTime: return !v.toDateTime().isValid();
    default: return false;
    }
}

Decimal rescaled(const Decimal &value, int scale)
{
    if (value.scale == scale)
        return value;
    if (value.scale > scale)
        return {value.units * power10(value.scale - scale), scale};
    const qint64 divisor = power10(scale - value.scale);
    const qint64 whole = value.units / divisor;
    const qint64 rest = value.units % divisor;
    // Half away from zero: {1235, -3} to scale -2 gives whole 123 and rest 5, and 5×2 ≥ 10, so
    // 124; {-1235, -3} gives -123 and -5, so -124.
    const qint64 away = (rest >= 0 ? rest : -rest) * 2 >= divisor ? (value.units < 0 ? -1 : 1) : 0;
    return {whole + away, scale};
}

Decimal decimalOf(const QVariant &v, int scale)
{
    if (isNull(v))
        return {0, scale};
    if (v.typeId() == qMetaTypeId<Decimal>())
        return rescaled(v.value<Decimal>(), scale);
    // A bool converts to 0 or 1 and is then rescaled like any integer.
    if (isIntegral(v) || v.typeId() == QMetaType::Bool)
        return rescaled({v.toLongLong(), 0}, scale);
    return Decimal::fromDouble(v.toDouble(), scale);
}

bool isIntegral(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar: return true;
    default: return false;
    }
}

QString displayText(const QVariant &v, const Field &field)
{
    // Byte arrays, the contents of blobs, always display as empty text.
    if (isNull(v) || v.typeId() == QMetaType::QByteArray)
        return {};
    switch (field.type) {
    case Field::Type::Integer: return QString::number(v.toLongLong());
    case Field::Type::Decimal: return decimalOf(v, field.scale).toString();
    case Field::Type::Float: return QString::number(v.toDouble(), 'g', 15);
    case Field::Type::Date: return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case Field::Type::Time: return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case Field::Type::Timestamp:
        return v.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    case Field::Type::Boolean: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case Field::Type::Text:
    case Field::Type::TextBlob:
    case Field::Type::Blob: return v.toString();
    }
    return {};
}

} // namespace fb::ValueConvert
