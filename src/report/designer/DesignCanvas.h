#pragma once

#include "ObjectItem.h"

#include "report/template/ReportUnits.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHash>

class BandItem;
class DesignDocument;

// The page being designed. The scene is rebuilt from the template after every
// change; the mouse and keyboard only preview a move or resize on the items
// and hand the finished edit to the document as one undoable step.
// Mouse: click selects, Ctrl+click adds or removes, dragging on an empty
// spot draws a selection frame, dragging objects moves them, the handles of
// a selected object resize it and a band's bottom edge sets its height.
// Ctrl+wheel zooms.
// Keys: arrows move by one unit (Ctrl: a grid step), Shift+arrows resize,
// Delete deletes, Ctrl+C/Ctrl+V copy and paste.
class DesignCanvas : public QGraphicsView
{
    Q_OBJECT

public:
    static constexpr double gridStep = ReportUnits::perMillimetre * 2;

    explicit DesignCanvas(DesignDocument &document, QWidget *parent = nullptr);
    ~DesignCanvas() override;

    ObjectItem *objectItem(const QString &name) const { return m_objects.value(name); }
    BandItem *bandItem(const QString &name) const { return m_bands.value(name); }

signals:
    void objectActivated(const QString &name);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    enum class Drag { None, Move, Resize, BandHeight };

    void rebuild();
    void showSelection();
    void takeSceneSelection();
    ObjectItem *objectAt(const QPointF &scenePos) const;
    BandItem *bandAt(const QPointF &scenePos) const;
    BandItem *bandEdgeAt(const QPointF &scenePos) const;
    ObjectItem *handleAt(const QPointF &scenePos, ObjectItem::Handle &handle) const;
    void updateCursor(const QPointF &scenePos);
    void finishDrag(const QPointF &scenePos);
    bool moveOrResizeByKey(QKeyEvent *event);

    DesignDocument &m_document;
    QGraphicsScene m_scene;
    QHash<QString, ObjectItem *> m_objects;
    QHash<QString, BandItem *> m_bands;
    bool m_syncing = false;

    Drag m_drag = Drag::None;
    QPointF m_pressPos;
    QHash<QString, QRectF> m_startGeometry;
    ObjectItem *m_resized = nullptr;
    ObjectItem::Handle m_handle = ObjectItem::NoHandle;
    BandItem *m_band = nullptr;
};
