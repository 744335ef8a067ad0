/*
 * Implements the expression functions as plain functions over an argument list and registers them
 * in a lookup table keyed by ReportNameKey. Each function converts its arguments through
 * ReportValueConversion, so a value that cannot be converted raises a ReportExpressionError. The
 * functions read their arguments by index, so a call must supply at least the argumentCount stored
 * with the function. The table is built once, on the first call to find.
 */
#include "ReportFunctions.h"

#include "DateTimePattern.h"
#include "ReportNameKey.h"
#include "ReportValueConversion.h"

#include "settings/DateFormat.h"
#include "settings/NumberFormat.h"

#include <QHash>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using Conversion = ReportValueConversion;

QString text(const QVariant &value)
{
    return Conversion::toText(value);
}

QVariant copy(const QVariantList &a)
{
    const QString source = text(a.at(0));
    // Positions are 1-based, and a start below 1 counts as 1: Copy("Ankara", 0, 3) starts at 0 and
    // gives "Ank", and Copy("Ankara", 5, 10) gives "ra".
    const qint64 start = qMax<qint64>(Conversion::toInteger(a.at(1)), 1) - 1;
    const qint64 count = Conversion::toInteger(a.at(2));
    if (start >= source.size() || count <= 0)
        return QString();
    return source.mid(start, count);
}

// Turkish upper and lower case whatever the process's locale: i/İ and ı/I.
QVariant upperCase(const QVariantList &a)
{
    QString value = text(a.at(0));
    // Replacing i with İ first lets the dotted letter keep its dot when uppercased; ı already
    // uppercases to I.
    value.replace(u'i', u'İ');
    return value.toUpper();
}

QVariant lowerCase(const QVariantList &a)
{
    QString value = text(a.at(0));
    value.replace(u'I', u'ı').replace(u'İ', u'i');
    return value.toLower();
}

QVariant trim(const QVariantList &a)
{
    return text(a.at(0)).trimmed();
}

QVariant length(const QVariantList &a)
{
    // Counts the UTF-16 code units of the value's text form.
    return qint64(text(a.at(0)).size());
}

QVariant formatFloat(const QVariantList &a)
{
    return NumberFormat::format(Conversion::toNumber(a.at(1)), text(a.at(0)));
}

QVariant formatDateTime(const QVariantList &a)
{
    // A null value prints as an empty text; without this check toDateTime would raise an error for
    // it.
    if (a.at(1).isNull())
        return QString();
    return DateTimePattern::format(Conversion::toDateTime(a.at(1)), text(a.at(0)));
}

QVariant dateToStr(const QVariantList &a)
{
    if (a.at(0).isNull())
        return QString();
    return DateFormat::format(Conversion::toDateTime(a.at(0)).date());
}

QVariant intToStr(const QVariantList &a)
{
    return QString::number(Conversion::toInteger(a.at(0)));
}

QVariant floatToStr(const QVariantList &a)
{
    return Conversion::numberText(Conversion::toNumber(a.at(0)));
}

QVariant strToFloat(const QVariantList &a)
{
    // A number passes through as a double. Anything else goes through its text form, so a text
    // that does not read as a number raises an error.
    if (Conversion::isNumber(a.at(0)))
        return a.at(0).toDouble();
    return Conversion::parseNumber(text(a.at(0)));
}

QVariant round(const QVariantList &a)
{
    // Rounds half away from zero through toInteger and returns an integer: Round(2.5) is 3 and
    // Round(-2.5) is -3.
    return Conversion::toInteger(a.at(0));
}

QVariant integerPart(const QVariantList &a)
{
    // Truncates towards zero and stays a double: Int(-2.75) is -2.
    return std::trunc(Conversion::toNumber(a.at(0)));
}

QVariant fractionPart(const QVariantList &a)
{
    const double value = Conversion::toNumber(a.at(0));
    // The sign of the value is kept: Frac(-2.75) is -0.75.
    return value - std::trunc(value);
}

QVariant absolute(const QVariantList &a)
{
    // Integers stay integers; every other value is converted to a double.
    if (Conversion::isIntegral(a.at(0)))
        return std::abs(a.at(0).toLongLong());
    return std::fabs(Conversion::toNumber(a.at(0)));
}

QHash<QString, ReportFunction> makeTable()
{
    const QList<ReportFunction> functions{
        {u"Copy"_s, 3, copy},
        {u"UpperCase"_s, 1, upperCase},
        {u"LowerCase"_s, 1, lowerCase},
        {u"Trim"_s, 1, trim},
        {u"Length"_s, 1, length},
        {u"FormatFloat"_s, 2, formatFloat},
        {u"FormatDateTime"_s, 2, formatDateTime},
        {u"DateToStr"_s, 1, dateToStr},
        {u"IntToStr"_s, 1, intToStr},
        {u"FloatToStr"_s, 1, floatToStr},
        {u"StrToFloat"_s, 1, strToFloat},
        {u"Round"_s, 1, round},
        {u"Int"_s, 1, integerPart},
        {u"Frac"_s, 1, fractionPart},
        {u"Abs"_s, 1, absolute},
    };
    QHash<QString, ReportFunction> table;
    for (const ReportFunction &function : functions)
        table.insert(ReportNameKey::of(function.name), function);
    return table;
}

} // namespace

const ReportFunction *ReportFunctions::find(const QString &nameKey)
{
    // Built on the first call; the returned pointer points into this table and stays valid for the
    // rest of the program.
    static const QHash<QString, ReportFunction> table = makeTable();
    const auto found = table.constFind(nameKey);
    return found == table.cend() ? nullptr : &found.value();
}
