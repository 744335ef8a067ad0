#pragma once

#include "report/template/ReportObject.h"

#include <QGraphicsItem>

// A report object on the canvas, a child of its band's item so that its
// position is the object's place in the band. Selected, it shows the eight
// handles that resize it.
class ObjectItem : public QGraphicsItem
{
public:
    enum Handle { NoHandle, TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left };

    ObjectItem(const ReportObject &object, QGraphicsItem *bandItem);

    const QString &name() const { return m_object.name; }
    QRectF geometry() const { return m_object.geometry; }
    // Shows the object at another place or size while the mouse drags it.
    void setPreviewGeometry(const QRectF &geometry);

    Handle handleAt(const QPointF &scenePos) const;
    static QRectF resized(const QRectF &geometry, Handle handle, QPointF delta);
    static Qt::CursorShape cursorFor(Handle handle);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QRectF localBox() const;
    QRectF handleRect(Handle handle) const;

    ReportObject m_object;
};
