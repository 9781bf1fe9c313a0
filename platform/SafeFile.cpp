#include "platform/SafeFile.h"

#include "platform/Crc32.h"
#include "platform/Exceptions.h"
#include "platform/Utf8Cut.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path FolderOf(const std::string& path) {
    fs::path dir = fs::path(path).parent_path();
    return dir.empty() ? fs::path(".") : dir;
}

// The longest name the folder's file system takes, in bytes.
size_t LongestName(const fs::path& folder) {
    const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return longest > 0 ? static_cast<size_t>(longest) : NAME_MAX;
}

bool InGroup(gid_t gid) {
    if (gid == ::getegid()) return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    const int got = ::getgroups(count, groups.data());
    return got > 0 && std::find(groups.begin(), groups.begin() + got, gid) != groups.begin() + got;
}

// A file that its own permission bits keep from being written by this process. A rename would
// replace it all the same, and root may write any file, so root is held to the bits too: such a
// file is read-only for root when no one may write it.
bool ReadOnlyByItsBits(const struct stat& st) {
    const uid_t uid = ::geteuid();
    if (uid == 0) return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    if (uid == st.st_uid) return (st.st_mode & S_IWUSR) == 0;
    if (InGroup(st.st_gid)) return (st.st_mode & S_IWGRP) == 0;
    return (st.st_mode & S_IWOTH) == 0;
}

}  // namespace

std::string NameLengthRefusal(const std::string& path) {
    if (fs::path(path).filename().string().size() <= LongestName(FolderOf(path))) return {};
    return "Cannot create file:  " + path + " (" + std::strerror(ENAMETOOLONG) + ")";
}

