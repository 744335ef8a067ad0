/*
 * Splits a rendered band at a cut height into a top part for the current page and a rest that
 * starts at y 0. A local Split takes each rectangle, picture, line and text in turn. It appends
 * the item, or its pieces, to one part or both, moving the pieces of the rest up. Pictures and
 * split texts may make the rest taller than the band below the cut. Overflows and the new-page
 * flag stay with the top part only.
 */
#include "BandSplitter.h"

#include "MemoTextLayout.h"
#include "report/template/ReportFrame.h"

namespace {

class Split
{
public:
    // The rest starts as tall as the band below the cut: a 120-high band cut at 80 leaves a
    // 40-high rest.
    Split(const RenderedBand &band, double cut)
        : m_cut(cut)
    {
        m_top.name = band.name;
        m_top.height = cut;
        m_top.startNewPage = band.startNewPage;
        m_top.overflows = band.overflows;
        m_rest.name = band.name;
        m_rest.height = band.height - cut;
    }

    void rectangle(const PreparedRectangle &rectangle)
    {
        const QRectF box = rectangle.rect;
        // A box ending exactly at the cut stays whole on top, and one starting exactly at it moves
        // whole.
        if (box.bottom() <= m_cut) {
            m_top.rectangles.append(rectangle);
        } else if (box.top() >= m_cut) {
            m_rest.rectangles.append(moved(rectangle));
        } else {
            // A box from 60 to 100 cut at 80 becomes 60 to 80 on top without its bottom line, and
            // 0 to 20 in the rest without its top line, so no frame line is drawn at the cut.
            PreparedRectangle upper = rectangle;
            upper.rect = QRectF(box.left(), box.top(), box.width(), m_cut - box.top());
            upper.dropFrameLines(ReportFrame::Bottom);
            m_top.rectangles.append(upper);
            PreparedRectangle lower = rectangle;
            lower.rect = QRectF(box.left(), 0.0, box.width(), box.bottom() - m_cut);
            lower.dropFrameLines(ReportFrame::Top);
            m_rest.rectangles.append(lower);
        }
    }

    void line(const PreparedLine &line)
    {
        // Lines are judged by their lower and upper ends, so a line drawn upward is treated like
        // one drawn downward.
        const double top = qMin(line.from.y(), line.to.y());
        const double bottom = qMax(line.from.y(), line.to.y());
        if (bottom <= m_cut) {
            m_top.lines.append(line);
        } else if (top >= m_cut) {
            PreparedLine lower = line;
            lower.from.ry() -= m_cut;
            lower.to.ry() -= m_cut;
            m_rest.lines.append(lower);
        } else {
            // The point where the line meets the cut.
            const double along = (m_cut - line.from.y()) / (line.to.y() - line.from.y());
            const QPointF atCut = line.from + along * (line.to - line.from);
            const QPointF &upperEnd = line.from.y() < line.to.y() ? line.from : line.to;
            const QPointF &lowerEnd = line.from.y() < line.to.y() ? line.to : line.from;
            m_top.lines.append({upperEnd, atCut, line.width, line.color});
            m_rest.lines.append({QPointF(atCut.x(), 0.0), lowerEnd - QPointF(0.0, m_cut), line.width, line.color});
        }
    }

    void picture(const PreparedPicture &picture)
    {
        // A picture whose clip ends at or above the cut stays on top; any other moves whole to the
        // rest.
        if (picture.clip.bottom() <= m_cut) {
            m_top.pictures.append(picture);
            return;
        }
        // A crossing picture shifts by its clip top and lands at y 0; one wholly below the cut
        // shifts by the cut and keeps its distance from it.
        const double shift = qMin(picture.clip.top(), m_cut);
        PreparedPicture lower = picture;
        lower.rect.translate(0.0, -shift);
        lower.clip.translate(0.0, -shift);
        m_rest.pictures.append(lower);
        // The rest grows when the moved picture reaches below it.
        grow(lower.clip.bottom());
    }

    void text(const PreparedText &text)
    {
        const QRectF clip = text.clip;
        const QRectF rect = text.rect;
        if (clip.bottom() <= m_cut) {
            m_top.texts.append(text);
            return;
        }
        if (clip.top() >= m_cut) {
            PreparedText lower = text;
            lower.rect.translate(QPointF(0.0, -m_cut));
            lower.clip.translate(QPointF(0.0, -m_cut));
            m_rest.texts.append(lower);
            return;
        }
        const PreparedTextStyle &style = *text.style;
        // The inner distance from the clip top to the text, kept on both parts.
        const double gap = rect.top() - clip.top();
        // Used as the number of leading characters whose lines fit in the room between the text
        // top and the cut.
        const qsizetype end = MemoTextLayout::linesWithin(style.font, text.text,
                                                          MemoTextLayout::measuringWidth(rect.width()), style.wrap,
                                                          m_cut - rect.top());
        // Both parts run on from their top.
        const auto fromTop = [](PreparedTextStyle &changed) { changed.verticalAlignment = VerticalAlignment::Top; };
        // When no line fits above the cut, the top part gets no text and everything goes to the
        // rest.
        if (end > 0) {
            PreparedText upper = text;
            upper.text = text.text.left(end).trimmed();
            upper.restyle(fromTop);
            upper.clip = QRectF(clip.topLeft(), QPointF(clip.right(), m_cut));
            upper.rect = QRectF(rect.topLeft(), QPointF(rect.right(), qMin(rect.bottom(), m_cut)));
            m_top.texts.append(upper);
        }
        // Whitespace at the break is trimmed; if nothing remains, the text ends on the top part.
        const QString rest = text.text.mid(end).trimmed();
        if (rest.isEmpty())
            return;
        PreparedText lower = text;
        lower.text = rest;
        lower.restyle(fromTop);
        const double needed =
            MemoTextLayout::size(style.font, rest, MemoTextLayout::measuringWidth(rect.width()), style.wrap).height();
        // The lower part is at least the clip's height below the cut, or taller when the remaining
        // lines plus the gap above and below need more.
        const double height = qMax(clip.bottom() - m_cut, needed + 2 * gap);
        const QRectF lowerClip(clip.left(), 0.0, clip.width(), height);
        lower.clip = lowerClip;
        // The lower rect keeps the original left and right insets and the vertical gap inside the
        // new clip.
        lower.rect = lowerClip.adjusted(rect.left() - clip.left(), gap, rect.right() - clip.right(), -gap);
        m_rest.texts.append(lower);
        // The rest grows to hold the split text's lower part.
        grow(lowerClip.bottom());
    }

    std::pair<RenderedBand, RenderedBand> result() { return {std::move(m_top), std::move(m_rest)}; }

private:
    PreparedRectangle moved(PreparedRectangle rectangle) const
    {
        rectangle.rect.translate(QPointF(0.0, -m_cut));
        return rectangle;
    }

    void grow(double bottom) { m_rest.height = qMax(m_rest.height, bottom); }

    double m_cut;
    RenderedBand m_top;
    RenderedBand m_rest;
};

} // namespace

std::pair<RenderedBand, RenderedBand> BandSplitter::split(const RenderedBand &band, double cut)
{
    Split split(band, cut);
    for (const PreparedRectangle &rectangle : band.rectangles)
        split.rectangle(rectangle);
    for (const PreparedPicture &picture : band.pictures)
        split.picture(picture);
    for (const PreparedLine &line : band.lines)
        split.line(line);
    for (const PreparedText &text : band.texts)
        split.text(text);
    return split.result();
}
