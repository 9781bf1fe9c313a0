#pragma once
// What the program does with the signals the system sends it. A write past the file size limit
// (`ulimit -f`) fails with its error, which the saver shows like a full disk, instead of ending
// the process. A logout's SIGTERM or SIGHUP ends the program as Exit does: a filtering run stops
// at its next ticket with the tickets unchanged, and the main window closes, which saves the
// working state.
#include <QObject>
#include <QPointer>

class QSocketNotifier;

class TProgramSignals : public QObject {
    Q_OBJECT
public:
    // Ignores SIGXFSZ and catches SIGTERM and SIGHUP from here on. Made first, before the
    // application object, whose making may already write (a warning into a log file). One at a time.
    TProgramSignals();
    // Gives the signals back their defaults.
    ~TProgramSignals() override;
    TProgramSignals(const TProgramSignals&) = delete;
    TProgramSignals& operator=(const TProgramSignals&) = delete;

    // From here on a caught signal ends the program (once the message loop runs): before, one
    // waits, since the start-up has no main window to close yet. The application object must
    // exist.
    void Listen();

private:
    void EndAsExit();
    QPointer<QSocketNotifier> notifier_;
};
