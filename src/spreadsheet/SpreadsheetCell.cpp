/*
 * Decides once how a value is written. A value that fits its column's kind becomes a Number,
 * Amount or Date cell, anything else its string form as text, and a null or empty value an empty
 * cell.
 */
#include "SpreadsheetCell.h"

#include <QDate>
#include <QDateTime>

namespace {

const QDate serialDayZero(1899, 12, 30);

bool isNumeric(const QVariant &value)
{
    // Only these integer and floating types count; a numeric string or a bool in a Number column
    // is written as text.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

std::optional<double> serialDay(const QVariant &value)
{
    if (value.typeId() == QMetaType::QDate) {
        const QDate date = value.toDate();
        if (date.isValid())
            return double(serialDayZero.daysTo(date));
    } else if (value.typeId() == QMetaType::QDateTime) {
        const QDateTime moment = value.toDateTime();
        if (moment.isValid())
            return double(serialDayZero.daysTo(moment.date())) + moment.time().msecsSinceStartOfDay() / 86400000.0;
    }
    return std::nullopt;
}

SpreadsheetCell numberCell(SpreadsheetCell::Kind kind, double number)
{
    SpreadsheetCell cell;
    cell.kind = kind;
    cell.number = number;
    return cell;
}

} // namespace

SpreadsheetCell SpreadsheetCell::of(const QVariant &value, SpreadsheetColumn::Kind column)
{
    if (value.isNull() || !value.isValid())
        return {};
    switch (column) {
    case SpreadsheetColumn::Kind::Number:
        if (isNumeric(value))
            return numberCell(Kind::Number, value.toDouble());
        break;
    case SpreadsheetColumn::Kind::Amount:
        if (isNumeric(value))
            return numberCell(Kind::Amount, value.toDouble());
        break;
    case SpreadsheetColumn::Kind::Date:
        if (const std::optional<double> day = serialDay(value))
            return numberCell(Kind::Date, *day);
        break;
    case SpreadsheetColumn::Kind::Text:
        break;
    }
    const QString shown = value.toString();
    // An empty string form gives an empty cell rather than empty text.
    return shown.isEmpty() ? SpreadsheetCell() : ofText(shown);
}

SpreadsheetCell SpreadsheetCell::ofText(const QString &text)
{
    SpreadsheetCell cell;
    cell.kind = Kind::Text;
    cell.text = text;
    return cell;
}
