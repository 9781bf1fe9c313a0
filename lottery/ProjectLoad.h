#pragma once
// A project load as one transaction: the new files are staged beside their targets and the old
// ones copied aside under a record in the program folder, the filters committed, then the files
// renamed into place. A load that a crash cut short is settled at the next start: finished when
// its filters were committed, undone otherwise.
#include <functional>
#include <optional>
#include <string>
#include <vector>

class TADOConnection;

// A file a load replaces and the project's file that replaces it (full paths).
struct TProjectLoadFile {
    std::string Target, Source;
    std::optional<std::string> Content;  // the new content itself, when not the source's bytes
};

// Replaces `files` (their targets in the program folder `appDir`) and the lottery database's
// filters by those of `filtersFile`, all of it or, when anything fails, none of it. A target that
// is not one of the files a load replaces, or that is reached through a symbolic link, is refused
// (EFileError) before anything is changed. `project` is told to the player if the load is cut.
void RunProjectLoad(TADOConnection& lotteryDb, const std::string& appDir, const std::string& project,
                    const std::vector<TProjectLoadFile>& files, const std::string& filtersFile);

struct TProjectLoadRecovery {
    bool Found = false;  // a load had been left unfinished
    std::string Notice;  // what the player is told: which files now come from which project
};

// Settles a load left unfinished. The journal is followed only when it is whole (its end mark
// matches its content) and names only the files a load replaces, inside `appDir` and not
// through a symbolic link: then the load is finished when its filters were committed, and
// otherwise the files and filters it had before are put back. A journal that cannot be followed
// (damaged, naming other files, or not a file at all) is moved aside under another name, and
// the copies the load set aside in the folder are put back. No file is removed unless the copy
// that takes its place is there, and only copies with the program's mark are ever removed: the
// unmarked copies of an earlier build's load are used only as its whole journal tells, and stay.
// Throws when it cannot settle (the journal stays, so the next try starts again).
TProjectLoadRecovery RecoverProjectLoad(TADOConnection& lotteryDb, const std::string& appDir);

// Called with the name of each step of a load as it is reached (tests stop the load there).
void SetProjectLoadStepHook(std::function<void(const std::string& step)> hook);
