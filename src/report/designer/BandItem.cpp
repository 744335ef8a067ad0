/*
 * Draws one band on the design canvas as a tinted body with a rounded caption strip above it and a
 * dashed bottom edge, coloured by the kind of band, and tells whether a scene point is on that
 * edge. The height shown can change during a drag without touching the template.
 */
#include "BandItem.h"

#include "BandKindText.h"

#include <QPainter>

namespace {

// How far from the bottom edge a point still counts as on it, in item units.
constexpr double edgeReach = 3.0;

} // namespace

BandItem::BandItem(const ReportBand &band, double width, QGraphicsItem *parent)
    : QGraphicsItem(parent),
      m_name(band.name),
      m_title(BandKindText::title(band)),
      m_kind(band.kind),
      m_width(width),
      m_height(band.geometry.height())
{
    // Negative z keeps the band behind sibling items left at the default z of 0.
    setZValue(-1);
}

void BandItem::setPreviewHeight(double height)
{
    // Must precede the height change, because the bounding rectangle depends on it.
    prepareGeometryChange();
    m_height = qMax(0.0, height);
    update();
}

void BandItem::setCurrent(bool current)
{
    if (current == m_current)
        return;
    m_current = current;
    update();
}

bool BandItem::isOnBottomEdge(const QPointF &scenePos) const
{
    const QPointF local = mapFromScene(scenePos);
    return local.x() >= 0 && local.x() <= m_width && qAbs(local.y() - m_height) <= edgeReach;
}

QRectF BandItem::boundingRect() const
{
    // Reaches up over the caption strip and down by the edge reach, so both are repainted and hit.
    return QRectF(0, -captionHeight, m_width, m_height + captionHeight + edgeReach);
}

QColor BandItem::accent() const
{
    // Title, summary and the page bands are told apart by rank; body bands all share one rank, so
    // their colour is chosen by kind below.
    switch (BandKindText::pageRank(m_kind)) {
    case 0:
    case 3: return QColor(0x8E, 0x6C, 0xC2); // title and summary
    case 1:
    case 4: return QColor(0x5A, 0x7D, 0x9A); // page header and footer
    default: break;
    }
    switch (m_kind) {
    case ReportBandKind::MasterData:
    case ReportBandKind::DetailData:
    case ReportBandKind::SubdetailData: return QColor(0x1E, 0x6F, 0xD9);
    case ReportBandKind::GroupHeader:
    case ReportBandKind::GroupFooter: return QColor(0x2E, 0x9E, 0x6B);
    default: return QColor(0xC2, 0x7C, 0x1E);
    }
}

void BandItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QColor colour = accent();
    const QRectF body(0, 0, m_width, m_height);
    QColor tint = colour;
    tint.setAlpha(m_current ? 28 : 12);
    painter->fillRect(body, tint);

    const QRectF strip(0, -captionHeight, m_width, captionHeight - 1);
    QColor stripColour = colour;
    stripColour.setAlpha(m_current ? 255 : 60);
    painter->setPen(Qt::NoPen);
    painter->setBrush(stripColour);
    painter->drawRoundedRect(strip, 3, 3);
    QFont font = painter->font();
    font.setPixelSize(11);
    font.setBold(m_current);
    painter->setFont(font);
    painter->setPen(m_current ? QColor(Qt::white) : colour.darker(140));
    painter->drawText(strip.adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, m_title);

    QPen edge(colour, 0, Qt::DashLine);
    edge.setCosmetic(true);
    painter->setPen(edge);
    painter->drawLine(body.bottomLeft(), body.bottomRight());
}
