/*
 * Shows the document's current page as a scene of page, band and object items, and turns mouse,
 * wheel and key input into edits of the document. rebuild() recreates every item from the page
 * whenever the document signals a template change, and showSelection() copies the document's
 * selection onto the items; selections made in the scene flow back through takeSceneSelection(). A
 * press picks a drag mode, moves only preview geometry on the items, and the release hands the
 * whole drag to the document through changePage() as one step. Drag state names objects and bands
 * by name, so an edit can be described without touching the items.
 */
#include "DesignCanvas.h"

#include "BandEdits.h"
#include "BandItem.h"
#include "DesignDocument.h"
#include "ObjectEdits.h"
#include "PageItem.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

DesignCanvas::DesignCanvas(DesignDocument &document, QWidget *parent)
    : QGraphicsView(parent), m_document(document)
{
    setScene(&m_scene);
    setDragMode(RubberBandDrag);
    setRubberBandSelectionMode(Qt::IntersectsItemShape);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    setBackgroundBrush(QColor(0xE4, 0xE8, 0xEE));
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setFocusPolicy(Qt::StrongFocus);
    // Tracking delivers moves with no button held, which mouseMoveEvent needs to update the cursor
    // over handles, objects and band edges.
    viewport()->setMouseTracking(true);
    connect(&m_scene, &QGraphicsScene::selectionChanged, this, &DesignCanvas::takeSceneSelection);
    connect(&m_document, &DesignDocument::templateChanged, this, &DesignCanvas::rebuild);
    connect(&m_document, &DesignDocument::selectionChanged, this, &DesignCanvas::showSelection);
    // Fills the scene the first time; later fills come from templateChanged.
    rebuild();
}

// The scene's items go after the document may have gone; the selection they
// drop on the way out is nobody's news.
DesignCanvas::~DesignCanvas()
{
    disconnect(&m_scene, nullptr, this, nullptr);
}

void DesignCanvas::rebuild()
{
    // Clearing the scene deletes selected items and so emits selectionChanged; m_syncing keeps
    // takeSceneSelection from reporting that empty selection to the document. The drag state and
    // item pointers are reset because their items are about to be deleted.
    m_syncing = true;
    m_drag = Drag::None;
    m_resized = nullptr;
    m_band = nullptr;
    m_objects.clear();
    m_bands.clear();
    m_scene.clear();

    const ReportPage &page = m_document.page();
    auto *pageItem = new PageItem(page);
    m_scene.addItem(pageItem);
    const QRectF printable = pageItem->printable();
    const double width = BandEdits::contentWidth(page);
    for (const ReportBand &band : page.bands) {
        auto *bandItem = new BandItem(band, width, pageItem);
        // Bands are children of the page item, placed at the printable area's top-left plus the
        // band's own top; objects become children of their band item.
        bandItem->setPos(printable.left(), printable.top() + band.geometry.top());
        m_bands.insert(band.name, bandItem);
        for (const ReportObject &object : band.objects)
            m_objects.insert(object.name, new ObjectItem(object, bandItem));
    }
    // The scene rect covers every item and the page plus a 24-unit margin on each side, so bounds
    // of 800 by 1100 give a rect of 848 by 1148.
    const QRectF content = m_scene.itemsBoundingRect().united(pageItem->boundingRect());
    m_scene.setSceneRect(content.adjusted(-24, -24, 24, 24));
    m_syncing = false;
    // The new items start unselected, so the document's selection is applied to them here.
    showSelection();
}

void DesignCanvas::showSelection()
{
    // m_syncing stops the setSelected calls below from coming back through takeSceneSelection into
    // the document.
    m_syncing = true;
    const QStringList &selected = m_document.selectedObjects();
    for (auto it = m_objects.cbegin(); it != m_objects.cend(); ++it)
        it.value()->setSelected(selected.contains(it.key()));
    for (auto it = m_bands.cbegin(); it != m_bands.cend(); ++it)
        it.value()->setCurrent(it.key() == m_document.currentBand());
    m_syncing = false;
}

void DesignCanvas::takeSceneSelection()
{
    if (m_syncing)
        return;
    QStringList names;
    for (QGraphicsItem *item : m_scene.selectedItems()) {
        if (auto *object = dynamic_cast<ObjectItem *>(item))
            names.append(object->name());
    }
    // Keep the order things were picked in, so the first stays the one the
    // property panel shows.
    QStringList ordered;
    // For a document selection of B, A and a scene selection of A, B, C this gives B, A, C: the
    // kept names in their old order, then the newly picked ones.
    for (const QString &name : m_document.selectedObjects()) {
        if (names.contains(name))
            ordered.append(name);
    }
    for (const QString &name : std::as_const(names)) {
        if (!ordered.contains(name))
            ordered.append(name);
    }
    m_document.select(ordered);
}

