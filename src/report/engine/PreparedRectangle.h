#pragma once

#include "CompactRectF.h"
#include "report/template/ReportFrame.h"

#include <QColor>
#include <QExplicitlySharedDataPointer>
#include <QSharedData>

// How an object's box is filled and framed; every box an object prints
// shares one.
struct PreparedBoxStyle : QSharedData
{
    PreparedBoxStyle() = default;
    PreparedBoxStyle(const QColor &fill, int frameLines, double frameWidth, const QColor &frameColor)
        : fill(fill)
        , frameLines(frameLines)
        , frameWidth(frameWidth)
        , frameColor(frameColor)
    {
    }

    QColor fill; // invalid: no fill
    int frameLines = 0; // ReportFrame::Line mask
    double frameWidth = 1.0;
    QColor frameColor;
};

using SharedBoxStyle = QExplicitlySharedDataPointer<const PreparedBoxStyle>;

// An object's box in page coordinates (report units): filled when the
// style's `fill` is valid, with the frame edges its mask names drawn over
// the fill.
struct PreparedRectangle
{
    CompactRectF rect;
    SharedBoxStyle style = SharedBoxStyle(new PreparedBoxStyle);

    // This box without the frame edges in `lines`, as where a page cuts it.
    void dropFrameLines(int lines)
    {
        auto changed = new PreparedBoxStyle(*style);
        changed->frameLines &= ~lines;
        style = SharedBoxStyle(changed);
    }
};
