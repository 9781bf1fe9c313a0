#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// A read-only view of a whole file: mapped when the system allows, read into memory otherwise.
// The view stays valid when the file is replaced by rename meanwhile, so a rewrite can read
// the old file while it writes its successor beside it.
class FileView {
public:
    enum class Status { Ready, Missing, Empty, Unreadable };

    explicit FileView(const std::string& path);
    ~FileView();
    FileView(const FileView&) = delete;
    FileView& operator=(const FileView&) = delete;

    Status GetStatus() const { return status_; }
    bool Ready() const { return status_ == Status::Ready; }
    std::string_view Bytes() const { return bytes_; }
    // Why a Missing or Unreadable file could not be read (an errno value, EISDIR for a folder); 0 otherwise.
    int Error() const { return error_; }

private:
    Status status_ = Status::Missing;
    int error_ = 0;
    std::string_view bytes_;
    void* map_ = nullptr;
    size_t mapSize_ = 0;
    std::string buffer_;  // when the file could not be mapped
};

// A file read front to back in large blocks, for one pass that holds a single block however
// large the file. The open file is read to its end even when it is replaced by rename meanwhile.
class FileBlockReader {
public:
    using Status = FileView::Status;
    static constexpr std::size_t kBlock = 1 << 20;

    explicit FileBlockReader(const std::string& path);
    ~FileBlockReader();
    FileBlockReader(const FileBlockReader&) = delete;
    FileBlockReader& operator=(const FileBlockReader&) = delete;

    Status GetStatus() const { return status_; }
    bool Ready() const { return status_ == Status::Ready; }
    int Error() const { return error_; }  // as FileView::Error
    // The next block; false at the end. Throws EFileError when the file cannot be read on.
    bool Next(std::string_view& block);

private:
    std::string path_;
    Status status_ = Status::Missing;
    int error_ = 0;
    int fd_ = -1;
    std::string buffer_;
    std::size_t pending_ = 0;  // bytes read ahead to tell an empty file from a full one
};
