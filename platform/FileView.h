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

private:
    Status status_ = Status::Missing;
    std::string_view bytes_;
    void* map_ = nullptr;
    size_t mapSize_ = 0;
    std::string buffer_;  // when the file could not be mapped
};
