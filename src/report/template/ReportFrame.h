/*
 * A border: a bit mask of the sides to draw, plus the line width and colour.
 */
#pragma once

#include "ReportColor.h"

struct ReportFrame
{
    enum Line { Left = 1, Right = 2, Top = 4, Bottom = 8 };

    int lines = 0; // Line mask
    double width = 1.0;
    ReportColor color;

    bool has(Line line) const { return (lines & line) != 0; }

    bool operator==(const ReportFrame &) const = default;
};
