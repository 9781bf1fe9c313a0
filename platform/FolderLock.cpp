#include "platform/FolderLock.h"

#include <cerrno>
#include <map>
#include <mutex>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

struct THeldLock {
    pid_t Holder = 0;
    int Fd = -1;
};

}  // namespace

std::string FolderLockPath(const std::string& folder) { return folder + "Corvane.lock"; }

TFolderLock HoldFolderLock(const std::string& folder) {
    static std::mutex guard;
    // Never closed: closing would drop the lock. Kept per process, since a forked child shares
    // its parent's lock through the inherited descriptor but does not hold it on its own.
    static std::map<std::string, THeldLock> held;
    const std::lock_guard<std::mutex> lock(guard);
    THeldLock& entry = held[folder];
    if (entry.Holder == getpid()) return TFolderLock::Held;
    const int fd = ::open(FolderLockPath(folder).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return TFolderLock::Unavailable;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool inUse = errno == EWOULDBLOCK;
        ::close(fd);
        return inUse ? TFolderLock::InUse : TFolderLock::Unavailable;
    }
    entry = {getpid(), fd};
    return TFolderLock::Held;
}
