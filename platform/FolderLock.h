#pragma once
// One program per program folder: advisory locks (flock) on the folder itself and on a file in
// it, held until the process ends. The system drops them when the process ends in any way, a kill
// included, so a lock is never left behind, and the file is never removed. The folder's own lock
// holds while the file is deleted under a running program.
#include <string>

enum class TFolderLock {
    Held,         // this process holds the folder, from now or from an earlier call
    InUse,        // another running process holds it
    Link,         // a symbolic link stands at the lock file's name: it is never followed
    Unavailable,  // no lock can be had on the folder (the reason is told)
};

// folder + "Corvane.lock".
std::string FolderLockPath(const std::string& folder);

// Takes the lock of `folder` (ends with "/") for the rest of the process. A lock file this
// process may not write (another account's, a read-only one, a folder of that name) is locked
// through a read-only descriptor; in a folder this process cannot write and that holds no lock
// file, the folder itself is locked. `why` receives the system's reason of Unavailable. A
// process started by the program (the text editor, say) does not inherit the lock.
TFolderLock HoldFolderLock(const std::string& folder, std::string* why = nullptr);

// "" when this process may make files in `folder`; else the system's reason ("Read-only file
// system", "Permission denied").
std::string FolderWriteRefusal(const std::string& folder);
