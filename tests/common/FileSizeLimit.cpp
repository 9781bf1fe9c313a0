/*
 * Lowers the soft file size limit for the object's life, never above the hard limit, optionally
 * ignoring SIGXFSZ, and restores both on destruction.
 */
#include "common/FileSizeLimit.h"

#include <algorithm>

FileSizeLimit::FileSizeLimit(rlim_t bytes, TSizeSignal signal) {
    getrlimit(RLIMIT_FSIZE, &before_);
    ignored_ = signal == TSizeSignal::Ignored;
    if (ignored_) signal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = before_;
    limited.rlim_cur = std::min(bytes, before_.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limited);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    if (ignored_) std::signal(SIGXFSZ, signal_);
}
