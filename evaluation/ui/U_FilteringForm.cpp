/*
 * Runs one filtering pass behind a small modal dialog. The dialog keeps the caller's snapshot
 * until its first showing, then starts TBeginFiltering with it and starts two timers: one polls
 * the run each second and closes the dialog when it is done, the other blinks the caption every
 * half second. Every way of closing, whether the Abort button, the window's close box or Escape,
 * ends in reject, which lets the dialog close only when FormClose agrees. FormClose asks before
 * stopping a run still at work and waits for the run. The asking_ flag keeps the timer and
 * repeated close requests out while that question is open.
 */
#include "evaluation/ui/U_FilteringForm.h"

#include "widgets/U_Application.h"
#include "widgets/U_FormBase.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

// Cleared by the destructor only when it still points at the dialog being destroyed.
TfilteringForm* filteringForm = nullptr;

namespace {
const QColor kNavy(0, 0, 128);
// Timer2Timer tells the current colour by exact equality with kNavy, so the blink alternates
// between exactly these two colours.
const QColor kGreen(0, 128, 0);

void SetFontColor(QLabel* label, const QColor& color) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, color);
    label->setPalette(p);
}
}  // namespace

TfilteringForm::TfilteringForm(QWidget* owner, TFilteringSnapshot snapshot)
    : QDialog(owner), snapshot_(std::move(snapshot)) {
    setObjectName("filteringForm");
    setWindowTitle("Filtering...");
    FitToScreenAtEachShow(this);
    setFixedSize(230, 84);
    // Its owner keeps it above the program's windows; it does not stay above other programs.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    setFont(font);

    LabelCaption = new QLabel("Please wait...", this);
    LabelCaption->setObjectName("LabelCaption");
    QFont bold("MS Sans Serif");
    bold.setPixelSize(12);
    bold.setBold(true);
    LabelCaption->setFont(bold);
    LabelCaption->move(72, 22);
    LabelCaption->adjustSize();
    SetFontColor(LabelCaption, kNavy);

    BitBtnBuild = new QPushButton("Abort", this);
    BitBtnBuild->setObjectName("BitBtnBuild");
    BitBtnBuild->setGeometry(66, 50, 96, 25);
    // Raize face colour, navy text, hot tracking.
    BitBtnBuild->setStyleSheet(
        "QPushButton { background-color: rgb(244, 244, 240); color: navy; font-size: 12px;"
        " border: 1px solid rgb(160, 160, 160); }"
        "QPushButton:hover { border: 1px solid rgb(106, 139, 244); background-color: rgb(255, 199, 60); }");
    // Abort only asks to close; the question and the stop request happen in FormClose.
    ConnectGuarded(BitBtnBuild, &QPushButton::clicked, this, &TfilteringForm::BitBtnBuildClick);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    // The run is polled every 1000 ms, and the caption blinks every 500 ms.
    Timer1->setInterval(1000);
    ConnectGuarded(Timer1, &QTimer::timeout, this, &TfilteringForm::Timer1Timer);
    Timer2 = new QTimer(this);
    Timer2->setObjectName("Timer2");
    Timer2->setInterval(500);
    ConnectGuarded(Timer2, &QTimer::timeout, this, &TfilteringForm::Timer2Timer);
}

TfilteringForm::~TfilteringForm() {
    // Checking the pointer first keeps a later dialog registered in filteringForm from being
    // cleared by an older one.
    if (filteringForm == this) filteringForm = nullptr;
    // FilteringThread's destructor stops and joins a run that still works.
}

std::shared_ptr<TFilteringState> TfilteringForm::RunState() const {
    // Null until FormShow has created the run.
    return FilteringThread ? FilteringThread->State() : nullptr;
}

void TfilteringForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // showEvent fires on every showing, including a restore after minimising, so the run is
    // created only once.
    if (!FilteringThread) FormShow();  // one run per dialog
}

void TfilteringForm::FormShow() {
    Timer2->start();
    Timer1->start();
    FilteringThread = std::make_unique<TBeginFiltering>(snapshot_);
}

void TfilteringForm::BitBtnBuildClick() { close(); }

void TfilteringForm::Timer1Timer() {
    // While the question is up the user decides; a run that ended meanwhile closes on the next tick.
    if (!asking_ && FilteringThread && FilteringThread->Done()) close();
}

void TfilteringForm::Timer2Timer() {
    // Each tick flips navy to green or green to navy, so a full blink takes one second.
    SetFontColor(LabelCaption, LabelCaption->palette().color(QPalette::WindowText) == kNavy ? kGreen : kNavy);
    // repaint draws at once instead of waiting for the next scheduled paint.
    LabelCaption->repaint();
}

bool TfilteringForm::FormClose() {
    // While the question box is open, exec runs a nested event loop, so another close request
    // would re-enter here; it is refused.
    if (asking_) return false;
    if (FilteringThread && !FilteringThread->Done()) {
        QMessageBox box(QMessageBox::Question, QString::fromUtf8("Tip\uFF01"),
                        QString::fromUtf8("Abort filtering\uFF1F"), QMessageBox::Yes | QMessageBox::No,
                        PlayerWindow(this));
        // No is the default, so pressing Enter does not abort the run.
        box.setDefaultButton(QMessageBox::No);
        asking_ = true;
        const int answer = box.exec();
        asking_ = false;
        // Answering No or dismissing the box keeps both the dialog and the run going.
        if (answer != QMessageBox::Yes) return false;
        FilteringThread->Stop();
    }
    // The run checks the stop request at every ticket, so this returns at once.
    if (FilteringThread) FilteringThread->WaitFor();
    // The timers stop only once closing is allowed, so a refused close keeps polling and blinking.
    Timer1->stop();
    Timer2->stop();
    return true;
}

void TfilteringForm::closeEvent(QCloseEvent* event) {
    // The close event is always ignored; reject decides, and when allowed it hides the dialog
    // through QDialog::reject.
    event->ignore();
    reject();
}

void TfilteringForm::reject() {
    if (FormClose()) QDialog::reject();
}
