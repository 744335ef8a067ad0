/*
 * Shows one report object on the designer canvas as a child item of its band, keeping a copy of
 * the object that is drawn through `ObjectPainter`. The item's position is the geometry's top
 * left, so local coordinates start at (0, 0) like the painter's box. A drag calls
 * `setPreviewGeometry` to show the new place or size. Selection adds a dashed outline and eight
 * handles; `handleAt` finds the handle under the mouse. `resized` and `cursorFor` turn a handle
 * and mouse movement into a new box and a cursor.
 */
#include "ObjectItem.h"

#include "ObjectPainter.h"

#include <QPainter>

namespace {

// Side of a resize handle in local units; half of it also widens the bounding rectangle.
constexpr double handleSize = 6.0;
constexpr double pickMargin = 3.0; // lines are thin: they can be picked a little beside

} // namespace

ObjectItem::ObjectItem(const ReportObject &object, QGraphicsItem *bandItem) : QGraphicsItem(bandItem), m_object(object)
{
    setFlag(ItemIsSelectable);
    setPos(object.geometry.topLeft());
}

void ObjectItem::setPreviewGeometry(const QRectF &geometry)
{
    // The bounding rectangle depends on the geometry, so the scene must be told before the
    // geometry changes.
    prepareGeometryChange();
    m_object.geometry = geometry;
    setPos(geometry.topLeft());
    update();
}

QRectF ObjectItem::localBox() const
{
    // Normalized so that a line running backward still yields a positive box for painting and
    // picking.
    return QRectF(QPointF(0, 0), m_object.geometry.size()).normalized();
}

QRectF ObjectItem::handleRect(Handle handle) const
{
    // Not normalized, so the handles sit on the actual start and end corners of a backward line.
    const QRectF box(QPointF(0, 0), m_object.geometry.size());
    QPointF centre;
    switch (handle) {
    case TopLeft: centre = box.topLeft(); break;
    case Top: centre = QPointF(box.center().x(), box.top()); break;
    case TopRight: centre = box.topRight(); break;
    case Right: centre = QPointF(box.right(), box.center().y()); break;
    case BottomRight: centre = box.bottomRight(); break;
    case Bottom: centre = QPointF(box.center().x(), box.bottom()); break;
    case BottomLeft: centre = box.bottomLeft(); break;
    case Left: centre = QPointF(box.left(), box.center().y()); break;
    case NoHandle: return {};
    }
    return QRectF(centre - QPointF(handleSize / 2, handleSize / 2), QSizeF(handleSize, handleSize));
}

ObjectItem::Handle ObjectItem::handleAt(const QPointF &scenePos) const
{
    // Handles exist only while the item is selected.
    if (!isSelected())
        return NoHandle;
    const QPointF local = mapFromScene(scenePos);
    for (int handle = TopLeft; handle <= Left; ++handle) {
        // The hit area is one unit larger on every side than the drawn handle: 8 by 8 instead of 6
        // by 6.
        if (handleRect(Handle(handle)).adjusted(-1, -1, 1, 1).contains(local))
            return Handle(handle);
    }
    return NoHandle;
}

QRectF ObjectItem::resized(const QRectF &geometry, Handle handle, QPointF delta)
{
    QRectF box = geometry;
    // Each handle moves only its own edges; a corner moves two edges. Example: `BottomRight` with
    // delta (5, -2) on (0, 0, 40, 10) gives (0, 0, 45, 8). The result is not normalized here.
    if (handle == TopLeft || handle == Left || handle == BottomLeft)
        box.setLeft(box.left() + delta.x());
    if (handle == TopRight || handle == Right || handle == BottomRight)
        box.setRight(box.right() + delta.x());
    if (handle == TopLeft || handle == Top || handle == TopRight)
        box.setTop(box.top() + delta.y());
    if (handle == BottomLeft || handle == Bottom || handle == BottomRight)
        box.setBottom(box.bottom() + delta.y());
    return box;
}

Qt::CursorShape ObjectItem::cursorFor(Handle handle)
{
    switch (handle) {
    case TopLeft:
    case BottomRight: return Qt::SizeFDiagCursor;
    case TopRight:
    case BottomLeft: return Qt::SizeBDiagCursor;
    case Top:
    case Bottom: return Qt::SizeVerCursor;
    case Left:
    case Right: return Qt::SizeHorCursor;
    case NoHandle: break;
    }
    return Qt::ArrowCursor;
}

QRectF ObjectItem::boundingRect() const
{
    // Leaves room for half a handle beyond the box, the frame width and one more unit, so handles
    // and thick frames are redrawn fully.
    const double grow = handleSize / 2 + 1 + m_object.frame.width;
    return localBox().adjusted(-grow, -grow, grow, grow);
}

QPainterPath ObjectItem::shape() const
{
    QPainterPath path;
    // The pick area is three units wider than the box on every side, so a zero-height line can
    // still be clicked.
    path.addRect(localBox().adjusted(-pickMargin, -pickMargin, pickMargin, pickMargin));
    return path;
}

void ObjectItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    ObjectPainter::paint(*painter, m_object);
    if (!isSelected())
        return;
    const QColor accent(0x1E, 0x6F, 0xD9);
    // A cosmetic pen of width 0 draws one device pixel at any zoom.
    QPen outline(accent, 0, Qt::DashLine);
    outline.setCosmetic(true);
    painter->setPen(outline);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(localBox());
    painter->setPen(QPen(accent, 0));
    painter->setBrush(Qt::white);
    // Handles are drawn in enum order from `TopLeft` to `Left`, the same range that `handleAt`
    // searches.
    for (int handle = TopLeft; handle <= Left; ++handle)
        painter->drawRect(handleRect(Handle(handle)));
}
