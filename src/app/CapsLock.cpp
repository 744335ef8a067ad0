/*
 * Locks Caps Lock through Xkb on the X11 connection Qt already holds; in a build without xcb both
 * calls do nothing.
 */
#include "CapsLock.h"

#include <QGuiApplication>

#if QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
// Xlib defines macros such as None and Bool; it comes after every Qt header.
#include <X11/XKBlib.h>
#endif

using namespace Qt::StringLiterals;

void CapsLock::switchOn()
{
#if QT_CONFIG(xcb)
    // A build with xcb can still run on another platform, where there is no X11 display to use.
    if (QGuiApplication::platformName() != "xcb"_L1)
        return;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (Display *display = x11 ? x11->display() : nullptr)
        switchOn(display);
#endif
}

void CapsLock::switchOn(_XDisplay *display)
{
#if QT_CONFIG(xcb)
    XkbStateRec state;
    // A failed state read or a lock that is already set returns at once, so Caps Lock is never
    // turned off.
    if (XkbGetState(display, XkbUseCoreKbd, &state) != Success || (state.locked_mods & LockMask))
        return;
    XkbLockModifiers(display, XkbUseCoreKbd, LockMask, LockMask);
    // Sends the request now instead of leaving it in Xlib's output buffer.
    XFlush(display);
#else
    Q_UNUSED(display);
#endif
}
