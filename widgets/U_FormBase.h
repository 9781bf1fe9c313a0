#pragma once
// What every window of the program shares: FormShow each time the program shows it (not when
// the window system restores it) and FormClose when it closes, both under the exception
// display. Other windows reach a window through a guarded global, QPointer<T>, which empties
// itself when the window goes:
//     class TaboutForm : public TForm<QDialog> { ... void FormShow() override; };
//     extern QPointer<TaboutForm> aboutForm;
#include "widgets/U_Application.h"

#include <QCloseEvent>
#include <QPointer>
#include <QShowEvent>

template <class QtWindow>
class TForm : public QtWindow {
public:
    explicit TForm(QWidget* owner = nullptr, Qt::WindowFlags flags = {}) : QtWindow(owner, flags) {}

protected:
    virtual void FormShow() {}
    virtual void FormClose() {}

    void showEvent(QShowEvent* event) override {
        QtWindow::showEvent(event);
        if (!event->spontaneous()) RunGuarded([this] { FormShow(); });
    }
    void closeEvent(QCloseEvent* event) override {
        RunGuarded([this] { FormClose(); });
        QtWindow::closeEvent(event);
    }
};
