#pragma once

#include "ReportFont.h"

#include <QFont>
#include <QString>

// Templates name Windows fonts; these are the installed families with the
// same metrics (or close enough for Tahoma), so text measured here breaks
// where it broke when the template was designed.
class FontMapping
{
public:
    static QString family(const QString &windowsFamily);
    // The font sized in pixels, one pixel being one report unit.
    static QFont font(const ReportFont &font);
};
