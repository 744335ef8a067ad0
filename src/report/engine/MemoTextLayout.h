#pragma once

#include "TextWrap.h"
#include "report/template/ReportObject.h"

#include <QFont>
#include <QSizeF>
#include <QString>
#include <QTextOption>

// How a memo's text lies in a given width, in report units (the font sized
// in pixels, one pixel per unit). Painters lay texts out through the same
// option, and lines are stacked as QPainter::drawText stacks them, so what
// is measured here is what prints.
class MemoTextLayout
{
public:
    static TextWrap wrapOf(const ReportObject &object);
    static QTextOption option(HorizontalAlignment horizontal, VerticalAlignment vertical, TextWrap wrap);
    // The widest line and the height of all lines.
    static QSizeF size(const QFont &font, const QString &text, double width, TextWrap wrap);
};
