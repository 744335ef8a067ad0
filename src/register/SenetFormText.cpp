/*
 * Draws pieces of form wording and dotted blanks with a borrowed painter, measuring each piece in
 * the held font. Both draw and blank save the painter's state and restore it on every path, so the
 * font or pen they set never reaches the caller's later painting.
 */
#include "SenetFormText.h"

#include <QFontMetricsF>
#include <QPainter>

SenetFormText::SenetFormText(QPainter &painter, const QFont &font)
    : m_painter(painter)
    , m_font(font)
{
}

qreal SenetFormText::width(const QString &text) const
{
    return QFontMetricsF(m_font).horizontalAdvance(text);
}

qreal SenetFormText::draw(const QString &text, qreal left, qreal right, qreal baseline, Align align) const
{
    const qreal room = right - left;
    const qreal natural = width(text);
    m_painter.save();
    m_painter.setFont(m_font);
    // A piece wider than its room is squeezed horizontally about its left end so it ends exactly
    // at right, whatever the alignment: for example, 120 pixels of text in 100 of room is scaled
    // by 100/120, about 0.83, and right is returned.
    if (natural > room) {
        m_painter.translate(left, baseline);
        m_painter.scale(room / natural, 1.0);
        m_painter.drawText(QPointF(0, 0), text);
        m_painter.restore();
        return right;
    }
    // Justify spreads the spare room evenly over the spaces: "a b c" with 10 spare pixels and two
    // spaces gets 5 extra per space, so the last word ends at right. A piece with no space falls
    // through and is placed flush left.
    const qsizetype gaps = text.count(QLatin1Char(' '));
    if (align == Align::Justify && gaps > 0) {
        const qreal extra = (room - natural) / qreal(gaps);
        qreal x = left;
        const QStringList words = text.split(QLatin1Char(' '));
        const qreal space = width(QStringLiteral(" ")) + extra;
        for (const QString &word : words) {
            m_painter.drawText(QPointF(x, baseline), word);
            x += width(word) + space;
        }
        m_painter.restore();
        return right;
    }
    // Right makes the text end at right; Left, and a Justify piece with no space, start it at
    // left.
    const qreal x = align == Align::Right ? right - natural : left;
    m_painter.drawText(QPointF(x, baseline), text);
    m_painter.restore();
    return x + natural;
}

void SenetFormText::blank(qreal left, qreal right, qreal baseline) const
{
    // An empty or reversed span draws nothing, which is what happens when the wording already
    // reaches the next piece.
    if (right <= left)
        return;
    m_painter.save();
    QPen pen(QColor(0x70, 0x70, 0x70), 0.8, Qt::DotLine);
    m_painter.setPen(pen);
    m_painter.drawLine(QPointF(left, baseline + 2.5), QPointF(right, baseline + 2.5));
    m_painter.restore();
}
