#pragma once
// What every window of the program shares: FormShow each time the program shows it (not when
// the window system restores it) and FormClose once whenever it closes, by the close box,
// close(), Esc or a dialog's own ending, both under the exception display. Other windows
// reach a window through a guarded global, QPointer<T>, which empties itself when the window
// goes:
//     class TaboutForm : public TForm<QDialog> { ... void FormShow() override; };
//     extern QPointer<TaboutForm> aboutForm;
// Each showing also asks the window kit to keep the window, frame and title bar included, inside
// its screen's free area (FitToScreen). A window with show handling of its own instead of the
// form base's asks for the same at construction: FitToScreenAtEachShow(this).
#include "widgets/U_Application.h"
#include "widgets/U_ScreenFit.h"

#include <QCloseEvent>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QShowEvent>

// Fits its window to the screen each time the program shows it, before the window's own show
// handling; the kit fits it again once that has run.
class TScreenFitRequest final : public QObject {
public:
    explicit TScreenFitRequest(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show && !event->spontaneous()) FitToScreen(window_);
        return false;
    }

private:
    QWidget* window_;
};

inline void FitToScreenAtEachShow(QWidget* window) { new TScreenFitRequest(window); }

template <class QtWindow>
class TFormBase : public QtWindow {
public:
    explicit TFormBase(QWidget* owner = nullptr, Qt::WindowFlags flags = {}) : QtWindow(owner, flags) {}

protected:
    // For a window that opens centred on the screen.
    void SetCentredOnScreen(bool centred) { centred_ = centred; }

    virtual void FormShow() {}
    virtual void FormClose() {}

    void showEvent(QShowEvent* event) override {
        QtWindow::showEvent(event);
        if (event->spontaneous()) return;
        closed_ = false;
        FitToScreen(this, centred_);
        RunGuarded([this] { FormShow(); });
    }
    void closeEvent(QCloseEvent* event) override {
        EndShowing();
        QtWindow::closeEvent(event);
    }
    // The close box reaches a dialog's done() through its close event: FormClose runs once.
    void EndShowing() {
        if (closed_) return;
        closed_ = true;
        RunGuarded([this] { FormClose(); });
    }

private:
    bool closed_ = false;
    bool centred_ = false;
};

template <class QtWindow>
class TForm : public TFormBase<QtWindow> {
public:
    using TFormBase<QtWindow>::TFormBase;
};

// Esc, Ok and Cancel end a dialog through done() without a close event.
template <>
class TForm<QDialog> : public TFormBase<QDialog> {
public:
    using TFormBase<QDialog>::TFormBase;

protected:
    void done(int result) override {
        EndShowing();
        QDialog::done(result);
    }
};
