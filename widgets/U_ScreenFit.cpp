#include "widgets/U_ScreenFit.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Room the window system's title bar buttons take beside a dialog's caption.
constexpr int kTitleButtons = 120;

// The frame the window manager drew around the last window it framed, in the program's
// pixels; none (no window manager frames the windows) once a window was exposed without one;
// unknown before the first window is exposed.
std::optional<QMargins> lastFrame;

// The window's frame as the window manager reported it, or a guess until it has framed the
// window: the last frame it drew, or a usual title bar and thin borders of the screen's pixels.
QMargins FrameOf(const QWidget* window, const QScreen* screen, bool* known) {
    *known = true;
    if (window->windowFlags() & Qt::FramelessWindowHint) return {};
    const QWindow* handle = window->windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    if (!frame.isNull()) return *(lastFrame = frame);
    *known = false;
    if (lastFrame) return *lastFrame;
    const int pixel = static_cast<int>(std::ceil(screen->devicePixelRatio()));
    return QMargins(1, (24 + pixel - 1) / pixel, 1, 1);
}

// The screen's device pixels, counted from its top-left corner: what the window system and its
// manager place. Qt maps a logical position or length v to round(v * ratio) of them, and reports
// the device frame's margins each rounded to logical pixels.
class TDevicePixels {
public:
    explicit TDevicePixels(const QScreen* screen)
        : ratio_(screen->devicePixelRatio()), origin_(screen->geometry().topLeft()) {}

    int Of(int logical) const { return qRound(logical * ratio_); }
    // The least logical length or position that maps to `device` or more.
    int AtLeast(int device) const {
        int v = static_cast<int>(std::floor(device / ratio_));
        while (Of(v) < device) ++v;
        while (Of(v - 1) >= device) --v;
        return v;
    }
    // The greatest logical length or position that maps to `device` or less.
    int AtMost(int device) const {
        int v = static_cast<int>(std::ceil(device / ratio_));
        while (Of(v) > device) --v;
        while (Of(v + 1) <= device) ++v;
        return v;
    }
    // A logical area of the screen in device pixels: only what lies wholly inside it.
    QRect Area(const QRect& logical) const {
        const QRect r = logical.translated(-origin_);
        const int left = static_cast<int>(std::ceil(r.x() * ratio_));
        const int top = static_cast<int>(std::ceil(r.y() * ratio_));
        const int right = static_cast<int>(std::floor((r.x() + r.width()) * ratio_));
        const int bottom = static_cast<int>(std::floor((r.y() + r.height()) * ratio_));
        return QRect(left, top, right - left, bottom - top);
    }
    // A frame's margins in device pixels: each as wide as its rounded logical width allows.
    QMargins Margins(const QMargins& logical) const {
        if (logical.isNull()) return {};
        const auto widest = [this](int m) { return std::max(0, static_cast<int>(std::ceil((m + 0.5) * ratio_)) - 1); };
        return QMargins(widest(logical.left()), widest(logical.top()), widest(logical.right()),
                        widest(logical.bottom()));
    }
    QPoint Origin() const { return origin_; }

private:
    qreal ratio_;
    QPoint origin_;
};

// The least size the window's layouts allow with its content as it is now: its show handler may
// have hidden or shown parts, whose sizes reach the window's own layout only through requests
// posted one level at a time. Laid out innermost first, each part's size reaches the one around it.
QSize LeastSize(QWidget* window) {
    const QList<QWidget*> parts = window->findChildren<QWidget*>();
    for (auto part = parts.rbegin(); part != parts.rend(); ++part)
        if (QLayout* layout = (*part)->layout(); layout && (*part)->window() == window) {
            layout->invalidate();
            layout->activate();
        }
    if (QLayout* layout = window->layout()) {
        layout->invalidate();
        layout->activate();
    }
    return window->minimumSize().expandedTo(window->minimumSizeHint());
}

