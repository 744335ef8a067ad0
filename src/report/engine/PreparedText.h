#pragma once

#include "TextWrap.h"
#include "report/template/ReportObject.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

// A memo's text as printed, in page coordinates (report units). The painter
// lays it out inside `rect` and never draws outside `clip`; the engine has
// chosen the font so that the text fits, or reported it (TextOverflow).
struct PreparedText
{
    QString text;
    QRectF rect;
    QRectF clip;
    QFont font; // the family already mapped to one installed here
    QColor color;
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    TextWrap wrap = TextWrap::Words;
};
