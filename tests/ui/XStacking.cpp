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

bool XViewable(unsigned long window) {
    XWindowAttributes attributes;
    return XDisplay() && XGetWindowAttributes(XDisplay(), window, &attributes) && attributes.map_state == IsViewable;
}

void XMinimise(unsigned long window) {
    Display* display = XDisplay();
    if (!display) return;
    // What a title bar's button sends: WM_CHANGE_STATE to the root window (ICCCM 4.1.4).
    XIconifyWindow(display, window, DefaultScreen(display));
    XFlush(display);
}

void XRestore(unsigned long window) {
    Display* display = XDisplay();
    if (!display) return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;  // asked by a pager or taskbar: the player's own doing
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
}

unsigned long XClientAt(unsigned long window, int x, int y) {
    Display* display = XDisplay();
    if (!display) return 0;
    const Window root = DefaultRootWindow(display);
    int rootX = 0, rootY = 0;
    Window child = 0;
    if (!XTranslateCoordinates(display, window, root, x, y, &rootX, &rootY, &child)) return 0;
    // Down from the root through the topmost window holding the point (a manager's frame) to the
    // window with WM_STATE: the client (ICCCM 4.1.3.1).
    const Atom state = XInternAtom(display, "WM_STATE", False);
    Window at = root;
    for (int depth = 0; depth < 16; ++depth) {
        int localX = 0, localY = 0;
        Window below = 0;
        if (!XTranslateCoordinates(display, root, at, rootX, rootY, &localX, &localY, &below) || !below) break;
        at = below;
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, left = 0;
        unsigned char* data = nullptr;
        const bool client = XGetWindowProperty(display, at, state, 0, 0, False, AnyPropertyType, &type, &format, &count,
                                               &left, &data) == Success &&
                            type != None;
        if (data) XFree(data);
        if (client) break;
    }
    return at == root ? 0 : at;
}
