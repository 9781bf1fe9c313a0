#pragma once
// What a project load replaces, in one table: the lottery's working state, the tickets, the
// random lines and the filters; where each lies, what the player is told it is, and the names its
// copies are set aside under while a load is under way. A load writes nothing else, and a record
// naming anything else is not followed, so a settle never touches the lottery database or a
// player's own file. Inside the program folder only, never through a symbolic link.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class TLoadPart { WorkingState, Tickets, RandomLines, Filters };

struct TLoadTarget {
    TLoadPart Part;
    // Relative to the program folder; "*/" stands for any lottery's folder. The filters are rows
    // of the lottery database, no file: their copy aside is named as that of a file so named.
    std::string_view Name;
    // Its file in a project's folder; "" for the project's own file (the ".pr2").
    std::string_view InProject;
    // What the player's box calls it; the box lists them in the table's order.
    std::string_view Role;
    bool One;  // the box says "is" of it, not "are"
    // The names an earlier build set the new and the old content aside under, in the target's
    // folder, "*" standing for the target's own name; "" for none. They carry no mark, so a file
    // of the player's may have such a name.
    std::string_view EarlierNew, EarlierOld;
};

inline constexpr TLoadTarget kLoadTargets[] = {
    {TLoadPart::WorkingState, "*/Current_Set.ini", "", "the working state", true, "*.project-new", "*.project-old"},
    {TLoadPart::Tickets, "Data/Tickets.Txt", "Tickets.Txt", "the tickets", false, "*.project-new", "*.project-old"},
    {TLoadPart::RandomLines, "randomlines.txt", "randomlines.txt", "the random lines", false, "*.project-new",
     "*.project-old"},
    {TLoadPart::Filters, "Data/Filters", "Filters_Data.mdb", "the filters", false, "", "ProjectLoad_Filters.mdb"},
};

// A load refusing any other file names the files it replaces so.
inline constexpr std::string_view kLoadFileTargetsTold = "the tickets, the random lines and a lottery's working state";

constexpr const TLoadTarget& LoadTarget(TLoadPart part) { return kLoadTargets[static_cast<std::size_t>(part)]; }
static_assert(LoadTarget(TLoadPart::WorkingState).Part == TLoadPart::WorkingState &&
              LoadTarget(TLoadPart::Tickets).Part == TLoadPart::Tickets &&
              LoadTarget(TLoadPart::RandomLines).Part == TLoadPart::RandomLines &&
              LoadTarget(TLoadPart::Filters).Part == TLoadPart::Filters);

// The file target `relative` (to the program folder) names, or nullptr: a load replaces no other
// file, the filters' name included.
const TLoadTarget* LoadTargetNamed(const std::string& relative);

struct TLoadTargetFile {
    const TLoadTarget* What;
    std::string Relative;  // to the program folder
};
// The file targets of the program folder `appDir`: the fixed ones and the working state of each
// folder in it with a plain name; none in a folder reached through a symbolic link.
std::vector<TLoadTargetFile> LoadTargetFilesIn(const std::string& appDir);

// The name under which a load sets the new or the old content of `target` aside, beside it:
// "." + the target's name + kTemporaryFileMark + "project-new" or "project-old". The program's
// mark says the file is the program's; without a writer's process id no writer takes it for a
// killed writer's leftover. The copy of the target's name is cut (never the mark) so the whole
// stays within NAME_MAX, and then ends in a sum of the whole name, so two cut names differ.
enum class TSetAside { New, Old };
std::string ProjectLoadSetAsidePath(const std::string& target, TSetAside copy);
// The same copy under the unmarked name an earlier build gave it; `target` is the path of `what`.
std::string EarlierSetAsidePath(const TLoadTarget& what, const std::string& target, TSetAside copy);

// No part of `relative` below the program folder is a symbolic link (parts not there yet are
// fine): a load and its settling never reach outside the folder through one.
bool NoLinkBelow(const std::string& appDir, const std::string& relative);
// `path` relative to the program folder; EFileError when it lies outside.
std::string InFolder(const std::string& appDir, const std::string& path);
// A name a record may hold only if it stays inside the program folder.
bool NamesElsewhere(const std::string& relative);
