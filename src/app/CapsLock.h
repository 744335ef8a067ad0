#pragma once

struct _XDisplay; // Xlib's Display, without Xlib's macros in every includer

// Entries are typed in capitals by default: the main window switches Caps
// Lock on when it opens.
class CapsLock
{
public:
    // On an X11 display, locks Caps Lock when it is off and leaves it alone
    // when it is on. Elsewhere (Wayland, offscreen) the keyboard state is not
    // ours to change and nothing happens.
    static void switchOn();

    // The same on the given X11 display connection.
    static void switchOn(_XDisplay *display);
};
