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
    if (QGuiApplication::platformName() != "xcb"_L1)
        return;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display *display = x11 ? x11->display() : nullptr;
    if (!display)
        return;
    XkbStateRec state;
    if (XkbGetState(display, XkbUseCoreKbd, &state) != Success || (state.locked_mods & LockMask))
        return;
    XkbLockModifiers(display, XkbUseCoreKbd, LockMask, LockMask);
    XFlush(display);
#endif
}