ObjectItem *DesignCanvas::objectAt(const QPointF &scenePos) const
{
    // Scene items at a point come topmost first, so the object drawn on top wins.
    for (QGraphicsItem *item : m_scene.items(scenePos)) {
        if (auto *object = dynamic_cast<ObjectItem *>(item))
            return object;
    }
    return nullptr;
}

BandItem *DesignCanvas::bandAt(const QPointF &scenePos) const
{
    for (QGraphicsItem *item : m_scene.items(scenePos)) {
        if (auto *band = dynamic_cast<BandItem *>(item))
            return band;
    }
    return nullptr;
}

BandItem *DesignCanvas::bandEdgeAt(const QPointF &scenePos) const
{
    // Hash order is unspecified, so where two band edges overlap either may be taken.
    for (BandItem *band : m_bands) {
        if (band->isOnBottomEdge(scenePos))
            return band;
    }
    return nullptr;
}

ObjectItem *DesignCanvas::handleAt(const QPointF &scenePos, ObjectItem::Handle &handle) const
{
    // Only selected objects offer handles, tried in selection order; the hit handle is left in
    // `handle`, and NoHandle when nothing is hit.
    for (const QString &name : m_document.selectedObjects()) {
        ObjectItem *item = m_objects.value(name);
        handle = item ? item->handleAt(scenePos) : ObjectItem::NoHandle;
        if (handle != ObjectItem::NoHandle)
            return item;
    }
    return nullptr;
}

void DesignCanvas::updateCursor(const QPointF &scenePos)
{
    ObjectItem::Handle handle = ObjectItem::NoHandle;
    // Handles take precedence over object bodies, and both over band edges, the same order
    // mousePressEvent tries them in.
    if (handleAt(scenePos, handle))
        viewport()->setCursor(ObjectItem::cursorFor(handle));
    else if (objectAt(scenePos))
        viewport()->setCursor(Qt::SizeAllCursor);
    else if (bandEdgeAt(scenePos))
        viewport()->setCursor(Qt::SplitVCursor);
    else
        viewport()->unsetCursor();
}

void DesignCanvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    const QPointF scenePos = mapToScene(event->position().toPoint());
    m_pressPos = scenePos;

    // A handle is checked before objects so a handle lying over another object still resizes the
    // selected one; the start geometry holds just that object.
    if (ObjectItem *item = handleAt(scenePos, m_handle)) {
        m_drag = Drag::Resize;
        m_resized = item;
        m_startGeometry = {{item->name(), item->geometry()}};
        return;
    }
    if (ObjectItem *item = objectAt(scenePos)) {
        QStringList selection = m_document.selectedObjects();
        // Ctrl+click toggles the object in the selection and starts no drag.
        if (event->modifiers() & Qt::ControlModifier) {
            if (!selection.removeOne(item->name()))
                selection.append(item->name());
            m_document.select(selection);
            return;
        }
        // Clicking an already selected object keeps the whole selection, so the group moves
        // together; an unselected one replaces it. Start geometries are taken after that select,
        // for every object now selected.
        if (!selection.contains(item->name()))
            m_document.select({item->name()});
        m_drag = Drag::Move;
        m_startGeometry.clear();
        for (const QString &name : m_document.selectedObjects())
            m_startGeometry.insert(name, m_objects.value(name)->geometry());
        return;
    }
    if (BandItem *band = bandEdgeAt(scenePos)) {
        m_drag = Drag::BandHeight;
        m_band = band;
        // The start height is kept as a rectangle's height so it can share m_startGeometry with
        // the other drags.
        m_startGeometry = {{band->name(), QRectF(0, 0, 0, band->height())}};
        return;
    }
    // Empty space: the base class starts the rubber band and may clear the scene selection, then
    // the band under the press becomes current, or none outside every band.
    const BandItem *band = bandAt(scenePos);
    QGraphicsView::mousePressEvent(event);
    m_document.setCurrentBand(band ? band->name() : QString());
}

void DesignCanvas::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF scenePos = mapToScene(event->position().toPoint());
    // The delta is always measured from the press, so previews never accumulate: a press at (100,
    // 50) and a move to (112, 47) translate every start rectangle by (12, -3).
    const QPointF delta = scenePos - m_pressPos;
    // While a drag runs the base class never sees the move, so no rubber band or item drag
    // competes with the preview.
    switch (m_drag) {
    case Drag::Move:
        for (auto it = m_startGeometry.cbegin(); it != m_startGeometry.cend(); ++it)
            m_objects.value(it.key())->setPreviewGeometry(it.value().translated(delta));
        return;
    case Drag::Resize:
        m_resized->setPreviewGeometry(ObjectItem::resized(m_startGeometry.value(m_resized->name()), m_handle, delta));
        return;
    case Drag::BandHeight:
        // The vertical delta is added to the start height: dragging an edge 15 units down from 40
        // previews 55.
        m_band->setPreviewHeight(m_startGeometry.value(m_band->name()).height() + delta.y());
        return;
    case Drag::None:
        break;
    }
    QGraphicsView::mouseMoveEvent(event);
    // The cursor follows the pointer only when no button is held, so it stays put during a
    // rubber-band drag.
    if (!(event->buttons() & Qt::LeftButton))
        updateCursor(scenePos);
}

void DesignCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    // Releases with no drag of ours, or of other buttons, go to the base class, which ends a
    // rubber band.
    if (m_drag == Drag::None || event->button() != Qt::LeftButton) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    finishDrag(mapToScene(event->position().toPoint()));
}

void DesignCanvas::finishDrag(const QPointF &scenePos)
{
    const Drag drag = m_drag;
    // The drag is cleared before the early return so a click without movement leaves nothing
    // pending; such a click records no step.
    m_drag = Drag::None;
    const QPointF delta = scenePos - m_pressPos;
    if (delta.isNull())
        return;
    switch (drag) {
    case Drag::Move: {
        // The moved names are those selected at the press, the keys of m_startGeometry.
        const QStringList names = m_startGeometry.keys();
        m_document.changePage(u"Taşı"_s, [&](ReportPage &page) { ObjectEdits::move(page, names, delta); });
        break;
    }
    case Drag::Resize: {
        // Name and final geometry go into locals before the change, computed as for the last
        // preview, so the edit itself reads no item.
        const QString name = m_resized->name();
        const QRectF geometry = ObjectItem::resized(m_startGeometry.value(name), m_handle, delta);
        m_document.changePage(u"Boyutlandır"_s,
                              [&](ReportPage &page) { ObjectEdits::setGeometry(page, name, geometry); });
        break;
    }
    case Drag::BandHeight: {
        const QString name = m_band->name();
        const double height = m_startGeometry.value(name).height() + delta.y();
        m_document.changePage(u"Bant yüksekliği"_s,
                              [&](ReportPage &page) { BandEdits::setHeight(page, name, height); });
        break;
    }
    case Drag::None:
        break;
    }
}

void DesignCanvas::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Double-clicking an object emits its name for the caller; elsewhere the base class handles
    // it.
    if (ObjectItem *item = objectAt(mapToScene(event->position().toPoint()))) {
        emit objectActivated(item->name());
        return;
    }
    QGraphicsView::mouseDoubleClickEvent(event);
}

void DesignCanvas::keyPressEvent(QKeyEvent *event)
{
    // Copy and paste use the document's own copied list, not the system clipboard. Handled keys
    // are accepted; other keys, arrows included when moveOrResizeByKey declines them, go to the
    // base class.
    if (event->matches(QKeySequence::Copy)) {
        m_document.copySelection();
    } else if (event->matches(QKeySequence::Paste)) {
        m_document.paste();
    } else if (event->key() == Qt::Key_Delete) {
        m_document.deleteSelection();
    } else if (!moveOrResizeByKey(event)) {
        QGraphicsView::keyPressEvent(event);
        return;
    }
    event->accept();
}

void DesignCanvas::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    // Each notch scales by 1.25 or 0.8, which undo one another. The new scale must stay strictly
    // between 0.2 and 5.0: from 1.0, seven steps up reach about 4.77 and an eighth (about 5.96) is
    // refused; seven down reach about 0.21 and an eighth is refused.
    const double factor = event->angleDelta().y() > 0 ? 1.25 : 0.8;
    const double zoom = transform().m11() * factor;
    if (zoom > 0.2 && zoom < 5.0)
        scale(factor, factor);
    // Accepted even when the zoom is refused, so Ctrl+wheel never scrolls.
    event->accept();
}

bool DesignCanvas::moveOrResizeByKey(QKeyEvent *event)
{
    // Ctrl makes a step of gridStep instead of one unit.
    const double step = (event->modifiers() & Qt::ControlModifier) ? gridStep : 1.0;
    QPointF delta;
    switch (event->key()) {
    case Qt::Key_Left: delta = QPointF(-step, 0); break;
    case Qt::Key_Right: delta = QPointF(step, 0); break;
    case Qt::Key_Up: delta = QPointF(0, -step); break;
    case Qt::Key_Down: delta = QPointF(0, step); break;
    // Non-arrow keys return false so keyPressEvent passes them on.
    default: return false;
    }
    const QStringList names = m_document.selectedObjects();
    // With nothing selected an arrow is still taken, so it doesn't scroll the view.
    if (names.isEmpty())
        return true;
    // Shift turns the delta into a size change, so Shift+Up passes (0, -step) as the size
    // difference. Each key press is its own undo step.
    if (event->modifiers() & Qt::ShiftModifier) {
        m_document.changePage(u"Boyutlandır"_s, [&](ReportPage &page) {
            ObjectEdits::resize(page, names, QSizeF(delta.x(), delta.y()));
        });
    } else {
        m_document.changePage(u"Taşı"_s, [&](ReportPage &page) { ObjectEdits::move(page, names, delta); });
    }
    return true;
}
