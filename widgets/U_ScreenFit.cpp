#include "widgets/U_ScreenFit.h"

#include "widgets/U_Application.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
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

// Whether the window built a scrolled area for its content.
bool ScrollsItsContent(const QWidget* window) {
    for (const TScrolledContent* area : window->findChildren<TScrolledContent*>())
        if (area->window() == window) return true;
    return false;
}

QScreen* ScreenOf(const QWidget* window) {
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

// Where along one axis, in logical pixels from the screen's edge, a client `length` logical
// pixels long goes so that its device pixels lie in [from, to): at `wanted`, moved only as far
// as it must, or centred. None when no logical position maps inside: at a fractional scale the
// device positions of logical ones skip some pixels, and the client must be a pixel shorter;
// unless `exactly` is false, when the start is kept in view and the end may lie a pixel outside.
std::optional<int> Along(const TDevicePixels& device, int wanted, int length, int from, int to, bool centred,
                         bool exactly = true) {
    const int last = to - device.Of(length);
    // Larger than the room: its start in view.
    if (last < from) return device.AtLeast(from);
    const int target = std::clamp(centred ? from + (last - from) / 2 : device.Of(wanted), from, last);
    for (const int at : {device.AtMost(target), device.AtLeast(target)})
        if (device.Of(at) >= from && device.Of(at) <= last) return at;
    if (!exactly) return device.AtLeast(target);
    return std::nullopt;
}

// How far the kit may change a window: fit it as it asked, or only move it (Qt's own dialogs).
enum class TFitting { Fit, Move };

// A dialog's width for its caption and the title bar's buttons, at most the room's.
void WidenToCaption(QDialog* dialog, QSize& wanted, int room) {
    const int caption = QFontMetrics(QApplication::font()).horizontalAdvance(dialog->windowTitle()) + kTitleButtons;
    if (wanted.width() >= caption) return;
    wanted.setWidth(std::min(caption, room));
    // A message box fixes its size to its contents at every layout: its text is widened.
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        if (auto* text = box->findChild<QLabel*>("qt_msgbox_label"))
            text->setMinimumWidth(text->width() + wanted.width() - dialog->width());
        dialog->setMaximumWidth(std::max(dialog->maximumWidth(), wanted.width()));
    }
    // A window smaller than its least size grows to it.
    dialog->setMinimumWidth(wanted.width());
}

// The window with its frame where the window system has it.
QRect FramedRect(const QWidget* window) {
    return window->windowHandle() ? window->windowHandle()->frameGeometry() : window->frameGeometry();
}

// Sizes and moves the window so that, framed by `frame`, it lies inside its screen's available
// area; or, as `how` says, only moves it there. With `over`, its frame is centred on that window's
// frame, moved only as far as it must to lie inside the area. The room is counted in the device
// pixels the window manager places: the frame's margins as Qt reports them are rounded to logical
// pixels, and a window fitted to those could end a device pixel outside. A window whose content scrolls is let
// be smaller than its content only once its frame is known and it is shown (`settled`): a guessed
// frame may be larger than its own, and its show handler may still change what it holds.
void Place(QWidget* window, QSize wanted, bool centred, const QMargins& frame, bool settled, TFitting how,
           const QWidget* over = nullptr) {
    if (window->isMaximized() || window->isFullScreen()) return;
    const QScreen* screen = ScreenOf(window);
    const TDevicePixels device(screen);
    const QRect area = device.Area(screen->availableGeometry());
    const QRect room = area.marginsRemoved(device.Margins(frame));
    const QSize roomSize(device.AtMost(room.width()), device.AtMost(room.height()));
    const bool fit = how == TFitting::Fit;

    if (fit) {
        const QSize least = LeastSize(window);
        // Held there: content that grows later (another lottery's rows) scrolls in the window
        // instead of growing it off the screen.
        if (settled && ScrollsItsContent(window)) {
            const QSize held = least.boundedTo(roomSize);
            // Qt keeps a size equal to the one the layout set as the layout's own, not held.
            if (window->minimumSize() == held) window->setMinimumSize(0, 0);
            window->setMinimumSize(held);
        }
    }
    if (auto* dialog = qobject_cast<QDialog*>(window); dialog && (fit || qobject_cast<QMessageBox*>(window)))
        WidenToCaption(dialog, wanted, roomSize.width());
    if (fit) window->resize(wanted.boundedTo(roomSize));

    QPoint at = window->geometry().topLeft() - device.Origin();
    QSize size = window->size();
    if (over) {
        const QRect target = FramedRect(over);
        const QSize framed = size.grownBy(frame);
        at = target.topLeft() - device.Origin() + QPoint(frame.left(), frame.top()) +
             QPoint((target.width() - framed.width()) / 2, (target.height() - framed.height()) / 2);
    }
    std::optional<int> x, y;
    while (!(x = Along(device, at.x(), size.width(), room.left(), room.left() + room.width(), centred, fit)) &&
           size.width() > window->minimumWidth())
        size.rwidth()--;
    while (!(y = Along(device, at.y(), size.height(), room.top(), room.top() + room.height(), centred, fit)) &&
           size.height() > window->minimumHeight())
        size.rheight()--;
    const QRect client(device.Origin() + QPoint(x.value_or(at.x()), y.value_or(at.y())), size);
    if (client != window->geometry()) window->setGeometry(client);
    // A position Qt chose itself (a dialog over its owner) is left to the window manager, which
    // puts the window where it likes: this one is the program's.
    if (over) {
        window->setAttribute(Qt::WA_Moved);
        if (QWindow* handle = window->windowHandle()) handle->setPosition(client.topLeft());
    }
}

