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
    // The width lines are broken at for a box of `width`: a little narrower,
    // so that a painter whose glyphs come out a shade wider still breaks
    // them where they were measured.
    static double measuringWidth(double width) { return width * 0.98; }
    static QTextOption option(HorizontalAlignment horizontal, VerticalAlignment vertical, TextWrap wrap);
    // The widest line and the height of all lines.
    static QSizeF size(const QFont &font, const QString &text, double width, TextWrap wrap);
    // Where the text goes on after the lines that end within `height`: 0 when
    // not even the first line does, the text's length when all lines do.
    static qsizetype linesWithin(const QFont &font, const QString &text, double width, TextWrap wrap,
                                 double height);
};
