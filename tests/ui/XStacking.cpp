#include "XStacking.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

std::vector<unsigned long> XClientStacking() {
    // A connection of its own, kept for the run: the list is the server's, not the program's.
    static Display* const display = XOpenDisplay(nullptr);
    if (!display) return {};
    const Atom stacking = XInternAtom(display, "_NET_CLIENT_LIST_STACKING", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> windows;
    if (XGetWindowProperty(display, DefaultRootWindow(display), stacking, 0, 65536, False, XA_WINDOW, &type, &format,
                           &count, &left, &data) == Success &&
        data) {
        // Xlib hands 32-bit items as longs.
        if (type == XA_WINDOW && format == 32) {
            const auto* ids = reinterpret_cast<const unsigned long*>(data);
            windows.assign(ids, ids + count);
        }
        XFree(data);
    }
    return windows;
}
