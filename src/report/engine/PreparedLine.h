#pragma once

#include <QColor>
#include <QPointF>

// A straight line in page coordinates (report units).
struct PreparedLine
{
    QPointF from;
    QPointF to;
    double width = 1.0;
    QColor color;
};
