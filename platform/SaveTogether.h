#pragma once
// Files saved as one: a project's file and the files of its folder, a filter set's database and
// its marker. Every new file is written whole beside the file it replaces before any is replaced,
// so a failure on the way (a full disk, a read-only file) leaves all of them as they were; then
// they replace theirs in the order given, and a replacement that fails puts back those already
// made. Each is treated as SafeFileWriter treats its target: links written through, a dangling or
// looping link and a read-only file refused, the permissions kept.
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

// Every destination is checked before anything is written, and every new file is written before
// any replaces its destination. Returns the message of each part that failed (all of them, each
// naming its target), none when every file was saved; after a failure every target is as it was.
std::vector<std::string> SaveFilesTogether(const std::vector<TSavedTogether>& files);

// The reason a rename gives for `error`, as the player is told it: a busy name is another file
// system mounted there.
std::string RenameFailureReason(int error);

// Called with the name of each step of a save as it is reached (tests stop the save there).
void SetSaveTogetherStepHook(std::function<void(const std::string& step)> hook);
