#pragma once
// The application object and its exception display. An exception never reaches Qt's event
// loop: whatever a handler throws is shown in a message box with the exception's text and
// the program goes on with the next event.
#include <QApplication>
#include <QString>

#include <exception>
#include <utility>

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);

    // Delivers every event under the exception display; a handler that throws has the rest
    // of its work skipped and the event counts as not handled.
    bool notify(QObject* receiver, QEvent* event) override;

    // The window whose closing ends the message loop, whatever other windows stay open.
    void SetMainForm(QWidget* form);
    QWidget* MainForm() const { return mainForm_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* mainForm_ = nullptr;
};

// The title of message boxes and of the application (the original's Application->Title).
QString ApplicationTitle();
void SetApplicationTitle(const QString& title);

// Shows one exception the way every handler's failure is shown: a modal message box with
// the application title as caption and the exception's text. Exceptions not derived from
// std::exception show an empty text.
void ShowException(const std::exception& e);
void ShowExceptionMessage(const QString& message);
void ShowCurrentException();  // call inside a catch block only

// Runs `step` under the exception display (start-up steps, code outside any event).
// Returns true when it ran to its end, false when an exception was shown.
template <class Step>
bool RunGuarded(Step&& step) {
    try {
        std::forward<Step>(step)();
        return true;
    } catch (...) {
        ShowCurrentException();
        return false;
    }
}
