#pragma once

#include "ReportColor.h"

#include <QString>

struct ReportFont
{
    enum StyleBit { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };

    QString family = QStringLiteral("Arial");
    int height = -13; // negative: character height in pixels at 96 per inch
    int style = 0;    // StyleBit mask
    ReportColor color;

    bool has(StyleBit bit) const { return (style & bit) != 0; }
    double pixelSize() const { return height < 0 ? -height : height; }

    bool operator==(const ReportFont &) const = default;
};
