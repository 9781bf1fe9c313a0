#pragma once
// Files the user cares about are never half-written: content goes to a unique file in the
// target's folder, which replaces the target only once it is complete. The target is treated
// as Qt's QSaveFile treats it: a symbolic link is written through (its final target is
// replaced, the link stays), a read-only file is refused, and any name the file system takes
// can be saved.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The mark in the name of every temporary file a writer makes: ".<target>.corvane-tmp.<pid>.<6
// letters or digits>", <target> cut short when the whole would be too long a name. It names the
// program and is fixed, so a player's own dot-file never has the shape of one; only a file with
// this mark is ever taken for a writer's leftover.
inline constexpr std::string_view kTemporaryFileMark = ".corvane-tmp.";

class SafeFileWriter {
public:
    // Creates the temporary file next to the file SaveDestination(target) names, first removing
    // the marked temporary files that killed writers left in that folder, whatever their target;
    // throws EFileError when it cannot (SaveDestination's refusals included).
    explicit SafeFileWriter(std::string target);
    ~SafeFileWriter();  // discards the temporary file unless Commit() succeeded
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // Throw EFileError at the first byte that cannot be written.
    void Write(std::string_view bytes);
    void Write(const char* data, size_t size);
    void Put(char c) {
        if (std::putc(c, file_) == EOF) WriteFailed();
    }
    // Flushes, syncs and renames over the destination, then syncs its folder; throws EFileError
    // on any failure (the destination is then untouched).
    void Commit();
    void Discard();

    const std::string& TempPath() const { return temp_; }
    const std::string& Target() const { return target_; }

private:
    // A full disk or a file size limit ends the writing at once, with the reason.
    [[noreturn]] void WriteFailed();
    std::string target_;       // as the caller named it: the messages name it
    std::string destination_;  // the file replaced: the target, or the end of its links
    std::string temp_;
    std::FILE* file_ = nullptr;
    std::unique_ptr<char[]> buffer_;  // each writer its own: several may be open at once
    bool failed_ = false;
};

// The file a save of `target` replaces: `target` itself, or when it is a symbolic link, the file
// at the end of its chain of links. Throws EFileError naming `target` when it cannot be saved: a
// link that leads to no file (dangling, a loop), a read-only file (by its own permission bits, the
// same for root as for a user), a name longer than its folder takes.
std::string SaveDestination(const std::string& target);

// Throws EFileError naming `destination` when a save there would replace one of `kept`: the
// same name, or the same file reached through a link or another name.
void RefuseKeptFile(const std::string& destination, const std::vector<std::string>& kept);

// Makes an empty marked temporary file beside `destination` (as SaveDestination gives it), named
// as a writer names its own, so that it goes with the stale files of a killed process; returns its
// path. Throws EFileError naming `target` when it cannot.
std::string CreateTemporaryBeside(const std::string& destination, const std::string& target);

// Gives the file at `path`, which is to replace `replaced`, the permissions of `replaced` (0644 when
// it is not there), as every writer keeps them.
void GiveModeOf(const std::string& replaced, const std::string& path);

// The message for a file name longer than its folder's file system takes ("... (File name too
// long)"); "" when it fits. For a file not made yet, the folder that will hold it may be missing.
std::string NameLengthRefusal(const std::string& path);

// Makes what was renamed into the folder of `path` last through a power cut: the folder is synced.
// A folder that cannot be opened or synced (some file systems cannot) is left as it is, as SQLite
// does for its journal's folder.
void SyncFolderOf(const std::string& path);

// Whole-file helpers built on SafeFileWriter.
void WriteFileAtomically(const std::string& path, std::string_view content);
void CopyFileAtomically(const std::string& source, const std::string& target);

// Removes from the folder the marked temporary files of writers that ended without finishing (a
// killed process); files of writers still running and every other file stay, the unmarked ones
// of earlier builds included. Returns the count.
int RemoveStaleTemporaryFiles(const std::string& folder);

// A name beside `path` that no file has yet: `path` + `ending`, then with 1, 2, ... after it.
std::string FreeNameBeside(const std::string& path, const std::string& ending);

// The name beside `path` under which the program sets a copy of it aside: "." + its name +
// kTemporaryFileMark + `ending`. Without a writer's process id no writer takes it for a killed
// writer's leftover: only the record that named it settles it. The copy of the name is cut (never
// the mark) so the whole stays within what the folder takes, and then ends in a sum of the whole
// name, so two cut names differ.
std::string MarkedNameBeside(const std::string& path, std::string_view ending);

// Keeps the file at `path` under the new name `second` as well, before `path` is replaced by a
// rename: a hard link where the file system has them, a copy where it has not, so that `path`
// never holds nothing. A link at `path` is kept as a link. Throws EFileError naming `target`.
void KeepUnderSecondName(const std::string& path, const std::string& second, const std::string& target);

// "<size>:<crc32>" of a file's bytes; "" when it is no plain file or cannot be read.
std::string FileSum(const std::string& path);

// Reads a whole file; false, with errno saying why, when it cannot be opened or read.
bool ReadFileBytes(const std::string& path, std::string& out);
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Something stands at `path`, whatever it is (a dangling link too).
bool AnythingAt(const std::string& path);
// A regular file itself, not a link to one.
bool IsPlainFile(const std::string& path);
