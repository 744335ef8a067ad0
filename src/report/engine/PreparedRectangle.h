#pragma once

#include "report/template/ReportFrame.h"

#include <QColor>
#include <QRectF>

// An object's box in page coordinates (report units): filled when `fill` is
// valid, with the frame edges its mask names drawn over the fill.
struct PreparedRectangle
{
    QRectF rect;
    QColor fill; // invalid: no fill
    int frameLines = 0; // ReportFrame::Line mask
    double frameWidth = 1.0;
    QColor frameColor;
};
