/*
 * Paints a report object as it prints, in report units with its box at the origin, choosing by
 * kind what to draw: fill and frame lines, text, a single line or a picture. `paint` saves and
 * restores the painter around all of it, so pens, fonts and clips set by the helpers do not reach
 * the caller. `paintOutline` adds a dotted cosmetic rectangle where nothing else would mark the
 * box: memos and shapes with no frame lines, and pictures without an image.
 */
#include "ObjectPainter.h"

#include "report/template/FontMapping.h"

#include <QImage>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// Inset of the text from the box edges, in report units: 2 horizontally, 1 vertically.
constexpr double gapX = 2.0;
constexpr double gapY = 1.0;

// Combines one horizontal and one vertical flag; `Block` maps to justified text.
Qt::Alignment alignmentOf(const ReportObject &object)
{
    Qt::Alignment alignment;
    switch (object.horizontalAlignment) {
    case HorizontalAlignment::Left: alignment = Qt::AlignLeft; break;
    case HorizontalAlignment::Right: alignment = Qt::AlignRight; break;
    case HorizontalAlignment::Center: alignment = Qt::AlignHCenter; break;
    case HorizontalAlignment::Block: alignment = Qt::AlignJustify; break;
    }
    switch (object.verticalAlignment) {
    case VerticalAlignment::Top: alignment |= Qt::AlignTop; break;
    case VerticalAlignment::Center: alignment |= Qt::AlignVCenter; break;
    case VerticalAlignment::Bottom: alignment |= Qt::AlignBottom; break;
    }
    return alignment;
}

} // namespace

void ObjectPainter::paint(QPainter &painter, const ReportObject &object)
{
    const QRectF box(QPointF(0, 0), object.geometry.size());
    painter.save();
    switch (object.kind) {
    case ReportObjectKind::Memo:
    case ReportObjectKind::SystemMemo:
        paintBox(painter, object, box);
        paintText(painter, object, box);
        // The outline is drawn only when no frame line is set, so it never doubles a printed
        // frame.
        if (object.frame.lines == 0)
            paintOutline(painter, box);
        break;
    case ReportObjectKind::Shape:
        paintBox(painter, object, box);
        if (object.frame.lines == 0)
            paintOutline(painter, box);
        break;
    case ReportObjectKind::Line:
        // The width is held to at least 0.5 so that a zero-width line still shows. Drawing from
        // the origin to (width, height) lets a negative size select the other diagonal.
        painter.setPen(QPen(object.frame.color.toColor(), qMax(object.frame.width, 0.5)));
        painter.drawLine(QPointF(0, 0), QPointF(box.width(), box.height()));
        break;
    case ReportObjectKind::Picture:
        paintPicture(painter, object, box);
        // Frame lines are drawn after the picture, so they lie on top of it.
        paintBox(painter, object, box);
        break;
    }
    painter.restore();
}

void ObjectPainter::paintBox(QPainter &painter, const ReportObject &object, const QRectF &box)
{
    const QColor fill = object.fillColor.toColor();
    // An invalid color means no fill.
    if (fill.isValid())
        painter.fillRect(box, fill);
    const ReportFrame &frame = object.frame;
    if (frame.lines == 0)
        return;
    // Square caps extend each line by half the pen width, so the lines meet fully at the corners.
    painter.setPen(QPen(frame.color.toColor(), qMax(frame.width, 0.5), Qt::SolidLine, Qt::SquareCap));
    if (frame.has(ReportFrame::Left))
        painter.drawLine(box.topLeft(), box.bottomLeft());
    if (frame.has(ReportFrame::Right))
        painter.drawLine(box.topRight(), box.bottomRight());
    if (frame.has(ReportFrame::Top))
        painter.drawLine(box.topLeft(), box.topRight());
    if (frame.has(ReportFrame::Bottom))
        painter.drawLine(box.bottomLeft(), box.bottomRight());
}

void ObjectPainter::paintText(QPainter &painter, const ReportObject &object, const QRectF &box)
{
    QString text = object.text;
    // A memo with no text but a bound field shows the field's expression, e.g. dataset Orders and
    // field Total give `[Orders."Total"]`.
    if (text.isEmpty() && !object.dataField.isEmpty())
        text = u"[%1.\"%2\"]"_s.arg(object.dataSetName, object.dataField);
    painter.save();
    // Clipping keeps text that overflows the box from drawing outside it.
    painter.setClipRect(box);
    painter.setFont(FontMapping::font(object.font));
    painter.setPen(object.font.color.toColor());
    // The word-wrap flag is added only when the object asks for it; otherwise each line runs on
    // and is clipped.
    const int flags = alignmentOf(object) | (object.wordWrap ? Qt::TextWordWrap : 0);
    painter.drawText(box.adjusted(gapX, gapY, -gapX, -gapY), flags, text);
    painter.restore();
}

void ObjectPainter::paintPicture(QPainter &painter, const ReportObject &object, const QRectF &box)
{
    // `QImage` detects the format from the stored bytes; if they cannot be decoded, a grey
    // placeholder with a caption is drawn instead.
    const QImage image = QImage::fromData(object.picture.image);
    if (!image.isNull()) {
        painter.drawImage(box, image);
        return;
    }
    painter.fillRect(box, QColor(0xEE, 0xF2, 0xF7));
    painter.setPen(QColor(0x70, 0x80, 0x90));
    QFont font = painter.font();
    // The caption uses a fixed 11-pixel size, independent of the object's own font.
    font.setPixelSize(11);
    painter.setFont(font);
    const QString caption =
        object.dataField.isEmpty() ? u"Resim"_s : u"[%1.\"%2\"]"_s.arg(object.dataSetName, object.dataField);
    painter.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, caption);
    paintOutline(painter, box);
}

void ObjectPainter::paintOutline(QPainter &painter, const QRectF &box)
{
    QPen pen(QColor(0xA0, 0xA8, 0xB4), 0, Qt::DotLine);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
}
