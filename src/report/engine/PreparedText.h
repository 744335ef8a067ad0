#pragma once

#include "report/template/ReportObject.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

// A memo's text as printed, in page coordinates (report units). The painter
// lays it out inside `rect` and never draws outside `clip`, so a text longer
// than a memo that does not stretch is cut at its box.
struct PreparedText
{
    QString text;
    QRectF rect;
    QRectF clip;
    QFont font; // the family already mapped to one installed here
    QColor color;
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    bool wordWrap = true;
};
