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
    int FolderFd = -1;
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
    errno = notMade;
    return -1;
}

// Locks `fd`: Held, InUse, or Unavailable with errno set. -1 is Unavailable.
TFolderLock Lock(int fd) {
    if (fd < 0) return TFolderLock::Unavailable;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return TFolderLock::Held;
    return errno == EWOULDBLOCK ? TFolderLock::InUse : TFolderLock::Unavailable;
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
    // The folder itself is locked first: a player who deletes the lock file while the program
    // runs would otherwise let a second program lock a new file of that name.
    int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const TFolderLock folderLock = Lock(folderFd);
    if (folderLock != TFolderLock::Held && folderFd >= 0) {
        ::close(folderFd);
        folderFd = -1;
    }
    if (folderLock == TFolderLock::InUse) return TFolderLock::InUse;
    const int fd = OpenLockTarget(folder);
    const int openError = errno;
    TFolderLock fileLock = fd < 0 && openError == ELOOP ? TFolderLock::Link : Lock(fd);
    const int error = fd < 0 ? openError : errno;
    // No lock file, and none can be made: in a folder nobody can make it in, the folder's own
    // lock holds it; a program that can make the file locks that too.
    if (fileLock == TFolderLock::Unavailable && fd < 0 && folderFd >= 0 && !FolderWriteRefusal(folder).empty())
        fileLock = TFolderLock::Held;
    if (fileLock == TFolderLock::Held) {
        entry = {getpid(), fd, folderFd};
        return TFolderLock::Held;
    }
    if (fd >= 0) ::close(fd);
    if (folderFd >= 0) ::close(folderFd);
    if (fileLock == TFolderLock::Unavailable && why) *why = std::strerror(error);
    return fileLock;
}
