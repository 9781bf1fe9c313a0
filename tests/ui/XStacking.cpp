#include "XStacking.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// A connection of its own, kept for the run: what it reads is the server's, not the program's.
Display* XDisplay() {
    static Display* const display = XOpenDisplay(nullptr);
    return display;
}

// The 32-bit items of `property` of `window`, as Xlib hands them (longs).
std::vector<unsigned long> Items(Window window, const char* property, Atom type) {
    Display* display = XDisplay();
    std::vector<unsigned long> items;
    if (!display) return items;
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, property, False), 0, 65536, False, type, &actual,
                           &format, &count, &left, &data) == Success &&
        data) {
        if (actual == type && format == 32) {
            const auto* values = reinterpret_cast<const unsigned long*>(data);
            items.assign(values, values + count);
        }
        XFree(data);
    }
    return items;
}

}  // namespace

std::vector<unsigned long> XClientStacking() {
    if (!XDisplay()) return {};
    return Items(DefaultRootWindow(XDisplay()), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
}

bool XFrameOf(unsigned long window, TXRect* frame) {
    Display* display = XDisplay();
    XWindowAttributes attributes;
    if (!display || !XGetWindowAttributes(display, window, &attributes)) return false;
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    // Left, right, top, bottom.
    std::vector<unsigned long> extents = Items(window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    extents.resize(4, 0);
    const auto margin = [&extents](int i) { return static_cast<int>(extents[static_cast<size_t>(i)]); };
    *frame = {x - margin(0), y - margin(2), attributes.width + margin(0) + margin(1),
              attributes.height + margin(2) + margin(3)};
    return true;
}

bool XWorkArea(TXRect* area) {
    Display* display = XDisplay();
    if (!display) return false;
    const Window root = DefaultRootWindow(display);
    // Every desktop's area in turn: the first is the one the test runs on.
    const std::vector<unsigned long> work = Items(root, "_NET_WORKAREA", XA_CARDINAL);
    if (work.size() >= 4) {
        *area = {static_cast<int>(work[0]), static_cast<int>(work[1]), static_cast<int>(work[2]),
                 static_cast<int>(work[3])};
        return true;
    }
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, root, &attributes)) return false;
    *area = {0, 0, attributes.width, attributes.height};
    return true;
}
