#pragma once
// One program per program folder: an advisory lock (flock) on a file in the folder, held until
// the process ends. The system drops it when the process ends in any way, a kill included, so a
// lock is never left behind.
#include <string>

enum class TFolderLock {
    Held,         // this process holds the folder, from now or from an earlier call
    InUse,        // another running process holds it
    Unavailable,  // the lock file can be neither made nor opened (a read-only folder, say)
};

// folder + "Corvane.lock".
std::string FolderLockPath(const std::string& folder);

// Takes the lock of `folder` (ends with "/") for the rest of the process. A process started by
// the program (the text editor, say) does not inherit it.
TFolderLock HoldFolderLock(const std::string& folder);
