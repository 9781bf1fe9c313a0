#pragma once
// What the X server has of the program's windows, apart from Qt: the window manager's stacking
// of them, bottom first, as it publishes it (_NET_CLIENT_LIST_STACKING; empty without an X
// display or a manager that keeps the list), and a window's frame and the screen's free area in
// the display's own pixels. Apart from the tests: Xlib's macros clash with Qt's names.
#include <vector>

std::vector<unsigned long> XClientStacking();

// A rectangle of the X display, in its pixels.
struct TXRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool Contains(const TXRect& other) const {
        return other.x >= x && other.y >= y && other.x + other.width <= x + width &&
               other.y + other.height <= y + height;
    }
};

// The frame around client window `window`: the client with the margins the window manager
// gives it (_NET_FRAME_EXTENTS), or the client alone without a manager. False without an X
// display.
bool XFrameOf(unsigned long window, TXRect* frame);
// The area the window manager leaves free of panels (_NET_WORKAREA), or the whole screen
// without a manager. False without an X display.
bool XWorkArea(TXRect* area);

// Whether `window` is mapped and shown as far as its ancestors go: not minimised (the manager
// unmaps a minimised window) nor hidden.
bool XViewable(unsigned long window);
// The player's minimising of client window `window` by its title bar's button, and its
// restoring by a click in a taskbar: both asked of the window manager as those do.
void XMinimise(unsigned long window);
void XRestore(unsigned long window);
// The client window the X server shows at point (x, y) of `window`, in that window's pixels:
// the one a click there reaches. 0 without an X display.
unsigned long XClientAt(unsigned long window, int x, int y);
