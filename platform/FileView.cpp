/*
 * Gives a file's bytes in two ways. FileView maps a regular, non-empty file read-only, or else
 * reads all of it into its own buffer, and shows either through one string_view. FileBlockReader
 * keeps the descriptor open and returns 1 MB blocks, one at a time, through Next. Both sort the
 * outcome into Missing (ENOENT on open), Unreadable (any other failure, or a folder reported as
 * EISDIR), Empty or Ready, and keep the errno in error_.
 */
#include "platform/FileView.h"

#include "platform/Exceptions.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

FileView::FileView(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error_ = errno;
        status_ = error_ == ENOENT ? Status::Missing : Status::Unreadable;
        return;
    }
    struct stat st{};
    // st is zeroed, so when fstat itself fails S_ISDIR is false and the errno from fstat is kept.
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        error_ = S_ISDIR(st.st_mode) ? EISDIR : errno;  // a folder opens, but is no file to read
        ::close(fd);
        status_ = Status::Unreadable;
        return;
    }
    if (S_ISREG(st.st_mode) && st.st_size == 0) {
        ::close(fd);
        status_ = Status::Empty;
        return;
    }
    if (S_ISREG(st.st_mode)) {
        mapSize_ = static_cast<size_t>(st.st_size);
        void* p = ::mmap(nullptr, mapSize_, PROT_READ, MAP_PRIVATE, fd, 0);
        if (p != MAP_FAILED) {
            map_ = p;
            ::madvise(map_, mapSize_, MADV_SEQUENTIAL);
            bytes_ = std::string_view(static_cast<const char*>(map_), mapSize_);
            ::close(fd);
            status_ = Status::Ready;
            return;
        }
        mapSize_ = 0;
    }
    // Not mappable (a pipe, a special file system): read it instead.
    char chunk[1 << 16];
    ssize_t n;
    while ((n = ::read(fd, chunk, sizeof chunk)) > 0) buffer_.append(chunk, static_cast<size_t>(n));
    if (n < 0) error_ = errno;
    ::close(fd);
    if (n < 0) {
        buffer_.clear();
        status_ = Status::Unreadable;
        return;
    }
    // bytes_ points into buffer_, which is why copying is deleted.
    bytes_ = buffer_;
    status_ = buffer_.empty() ? Status::Empty : Status::Ready;
}

FileView::~FileView() {
    if (map_) ::munmap(map_, mapSize_);
}

FileBlockReader::FileBlockReader(const std::string& path) : path_(path) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        error_ = errno;
        status_ = error_ == ENOENT ? Status::Missing : Status::Unreadable;
        return;
    }
    struct stat st{};
    if (::fstat(fd_, &st) != 0 || S_ISDIR(st.st_mode)) {
        error_ = S_ISDIR(st.st_mode) ? EISDIR : errno;
        status_ = Status::Unreadable;
        return;
    }
    ::posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
    // The first block is read now: a pipe or a special file tells its size only by reading.
    buffer_.resize(kBlock);
    ssize_t n;
    // A read cut short by a signal is retried.
    do n = ::read(fd_, buffer_.data(), kBlock);
    while (n < 0 && errno == EINTR);
    if (n < 0) {
        error_ = errno;
        status_ = Status::Unreadable;
        return;
    }
    // The first block waits in buffer_ as pending_, so the first Next returns it without reading
    // again.
    pending_ = static_cast<std::size_t>(n);
    status_ = n == 0 ? Status::Empty : Status::Ready;
}

FileBlockReader::~FileBlockReader() {
    if (fd_ >= 0) ::close(fd_);
}

// Each call reuses buffer_, so a block returned earlier is overwritten by the next one; a reader
// that is not Ready yields nothing.
bool FileBlockReader::Next(std::string_view& block) {
    if (!Ready()) return false;
    if (pending_) {
        block = std::string_view(buffer_.data(), pending_);
        pending_ = 0;
        return true;
    }
    ssize_t n;
    do n = ::read(fd_, buffer_.data(), kBlock);
    while (n < 0 && errno == EINTR);
    if (n < 0) throw EFileError("Cannot read file:  " + path_ + " (" + std::strerror(errno) + ")");
    if (n == 0) return false;
    block = std::string_view(buffer_.data(), static_cast<std::size_t>(n));
    return true;
}
