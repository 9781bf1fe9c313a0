#pragma once
// Files saved as one: a project's file and the files of its folder, a filter set's database and
// its marker. Every new file is written whole beside the file it replaces, and every file to be
// replaced is kept under a second name (a hard link, or a copy where the file system has none),
// before any is replaced; then each new file replaces its own in one rename, so a file's name
// never holds nothing while the save runs. A save that fails on the way (a full disk, a
// read-only file) leaves every file as it was. Each is treated as SafeFileWriter treats its
// target: links written through, a dangling or looping link and a read-only file refused, the
// permissions kept.
//
// A record in the program folder names the save and the program's copies while it is under way,
// so that a save cut short (a crash, a power cut) is settled at the next start: the earlier files
// go back in place, or, when the save had put every file in place, the save is finished. Its
// copies carry the program's mark and a token of that save alone, and are removed only by what
// that record proves.
#include <functional>
#include <string>
#include <vector>

struct TSavedTogether {
    std::string Target;  // as the player named it: the messages name it
    // Writes the new content into the file at the path it is given, a new file beside the
    // target's destination. None: the file at `Target` goes when the others replace theirs (a
    // file the save no longer has; a link there goes itself, the file it leads to stays).
    std::function<void(const std::string& path)> Write;
};

struct TSaveTogether {
    std::string Record;  // the save's record: SaveRecordPath of the program folder
    std::string What;    // what the player is told it is a save of: the project "...", ...
    // A folder the files go into, made by the save when it is not there (one level) and taken
    // away again, while empty, when the save does not go through. FolderRefusal is thrown
    // (EFileError) when it can be neither found nor made; nothing is written then.
    std::string Folder, FolderRefusal;
    std::vector<TSavedTogether> Files;
};

// appDir + "SaveTogether.journal": there only while a save is under way or was cut short.
std::string SaveRecordPath(const std::string& appDir);
// Something stands at the record's name (a file, or anything else a settle must clear).
bool SaveLeftUnfinished(const std::string& record);

// Every destination is checked before anything is written, every new file written and every file
// to be replaced kept before any is replaced. Returns the message of each part that failed (all
// of them, each naming its target), none when every file was saved; after a failure every target
// is as it was. A save left unfinished is settled first (SettleUnfinishedSave); while it cannot
// be, nothing is saved and its message is returned.
std::vector<std::string> SaveFilesTogether(const TSaveTogether& save);

struct TSaveSettled {
    bool Found = false;  // a save had been left unfinished
    std::string Notice;  // what the player is told of it
};

// Settles the save `record` tells of, cut short by a crash: before it replaced any file, its new
// files go; once it had, every file goes back to what it was before the save, unless the save had
// put every file in place, which then stands. Its copies go, and what killed writers left beside
// its files. A file changed since the save was cut short stays as it is (the copy of what it
// replaced is kept beside it, and the notice names both). A record that cannot be followed (cut,
// changed, not a file) is moved aside under a new name and the notice says so; nothing else is
// touched then. Throws when a file cannot be put back (the record stays, so a later settle
// starts again).
TSaveSettled SettleUnfinishedSave(const std::string& record);

// The reason a rename gives for `error`, as the player is told it: a busy name is another file
// system mounted there.
std::string RenameFailureReason(int error);

// Called with the name of each step of a save and of a settle as it is reached (tests stop the
// save there).
void SetSaveTogetherStepHook(std::function<void(const std::string& step)> hook);
