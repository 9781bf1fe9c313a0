#include "widgets/U_Application.h"

#include "widgets/U_FileNameCheck.h"
#include "widgets/U_Glyphs.h"
#include "widgets/U_PlainTextBoxes.h"
#include "widgets/U_ProgressForm.h"
#include "widgets/U_ScreenFit.h"

#include <QMessageBox>
#include <QPointer>
#include <QStyleFactory>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {
bool fixedPauses = true;

// Whether `window` is `owner` or belongs to it, at any depth.
bool BelongsTo(const QWidget* window, const QWidget* owner) {
    for (const QWidget* w = window; w; w = w->parentWidget())
        if (w == owner) return true;
    return false;
}

bool IsWaitingWindow(const QWidget* window) { return qobject_cast<const TprogresForm*>(window) != nullptr; }

// A window the manager keeps above every ordinary one: a box that belongs to an ordinary window
// would open under it.
bool StaysOnTop(const QWidget* window) {
    const Qt::WindowType type = window->windowType();
    return (type == Qt::Window || type == Qt::Dialog) && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
           window->isVisible() && !window->isMinimized() && !IsWaitingWindow(window);
}

// A modal dialog the player opens while a window stays on top (the statistics window) comes up
// above that window, not hidden under it: it is made transient for it, and the window manager
// keeps a transient above the window it is transient for. One of that window's own lies above it
// already.
void ShowAboveWindowOnTop(QWidget* dialog) {
    QWindow* handle = dialog->windowHandle();
    if (!handle || !dialog->isWindow() || !dialog->isModal() || IsWaitingWindow(dialog) ||
        dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        return;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != dialog && StaysOnTop(window) && window->windowHandle() && !BelongsTo(dialog, window)) {
            handle->setTransientParent(window->windowHandle());
            return;
        }
}
}  // namespace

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
        ShowAboveWindowOnTop(static_cast<QWidget*>(receiver));
        SayWhenANameIsTooLong(static_cast<QWidget*>(receiver));
    }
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
    if (active && IsWaitingWindow(active)) active = active->parentWidget() ? active->parentWidget()->window() : nullptr;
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
