#pragma once

#include "ReportFunction.h"

#include <QString>

// The functions expressions may call, Pascal-style: Copy (1-based),
// UpperCase, LowerCase (Turkish letters: i/İ, ı/I), Trim, Length,
// FormatFloat(pattern, value), FormatDateTime(pattern, value), DateToStr,
// IntToStr, FloatToStr, StrToFloat, Round (half away from zero), Int, Frac,
// Abs.
class ReportFunctions
{
public:
    // The function named `nameKey` (a ReportNameKey), null for none.
    static const ReportFunction *find(const QString &nameKey);
};
