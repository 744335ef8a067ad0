/*
 * Converts template number and flag text to values and back. Reading accepts either decimal
 * separator; writing uses the one it is given.
 */
#include "Fr3Values.h"

#include <QLocale>
#include <QtNumeric>

using namespace Qt::StringLiterals;

std::optional<double> Fr3Values::parseNumber(const QString &text)
{
    QString normal = text.trimmed();
    // Both separators become '.', so "12,5" and "12.5" both read as 12.5. Text holding both, like
    // "1.234,5", becomes "1.234.5" and fails.
    normal.replace(u',', u'.');
    bool ok = false;
    const double value = normal.toDouble(&ok);
    // Infinity and NaN are refused, just like text that does not parse.
    if (!ok || !qIsFinite(value))
        return std::nullopt;
    return value;
}

QString Fr3Values::formatNumber(double value, QChar decimalSeparator)
{
    // Fixed notation in the shortest form that reads back to the same double, so 0.1 gives "0.1"
    // rather than a long expansion.
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (decimalSeparator != u'.')
        text.replace(u'.', decimalSeparator);
    return text;
}

QChar Fr3Values::separatorOf(const QString &text)
{
    // When both signs appear, the comma wins.
    if (text.contains(u','))
        return u',';
    if (text.contains(u'.'))
        return u'.';
    return {};
}

std::optional<bool> Fr3Values::parseBool(const QString &text)
{
    if (text.compare("True"_L1, Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare("False"_L1, Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

QString Fr3Values::formatBool(bool value)
{
    return value ? u"True"_s : u"False"_s;
}