// Whether the window asked to be fitted: a window that did is not only moved as well.
constexpr char kAsksToFit[] = "fitsToScreen";

// Fits a window again once its show handlers have run, as the window system is about to show it:
// what they showed or hid changes its least size. And again when it is first exposed: the window
// manager has framed it by then, or there is none, and its frame may differ from the one it was
// first fitted with. A window only moved is moved again once exposed.
class TFrameWatch final : public QObject {
public:
    TFrameWatch(QWidget* window, QSize wanted, bool centred, TFitting how, const QWidget* over)
        : QObject(window->windowHandle()),
          window_(window),
          over_(over),
          wanted_(wanted),
          fitted_(window->size()),
          centred_(centred),
          how_(how) {
        setObjectName("FrameWatch");
        window->windowHandle()->installEventFilter(this);
    }
    void AlsoCentred(bool centred) {
        centred_ = centred_ || centred;
        fitted_ = window_ ? window_->size() : fitted_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!window_ || !window_->isVisible()) return false;
        if (event->type() == QEvent::Show && how_ == TFitting::Fit) {
            bool known = false;
            Place(window_, window_->size(), false, FrameOf(window_, ScreenOf(window_), &known), false, how_, over_);
            AlsoCentred(false);
            return false;
        }
        if (event->type() != QEvent::Expose || !window_->windowHandle()->isExposed()) return false;
        // A window manager that frames the window has done so before it shows: exposed without a
        // frame, no window manager frames it (a kiosk, a bare display) and it fits as it is.
        const bool frameless = window_->windowFlags().testFlag(Qt::FramelessWindowHint);
        const QMargins frame = frameless ? QMargins() : window_->windowHandle()->frameMargins();
        if (!frameless) lastFrame = frame;
        watched->removeEventFilter(this);
        deleteLater();
        // The size the window had before the first fit, unless something resized it since.
        Place(window_, window_->size() == fitted_ ? wanted_ : window_->size(), centred_, frame, true, how_, over_);
        return false;
    }

private:
    QPointer<QWidget> window_;
    QPointer<const QWidget> over_;  // the window it opens centred on
    QSize wanted_;
    QSize fitted_;
    bool centred_;
    TFitting how_;
};

bool IsTopLevelWindow(const QWidget* window) {
    return window && (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog);
}

void PlaceOnScreen(QWidget* window, bool centred, TFitting how, const QWidget* over = nullptr) {
    QScreen* screen = ScreenOf(window);
    if (!screen) return;
    const QSize wanted = window->size();
    bool known = false;
    const QMargins frame = FrameOf(window, screen, &known);
    QWindow* handle = window->windowHandle();
    // Until the window shows, its show handler may still change what it holds: it is let be
    // smaller than its content only once it is exposed.
    const bool settled = known && handle && handle->isExposed();
    Place(window, wanted, centred, frame, settled, how, over);
    if (settled || !handle) return;
    if (auto* watch = static_cast<TFrameWatch*>(handle->findChild<QObject*>("FrameWatch", Qt::FindDirectChildrenOnly)))
        watch->AlsoCentred(centred);
    else
        new TFrameWatch(window, wanted, centred, how, over);
}

// Whether the window was placed at a showing before.
constexpr char kPlaced[] = "placedOnce";

// The window a fitted window opens centred on the first time it shows: the program's main window,
// or its owner's window where there is none shown. None for a window without an owner, the main
// window itself and a frameless one (the waiting window keeps its own place); a window shown before
// stays where it was put.
const QWidget* CentredOver(const QWidget* window) {
    const QWidget* owner = window->parentWidget();
    if (!owner || window->property(kPlaced).toBool() || window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return nullptr;
    const auto* app = qobject_cast<const TApplication*>(QCoreApplication::instance());
    const QWidget* main = app ? app->MainForm() : nullptr;
    if (main == window) return nullptr;
    return main && main->isVisible() ? main : owner->window();
}

}  // namespace

void FitToScreen(QWidget* window, bool centred) {
    if (!IsTopLevelWindow(window)) return;
    window->setProperty(kAsksToFit, true);
    const QWidget* over = centred ? nullptr : CentredOver(window);
    window->setProperty(kPlaced, true);
    PlaceOnScreen(window, centred, TFitting::Fit, over);
}

void MoveOntoScreen(QWidget* window) {
    if (!IsTopLevelWindow(window) || window->property(kAsksToFit).toBool()) return;
    PlaceOnScreen(window, false, TFitting::Move);
}

TScrolledContent::TScrolledContent(QWidget* content, QWidget* parent) : QScrollArea(parent) {
    setObjectName("ScrolledContent");
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // Tab walks the content's controls, which the area scrolls into view; the area is no stop.
    setFocusPolicy(Qt::NoFocus);
    setWidget(content);
}

QSize TScrolledContent::minimumSizeHint() const {
    const QWidget* content = widget();
    if (!content) return QScrollArea::minimumSizeHint();
    const int frame = 2 * frameWidth();
    return content->minimumSize().expandedTo(content->minimumSizeHint()) + QSize(frame, frame);
}

QSize TScrolledContent::sizeHint() const {
    const QWidget* content = widget();
    if (!content) return QScrollArea::sizeHint();
    const int frame = 2 * frameWidth();
    return content->sizeHint().expandedTo(minimumSizeHint() - QSize(frame, frame)) + QSize(frame, frame);
}

bool TScrolledContent::eventFilter(QObject* watched, QEvent* event) {
    // The content's sizes reach the window's layout through the area's own.
    if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
    return QScrollArea::eventFilter(watched, event);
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
