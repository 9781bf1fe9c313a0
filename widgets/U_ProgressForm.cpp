#include "widgets/U_ProgressForm.h"

#include "widgets/U_WindowParts.h"

#include "widgets/U_FormBase.h"
#include "widgets/U_WindowParts.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <vector>

TprogresForm* progresForm = nullptr;

namespace {
// Every waiting window that exists, latest last: one command's may be up inside another's.
std::vector<TprogresForm*> waitingWindows;

constexpr int kClientWidth = 401;
constexpr int kClientHeight = 68;
constexpr int kExposeWaitMs = 500;

// A bar that paints a plain frame and its filled part. The window repaints the bar at every
// step with no event loop running, and the style's own groove costs a sizeable share of a
// short computation's time (about 0.3 ms a paint against 0.02).
class TProgressBar final : public QProgressBar {
public:
    using QProgressBar::QProgressBar;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QPalette& colours = palette();
        painter.setPen(colours.color(QPalette::Mid));
        painter.setBrush(colours.color(QPalette::Base));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        const QRect inner = rect().adjusted(2, 2, -2, -2);
        const long long span = static_cast<long long>(maximum()) - minimum();
        const long long done = std::clamp<long long>(static_cast<long long>(value()) - minimum(), 0, span);
        const int width = span > 0 ? static_cast<int>(inner.width() * done / span) : 0;
        if (width > 0) painter.fillRect(QRect(inner.left(), inner.top(), width, inner.height()), colours.color(QPalette::Highlight));
    }
};
}  // namespace

TprogresForm::TprogresForm(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("progresForm");
    // The player's window stays the active one: a waiting window that took the activation would
    // make its title bar go inactive and active again.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    setWindowTitle("Please wait ...");
    FitToScreenAtEachShow(this);
    setFixedSize(kClientWidth + 2, kClientHeight + 2);

    RzPanel1 = new QFrame(this);
    RzPanel1->setObjectName("RzPanel1");
    RzPanel1->setFrameShape(QFrame::Box);
    RzPanel1->setGeometry(0, 0, width(), height());

    Label = new QLabel("Please wait ...", RzPanel1);
    Label->setObjectName("Label");
    Label->setStyle(NavyTextStyle());  // navy, from one palette for every window
    Label->setAlignment(Qt::AlignCenter);
    Label->setGeometry(8, 12, kClientWidth - 16, 18);

    ProgressBar = new TProgressBar(RzPanel1);
    ProgressBar->setObjectName("ProgressBar");
    ProgressBar->setGeometry(9, 40, 385, 17);
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);

    Panel = new QLabel("Please wait ...", RzPanel1);
    Panel->setObjectName("Panel");
    Panel->setStyle(NavyTextStyle());
    Panel->setAutoFillBackground(true);
    Panel->setAlignment(Qt::AlignCenter);
    Panel->setGeometry(1, 1, kClientWidth, 25);
    Panel->hide();

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    waitingWindows.push_back(this);
}

TprogresForm::~TprogresForm() {
    std::erase(waitingWindows, this);
    if (progresForm == this) progresForm = nullptr;
}

std::unique_ptr<TprogresForm> TprogresForm::Create(QWidget* owner, int max, const QString& message) {
    auto form = std::make_unique<TprogresForm>(owner);
    progresForm = form.get();
    if (!message.isEmpty()) form->ShowMessage(message);
    form->SetMax(max);
    form->ShowAndPaint();
    return form;
}

void TprogresForm::ShowMessage(const QString& message) {
    Panel->setText(message);
    Panel->show();
    Panel->raise();
}

void TprogresForm::SetMax(int max) {
    // A range of 0..0 would turn the bar into a busy indicator; with no steps it stays empty.
    ProgressBar->setRange(0, max < 1 ? 1 : max);
    ProgressBar->setValue(0);
}

void TprogresForm::ShowAndPaint() {
    show();
    raise();
    // The window system has to map the window before anything painted reaches the screen;
    // wait for that briefly, without taking user input meanwhile.
    QWindow* window = windowHandle();
    QDeadlineTimer deadline(kExposeWaitMs);
    while (window && !window->isExposed() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    PaintNow(this);
}

void TprogresForm::StepIt() {
    // The bar refuses values beyond its range, which keeps it full past Max.
    const int before = ProgressBar->value();
    const int max = ProgressBar->maximum();
    if (before < max) {
        // A progress bar repaints itself at once at every new value (its own painting, replaced
        // here, is what tells it a value was painted), which doubled every paint below: the
        // value is set unpainted, and painted when the shown percentage moves.
        ProgressBar->setUpdatesEnabled(false);
        ProgressBar->setValue(before + 1);
        ProgressBar->setUpdatesEnabled(true);
    }
    // Painting costs far more than a step: paint only when the shown percentage moves.
    const auto percent = [max](int value) { return max > 0 ? static_cast<long long>(value) * 100 / max : value; };
    if (percent(ProgressBar->value()) != percent(before)) PaintNow(ProgressBar);
}

int TprogresForm::Position() const { return ProgressBar->value(); }

int TprogresForm::Max() const { return ProgressBar->maximum(); }

void TprogresForm::PaintNow(QWidget* widget) {
    QWindow* window = windowHandle();
    if (window && !window->isExposed()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    widget->repaint();
}

TDelayedProgress::TDelayedProgress(QWidget* owner, int count, int delayMs, std::function<void()> beforeShow)
    : owner_(owner), count_(count), delayMs_(delayMs), beforeShow_(std::move(beforeShow)) {
    clock_.start();
}

void TDelayedProgress::Step() {
    ++done_;
    if (shown_) return shown_->Step();
    // The clock is read every so many steps only.
    if (done_ % 64 != 0) return;
    TBusyCursor::Tick();
    if (clock_.elapsed() < delayMs_) return;
    if (beforeShow_) beforeShow_();
    form_ = TprogresForm::Create(owner_, kProgressSteps);
    shown_.emplace(form_.get(), count_);
    for (int i = 0; i < done_; ++i) shown_->Step();
}

void AfterWaiting(QObject* context, std::function<void()> then) {
    QTimer::singleShot(0, context, [context, then = std::move(then)] {
        if (waitingWindows.empty()) {
            then();
            return;
        }
        QObject::connect(waitingWindows.back(), &QObject::destroyed, context,
                         [context, then] { AfterWaiting(context, then); });
    });
}
