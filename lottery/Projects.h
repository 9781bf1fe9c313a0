#pragma once
// Projects: a snapshot of the current lottery's work in a ".pr2" file (a copy of the lottery's
// Current_Set.ini) and a folder beside it named like the file without its ending, holding
// "Tickets.Txt", "randomlines.txt" and "Filters_Data.mdb". A project names no lottery: loading
// applies it to the current one.
#include "lottery/LotterySettings.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TADOConnection;

// The chosen name with ".pr2" appended unless it already ends in ".pr2" or ".PR2".
std::string ProjectFileName(const std::string& chosen);
// The project's folder: the project file's path without its ".pr2" or ".PR2" ending.
std::string ProjectFolder(const std::string& projectFile);

// `randomLinesFile` is the program's random lines file (the random build's).

// The message for a project whose folder would not be one plain folder name beside its file
// ("...pr2" names the parent folder), or whose file's name is longer than the file system takes
// ("... is too long ..."); "" when the name can be used.
std::string ProjectNameRefusal(const std::string& projectFile);

// Writes the project of the current lottery (EFileError with ProjectNameRefusal's message, and
// nothing written, for a name it refuses): first its folder (one level; EFileError "Cannot
// create:<folder> directory." when it can be neither found nor made, and then nothing is
// written), then the .pr2 file, the tickets (an absent tickets file saves as no tickets), the
// random lines (or none) and the filters through the staging file. Each part is written whole
// or not at all; the messages of the parts that failed are returned, none when all is saved.
std::vector<std::string> SaveProjectFiles(TADOConnection& lotteryDb, const TLotterySettings& lottery,
                                          const std::string& randomLinesFile, const std::string& projectFile);

// Applies a project to the current lottery: its working state file, the tickets file, the
// filters and, when the project has them, the random lines. Every file the project needs is
// checked first (EFileError "Cannot find file:  <path>"); then all of it is applied or, when
// anything fails, none of it. The new files are staged beside their targets and the old ones
// copied aside under a journal in the program folder, the filters committed, then the files
// renamed into place; RecoverProjectLoad settles a load that a crash cut short, and runs first
// here. Returns what that tells the player ("" mostly).
std::string LoadProjectFiles(TADOConnection& lotteryDb, const TLotterySettings& lottery,
                             const std::string& randomLinesFile, const std::string& projectFile);

// The name under which a load sets the new or the old content of `target` aside, beside it:
// "." + the target's name + kTemporaryFileMark + "project-new" or "project-old". The program's
// mark says the file is the program's; without a writer's process id no writer takes it for a
// killed writer's leftover. The copy of the target's name is cut (never the mark) so the whole
// stays within NAME_MAX, and then ends in a sum of the whole name, so two cut names differ.
enum class TSetAside { New, Old };
std::string ProjectLoadSetAsidePath(const std::string& target, TSetAside copy);

// appDir + "ProjectLoad.journal": present only while a load is under way or was cut short.
std::string ProjectLoadJournalPath(const std::string& appDir);
// The journal's last line, over everything before it: "end=" and the CRC-32 of `body` in eight
// lower-case hex digits, then a line break. A journal without it, or with one that does not
// match, was cut short or changed and is not followed.
std::string ProjectLoadJournalEndMark(std::string_view body);
// Something stands at the journal's name (a file, or anything else a settle must clear).
bool ProjectLoadLeftUnfinished(const std::string& appDir);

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
