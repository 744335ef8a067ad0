#include "PreparedPagePainter.h"

#include "report/engine/MemoTextLayout.h"
#include "report/engine/PreparedPage.h"

#include <QImage>
#include <QPainter>

namespace {

QPen edgePen(const QColor &color, double width)
{
    // Square caps close the corner where two frame edges meet.
    return QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

void paintRectangle(QPainter &painter, const PreparedRectangle &rectangle)
{
    const PreparedBoxStyle &style = *rectangle.style;
    const QRectF box = rectangle.rect;
    if (style.fill.isValid())
        painter.fillRect(box, style.fill);
    if (style.frameLines == 0 || !style.frameColor.isValid())
        return;
    painter.setPen(edgePen(style.frameColor, style.frameWidth));
    if (style.frameLines & ReportFrame::Left)
        painter.drawLine(box.topLeft(), box.bottomLeft());
    if (style.frameLines & ReportFrame::Right)
        painter.drawLine(box.topRight(), box.bottomRight());
    if (style.frameLines & ReportFrame::Top)
        painter.drawLine(box.topLeft(), box.topRight());
    if (style.frameLines & ReportFrame::Bottom)
        painter.drawLine(box.bottomLeft(), box.bottomRight());
}

void paintPicture(QPainter &painter, const PreparedPicture &picture)
{
    QImage image;
    if (!image.loadFromData(picture.image))
        return;
    if (picture.clip.contains(picture.rect)) {
        painter.drawImage(picture.rect, image);
        return;
    }
    painter.save();
    painter.setClipRect(picture.clip, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    painter.drawImage(picture.rect, image);
    painter.restore();
}

void paintLine(QPainter &painter, const PreparedLine &line)
{
    if (!line.color.isValid())
        return;
    painter.setPen(QPen(line.color, line.width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line.from, line.to);
}

void paintText(QPainter &painter, const PreparedText &text)
{
    const PreparedTextStyle &style = *text.style;
    if (text.text.isEmpty() || !style.color.isValid())
        return;
    // Texts follow one another in the same font and colour: setting them
    // again would only mark the painter's state as changed.
    if (painter.font() != style.font)
        painter.setFont(style.font);
    if (const QPen pen(style.color); painter.pen() != pen)
        painter.setPen(pen);
    // drawText already cuts a text that overflows its layout box at that
    // box, so a clip of our own only counts where the layout box reaches
    // outside the clip; skipping it elsewhere spares a PDF a clip path and
    // a saved and restored state for every text.
    const QTextOption option = MemoTextLayout::option(style.horizontalAlignment, style.verticalAlignment, style.wrap);
    const QRectF rect = text.rect;
    const QRectF clip = text.clip;
    if (clip.contains(rect)) {
        painter.drawText(rect, text.text, option);
        return;
    }
    painter.save();
    // A clip the caller set (a preview's exposed area) still holds.
    painter.setClipRect(clip, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    painter.drawText(rect, text.text, option);
    painter.restore();
}

} // namespace

void PreparedPagePainter::paint(QPainter &painter, const PreparedPage &page, double scale)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    for (const PreparedRectangle &rectangle : page.rectangles)
        paintRectangle(painter, rectangle);
    for (const PreparedPicture &picture : page.pictures)
        paintPicture(painter, picture);
    for (const PreparedLine &line : page.lines)
        paintLine(painter, line);
    for (const PreparedText &text : page.texts)
        paintText(painter, text);
    painter.restore();
}
