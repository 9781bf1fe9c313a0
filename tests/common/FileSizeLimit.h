#pragma once
// A file size limit (`ulimit -f`) for the span of a test: every write into a file past it fails,
// as on a full disk; it holds for root too.
#include <sys/resource.h>

#include <csignal>

// What a FileSizeLimit does with the signal a write past the limit raises.
enum class TSizeSignal {
    Ignored,           // the write returns its error
    LeftToTheProgram,  // as the program set it (the default ends the process)
};

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes, TSizeSignal signal = TSizeSignal::Ignored);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
    bool ignored_ = false;
    void (*signal_)(int) = SIG_DFL;
};