// Moves the window's content into a scrolled area, so that the window can be smaller than
// the content's least size. A main window scrolls what lies between its bars.
void ScrollContent(QWidget* window) {
    if (window->findChild<QScrollArea*>("ScrolledContent", Qt::FindDirectChildrenOnly)) return;
    auto* main = qobject_cast<QMainWindow*>(window);
    QLayout* layout = window->layout();
    if (main ? !main->centralWidget() : !layout || qobject_cast<QMessageBox*>(window)) return;
    auto* area = new QScrollArea;
    area->setObjectName("ScrolledContent");
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    if (main) {
        area->setWidget(main->takeCentralWidget());
        main->setCentralWidget(area);
        return;
    }
    // Setting the layout on the content takes it from the window, with the widgets it places;
    // moved widgets are hidden on the way and shown again as they were.
    QList<QWidget*> shown;
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && !child->isHidden()) shown << child;
    auto* content = new QWidget;
    content->setObjectName("ScrolledContentWidget");
    content->setLayout(layout);
    area->setWidget(content);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(area);
    for (QWidget* child : shown)
        if (child->parentWidget() == content) child->show();
}

QScreen* ScreenOf(const QWidget* window) {
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

// Where along one axis, in logical pixels from the screen's edge, a client `length` logical
// pixels long goes so that its device pixels lie in [from, to): at `wanted`, moved only as far
// as it must, or centred. None when no logical position maps inside: at a fractional scale the
// device positions of logical ones skip some pixels, and the client must be a pixel shorter.
std::optional<int> Along(const TDevicePixels& device, int wanted, int length, int from, int to, bool centred) {
    const int last = to - device.Of(length);
    // Larger than the room: its start in view.
    if (last < from) return device.AtLeast(from);
    const int target = std::clamp(centred ? from + (last - from) / 2 : device.Of(wanted), from, last);
    for (const int at : {device.AtMost(target), device.AtLeast(target)})
        if (device.Of(at) >= from && device.Of(at) <= last) return at;
    return std::nullopt;
}

// Sizes and moves the window so that, framed by `frame`, it lies inside its screen's available
// area. The room is counted in the device pixels the window manager places: the frame's margins
// as Qt reports them are rounded to logical pixels, and a window fitted to those could end a
// device pixel outside. Its content is put in a scrolled area only once its frame is known and
// it is shown (`settled`): a guessed frame may be larger than its own, and its show handler may
// still change what it holds.
void Place(QWidget* window, QSize wanted, bool centred, const QMargins& frame, bool settled) {
    if (window->isMaximized() || window->isFullScreen()) return;
    const QScreen* screen = ScreenOf(window);
    const TDevicePixels device(screen);
    const QRect area = device.Area(screen->availableGeometry());
    const QRect room = area.marginsRemoved(device.Margins(frame));
    const QSize roomSize(device.AtMost(room.width()), device.AtMost(room.height()));

    const QSize least = LeastSize(window);
    if (settled && (least.width() > roomSize.width() || least.height() > roomSize.height())) {
        ScrollContent(window);
        window->setMinimumSize(window->minimumSize().boundedTo(roomSize));
    }
    if (qobject_cast<QDialog*>(window)) {
        const int caption = QFontMetrics(QApplication::font()).horizontalAdvance(window->windowTitle()) + kTitleButtons;
        if (wanted.width() < caption) {
            wanted.setWidth(std::min(caption, roomSize.width()));
            // A message box fixes its size to its contents at every layout: its text is widened.
            if (auto* box = qobject_cast<QMessageBox*>(window)) {
                if (auto* text = box->findChild<QLabel*>("qt_msgbox_label"))
                    text->setMinimumWidth(text->width() + wanted.width() - window->width());
                window->setMaximumWidth(std::max(window->maximumWidth(), wanted.width()));
            }
            window->setMinimumWidth(wanted.width());
        }
    }
    window->resize(wanted.boundedTo(roomSize));

    const QPoint at = window->geometry().topLeft() - device.Origin();
    QSize size = window->size();
    std::optional<int> x, y;
    while (!(x = Along(device, at.x(), size.width(), room.left(), room.left() + room.width(), centred)) &&
           size.width() > window->minimumWidth())
        size.rwidth()--;
    while (!(y = Along(device, at.y(), size.height(), room.top(), room.top() + room.height(), centred)) &&
           size.height() > window->minimumHeight())
        size.rheight()--;
    const QRect client(device.Origin() + QPoint(x.value_or(at.x()), y.value_or(at.y())), size);
    if (client != window->geometry()) window->setGeometry(client);
}

// Fits a window again when it is first exposed: the window manager has framed it by then, or
// there is none, its frame may differ from the one it was first fitted with, and its show
// handler has set up what it holds.
class TFrameWatch final : public QObject {
public:
    TFrameWatch(QWidget* window, QSize wanted, bool centred)
        : QObject(window->windowHandle()),
          window_(window),
          wanted_(wanted),
          fitted_(window->size()),
          centred_(centred) {
        setObjectName("FrameWatch");
        window->windowHandle()->installEventFilter(this);
    }
    void AlsoCentred(bool centred) {
        centred_ = centred_ || centred;
        fitted_ = window_ ? window_->size() : fitted_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose || !window_ || !window_->isVisible() ||
            !window_->windowHandle()->isExposed())
            return false;
        // A window manager that frames the window has done so before it shows: exposed without a
        // frame, no window manager frames it (a kiosk, a bare display) and it fits as it is.
        const bool frameless = window_->windowFlags().testFlag(Qt::FramelessWindowHint);
        const QMargins frame = frameless ? QMargins() : window_->windowHandle()->frameMargins();
        if (!frameless) lastFrame = frame;
        watched->removeEventFilter(this);
        deleteLater();
        // The size the window had before the first fit, unless something resized it since.
        Place(window_, window_->size() == fitted_ ? wanted_ : window_->size(), centred_, frame, true);
        return false;
    }

private:
    QPointer<QWidget> window_;
    QSize wanted_;
    QSize fitted_;
    bool centred_;
};

}  // namespace

