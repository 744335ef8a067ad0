#pragma once

#include <QString>

// How a memo formats the value of a lone expression: the kind decides which
// values the format string applies to ("%2.2n" and "#,##0.00" for numbers,
// "dd.mm.yyyy" for dates).
struct ReportDisplayFormat
{
    enum class Kind { Text, Numeric, DateTime, Boolean };

    Kind kind = Kind::Text;
    QString formatString;

    bool operator==(const ReportDisplayFormat &) const = default;
};
