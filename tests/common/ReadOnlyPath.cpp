/*
 * Makes a path unwritable by clearing its write bits or, when the process can still write it (as
 * root can), by bind-mounting it read-only over itself in a private mount namespace. MountedFile
 * bind-mounts one file over another the same way. Both record a failure text instead of throwing,
 * and each destructor undoes only what its constructor did.
 */
#include "common/ReadOnlyPath.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Write permission of `path` and, for a folder, of everything in it; links are left alone.
void SetWriting(const fs::path& path, bool allowed) {
    // Symlinks are skipped because fs::permissions would follow them to targets that may lie
    // outside the path.
    const auto apply = [allowed](const fs::path& p) {
        if (fs::is_symlink(p)) return;
        if (allowed)
            fs::permissions(p, fs::perms::owner_write, fs::perm_options::add);
        else
            fs::permissions(p, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                            fs::perm_options::remove);
    };
    apply(path);
    // A symlink to a folder is not descended into.
    if (!fs::is_directory(path) || fs::is_symlink(path)) return;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path)) apply(entry.path());
}

// Mounts made from now on by this thread stay in a namespace of its own; "" once it is entered.
const std::string& OwnMountNamespace() {
    // The static runs the setup once per process and keeps its result, so a failure is never
    // retried; MS_PRIVATE keeps later mounts from propagating out of the new namespace.
    static const std::string failure = []() -> std::string {
        if (unshare(CLONE_NEWNS) != 0) return std::string("no mount namespace of its own: ") + std::strerror(errno);
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return std::string("mounts stay shared: ") + std::strerror(errno);
        return {};
    }();
    return failure;
}

}  // namespace

ReadOnlyPath::ReadOnlyPath(const std::string& path) : path_(path) {
    SetWriting(path_, false);
    // If the cleared bits stop writing, the job is done; otherwise the bits are restored and a
    // read-only mount is used instead.
    if (access(path_.c_str(), W_OK) != 0) return;
    SetWriting(path_, true);
    failure_ = OwnMountNamespace();
    if (!failure_.empty()) return;
    if (mount(path_.c_str(), path_.c_str(), nullptr, MS_BIND | MS_REC, nullptr) != 0) {
        failure_ = std::string("cannot mount ") + path_ + ": " + std::strerror(errno);
        return;
    }
    mounted_ = true;
    // A bind mount ignores MS_RDONLY when it is made, so read-only needs this second remount;
    // mounted_ is already set, so the destructor unmounts even when this step fails.
    if (mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
        failure_ = std::string("cannot mount ") + path_ + " read-only: " + std::strerror(errno);
}

ReadOnlyPath::~ReadOnlyPath() {
    // Only one undo applies: a detach unmount when mounted, otherwise restored write bits, and
    // neither after a failure.
    if (mounted_)
        umount2(path_.c_str(), MNT_DETACH);
    else if (failure_.empty())
        SetWriting(path_, true);
}

MountedFile::MountedFile(const std::string& source, const std::string& target) : target_(target) {
    failure_ = OwnMountNamespace();
    if (failure_.empty() && mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) != 0)
        failure_ = std::string("cannot mount ") + source + " on " + target + ": " + std::strerror(errno);
}

MountedFile::~MountedFile() {
    if (failure_.empty()) umount2(target_.c_str(), MNT_DETACH);
}