void FitToScreen(QWidget* window, bool centred) {
    if (!window || (window->windowType() != Qt::Window && window->windowType() != Qt::Dialog)) return;
    QScreen* screen = ScreenOf(window);
    if (!screen) return;
    const QSize wanted = window->size();
    bool known = false;
    const QMargins frame = FrameOf(window, screen, &known);
    QWindow* handle = window->windowHandle();
    // Until the window shows, its show handler may still change what it holds: its content is
    // scrolled only once it is exposed.
    const bool settled = known && handle && handle->isExposed();
    Place(window, wanted, centred, frame, settled);
    if (settled || !handle) return;
    if (auto* watch = static_cast<TFrameWatch*>(handle->findChild<QObject*>("FrameWatch", Qt::FindDirectChildrenOnly)))
        watch->AlsoCentred(centred);
    else
        new TFrameWatch(window, wanted, centred);
}

TFoldingBar::TFoldingBar(QWidget* parent) : QWidget(parent), grid_(new QGridLayout(this)) {
    grid_->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 2; ++i) {
        parts_[i] = new QWidget(this);
        rows_[i] = new QHBoxLayout(parts_[i]);
        rows_[i]->setContentsMargins(0, 0, 0, 0);
    }
    Fold(false);
}

int TFoldingBar::UnfoldedWidth() const {
    return rows_[0]->minimumSize().width() + grid_->horizontalSpacing() + rows_[1]->minimumSize().width();
}

QSize TFoldingBar::minimumSizeHint() const {
    const QSize first = rows_[0]->minimumSize(), second = rows_[1]->minimumSize();
    const int height = folded_ ? first.height() + grid_->verticalSpacing() + second.height()
                               : std::max(first.height(), second.height());
    return QSize(std::max(first.width(), second.width()), height);
}

void TFoldingBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const bool folded = width() < UnfoldedWidth();
    if (folded == folded_) return;
    Fold(folded);
    // Taller or lower: the window lays its parts out again.
    updateGeometry();
}

void TFoldingBar::Fold(bool folded) {
    folded_ = folded;
    for (QWidget* part : parts_) grid_->removeWidget(part);
    // The first row keeps its own width; the second takes what is left.
    grid_->addWidget(parts_[0], 0, 0, Qt::AlignLeft);
    grid_->addWidget(parts_[1], folded ? 1 : 0, folded ? 0 : 1);
    grid_->setColumnStretch(1, folded ? 0 : 1);
}
