#include "widgets/U_Application.h"

#include "widgets/U_FileNameCheck.h"
#include "widgets/U_Glyphs.h"
#include "widgets/U_PlainTextBoxes.h"
#include "widgets/U_ProgressForm.h"
#include "widgets/U_ScreenFit.h"

#include <QMessageBox>
#include <QPointer>
#include <QScopedValueRollback>
#include <QStyleFactory>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace {
bool fixedPauses = true;

// Whether `window` is `owner` or belongs to it, at any depth.
bool BelongsTo(const QWidget* window, const QWidget* owner) {
    for (const QWidget* w = window; w; w = w->parentWidget())
        if (w == owner) return true;
    return false;
}

bool IsWaitingWindow(const QWidget* window) { return qobject_cast<const TprogresForm*>(window) != nullptr; }

QWidget* OwnerOf(const QWidget* window) { return window->parentWidget() ? window->parentWidget()->window() : nullptr; }

// Whether the window manager has minimised `window`: itself, or one of its transient parents, whose
// tree of transients it minimises together, up to a window that stays on top (the manager knows it
// without a parent). Qt may hear of the window the player minimised before it hears of the others.
bool Minimised(const QWindow* window) {
    int depth = 0;
    for (const QWindow* w = window; w && ++depth < 64; w = w->transientParent()) {
        if (w->windowStates().testFlag(Qt::WindowMinimized)) return true;
        if (w->flags().testFlag(Qt::WindowStaysOnTopHint)) break;
    }
    return false;
}

// A window the manager keeps above every ordinary one: a box that belongs to an ordinary window
// would open under it.
bool StaysOnTop(const QWidget* window) {
    const Qt::WindowType type = window->windowType();
    return (type == Qt::Window || type == Qt::Dialog) && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
           window->isVisible() && !window->isMinimized() && !IsWaitingWindow(window);
}

// Whether the chain of transient parents from `from` ends, within a bound, without reaching
// `avoid`. Qt walks the chain without a bound each time a modal window shows: a loop hangs it.
bool ChainEndsWithout(const QWindow* from, const QWindow* avoid) {
    constexpr int bound = 64;  // far beyond the deepest stack of windows the program opens
    int depth = 0;
    for (const QWindow* w = from; w; w = w->transientParent())
        if (w == avoid || ++depth > bound) return false;
    return true;
}

// A window lent to a modal dialog, while it holds it: a child of the lent window, which goes
// with it. As the holder ends its showing (done(), or a dialog's destructor, both hide it) the
// window is handed back.
class TLending : public QObject {
public:
    TLending(QWidget* window, QWidget* holder) : QObject(window), holder_(holder) {
        setObjectName("WindowLending");
        holder->installEventFilter(this);
    }
    QWidget* Holder() const { return holder_; }
    void End() {
        if (holder_) holder_->removeEventFilter(this);
        holder_ = nullptr;
        deleteLater();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A spontaneous hide is the holder minimised: it is still modal.
        if (watched != holder_ || event->type() != QEvent::Hide || event->spontaneous()) return false;
        End();
        PlaceTransient(static_cast<QWidget*>(parent()));
        return false;
    }

private:
    QPointer<QWidget> holder_;
};

TLending* LendingOf(const QWidget* window) {
    for (TLending* lending : window->findChildren<TLending*>("WindowLending", Qt::FindDirectChildrenOnly))
        if (lending->Holder()) return lending;
    return nullptr;
}

// The modal dialog `window` is lent to, if any.
QWidget* HolderOf(const QWidget* window) {
    const TLending* lending = LendingOf(window);
    return lending ? lending->Holder() : nullptr;
}

// Qt hands the window system a window's transient parent only as it maps the window: one shown
// already is told here, so that the window manager stacks it by its new parent. The manager also
// minimises a window together with every window of its tree of transients: a window that stays on
// top, which lies above the others without a parent, is told none.
void TellWindowSystem(QWidget* window) {
#if QT_CONFIG(xcb)
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    QWindow* handle = window->windowHandle();
    if (!x11 || !x11->connection() || !handle || !handle->handle()) return;
    const auto own = static_cast<xcb_window_t>(handle->winId());
    const QWindow* parent = handle->transientParent();
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        xcb_delete_property(x11->connection(), own, XCB_ATOM_WM_TRANSIENT_FOR);
    } else if (parent && parent->handle()) {
        const auto to = static_cast<xcb_window_t>(parent->winId());
        xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE, own, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW,
                            32, 1, &to);
    }
    xcb_flush(x11->connection());
