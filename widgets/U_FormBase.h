#pragma once
// What every window of the program shares: FormShow each time the program shows it (not when
// the window system restores it) and FormClose when it closes, both under the exception
// display. Other windows reach a window through a guarded global, QPointer<T>, which empties
// itself when the window goes:
//     class TaboutForm : public TForm<QDialog> { ... void FormShow() override; };
//     extern QPointer<TaboutForm> aboutForm;
// Each showing also keeps the window inside its screen's free area (FitToScreen).
#include "widgets/U_Application.h"

#include <QCloseEvent>
#include <QPointer>
#include <QShowEvent>

class QWidget;

// Keeps a window inside the available area of its screen: never larger than that area, centred
// on it when `centred`, otherwise moved only as far as it must. A dialog is made wide enough for
// its caption and the title bar's buttons.
void FitToScreen(QWidget* window, bool centred = false);

template <class QtWindow>
class TForm : public QtWindow {
public:
    explicit TForm(QWidget* owner = nullptr, Qt::WindowFlags flags = {}) : QtWindow(owner, flags) {}

protected:
    // For a window that opens centred on the screen.
    void SetCentredOnScreen(bool centred) { centred_ = centred; }

    virtual void FormShow() {}
    virtual void FormClose() {}

    void showEvent(QShowEvent* event) override {
        QtWindow::showEvent(event);
        if (event->spontaneous()) return;
        FitToScreen(this, centred_);
        RunGuarded([this] { FormShow(); });
    }
    void closeEvent(QCloseEvent* event) override {
        RunGuarded([this] { FormClose(); });
        QtWindow::closeEvent(event);
    }

private:
    bool centred_ = false;
};
