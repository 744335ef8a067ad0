/*
 * Maps a memo's alignment and wrap settings onto Qt text options and measures text with
 * QTextLayout, stacking lines as QPainter::drawText does. size() and linesWithin() both go through
 * layLines(), which places each line and passes it to a visitor with its bottom edge. size() keeps
 * the widest line and the last bottom. linesWithin() stops at the first line whose bottom passes
 * the height and returns the text index where that line begins.
 */
#include "MemoTextLayout.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <cmath>

namespace {

Qt::Alignment horizontalFlag(HorizontalAlignment alignment)
{
    switch (alignment) {
    case HorizontalAlignment::Left:
        return Qt::AlignLeft;
    case HorizontalAlignment::Right:
        return Qt::AlignRight;
    case HorizontalAlignment::Center:
        return Qt::AlignHCenter;
    case HorizontalAlignment::Block:
        return Qt::AlignJustify;
    }
    // Reached only for a value outside the enum; the text then aligns left.
    return Qt::AlignLeft;
}

Qt::Alignment verticalFlag(VerticalAlignment alignment)
{
    switch (alignment) {
    case VerticalAlignment::Top:
        return Qt::AlignTop;
    case VerticalAlignment::Center:
        return Qt::AlignVCenter;
    case VerticalAlignment::Bottom:
        return Qt::AlignBottom;
    }
    return Qt::AlignTop;
}

QTextOption::WrapMode wrapMode(TextWrap wrap)
{
    switch (wrap) {
    case TextWrap::None:
        return QTextOption::NoWrap;
    case TextWrap::Words:
        return QTextOption::WordWrap;
    case TextWrap::WordsOrAnywhere:
        return QTextOption::WrapAtWordBoundaryOrAnywhere;
    }
    return QTextOption::WordWrap;
}

// What QPainter::drawText gives a line that does not wrap.
constexpr double unboundedWidth = 0x01000000;

} // namespace

TextWrap MemoTextLayout::wrapOf(const ReportObject &object)
{
    // With wordWrap off, nothing wraps, whatever wordBreak says; with it on, wordBreak also lets a
    // line break inside a word.
    if (!object.wordWrap)
        return TextWrap::None;
    return object.wordBreak ? TextWrap::WordsOrAnywhere : TextWrap::Words;
}

QTextOption MemoTextLayout::option(HorizontalAlignment horizontal, VerticalAlignment vertical, TextWrap wrap)
{
    QTextOption option(horizontalFlag(horizontal) | verticalFlag(vertical));
    option.setWrapMode(wrapMode(wrap));
    return option;
}

namespace {

// Lays the text out as QPainter::drawText stacks its lines and hands each
// line, placed, to `visit`; a visit returning false ends the layout there.
template <typename Visit>
void layLines(const QFont &font, const QString &text, double width, TextWrap wrap, Visit visit)
{
    QString lines = text;
    // Plain newlines become line separators, so QTextLayout breaks the line there within one
    // paragraph.
    lines.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(lines, font);
    layout.setTextOption(MemoTextLayout::option(HorizontalAlignment::Left, VerticalAlignment::Top, wrap));
    // A negative width is clamped to zero, and unwrapped text gets a width no line reaches.
    const double lineWidth = wrap == TextWrap::None ? unboundedWidth : qMax(0.0, width);
    const double leading = QFontMetricsF(font).leading();
    double height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        // Lines start on whole units, as the painter places them.
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0.0, height));
        height += line.height();
        if (!visit(line, height))
            break;
    }
    layout.endLayout();
}

} // namespace

QSizeF MemoTextLayout::size(const QFont &font, const QString &text, double width, TextWrap wrap)
{
    double widest = 0.0;
    double height = 0.0;
    // Empty text measures as an empty size, and no layout is made.
    if (text.isEmpty())
        return {};
    layLines(font, text, width, wrap, [&](const QTextLine &line, double bottom) {
        widest = qMax(widest, line.naturalTextWidth());
        height = bottom;
        return true;
    });
    return {widest, height};
}

qsizetype MemoTextLayout::linesWithin(const QFont &font, const QString &text, double width, TextWrap wrap,
                                      double height)
{
    qsizetype end = 0;
    layLines(font, text, width, wrap, [&](const QTextLine &line, double bottom) {
        // The first line whose bottom passes the height ends the walk. end still holds where the
        // last fitting line stopped, so it stays 0 when the first line is already too tall.
        if (bottom > height)
            return false;
        // This is the index just past the line. Each newline was swapped for one separator, so the
        // index fits the caller's text as well.
        end = line.textStart() + line.textLength();
        return true;
    });
    return end;
}
