// program_window PID TITLE ICON
// Waits until the process PID shows a normal window (not a dialog or splash) titled TITLE that
// the window manager lists and that is viewable on the X display, says whether the largest
// image of the window's icon is ICON (an image file) drawn at that size, then asks the window to
// close as its title bar's close button does. Fails when the process ends first or no such
// window comes within two minutes.
#include <QGuiApplication>
#include <QIcon>
#include <QImage>

// After Qt: Xlib's macros clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

Display* display = nullptr;

Atom Name(const char* name) { return XInternAtom(display, name, False); }

// A property's items of the type asked for: chars for 8-bit items, longs for 32-bit ones, as
// Xlib hands them. Empty when the window has no such property.
template <typename Item>
std::vector<Item> Items(Window window, const char* name, Atom type) {
    constexpr int wanted = sizeof(Item) == 1 ? 8 : 32;
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, Name(name), 0, 1L << 22, False, type, &actual, &format, &count, &left,
                           &data) != Success ||
        !data)
        return {};
    std::vector<Item> items;
    if (actual == type && format == wanted)
        items.assign(reinterpret_cast<const Item*>(data), reinterpret_cast<const Item*>(data) + count);
    XFree(data);
    return items;
}

std::vector<unsigned long> Longs(Window window, const char* name, Atom type) {
    return Items<unsigned long>(window, name, type);
}

std::string Title(Window window) {
    const std::vector<char> title = Items<char>(window, "_NET_WM_NAME", Name("UTF8_STRING"));
    return std::string(title.begin(), title.end());
}

bool Viewable(Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

bool Normal(Window window) {
    const std::vector<unsigned long> types = Longs(window, "_NET_WM_WINDOW_TYPE", XA_ATOM);
    return types.empty() || types.front() == Name("_NET_WM_WINDOW_TYPE_NORMAL");
}

// The largest image of _NET_WM_ICON, which holds width, height and the ARGB pixels of each
// image in turn; a null image when the window carries none.
QImage LargestIcon(Window window) {
    const std::vector<unsigned long> icon = Longs(window, "_NET_WM_ICON", XA_CARDINAL);
    QImage largest;
    for (std::size_t at = 0; at + 2 <= icon.size();) {
        const unsigned long width = icon[at], height = icon[at + 1];
        if (width == 0 || height == 0 || width > 4096 || (icon.size() - at - 2) / width < height) break;
        if (width * height > static_cast<unsigned long>(largest.width()) * largest.height()) {
            largest = QImage(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32);
            for (unsigned long y = 0; y < height; ++y)
                for (unsigned long x = 0; x < width; ++x)
                    largest.setPixel(static_cast<int>(x), static_cast<int>(y),
                                     static_cast<QRgb>(icon[at + 2 + y * width + x]));
        }
        at += 2 + width * height;
    }
    return largest;
}

// Whether `shown` is the image file at `path` drawn at its size: the same picture, but for
// the smoothing of edges.
bool SameIcon(const QImage& shown, const char* path) {
    const QImage drawn = QIcon(path).pixmap(shown.size()).toImage().convertToFormat(QImage::Format_ARGB32);
    if (drawn.size() != shown.size()) return false;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y), b = drawn.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) > 24 || std::abs(qGreen(a) - qGreen(b)) > 24 ||
                std::abs(qBlue(a) - qBlue(b)) > 24 || std::abs(qAlpha(a) - qAlpha(b)) > 24)
                return false;
        }
    return true;
}

// Windows may go between listing and asking: their errors are no failure of this probe.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: program_window PID TITLE ICON\n");
        return 2;
    }
    // The icon file is drawn off screen; the program's window is read from the X display.
    int qtArgc = 3;
    char platform[] = "-platform", offscreen[] = "offscreen";
    char* qtArgv[] = {argv[0], platform, offscreen, nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    const unsigned long pid = std::strtoul(argv[1], nullptr, 10);
    const std::string wanted = argv[2];
    display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "program_window: no X display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreError);

    std::set<std::string> seen;  // the process's windows, named when the wanted one never comes
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (std::chrono::steady_clock::now() < end) {
        if (kill(static_cast<pid_t>(pid), 0) != 0) {
            std::fprintf(stderr, "program_window: process %lu ended before it showed \"%s\"\n", pid, wanted.c_str());
            return 1;
        }
        for (const unsigned long window : Longs(DefaultRootWindow(display), "_NET_CLIENT_LIST", XA_WINDOW)) {
            const std::vector<unsigned long> owner = Longs(window, "_NET_WM_PID", XA_CARDINAL);
            if (owner.empty() || owner.front() != pid) continue;
            const std::string title = Title(window);
            seen.insert(title);
            if (title != wanted || !Normal(window) || !Viewable(window)) continue;

            const QImage icon = LargestIcon(window);
            if (icon.isNull())
                std::printf("no icon\n");
            else
                std::printf("icon %dx%d %s %s\n", icon.width(), icon.height(),
                            SameIcon(icon, argv[3]) ? "is" : "is not", argv[3]);
            XEvent close{};
            close.xclient.type = ClientMessage;
            close.xclient.window = window;
            close.xclient.message_type = Name("WM_PROTOCOLS");
            close.xclient.format = 32;
            close.xclient.data.l[0] = static_cast<long>(Name("WM_DELETE_WINDOW"));
            close.xclient.data.l[1] = CurrentTime;
            XSendEvent(display, window, False, NoEventMask, &close);
            XSync(display, False);
            XCloseDisplay(display);
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::fprintf(stderr, "program_window: process %lu showed no normal window \"%s\"; its windows:", pid,
                 wanted.c_str());
    for (const std::string& title : seen) std::fprintf(stderr, " \"%s\"", title.c_str());
    std::fprintf(stderr, "\n");
    XCloseDisplay(display);
    return 1;
}
