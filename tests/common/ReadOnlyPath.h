#pragma once
// A file or folder this process cannot write, as a write-protected disk or another account's
// file makes it. Permission bits do not stop root, so for root the path is mounted read-only
// over itself, in a mount namespace of the process's own that nothing outside sees.
#include "common/FileSizeLimit.h"

#include <string>

class ReadOnlyPath {
public:
    // A folder is made read-only with everything in it.
    explicit ReadOnlyPath(const std::string& path);
    ~ReadOnlyPath();  // writable again
    ReadOnlyPath(const ReadOnlyPath&) = delete;
    ReadOnlyPath& operator=(const ReadOnlyPath&) = delete;

    // Empty when the path is read-only now; else why it could not be made so (root without the
    // right to mount, say): the test skips.
    const std::string& Failure() const { return failure_; }

private:
    std::string path_;
    std::string failure_;
    bool mounted_ = false;
};

// Another file mounted over `target` (a bind mount, as from another file system), in the
// process's own mount namespace: a rename onto or from `target` then fails (EBUSY).
class MountedFile {
public:
    MountedFile(const std::string& source, const std::string& target);
    ~MountedFile();  // unmounted
    MountedFile(const MountedFile&) = delete;
    MountedFile& operator=(const MountedFile&) = delete;

    // Empty when it is mounted; else why not (no right to mount): the test skips.
    const std::string& Failure() const { return failure_; }

private:
    std::string target_;
    std::string failure_;
};
