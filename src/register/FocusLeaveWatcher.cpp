/*
 * Listens to the application's focusChanged and emits focusLeft only when focus passes from inside
 * the area to a widget outside it in the same top-level window.
 */
#include "FocusLeaveWatcher.h"

#include <QApplication>
#include <QWidget>

FocusLeaveWatcher::FocusLeaveWatcher(QWidget *area, QObject *parent)
    : QObject(parent)
    , m_area(area)
{
    connect(qApp, &QApplication::focusChanged, this, &FocusLeaveWatcher::onFocusChanged);
}

void FocusLeaveWatcher::onFocusChanged(QWidget *old, QWidget *now)
{
    // A null widget on either side means focus crossed the application's edge; once the area is
    // destroyed, no signal is emitted again.
    if (!m_area || !old || !now || !contains(old) || contains(now))
        return;
    if (now->window() != m_area->window())
        return;
    emit focusLeft();
}

bool FocusLeaveWatcher::contains(const QWidget *widget) const
{
    return widget == m_area || m_area->isAncestorOf(widget);
}
