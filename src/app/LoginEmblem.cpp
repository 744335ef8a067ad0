/*
 * Paints a padlock on a round badge into a transparent pixmap of any size. Every shape is placed
 * on a fixed 100 by 100 grid that is scaled to the requested size.
 */
#include "LoginEmblem.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

QPixmap LoginEmblem::pixmap(int size, qreal devicePixelRatio)
{
    // The buffer is sized in physical pixels, while the painter works in logical ones. For
    // example, size 48 at ratio 2 gives a 96 by 96 buffer, and the scale below is 0.48.
    QPixmap picture(QSize(size, size) * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    picture.fill(Qt::transparent);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 100 x 100 grid.
    painter.scale(size / 100.0, size / 100.0);

    QLinearGradient badge(0, 0, 0, 100);
    badge.setColorAt(0, QColor(0x3b, 0x82, 0xc4));
    badge.setColorAt(1, QColor(0x1d, 0x4e, 0x89));
    painter.setPen(Qt::NoPen);
    painter.setBrush(badge);
    painter.drawEllipse(QRectF(2, 2, 96, 96));

    painter.setPen(QPen(QColor(0xe8, 0xee, 0xf5), 7, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    QPainterPath shackle;
    shackle.moveTo(36, 48);
    shackle.lineTo(36, 36);
    // The negative sweep runs over the top of a circle centred at (50, 36) with radius 14, from
    // (36, 36) to (64, 36), so the arc joins both legs; the legs end at y 48, under the body drawn
    // next.
    shackle.arcTo(QRectF(36, 22, 28, 28), 180, -180);
    shackle.lineTo(64, 48);
    painter.drawPath(shackle);

    QLinearGradient body(0, 46, 0, 80);
    body.setColorAt(0, QColor(0xff, 0xd8, 0x6b));
    body.setColorAt(1, QColor(0xe9, 0xa8, 0x20));
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    painter.drawRoundedRect(QRectF(27, 46, 46, 34), 6, 6);

    painter.setBrush(QColor(0x5a, 0x3d, 0x05));
    painter.drawEllipse(QRectF(45, 54, 10, 10));
    painter.drawRoundedRect(QRectF(47.5, 60, 5, 12), 2, 2);
    return picture;
}