#else
    (void)window;
#endif
}

// Shows again a window the window manager minimised, as a client asks it to (ICCCM 4.1.4: it maps
// the window), whether or not Qt has heard of the minimising yet.
void Restore(QWidget* window) {
    if (window->isMinimized()) {
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        return;
    }
#if QT_CONFIG(xcb)
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !window->windowHandle() || !window->windowHandle()->handle()) return;
    xcb_map_window(x11->connection(), static_cast<xcb_window_t>(window->winId()));
    xcb_flush(x11->connection());
#endif
}

// After a window of the program was minimised or restored, each modal window is placed again, and
// one the window manager minimised with a window it no longer belongs to is restored: else it
// would block the windows on screen unseen. The one in use comes last, to lie above the others. A
// restoring asked for here does not start it again.
void KeepModalWindowsInView() {
    static bool keeping = false;
    if (keeping) return;
    const QScopedValueRollback<bool> once(keeping, true);
    QWidget* const inUse = QApplication::activeModalWidget();
    QList<QWidget*> modals;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != inUse && window->isVisible() && window->isModal()) modals << window;
    if (inUse) modals << inUse;
    for (QWidget* modal : modals) {
        const bool minimised = Minimised(modal->windowHandle());
        PlaceTransient(modal);
        const QWindow* parent = modal->windowHandle() ? modal->windowHandle()->transientParent() : nullptr;
        if (minimised && parent && parent->isVisible() && !Minimised(parent)) Restore(modal);
    }
}
}  // namespace

void PlaceTransient(QWidget* window) {
    const Qt::WindowType type = window ? window->windowType() : Qt::Widget;
    QWindow* handle = type == Qt::Window || type == Qt::Dialog ? window->windowHandle() : nullptr;
    if (!handle) return;
    // The candidates in the rule's order; the first that closes no loop is taken.
    QList<QWidget*> above;
    if (QWidget* holder = HolderOf(window)) {
        above << holder->window();
    } else if (window->isModal() && !IsWaitingWindow(window) &&
               !window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        // A modal dialog the player opens while a window stays on top (the statistics window)
        // comes up above that window, not hidden under it; not above one of its own windows, nor
        // above one lent to it, which lies above it.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            const QWidget* holder = top != window && StaysOnTop(top) ? HolderOf(top) : nullptr;
            if (top != window && StaysOnTop(top) && !BelongsTo(window, top) && !(holder && BelongsTo(holder, window)))
                above << top;
        }
    }
    QWidget* owner = OwnerOf(window);
    // A modal window is no minimised window's transient: the window manager would hide it with
    // that window while it blocks the others. The first of the owner's owners on screen stands in.
    QWidget* shown = owner;
    if (window->isModal())
        while (shown && Minimised(shown->windowHandle())) shown = OwnerOf(shown);
    if (shown && shown != owner) above << shown;
    if (owner) above << owner;
    QWindow* to = nullptr;
    for (QWidget* candidate : above) {
        if (!candidate->windowHandle()) candidate->winId();
        if (ChainEndsWithout(candidate->windowHandle(), handle)) {
            to = candidate->windowHandle();
            break;
        }
    }
    // A window without an owner keeps what Qt gave it, unless that closes a loop.
    if (!to && !owner && ChainEndsWithout(handle->transientParent(), handle)) to = handle->transientParent();
    if (handle->transientParent() == to) return;
    handle->setTransientParent(to);
    TellWindowSystem(window);
}

