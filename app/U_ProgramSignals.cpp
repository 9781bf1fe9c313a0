#include "app/U_ProgramSignals.h"

#include "evaluation/ui/U_FilteringForm.h"
#include "widgets/U_Application.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>

namespace {

// The handler only writes a byte here (a self-pipe): the message loop reads it and does the
// ending, since nothing of Qt may run inside a signal handler.
int endPipe[2] = {-1, -1};

extern "C" void NoteEndSignal(int) {
    const int saved = errno;
    const char byte = 1;
    // A full pipe already holds a request: one ending is enough.
    [[maybe_unused]] const ssize_t written = ::write(endPipe[1], &byte, 1);
    errno = saved;
}

void SetHandler(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

}  // namespace

TProgramSignals::TProgramSignals() {
    // Without this a write past the limit kills the process before the saver sees its error:
    // no box, no working state saved and a temporary file left behind.
    SetHandler(SIGXFSZ, SIG_IGN);
    if (::pipe2(endPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;  // the signals keep their defaults
    SetHandler(SIGTERM, NoteEndSignal);
    SetHandler(SIGHUP, NoteEndSignal);
}

TProgramSignals::~TProgramSignals() {
    for (const int signal : {SIGXFSZ, SIGTERM, SIGHUP}) SetHandler(signal, SIG_DFL);
    delete notifier_;
    for (int& fd : endPipe) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

void TProgramSignals::Listen() {
    if (notifier_ || endPipe[0] < 0) return;
    // The application's: it goes with the event loop it belongs to, before this object.
    auto* notifier = new QSocketNotifier(endPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    notifier_ = notifier;
    ConnectGuarded(notifier, &QSocketNotifier::activated, this, &TProgramSignals::EndAsExit);
}

void TProgramSignals::EndAsExit() {
    char bytes[64];
    while (::read(endPipe[0], bytes, sizeof bytes) > 0) {}
    // A run still working stops at its next ticket and leaves the tickets as they were; its
    // dialog then closes without asking whether to abort.
    if (filteringForm) {
        if (filteringForm->FilteringThread) {
            filteringForm->FilteringThread->Stop();
            filteringForm->FilteringThread->WaitFor();
        }
        filteringForm->close();
    }
    auto* app = qobject_cast<TApplication*>(QCoreApplication::instance());
    if (QWidget* main = app ? app->MainForm() : nullptr) main->close();
    // Every loop ends, a box that has no Cancel to close it included.
    QCoreApplication::exit(0);
}
