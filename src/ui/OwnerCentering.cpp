/*
 * Moves a window so that its frame's centre sits on the centre of its owner's top-level frame.
 */
#include "OwnerCentering.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

void centerOverOwner(QWidget &window)
{
    const QWidget *owner = window.parentWidget();
    if (!owner)
        return;
    // window() climbs to the top-level widget, so a nested parent still centres over the main
    // window.
    const QRect area = owner->window()->frameGeometry();
    const QRect frame = window.frameGeometry();
    // For example, an area centre of (600,400) and a 200x100 frame give a top-left corner of
    // (500,350).
    window.move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
}