void LendWindow(QWidget* window, QWidget* holder) {
    window->winId();
    if (TLending* lending = LendingOf(window)) lending->End();
    if (holder) {
        holder = holder->window();
        holder->winId();
        new TLending(window, holder);
        // The holder first: while it was that window's transient, the window could not be its.
        PlaceTransient(holder);
    }
    PlaceTransient(window);
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    ShowBoxTextsPlainly(this);
    // The style chosen for the platform (or on the command line), with the program's images.
    setStyle(new TProgramStyle(QStyleFactory::create(style()->name())));
    // Qt splits a tall fill over its global thread pool, one thread per core. Starting those
    // threads costs the first paints of the splash and the main window more than the fills
    // themselves, so start-up paints with one; the main window's first paint gives the pool
    // its own count back.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

void TApplication::SetMainForm(QWidget* form) {
    if (mainForm_) mainForm_->removeEventFilter(this);
    mainForm_ = form;
    if (!form) return;
    // Windows without an owner would otherwise keep the loop running after the main one closed.
    setQuitOnLastWindowClosed(false);
    form->installEventFilter(this);
}

bool TApplication::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mainForm_ && event->type() == QEvent::Close) {
        // The close handler may refuse; look once it has run.
        QTimer::singleShot(0, this, [this] {
            if (mainForm_ && !mainForm_->isVisible()) quit();
        });
    }
    return QApplication::eventFilter(watched, event);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    try {
        handled = QApplication::notify(receiver, event);
    } catch (...) {
        ShowCurrentException();
    }
    if (event->type() == QEvent::Show && !event->spontaneous() && receiver->isWidgetType()) {
        // The program's windows ask to be fitted to the screen; Qt's own dialogs ask nothing and
        // are at most moved onto it.
        MoveOntoScreen(static_cast<QWidget*>(receiver));
        // Before the window system maps it.
        PlaceTransient(static_cast<QWidget*>(receiver));
        SayWhenANameIsTooLong(static_cast<QWidget*>(receiver));
    }
    if (event->type() == QEvent::WindowStateChange && receiver->isWidgetType() &&
        static_cast<QWidget*>(receiver)->isWindow() &&
        static_cast<QWindowStateChangeEvent*>(event)->oldState().testFlag(Qt::WindowMinimized) !=
            static_cast<QWidget*>(receiver)->isMinimized())
        KeepModalWindowsInView();
    // A close of the main window that its handler let through ends the program, whatever the
    // handler's saving did: the message box of a failed save runs its own loop, so the check
    // posted when the close began may have found the window still open.
    if (mainForm_ && receiver == mainForm_ && event->type() == QEvent::Close && event->isAccepted()) quit();
    if (!startUpPainted_ && mainForm_ && receiver == mainForm_ && event->type() == QEvent::Paint) {
        startUpPainted_ = true;
        // After the whole first paint, its child windows' included.
        QTimer::singleShot(0, this, [] { QThreadPool::globalInstance()->setMaxThreadCount(QThread::idealThreadCount()); });
    }
    return handled;
}

QString ApplicationTitle() { return QCoreApplication::applicationName(); }

void SetApplicationTitle(const QString& title) { QCoreApplication::setApplicationName(title); }

void SetFixedPauses(bool on) { fixedPauses = on; }

bool FixedPausesOn() { return fixedPauses; }

void FixedPause(int ms) {
    if (fixedPauses && ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

QWidget* PlayerWindow(QWidget* asking) {
    QWidget* modal = QApplication::activeModalWidget();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (StaysOnTop(window)) return modal && BelongsTo(modal, window) ? modal : window;
    if (modal) return modal;
    if (asking) return asking->window();
    QWidget* active = QApplication::activeWindow();
    if (active && IsWaitingWindow(active)) active = OwnerOf(active);
    if (active) return active;
    const auto* app = qobject_cast<const TApplication*>(QCoreApplication::instance());
    return app ? app->MainForm() : nullptr;
}

void ShowExceptionMessage(const QString& message) {
    // Made on the heap: the window it belongs to may go while it is up, and takes it along.
    QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::Critical, ApplicationTitle(), message, QMessageBox::Ok, PlayerWindow());
    box->setObjectName("ExceptionDisplay");
    box->exec();
    delete box.data();
}

void ShowException(const std::exception& e) { ShowExceptionMessage(QString::fromUtf8(e.what())); }

void ShowCurrentException() {
    try {
        throw;
    } catch (const std::exception& e) {
        ShowException(e);
    } catch (...) {
        // Anything else is shown as an exception with an empty message.
        ShowExceptionMessage(QString());
    }
}
