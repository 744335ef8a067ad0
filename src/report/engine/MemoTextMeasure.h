#pragma once

#include <QFont>
#include <QString>

// How tall a text prints in a given width, in report units (the font being
// sized in pixels, one pixel per unit).
class MemoTextMeasure
{
public:
    static double height(const QFont &font, const QString &text, double width, bool wordWrap);
};
