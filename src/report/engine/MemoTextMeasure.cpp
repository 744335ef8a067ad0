/*
 * Measures a text's height with QFontMetricsF::boundingRect in a box at least one unit wide and
 * too tall to bind; empty text measures 0.
 */
#include "MemoTextMeasure.h"

#include <QFontMetricsF>

double MemoTextMeasure::height(const QFont &font, const QString &text, double width, bool wordWrap)
{
    if (text.isEmpty())
        return 0.0;
    const QFontMetricsF metrics(font);
    const int flags = Qt::AlignLeft | Qt::AlignTop | (wordWrap ? Qt::TextWordWrap : 0);
    return metrics.boundingRect(QRectF(0.0, 0.0, qMax(1.0, width), 1e6), flags, text).height();
}
