#include "widgets/U_ScreenFit.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// Room the window system's title bar buttons take beside a dialog's caption.
constexpr int kTitleButtons = 120;

// The frame the window manager drew around the last window it framed, in the program's
// pixels; none before it has framed one.
QMargins lastFrame;

// The window's frame as the window manager reported it, or a guess until it has framed the
// window: the last frame it drew, or a usual title bar and thin borders of the screen's pixels.
QMargins FrameOf(const QWidget* window, const QScreen* screen, bool* known) {
    *known = true;
    if (window->windowFlags() & Qt::FramelessWindowHint) return {};
    const QWindow* handle = window->windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    if (!frame.isNull()) return lastFrame = frame;
    *known = false;
    if (!lastFrame.isNull()) return lastFrame;
    const int pixel = static_cast<int>(std::ceil(screen->devicePixelRatio()));
    return QMargins(1, (24 + pixel - 1) / pixel, 1, 1);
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

// Sizes and moves the window so that, framed by `frame`, it lies inside its screen's
// available area. Its content is put in a scrolled area only for a frame the window manager
// reported: a guessed one may be larger than it.
void Place(QWidget* window, QSize wanted, bool centred, const QMargins& frame, bool frameKnown) {
    if (window->isMaximized() || window->isFullScreen()) return;
    const QRect area = ScreenOf(window)->availableGeometry();
    const QRect room = area.marginsRemoved(frame);

    const QSize least = window->minimumSize().expandedTo(window->minimumSizeHint());
    const QSize scrollFrom = frameKnown ? room.size() : area.size();
    if (least.width() > scrollFrom.width() || least.height() > scrollFrom.height()) {
        ScrollContent(window);
        window->setMinimumSize(window->minimumSize().boundedTo(room.size()));
    }
    if (qobject_cast<QDialog*>(window)) {
        const int caption = QFontMetrics(QApplication::font()).horizontalAdvance(window->windowTitle()) + kTitleButtons;
        if (wanted.width() < caption) {
            wanted.setWidth(std::min(caption, room.width()));
            // A message box fixes its size to its contents at every layout: its text is widened.
            if (auto* box = qobject_cast<QMessageBox*>(window)) {
                if (auto* text = box->findChild<QLabel*>("qt_msgbox_label"))
                    text->setMinimumWidth(text->width() + wanted.width() - window->width());
                window->setMaximumWidth(std::max(window->maximumWidth(), wanted.width()));
            }
            window->setMinimumWidth(wanted.width());
        }
    }
    window->resize(wanted.boundedTo(room.size()));

    QRect framed = QRect(window->geometry().topLeft(), window->size()).marginsAdded(frame);
    if (centred) framed.moveCenter(area.center());
    framed.moveLeft(std::max(area.left(), std::min(framed.left(), area.right() + 1 - framed.width())));
    framed.moveTop(std::max(area.top(), std::min(framed.top(), area.bottom() + 1 - framed.height())));
    const QRect client = framed.marginsRemoved(frame);
    if (client != window->geometry()) window->setGeometry(client);
}

// Fits a window again when it is first exposed with a frame: the window manager has framed
// it by then, and its frame may differ from the one it was first fitted with.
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
        if (event->type() != QEvent::Expose || !window_ || !window_->isVisible()) return false;
        const QMargins frame = window_->windowHandle()->frameMargins();
        // Without a window manager no frame ever comes.
        if (frame.isNull()) return false;
        lastFrame = frame;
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
    Place(window, wanted, centred, frame, known);
    QWindow* handle = window->windowHandle();
    if (known || !handle) return;
    if (auto* watch = static_cast<TFrameWatch*>(handle->findChild<QObject*>("FrameWatch", Qt::FindDirectChildrenOnly)))
        watch->AlsoCentred(centred);
    else
        new TFrameWatch(window, wanted, centred);
}