std::string SaveDestination(const std::string& target) {
    std::string destination = target;
    struct stat st {};
    if (::lstat(target.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        // The link's own folder and the folders on the way resolve too: the rename lands in the
        // folder that truly holds the file.
        std::unique_ptr<char, void (*)(void*)> resolved(::realpath(target.c_str(), nullptr), &std::free);
        if (!resolved) {
            const int error = errno;
            throw EFileError("Cannot write file:  " + target +
                             " (the symbolic link cannot be followed: " + std::strerror(error) + ")");
        }
        destination = resolved.get();
    }
    if (::stat(destination.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ReadOnlyByItsBits(st))
        throw EFileError("Cannot write file:  " + target +
                         (destination == target ? " (the file is read-only)"
                                                : " (the file it links to, " + destination + ", is read-only)"));
    // A link that resolved leads to a file there is: only a new name can be too long.
    const std::string tooLong = NameLengthRefusal(destination);
    if (!tooLong.empty()) throw EFileError(tooLong);
    return destination;
}

void RefuseKeptFile(const std::string& destination, const std::vector<std::string>& kept) {
    struct stat to {};
    const bool exists = ::stat(destination.c_str(), &to) == 0;
    std::error_code ec;
    const fs::path where = fs::weakly_canonical(destination, ec);
    for (const std::string& file : kept) {
        if (file.empty()) continue;
        struct stat st {};
        std::error_code own;
        const bool same = exists ? ::stat(file.c_str(), &st) == 0 && st.st_dev == to.st_dev && st.st_ino == to.st_ino
                                 : !ec && fs::weakly_canonical(file, own) == where && !own;
        if (same)
            throw EFileError("Cannot write file:  " + destination + " (the program keeps its own data in this file)");
    }
}

namespace {

// A new marked temporary file beside `destination`, open for writing (-1 and errno when it cannot
// be made); its path in `path`. The process id in the name tells a stale file of a killed writer
// from one being written. The destination's name is cut to leave room for the rest; a file system
// that counts a name otherwise than in bytes (in UTF-16 units, say) may ask for a shorter cut.
int OpenTemporaryBeside(const std::string& destination, std::string& path) {
    const fs::path dir = FolderOf(destination);
    // Saves killed half-way in the player's own folders leave files no start-up cleans, and the
    // next save there may be of another file.
    RemoveStaleTemporaryFiles(dir.string());
    const std::string name = fs::path(destination).filename().string();
    const std::string tail = std::string(kTemporaryFileMark) + std::to_string(::getpid()) + ".XXXXXX";
    const size_t longest = LongestName(dir);
    size_t room = longest >= tail.size() + 2 ? longest - tail.size() - 1 : 1;
    int fd = -1;
    for (;;) {
        path = (dir / ("." + std::string(Utf8Cut(name, room, TUtf8Cut::KeepFirstCharacter)) + tail)).string();
        fd = mkstemp(path.data());
        if (fd >= 0 || errno != ENAMETOOLONG || room == 1) break;
        room /= 2;
    }
    return fd;
}

// The message for a save of `target` whose temporary file beside `destination` could not be made
// (errno `error`): a file that is there is not written, one that is not there is not created.
std::string TemporaryRefusal(const std::string& destination, const std::string& target, int error) {
    struct stat st {};
    const char* failed = ::stat(destination.c_str(), &st) == 0 ? "Cannot write file:  " : "Cannot create file:  ";
    return failed + target + " (" + std::strerror(error) + ")";
}

}  // namespace

std::string CreateTemporaryBeside(const std::string& destination, const std::string& target) {
    std::string path;
    const int fd = OpenTemporaryBeside(destination, path);
    if (fd < 0) throw EFileError(TemporaryRefusal(destination, target, errno));
    ::close(fd);
    return path;
}

void GiveModeOf(const std::string& replaced, const std::string& path) {
    struct stat st {};
    ::chmod(path.c_str(), ::stat(replaced.c_str(), &st) == 0 ? st.st_mode & 07777 : 0644);
}

SafeFileWriter::SafeFileWriter(std::string target)
    : target_(std::move(target)), destination_(SaveDestination(target_)) {
    std::string pattern;
    const int fd = OpenTemporaryBeside(destination_, pattern);
    if (fd < 0) throw EFileError(TemporaryRefusal(destination_, target_, errno));
    temp_ = pattern;
    file_ = fdopen(fd, "wb");
    if (!file_) {
        const int error = errno;
        ::close(fd);
        ::unlink(temp_.c_str());
        throw EFileError(TemporaryRefusal(destination_, target_, error));
    }
    constexpr size_t kBufferSize = 1 << 16;
    buffer_ = std::make_unique<char[]>(kBufferSize);
    std::setvbuf(file_, buffer_.get(), _IOFBF, kBufferSize);
}

SafeFileWriter::~SafeFileWriter() { Discard(); }

void SafeFileWriter::Write(std::string_view bytes) { Write(bytes.data(), bytes.size()); }

void SafeFileWriter::Write(const char* data, size_t size) {
    if (size && std::fwrite(data, 1, size, file_) != size) WriteFailed();
}

void SafeFileWriter::WriteFailed() {
    const int error = errno;
    failed_ = true;
    Discard();
    throw EFileError("Cannot write file:  " + target_ + " (" + std::strerror(error) + ")");
}

void SafeFileWriter::Commit() {
    if (!file_) throw EFileError("File error!");
    bool ok = !failed_ && std::fflush(file_) == 0 && ::fsync(fileno(file_)) == 0;
    // Keep the permissions of the file being replaced (mkstemp creates 0600).
    struct stat st {};
    if (ok) {
        mode_t mode = 0644;
        if (::stat(destination_.c_str(), &st) == 0) mode = st.st_mode & 07777;
        ::fchmod(fileno(file_), mode);
    }
    ok = (std::fclose(file_) == 0) && ok;
    file_ = nullptr;
    if (!ok || std::rename(temp_.c_str(), destination_.c_str()) != 0) {
        std::string why = std::strerror(errno);
        ::unlink(temp_.c_str());
        temp_.clear();
        throw EFileError("Cannot write file:  " + target_ + " (" + why + ")");
    }
    temp_.clear();
    SyncFolderOf(destination_);
}

void SyncFolderOf(const std::string& path) {
    const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void SafeFileWriter::Discard() {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
    }
}

void WriteFileAtomically(const std::string& path, std::string_view content) {
    SafeFileWriter w(path);
    w.Write(content);
    w.Commit();
}

void CopyFileAtomically(const std::string& source, const std::string& target) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(source.c_str(), "rb"), &std::fclose);
    if (!in) throw EFileError("Cannot find file:  " + source);
    SafeFileWriter w(target);
    char buf[1 << 16];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, in.get())) > 0) w.Write(buf, n);
    if (std::ferror(in.get())) throw EFileError("Cannot read file:  " + source);
    w.Commit();
}

