#pragma once
// The small modal window in front of the main window while a filtering run works: it starts
// the run when shown, closes when the run is done, and stops it on request. It never ends the
// thread by force: a confirmed abort sets the stop request and waits for the run, which checks
// it at every ticket.
#include "evaluation/U_ThreadFiltering.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;
class QTimer;

class TfilteringForm : public QDialog {
    Q_OBJECT
public:
    // The run's inputs, taken by the caller on the UI thread.
    TfilteringForm(QWidget* owner, TFilteringSnapshot snapshot);
    ~TfilteringForm() override;

    // The outcome of the run started by this dialog; null before it was shown. It stays
    // readable after the run and the dialog have ended.
    std::shared_ptr<TFilteringState> RunState() const;

    QLabel* LabelCaption;
    QPushButton* BitBtnBuild;  // "Abort"
    QTimer* Timer1;            // polls the run
    QTimer* Timer2;            // blinks LabelCaption

    std::unique_ptr<TBeginFiltering> FilteringThread;

public slots:
    void FormShow();
    void BitBtnBuildClick();
    void Timer1Timer();
    void Timer2Timer();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;  // Escape and every close end here

private:
    // Whether the dialog may close; asks before stopping a run that still works.
    bool FormClose();
    TFilteringSnapshot snapshot_;
    bool asking_ = false;
};

// The dialog of the run in progress; null when none is shown.
extern TfilteringForm* filteringForm;
