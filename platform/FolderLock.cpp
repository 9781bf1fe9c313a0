#include "platform/FolderLock.h"

#include <cerrno>
#include <cstring>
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

// The descriptor to lock `folder` through, or -1 with errno set. The name is never followed as
// a link: a link there would have the lock made, or taken, outside the folder.
int OpenLockTarget(const std::string& folder) {
    const std::string path = FolderLockPath(folder);
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 || errno == ELOOP) return fd;
    const int notMade = errno;
    // flock needs no write access: a file this process may only read, or a folder, locks too.
    fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0 || errno != ENOENT) return fd;
    // No lock file, and none can be made: only a folder nobody can make it in is locked as
    // itself, since a program that can make the file locks that instead.
    if (!FolderWriteRefusal(folder).empty()) return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    errno = notMade;
    return -1;
}

}  // namespace

std::string FolderLockPath(const std::string& folder) { return folder + "Corvane.lock"; }

std::string FolderWriteRefusal(const std::string& folder) {
    return ::access(folder.c_str(), W_OK) == 0 ? std::string() : std::strerror(errno);
}

TFolderLock HoldFolderLock(const std::string& folder, std::string* why) {
    static std::mutex guard;
    // Never closed: closing would drop the lock. Kept per process, since a forked child shares
    // its parent's lock through the inherited descriptor but does not hold it on its own.
    static std::map<std::string, THeldLock> held;
    const std::lock_guard<std::mutex> lock(guard);
    THeldLock& entry = held[folder];
    if (entry.Holder == getpid()) return TFolderLock::Held;
    const int fd = OpenLockTarget(folder);
    if (fd < 0 && errno == ELOOP) return TFolderLock::Link;
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        entry = {getpid(), fd};
        return TFolderLock::Held;
    }
    const int error = errno;
    if (fd >= 0) ::close(fd);
    if (error == EWOULDBLOCK) return TFolderLock::InUse;
    if (why) *why = std::strerror(error);
    return TFolderLock::Unavailable;
}