namespace {

// The writer's process id in a temporary name of SafeFileWriter, ".<target>.corvane-tmp.<pid>.XXXXXX";
// 0 for any other name. Earlier builds wrote theirs without the mark, a shape a player's own
// dot-file may have: those are never taken for the program's.
pid_t WriterOf(const std::string& name) {
    constexpr size_t kRandom = 6;  // mkstemp's XXXXXX
    if (name.size() < kRandom + 4 || name[0] != '.') return 0;
    const size_t random = name.size() - kRandom;
    if (name[random - 1] != '.') return 0;
    for (size_t i = random; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return 0;
    size_t digits = random - 1;
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
    const size_t count = random - 1 - digits;
    // A process id as the writer puts it: no leading zero, within what a pid holds.
    if (count == 0 || count > 9 || name[digits] == '0' || name[digits - 1] != '.') return 0;
    const pid_t pid = static_cast<pid_t>(std::stol(name.substr(digits, count)));
    const std::string_view before(name.data(), digits - 1);  // ".<target>" and the mark's start
    const std::string_view mark = kTemporaryFileMark.substr(0, kTemporaryFileMark.size() - 1);
    return before.size() > mark.size() + 1 && before.substr(before.size() - mark.size()) == mark ? pid : 0;
}

}  // namespace

int RemoveStaleTemporaryFiles(const std::string& folder) {
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const pid_t pid = WriterOf(it->path().filename().string());
        if (pid <= 0 || pid == ::getpid()) continue;
        // A writer that still runs keeps its file.
        if (::kill(pid, 0) == 0 || errno != ESRCH) continue;
        // A writer leaves a plain file; a link or a folder of that name is no leftover of one.
        std::error_code file;
        if (it->is_symlink(file) || !it->is_regular_file(file)) continue;
        if (fs::remove(it->path(), file)) ++removed;
    }
    return removed;
}

std::string FreeNameBeside(const std::string& path, const std::string& ending) {
    std::string name = path + ending;
    std::error_code ec;
    for (int n = 1; fs::exists(name, ec); ++n) name = path + ending + std::to_string(n);
    return name;
}

std::string MarkedNameBeside(const std::string& path, std::string_view ending) {
    const fs::path at(path);
    const std::string tail = std::string(kTemporaryFileMark) + std::string(ending);
    const size_t longest = LongestName(FolderOf(path));
    std::string name = at.filename().string();
    if (1 + name.size() + tail.size() > longest) {
        const std::string sum = "~" + Crc32Hex(name);
        const size_t room = longest > 1 + tail.size() + sum.size() ? longest - 1 - tail.size() - sum.size() : 1;
        name = std::string(Utf8Cut(name, room, TUtf8Cut::WithinRoom)) + sum;
    }
    return (at.parent_path() / ("." + name + tail)).string();
}

void KeepUnderSecondName(const std::string& path, const std::string& second, const std::string& target) {
    if (::link(path.c_str(), second.c_str()) == 0) {
        SyncFolderOf(second);
        return;
    }
    const int error = errno;
    if (error != EPERM && error != EOPNOTSUPP && error != EXDEV && error != EMLINK && error != ENOSYS)
        throw EFileError("Cannot write file:  " + target + " (" + std::strerror(error) + ")");
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(path, ec))) {
        const fs::path to = fs::read_symlink(path, ec);
        if (!ec) fs::create_symlink(to, second, ec);
        if (ec) throw EFileError("Cannot write file:  " + target + " (" + ec.message() + ")");
        SyncFolderOf(second);
        return;
    }
    CopyFileAtomically(path, second);
    GiveModeOf(path, second);
}

std::string FileSum(const std::string& path) {
    std::string bytes;
    if (!IsPlainFile(path) || !ReadFileBytes(path, bytes)) return {};
    return std::to_string(bytes.size()) + ":" + Crc32Hex(bytes);
}

bool ReadFileBytes(const std::string& path, std::string& out) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    out.clear();
    struct stat st {};
    if (::fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode))
        out.reserve(static_cast<size_t>(st.st_size));
    else if (::fstat(fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
        std::fclose(f);
        errno = EISDIR;
        return false;
    }
    char buf[1 << 16];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    bool ok = !std::ferror(f);
    // The reading's reason stays for the caller's message.
    const int error = errno;
    std::fclose(f);
    errno = error;
    return ok;
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool DirectoryExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool AnythingAt(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

bool IsPlainFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(fs::symlink_status(path, ec));
}
