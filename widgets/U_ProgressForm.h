#pragma once
// The shared "Please wait ..." window of long computations on the user-interface thread.
// No event loop runs while such a computation works, so the window paints itself at every
// call below instead of waiting for the loop.
//
// Calling protocol:
//     auto progress = TprogresForm::Create(this, steps, "Building ..., please wait...");
//     for (...) { work(); progress->StepIt(); }
//     // the window is deleted (and hidden) when `progress` goes out of scope, also when
//     // the work throws
#include <QElapsedTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QFrame;
class QLabel;
class QProgressBar;

class TprogresForm : public QWidget {
    Q_OBJECT
public:
    explicit TprogresForm(QWidget* owner = nullptr);
    ~TprogresForm() override;

    // Creates the window owned by `owner`, stores it in progresForm, shows `message` in the
    // top panel when not empty, sets the bar to 0 of `max` and paints it at once.
    static std::unique_ptr<TprogresForm> Create(QWidget* owner, int max, const QString& message = QString());

    // The panel over the label, hidden as designed, made visible with a caller's message.
    void ShowMessage(const QString& message);
    // Min 0, Max `max`, position 0; with no steps (max < 1) the bar stays empty until a step.
    void SetMax(int max);
    // Shows the window and paints it at once.
    void ShowAndPaint();
    // Position + 1, then paints the bar. Steps past Max leave the bar full.
    void StepIt();
    int Position() const;
    int Max() const;

    QFrame* RzPanel1;
    QLabel* Label;
    QProgressBar* ProgressBar;
    QLabel* Panel;

private:
    void PaintNow(QWidget* widget);
};

// Steps a progress window of kProgressSteps steps through `count` items, painting it only when
// the next step is reached: a repaint of the bar costs as much as thousands of rows.
constexpr int kProgressSteps = 20;
class TProgressSteps {
public:
    TProgressSteps(TprogresForm* form, int count) : form_(form), count_(count < 1 ? 1 : count) {}
    void Step() {
        ++done_;
        while (shown_ < kProgressSteps &&
               static_cast<long long>(done_) * kProgressSteps >= static_cast<long long>(shown_ + 1) * count_) {
            ++shown_;
            form_->StepIt();
        }
    }

private:
    TprogresForm* form_;
    int count_, done_ = 0, shown_ = 0;
};

// The waiting window of a command that may run long, shown only once the command has run for
// `delayMs`: a window that comes and goes within a short command only flashes (the busy cursor
// tells of a short wait). Then its bar steps through the `count` steps in its few readable steps.
// `beforeShow` runs just before the window shows.
constexpr int kWaitingWindowDelayMs = 1000;
class TDelayedProgress {
public:
    TDelayedProgress(QWidget* owner, int count, int delayMs = kWaitingWindowDelayMs,
                     std::function<void()> beforeShow = {});
    void Step();

private:
    QWidget* owner_;
    int count_, delayMs_, done_ = 0;
    std::function<void()> beforeShow_;
    QElapsedTimer clock_;
    std::unique_ptr<TprogresForm> form_;
    std::optional<TProgressSteps> shown_;
};

// The progress window in use; set by whoever creates one.
extern TprogresForm* progresForm;

// Runs `then` once no waiting window is up: posted, so after the command that asks, and after
// every waiting window shown meanwhile has gone. A waiting window stays on top of the others and
// would cover a box its command names while it shows. Nothing runs once `context` is gone.
void AfterWaiting(QObject* context, std::function<void()> then);
