/*
 * Implements the conversions that every operator and function goes through. The type checks sort a
 * QVariant into number, text or date by its metatype, and the to* functions dispatch on the same
 * checks. When nothing fits, they raise a ReportExpressionError that quotes the value's text.
 * Dates and numbers meet through day numbers counted from dayZero, with the time as a fraction of
 * a day.
 */
#include "ReportValueConversion.h"

#include "ReportExpressionError.h"

#include "settings/DateFormat.h"
#include "settings/NumberFormat.h"
#include "settings/RegionalFormat.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Day 0 of the day numbers: 31.12.1899 is day 1, and noon on 1.1.1900 is 2.5.
const QDate dayZero(1899, 12, 30);

} // namespace

bool ReportValueConversion::isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return isIntegral(value);
    }
}

bool ReportValueConversion::isIntegral(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

bool ReportValueConversion::isText(const QVariant &value)
{
    return value.typeId() == QMetaType::QString;
}

bool ReportValueConversion::isDateOrTime(const QVariant &value)
{
    const int type = value.typeId();
    return type == QMetaType::QDate || type == QMetaType::QDateTime || type == QMetaType::QTime;
}

double ReportValueConversion::toNumber(const QVariant &value)
{
    // Null is tested before the type, so a null of any type reads as 0.
    if (value.isNull())
        return 0;
    if (isNumber(value))
        return value.toDouble();
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? 1 : 0;
    // A text must read as a number: 'abc' raises an error rather than giving 0.
    if (isText(value))
        return parseNumber(value.toString());
    if (isDateOrTime(value)) {
        const QDateTime moment = toDateTime(value);
        // Whole days from dayZero plus the milliseconds of the day over 86,400,000: a date at
        // 18:00 gives its day count plus 0.75.
        return double(dayZero.daysTo(moment.date())) + moment.time().msecsSinceStartOfDay() / 86400000.0;
    }
    throw ReportExpressionError(u"Sayıya çevrilemeyen değer: '%1'"_s.arg(toText(value)));
}

qint64 ReportValueConversion::toInteger(const QVariant &value)
{
    if (isIntegral(value))
        return value.toLongLong();
    const double number = toNumber(value);
    // 9.2e18 stays just inside qint64's range, so llround cannot overflow. llround rounds halves
    // away from zero: 2.5 to 3, and -2.5 to -3.
    if (!std::isfinite(number) || std::fabs(number) > 9.2e18)
        throw ReportExpressionError(u"Tam sayı sınırını aşan değer: '%1'"_s.arg(numberText(number)));
    return std::llround(number);
}

bool ReportValueConversion::toBoolean(const QVariant &value)
{
    if (value.isNull())
        return false;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (isNumber(value))
        return value.toDouble() != 0;
    if (isText(value)) {
        // Only True and False (in any case, with spaces trimmed) and the empty text are accepted;
        // other texts such as '1' raise an error.
        const QString text = value.toString().trimmed();
        if (text.compare(u"True"_s, Qt::CaseInsensitive) == 0)
            return true;
        if (text.compare(u"False"_s, Qt::CaseInsensitive) == 0 || text.isEmpty())
            return false;
    }
    throw ReportExpressionError(u"Mantıksal değer değil: '%1'"_s.arg(toText(value)));
}

QDateTime ReportValueConversion::toDateTime(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QDate:
        // A date alone means midnight of that day.
        return QDateTime(value.toDate(), QTime(0, 0));
    case QMetaType::QDateTime:
        return value.toDateTime();
    case QMetaType::QTime:
        // A time alone sits on dayZero, so its day number is just the fraction of the day.
        return QDateTime(dayZero, value.toTime());
    case QMetaType::QString: {
        const QDate date = DateFormat::parse(value.toString());
        if (date.isValid())
            return QDateTime(date, QTime(0, 0));
        break;
    }
    default:
        // Numbers are read as day numbers; bools and other types fall through to the error.
        if (isNumber(value))
            return fromDayNumber(value.toDouble());
    }
    throw ReportExpressionError(u"Tarih değil: '%1'"_s.arg(toText(value)));
}

QDateTime ReportValueConversion::fromDayNumber(double days)
{
    // Beyond 3,000,000 days in either direction the value is refused before any QDate arithmetic.
    if (!std::isfinite(days) || std::fabs(days) > 3e6)
        throw ReportExpressionError(u"Tarih değil: '%1'"_s.arg(numberText(days)));
    // floor rather than trunc keeps the time of day positive for negative day numbers: -0.25 is
    // 29.12.1899 at 18:00.
    const double whole = std::floor(days);
    // The milliseconds are rounded, so half a day gives exactly 12:00:00.
    const auto milliseconds = qint64(std::llround((days - whole) * 86400000.0));
    return QDateTime(dayZero.addDays(qint64(whole)), QTime(0, 0)).addMSecs(milliseconds);
}

QString ReportValueConversion::toText(const QVariant &value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? u"True"_s : u"False"_s;
    case QMetaType::Double:
    case QMetaType::Float:
        return numberText(value.toDouble());
    case QMetaType::QDate:
        return DateFormat::format(value.toDate());
    case QMetaType::QTime:
        return DateFormat::format(value.toTime());
    case QMetaType::QDateTime: {
        const QDateTime moment = value.toDateTime();
        // A date-time at midnight prints as a date only.
        if (moment.time() == QTime(0, 0))
            return DateFormat::format(moment.date());
        return DateFormat::format(moment.date()) + u' ' + DateFormat::format(moment.time());
    }
    default:
        return value.toString();
    }
}

QString ReportValueConversion::numberText(double value)
{
    if (value == 0)
        return u"0"_s; // never "-0"
    // 'g' with 15 significant digits drops trailing zeros and switches to exponent form for very
    // large or very small values. Only the decimal point is replaced, so no grouping appears.
    QString text = QString::number(value, 'g', 15);
    text.replace(u'.', RegionalFormat::decimalSeparator);
    return text;
}

double ReportValueConversion::parseNumber(const QString &text)
{
    if (const std::optional<ScaledNumber> number = NumberFormat::parse(text))
        return number->toDouble();
    throw ReportExpressionError(u"Sayı değil: '%1'"_s.arg(text));
}
