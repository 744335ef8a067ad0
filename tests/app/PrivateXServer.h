#pragma once

#include <QtGui/qtgui-config.h>

#if QT_CONFIG(xcb)

#include <QProcess>
#include <QStandardPaths>

// Xlib defines macros such as None and Bool; it comes after every Qt header.
#include <X11/XKBlib.h>
#include <X11/keysym.h>

// An X server of the test's own on a free display, so that the keyboard state
// can be read and set, keys sent and the display lost without touching the
// screen of whoever runs the tests. display() is null when no Xvfb runs here.
class PrivateXServer
{
public:
    PrivateXServer()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (program.isEmpty())
            return;
        // The server picks a free display and writes its number to the pipe.
        m_server.start(program, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                 QStringLiteral("tcp")});
        if (!m_server.waitForReadyRead(10000))
            return;
        m_name = ':' + m_server.readLine().trimmed();
        m_display = XOpenDisplay(m_name.constData());
    }

    ~PrivateXServer()
    {
        if (m_display)
            XCloseDisplay(m_display);
        m_server.terminate();
        m_server.waitForFinished(5000);
    }

    PrivateXServer(const PrivateXServer &) = delete;
    PrivateXServer &operator=(const PrivateXServer &) = delete;

    Display *display() const { return m_display; }
    QByteArray name() const { return m_name; }

    bool capsLocked() const
    {
        XkbStateRec state;
        XkbGetState(m_display, XkbUseCoreKbd, &state);
        return state.locked_mods & LockMask;
    }

    void setCapsLock(bool locked) const
    {
        XkbLockModifiers(m_display, XkbUseCoreKbd, LockMask, locked ? LockMask : 0);
        XSync(m_display, False);
    }

    // Presses and releases Enter in the window that has the input focus.
    void pressEnter() const
    {
        Window focus;
        int revertTo;
        XGetInputFocus(m_display, &focus, &revertTo);
        XKeyEvent key{};
        key.display = m_display;
        key.window = focus;
        key.root = DefaultRootWindow(m_display);
        key.same_screen = True;
        key.keycode = XKeysymToKeycode(m_display, XK_Return);
        key.type = KeyPress;
        XSendEvent(m_display, focus, True, KeyPressMask, reinterpret_cast<XEvent *>(&key));
        key.type = KeyRelease;
        XSendEvent(m_display, focus, True, KeyReleaseMask, reinterpret_cast<XEvent *>(&key));
        XSync(m_display, False);
    }

    // The display goes away as when its server dies.
    void crash()
    {
        if (m_display)
            XCloseDisplay(m_display);
        m_display = nullptr;
        m_server.kill();
        m_server.waitForFinished(5000);
    }

private:
    QProcess m_server;
    QByteArray m_name;
    Display *m_display = nullptr;
};

#endif
