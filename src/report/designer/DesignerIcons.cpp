/*
 * Returns themed icons for memos and pictures and paints its own 24-pixel icons for lines and
 * shapes.
 */
#include "DesignerIcons.h"

#include "ui/ThemeIcons.h"

#include <QPainter>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace {

// Draws on a transparent 24-by-24 pixmap: a dark diagonal stroke for a line, a dark-edged,
// light-filled rectangle for anything else.
QIcon drawn(ReportObjectKind kind)
{
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x2E, 0x34, 0x40), 2));
    if (kind == ReportObjectKind::Line) {
        painter.drawLine(QPointF(4, 19), QPointF(20, 5));
    } else {
        painter.setBrush(QColor(0xD6, 0xE6, 0xFA));
        painter.drawRect(QRectF(4, 6, 16, 12));
    }
    return QIcon(pixmap);
}

} // namespace

QIcon DesignerIcons::object(ReportObjectKind kind)
{
    switch (kind) {
    case ReportObjectKind::Memo:
    case ReportObjectKind::SystemMemo: return ThemeIcons::themed({u"insert-text"_s, u"accessories-text-editor"_s});
    case ReportObjectKind::Picture: return ThemeIcons::themed({u"insert-image"_s, u"image-x-generic"_s});
    case ReportObjectKind::Line:
    // Line and Shape leave the switch and get the painted icons.
    case ReportObjectKind::Shape: break;
    }
    return drawn(kind);
}
