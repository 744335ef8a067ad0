#pragma once

#include "report/template/ReportBand.h"

#include <QGraphicsItem>

// A band on the canvas: its area between the page margins and, in the gap
// above it, a caption strip naming its kind, name and dataset. The bottom
// edge is where the mouse changes the band's height.
class BandItem : public QGraphicsItem
{
public:
    static constexpr double captionHeight = 18.0;

    BandItem(const ReportBand &band, double width, QGraphicsItem *parent = nullptr);

    const QString &name() const { return m_name; }
    double height() const { return m_height; }
    void setPreviewHeight(double height);
    void setCurrent(bool current);
    bool isOnBottomEdge(const QPointF &scenePos) const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QColor accent() const;

    QString m_name;
    QString m_title;
    ReportBandKind m_kind;
    double m_width;
    double m_height;
    bool m_current = false;
};
