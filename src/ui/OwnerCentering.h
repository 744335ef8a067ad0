#pragma once

class QWidget;

// Places a window that opens over the main window in the middle of the main
// window's frame, wherever on the screen that is; a window without an owner
// stays where the window system put it. Called once, on the first show,
// when the window's frame has its size.
void centerOverOwner(QWidget &window);
