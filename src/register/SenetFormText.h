#pragma once

#include <QFont>
#include <QString>

class QPainter;

// Places one piece of a form's wording on a baseline between two x
// positions: flush left, flush right, or justified across the whole width.
// A piece wider than its room is narrowed to fit instead of running into
// the next blank.
class SenetFormText
{
public:
    enum class Align { Left, Right, Justify };

    SenetFormText(QPainter &painter, const QFont &font);

    // Returns the x where the drawn text ends.
    qreal draw(const QString &text, qreal left, qreal right, qreal baseline, Align align) const;
    // A dotted line for the user's handwriting, just under the baseline.
    void blank(qreal left, qreal right, qreal baseline) const;
    qreal width(const QString &text) const;

private:
    QPainter &m_painter;
    QFont m_font;
};
