#pragma once
// A file or folder this process cannot write, as a write-protected disk or another account's
// file makes it. Permission bits do not stop root, so for root the path is mounted read-only
// over itself, in a mount namespace of the process's own that nothing outside sees.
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
