/*
 * Draws a report page in the design scene: white paper sized from the page's millimetres, a
 * translucent drop shadow, and a dashed frame around the printable area inside the margins.
 */
#include "PageItem.h"

#include "report/template/ReportPage.h"
#include "report/template/ReportUnits.h"

#include <QPainter>

namespace {

// Offset of the shadow in scene units; boundingRect grows by it so the shadow is repainted too.
constexpr double shadow = 4.0;

} // namespace

PageItem::PageItem(const ReportPage &page)
{
    // Millimetres become scene units, so a 210 mm wide page is 210 * perMillimetre units wide.
    const double unit = ReportUnits::perMillimetre;
    m_paper = QRectF(0, 0, page.paperWidth * unit, page.paperHeight * unit);
    const QMarginsF margins(page.margins.left() * unit, page.margins.top() * unit, page.margins.right() * unit,
                            page.margins.bottom() * unit);
    m_printable = m_paper.marginsRemoved(margins);
    // A negative z value keeps the page below items left at the default z of 0.
    setZValue(-2);
}

QRectF PageItem::boundingRect() const
{
    return m_paper.adjusted(0, 0, shadow, shadow);
}

void PageItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->fillRect(m_paper.translated(shadow, shadow), QColor(0, 0, 0, 40));
    painter->fillRect(m_paper, Qt::white);
    QPen margin(QColor(0xB8, 0xC4, 0xD2), 0, Qt::DashLine);
    // A cosmetic pen of width 0 stays one pixel thin at any zoom.
    margin.setCosmetic(true);
    painter->setPen(margin);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(m_printable);
}
