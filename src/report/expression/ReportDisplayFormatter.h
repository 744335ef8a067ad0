#pragma once

#include "ReportDisplayFormat.h"

#include <QString>
#include <QVariant>

// Writes an expression's value the way its memo's display format asks.
// Numbers: a printf-like format specifier ("%2.2n" grouped with two decimals,
// "%.2f", "%d", "%g", "%s", with text around it) or a number pattern
// ("#,##0.00", "0.00", ",0.00"). Dates: a DateTimePattern.
// Booleans: "no text,yes text". A value of another kind than the format's,
// and every value under an empty format, prints as it stands.
class ReportDisplayFormatter
{
public:
    static QString format(const QVariant &value, const ReportDisplayFormat &displayFormat);

    // The value through a format string with one specifier.
    static QString formatSpecifier(double value, const QString &formatString);
};
