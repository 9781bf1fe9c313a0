#include "lottery/Projects.h"

#include "platform/Exceptions.h"
#include "platform/SafeFile.h"
#include "platform/Utf8Cut.h"
#include "lottery/FiltersCopy.h"
#include "lottery/LotteryLoad.h"
#include "lottery/U_DataMod.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {

bool EndsWith(const std::string& text, const std::string& ending) {
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

bool HasProjectEnding(const std::string& name) { return EndsWith(name, ".pr2") || EndsWith(name, ".PR2"); }

}  // namespace

std::string ProjectFileName(const std::string& chosen) {
    return HasProjectEnding(chosen) ? chosen : chosen + ".pr2";
}

std::string ProjectFolder(const std::string& projectFile) {
    return HasProjectEnding(projectFile) ? projectFile.substr(0, projectFile.size() - 4) : projectFile;
}

std::string ProjectNameRefusal(const std::string& projectFile) {
    const std::string name = CutInput(fs::path(projectFile).filename().string());
    // The folder's name is the file's without its ending, and the files in it have short names of
    // their own: the project's file has the longest name of all it writes.
    if (!IsPlainPathComponent(fs::path(ProjectFolder(projectFile)).filename().string(), SIZE_MAX))
        return "The project name \"" + name + "\" cannot be used: its folder must be one plain folder name.";
    if (!NameLengthRefusal(projectFile).empty())
        return "The project name \"" + name + "\" is too long: the file system takes no name that long.";
    return {};
}

std::vector<std::string> SaveProjectFiles(TADOConnection& lotteryDb, const TLotterySettings& lottery,
                                          const std::string& randomLinesFile, const std::string& projectFile) {
    const std::string refusal = ProjectNameRefusal(projectFile);
    if (!refusal.empty()) throw EFileError(refusal);
    const std::string folder = ProjectFolder(projectFile);
    std::error_code ec;
    if (!DirectoryExists(folder) && !fs::create_directory(folder, ec))
        throw EFileError("Cannot create:" + folder + " directory.");

    std::vector<std::string> failures;
    auto part = [&failures](auto&& write) {
        try {
            write();
        } catch (const std::exception& e) {
            failures.emplace_back(e.what());
        }
    };
    part([&] { CopyFileAtomically(CurrentSetPath(lottery.LotteryDir), projectFile); });
    part([&] {
        const std::string target = folder + "/Tickets.Txt";
        // No tickets file yet: the project has no tickets.
        if (FileExists(lottery.TicketsFile))
            CopyFileAtomically(lottery.TicketsFile, target);
        else
            WriteFileAtomically(target, "");
    });
    part([&] {
        const std::string& source = randomLinesFile;
        const std::string target = folder + "/randomlines.txt";
        if (FileExists(source)) {
            CopyFileAtomically(source, target);
        } else if (fs::exists(target) && !fs::remove(target, ec)) {
            // The lines of an earlier save under this name would come back with this project.
            throw EFileError("Cannot delete file:  " + target);
        }
    });
    part([&] { SaveFiltersToFile(lotteryDb, FiltersStagingPath(lottery.AppDir), folder + "/Filters_Data.mdb"); });
    return failures;
}

namespace {

std::function<void(const std::string&)>& StepHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

void Step(const std::string& name) {
    if (StepHook()) StepHook()(name);
}

constexpr const char* kJournalName = "ProjectLoad.journal";
// The filters as they were before the load, relative to the program folder: set aside as the
// old copy of "Data/Filters". They are copied under the ".part" name first, so the file under
// this name always holds the whole old rows.
std::string FiltersBackupName() { return ProjectLoadSetAsidePath("Data/Filters", TSetAside::Old); }
constexpr const char* kPartEnding = ".part";
// Earlier builds set a load's copies aside without the program's mark, as the target's name
// with these endings and the filters under this name: a file of the player's may be called so.
constexpr const char* kEarlierStagedEnding = ".project-new";
constexpr const char* kEarlierOldEnding = ".project-old";
constexpr const char* kEarlierFiltersBackupName = "Data/ProjectLoad_Filters.mdb";
// SQLite's rollback journal beside a database it was writing.
constexpr const char* kSqliteJournalEnding = "-journal";

// The files a load replaces, relative to the program folder: the tickets, the random lines and
// a lottery's working state. A load refuses any other target and a journal naming one is not
// followed, so a record can never make a settle remove the lottery database or a player's file.
bool LoadTargetName(const std::string& relative) {
    if (relative == "Data/Tickets.Txt" || relative == "randomlines.txt") return true;
    const size_t slash = relative.find('/');
    return slash != std::string::npos && relative.compare(slash + 1, std::string::npos, "Current_Set.ini") == 0 &&
           IsPlainPathComponent(relative.substr(0, slash));
}

// What the player is told a file is.
std::string RoleOf(const std::string& relative) {
    if (relative == "Data/Tickets.Txt") return "the tickets";
    if (relative == "randomlines.txt") return "the random lines";
    return "the working state";
}
const char* const kFiltersRole = "the filters";
const char* const kRoles[] = {"the working state", "the tickets", "the random lines", kFiltersRole};

// Something stands at `path`, whatever it is (a dangling link too).
bool Taken(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// A regular file itself, not a link to one.
bool IsPlainFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(fs::symlink_status(path, ec));
}

// No part of `relative` below the program folder is a symbolic link (parts not there yet are
// fine): a load and its settling never reach outside the folder through one.
bool NoLinkBelow(const std::string& appDir, const std::string& relative) {
    fs::path at(appDir);
    for (const fs::path& part : fs::path(relative)) {
        at /= part;
        std::error_code ec;
        if (fs::is_symlink(fs::symlink_status(at, ec))) return false;
    }
    return true;
}

uint32_t Crc32(std::string_view bytes) {
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::string Hex8(uint32_t value) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

// "<size>:<crc32>" of a file's bytes; "" when it cannot be read.
std::string FileSum(const std::string& path) {
    std::string bytes;
    if (!IsPlainFile(path) || !ReadFileBytes(path, bytes)) return {};
    return std::to_string(bytes.size()) + ":" + Hex8(Crc32(bytes));
}

// One file of a load: its new content staged beside it, its old content copied aside.
struct TLoadFile {
    std::string Target, Staged, Old;  // full paths
    bool Existed = false;
    std::string NewSum;  // FileSum of the staged content, once staged
};

// `earlier`: under the names an earlier build gave its copies.
TLoadFile LoadFileFor(const std::string& target, bool existed, bool earlier = false) {
    if (earlier) return {target, target + kEarlierStagedEnding, target + kEarlierOldEnding, existed, {}};
    const auto aside = [&target](TSetAside copy) { return ProjectLoadSetAsidePath(target, copy); };
    return {target, aside(TSetAside::New), aside(TSetAside::Old), existed, {}};
}

// What a load has done so far, kept on disk so that the next start can settle it. It names its
// files relative to the program folder it lies in: a folder moved or copied since settles its
// own files, never those of the folder it came from. It is written whole and ends with
// "end=" and the CRC-32 of everything before that line, so a cut or changed record is known.
// staging: nothing applied yet; staged: every file staged and the filters copied aside, the
// filters may have been committed; committed: the filters are the project's, the files go in;
// undo: a failed load puts the old files and filters back.
struct TLoadJournal {
    std::string AppDir, Path, Phase, Project, FiltersBackup;  // full paths
    std::vector<TLoadFile> Files;
    // Written by an earlier build, whose copies carry no mark (the record names its filters'
    // copy by the earlier name): only this whole record proves them the program's.
    bool Earlier = false;
};

bool KnownPhase(const std::string& phase) {
    return phase == "staging" || phase == "staged" || phase == "committed" || phase == "undo";
}

std::string FiltersBackupPath(const std::string& appDir) { return appDir + FiltersBackupName(); }

// `path` relative to the program folder: a load only ever changes files inside it.
std::string InFolder(const std::string& appDir, const std::string& path) {
    if (path.compare(0, appDir.size(), appDir) != 0)
        throw EFileError("Cannot write file:  " + path + " (it lies outside the program folder " + appDir + ")");
    return path.substr(appDir.size());
}

// A name a journal may hold only if it stays inside the program folder.
bool NamesElsewhere(const std::string& relative) {
    const fs::path path(relative);
    if (path.is_absolute()) return true;
    for (const fs::path& part : path)
        if (part == "..") return true;
    return false;
}

void WriteJournal(TLoadJournal& journal, const std::string& phase) {
    // The project's name is only told to the player; a line break in it would start a record line.
    std::string project = journal.Project;
    for (char& c : project)
        if (static_cast<unsigned char>(c) < 0x20) c = '?';
    std::string text = "phase=" + phase + "\nproject=" + project +
                       "\nfilters=" + InFolder(journal.AppDir, journal.FiltersBackup) + "\n";
    for (const TLoadFile& f : journal.Files) {
        text += "target=" + InFolder(journal.AppDir, f.Target) + "\nexisted=" + (f.Existed ? "1" : "0") + "\n";
        if (!f.NewSum.empty()) text += "new=" + f.NewSum + "\n";
    }
    text += ProjectLoadJournalEndMark(text);
    WriteFileAtomically(journal.Path, text);
    journal.Phase = phase;
}

enum class TJournalState { Usable, Damaged, NamesFilesElsewhere, NotAFile };

struct TJournalRead {
    TLoadJournal Journal;
    TJournalState State = TJournalState::Usable;
    std::string Why;  // what is wrong with it, for the player
};

// The record's lines before its end mark; false when the mark is missing or does not match.
bool JournalBody(const std::string& text, std::string& body) {
    const size_t mark = text.size() >= 2 ? text.rfind('\n', text.size() - 2) : std::string::npos;
    const size_t start = mark == std::string::npos ? 0 : mark + 1;
    body = text.substr(0, start);
    const std::string last = text.substr(start);
    return last == ProjectLoadJournalEndMark(body);
}

TJournalRead ReadJournal(const std::string& appDir) {
    TJournalRead read;
    TLoadJournal& journal = read.Journal;
    journal.AppDir = appDir;
    journal.Path = ProjectLoadJournalPath(appDir);
    if (!IsPlainFile(journal.Path)) {
        read.State = TJournalState::NotAFile;
        return read;
    }
    std::string text, body;
    const bool whole = ReadFileBytes(journal.Path, text) && JournalBody(text, body);
    // A damaged record is still read for the project's name and for names outside the folder.
    if (!whole) body = text;
    std::string why = whole ? "" : "is damaged: it was cut short or changed after it was written";
    auto fault = [&why](const std::string& text) {
        if (why.empty()) why = text;
    };
    bool elsewhere = false;
    std::set<std::string> targets;
    auto named = [&](const std::string& relative) {
        if (relative.empty() || NamesElsewhere(relative)) {
            elsewhere = elsewhere || !relative.empty();
            fault("names no file of this folder");
            return std::string();
        }
        if (!NoLinkBelow(appDir, relative)) fault("names \"" + CutInput(relative) + "\", reached through a symbolic link");
        return appDir + relative;
    };
    size_t at = 0;
    while (at < body.size()) {
        size_t end = body.find('\n', at);
        if (end == std::string::npos) end = body.size();
        const std::string line = body.substr(at, end - at);
        at = end + 1;
        const size_t eq = line.find('=');
        const std::string key = line.substr(0, eq), value = eq == std::string::npos ? "" : line.substr(eq + 1);
        if (key == "phase") {
            journal.Phase = value;
        } else if (key == "project") {
            journal.Project = value;
        } else if (key == "filters") {
            journal.Earlier = value == kEarlierFiltersBackupName;
            if (value != FiltersBackupName() && !journal.Earlier)
                fault("names \"" + CutInput(value) + "\" as the filters' copy");
            journal.FiltersBackup = named(value);
        } else if (key == "target") {
            if (!LoadTargetName(value) && !NamesElsewhere(value))
                fault("names \"" + CutInput(value) + "\", which a project load does not replace");
            if (!targets.insert(value).second) fault("names \"" + CutInput(value) + "\" twice");
            journal.Files.push_back({named(value), {}, {}, false, {}});
        } else if (key == "existed" && !journal.Files.empty() && (value == "0" || value == "1")) {
            journal.Files.back().Existed = value == "1";
        } else if (key == "new" && !journal.Files.empty()) {
            journal.Files.back().NewSum = value;
        } else {
            fault("holds a line it should not: \"" + CutInput(line) + "\"");
        }
    }
    if (!KnownPhase(journal.Phase)) fault("does not say how far the load had gone");
    if (journal.FiltersBackup.empty()) fault("names no copy of the filters");
    // The copies' names follow from the build that wrote the record.
    for (TLoadFile& f : journal.Files) {
        if (f.Target.empty()) continue;
        const TLoadFile named = LoadFileFor(f.Target, f.Existed, journal.Earlier);
        f.Staged = named.Staged;
        f.Old = named.Old;
    }
    read.State = elsewhere         ? TJournalState::NamesFilesElsewhere
                 : why.empty()     ? TJournalState::Usable
                                   : TJournalState::Damaged;
    read.Why = why;
    return read;
}

void RemoveIfThere(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

// Every rename of a load and of its settling passes here: the one place where the folder is to
// be synced after it.
void RenameOrThrow(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) throw EFileError("Cannot write file:  " + to + " (" + ec.message() + ")");
    SyncFolderOf(to);
}

// The filters' copy and what SQLite may leave beside it and beside its part-made copy.
std::vector<std::string> FiltersBackupFiles(const TLoadJournal& journal) {
    const std::string& backup = journal.FiltersBackup;
    return {backup + kPartEnding, backup + kPartEnding + kSqliteJournalEnding, backup, backup + kSqliteJournalEnding};
}

bool FiltersBackupReachable(const TLoadJournal& journal) {
    return NoLinkBelow(journal.AppDir, InFolder(journal.AppDir, journal.FiltersBackup));
}

// The copies a load set aside and the filters' copy. Those of an earlier build carry no mark
// and stay: a file of the player's may have such a name.
void RemoveSetAsideFiles(const TLoadJournal& journal) {
    if (journal.Earlier) return;
    for (const TLoadFile& f : journal.Files)
        for (const std::string& path : {f.Staged, f.Old})
            if (IsPlainFile(path)) RemoveIfThere(path);
    if (!FiltersBackupReachable(journal)) return;
    for (const std::string& path : FiltersBackupFiles(journal))
        if (IsPlainFile(path)) RemoveIfThere(path);
}

void ForgetLoad(const TLoadJournal& journal) {
    RemoveSetAsideFiles(journal);
    RemoveIfThere(journal.Path);
}

// The filters' copy can be put back: it is there, and no SQLite journal says it was being written.
bool FiltersBackupWhole(const TLoadJournal& journal) {
    const std::string& backup = journal.FiltersBackup;
    return FiltersBackupReachable(journal) && IsPlainFile(backup) && !Taken(backup + kSqliteJournalEnding);
}

void PutBackFilters(TADOConnection& lotteryDb, const TLoadJournal& journal) {
    if (!lotteryDb.Connected())
        throw EDatabaseError("The lottery database " + TDataMod::LotteryDatabasePath(journal.AppDir) +
                             " is not open, so the filters from before the load cannot be put back.");
    LoadFiltersFromFile(lotteryDb, journal.FiltersBackup);
}

// What a settle left, by what the player knows the files as.
struct TSettled {
    std::vector<std::string> FromProject, AsBefore, LeftAsTheyAre;

    void Add(std::vector<std::string> TSettled::*group, const std::string& role) {
        for (auto g : {&TSettled::FromProject, &TSettled::AsBefore, &TSettled::LeftAsTheyAre})
            for (const std::string& r : this->*g)
                if (r == role) return;
        (this->*group).push_back(role);
    }
    // Every role the load did not reach is as it was.
    void Rest() {
        for (const char* role : kRoles) Add(&TSettled::AsBefore, role);
    }
};

// "a", "a and b", "a, b and c" in the order of kRoles, with a capital first letter.
std::string Listed(std::vector<std::string> roles) {
    auto rank = [](const std::string& role) { return std::find(std::begin(kRoles), std::end(kRoles), role) - kRoles; };
    std::sort(roles.begin(), roles.end(), [&](auto& a, auto& b) { return rank(a) < rank(b); });
    std::string text;
    for (size_t i = 0; i < roles.size(); ++i)
        text += (i == 0 ? "" : i + 1 == roles.size() ? " and " : ", ") + roles[i];
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

// The group's sentence, its verb agreeing with it: "the working state" is one, the rest many.
std::string Said(const std::vector<std::string>& roles, const std::string& one, const std::string& many) {
    const bool single = roles.size() == 1 && roles[0] == "the working state";
    return Listed(roles) + " " + (single ? one : many);
}

// `project` as the record names it ("" when it does not).
std::string Told(const TSettled& settled, const std::string& project) {
    const std::string named = "the project \"" + CutInput(project) + "\"";
    const std::string before = project.empty() ? "before the load" : "before " + named + " was loaded";
    const std::string again = project.empty() ? "load that project again" : "load " + named + " again";
    std::string text;
    if (!settled.FromProject.empty())
        text += Said(settled.FromProject, "now comes", "now come") + " from " + named + ".\n";
    if (!settled.AsBefore.empty())
        text += Said(settled.AsBefore, "is as it was", "are as they were") + " " + before + ".\n";
    if (!settled.LeftAsTheyAre.empty())
        text += Said(settled.LeftAsTheyAre, "was left as it is", "were left as they are") +
                ": no whole copy to take their place was found, so the load may have changed them. Should they "
                "come from the project, " +
                again + ".\n";
    if (!text.empty()) text.pop_back();
    return text;
}

// Every file and the filters as they were before the load. Each step may run again after a
// crash: a file already back has no copy aside any more. A file that was not there before goes
// only when it still holds the bytes the load put there, and only once files may have been put
// in place (after "committed").
TSettled PutBackOldWork(TADOConnection& lotteryDb, const TLoadJournal& journal, bool filesMayBeInPlace) {
    TSettled settled;
    for (const TLoadFile& f : journal.Files) {
        const std::string role = RoleOf(InFolder(journal.AppDir, f.Target));
        // A copy aside says the file was there, whatever the record says; an earlier build's
        // unmarked name says nothing of the kind.
        if (f.Existed || (!journal.Earlier && IsPlainFile(f.Old))) {
            if (IsPlainFile(f.Old)) RenameOrThrow(f.Old, f.Target);
        } else if (filesMayBeInPlace && IsPlainFile(f.Target)) {
            if (f.NewSum.empty() || FileSum(f.Target) != f.NewSum) {
                settled.Add(&TSettled::LeftAsTheyAre, role);
                continue;
            }
            RemoveIfThere(f.Target);
        }
        settled.Add(&TSettled::AsBefore, role);
    }
    if (FiltersBackupWhole(journal)) PutBackFilters(lotteryDb, journal);
    settled.Rest();
    return settled;
}

TSettled PutProjectInPlace(const TLoadJournal& journal) {
    TSettled settled;
    for (const TLoadFile& f : journal.Files) {
        const std::string role = RoleOf(InFolder(journal.AppDir, f.Target));
        // A staged file no longer there was put in place before the load was cut short.
        if (IsPlainFile(f.Staged)) {
            if (FileSum(f.Staged) != f.NewSum) {
                settled.Add(&TSettled::LeftAsTheyAre, role);
                continue;
            }
            RenameOrThrow(f.Staged, f.Target);
        }
        settled.Add(&TSettled::FromProject, role);
    }
    settled.Add(&TSettled::FromProject, kFiltersRole);
    settled.Rest();
    return settled;
}

TSettled UndoLoad(TADOConnection& lotteryDb, TLoadJournal& journal) {
    const bool filesMayBeInPlace = journal.Phase != "staged";
    if (journal.Phase != "undo") WriteJournal(journal, "undo");
    TSettled settled = PutBackOldWork(lotteryDb, journal, filesMayBeInPlace);
    ForgetLoad(journal);
    return settled;
}

TSettled FinishLoad(const TLoadJournal& journal) {
    TSettled settled = PutProjectInPlace(journal);
    ForgetLoad(journal);
    return settled;
}

// The files a load may have set aside in this folder when its record cannot be followed:
// the fixed targets, each lottery folder's working state among them, under the program's
// marked names only (without a record nothing tells an earlier build's unmarked copy from a
// file of the player's). Folders reached through a symbolic link are left alone.
std::vector<TLoadFile> SetAsideFilesIn(const std::string& appDir) {
    std::vector<std::string> targets = {"Data/Tickets.Txt", "randomlines.txt"};
    std::error_code ec;
    for (fs::directory_iterator it(appDir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code dir;
        const std::string name = it->path().filename().string();
        if (fs::is_directory(it->symlink_status(dir)) && IsPlainPathComponent(name))
            targets.push_back(name + "/Current_Set.ini");
    }
    std::vector<TLoadFile> files;
    for (const std::string& target : targets)
        if (NoLinkBelow(appDir, target)) files.push_back(LoadFileFor(appDir + target, true));
    return files;
}

// Settles a load whose record cannot be followed (damaged, naming files it may not, or not a
// file at all): the record is moved aside under a new name, never deleted; every file with a
// copy set aside here gets that copy back, and so do the filters; the rest stays as it is.
std::string SettleFromSetAsideFiles(TADOConnection& lotteryDb, const TJournalRead& read) {
    TLoadJournal journal;
    journal.AppDir = read.Journal.AppDir;
    journal.Path = read.Journal.Path;
    journal.FiltersBackup = FiltersBackupPath(journal.AppDir);
    journal.Files = SetAsideFilesIn(journal.AppDir);
    const bool filtersWhole = FiltersBackupWhole(journal);
    if (filtersWhole) PutBackFilters(lotteryDb, journal);

    TSettled settled;
    for (const TLoadFile& f : journal.Files) {
        const std::string role = RoleOf(InFolder(journal.AppDir, f.Target));
        if (IsPlainFile(f.Old)) {
            RenameOrThrow(f.Old, f.Target);
            settled.Add(&TSettled::AsBefore, role);
        }
    }
    settled.Add(filtersWhole ? &TSettled::AsBefore : &TSettled::LeftAsTheyAre, kFiltersRole);
    RemoveSetAsideFiles(journal);
    const std::string kept = FreeNameBeside(journal.Path, ".damaged");
    RenameOrThrow(journal.Path, kept);

    std::string notice;
    if (read.State == TJournalState::NotAFile)
        notice = "Something other than a file stood where the program keeps the record of a project load, \"" +
                 journal.Path + "\". It was moved to \"" + kept + "\".\n\n";
    else
        notice = (read.State == TJournalState::NamesFilesElsewhere
                      ? "The record of the last project load names files outside this program folder: it was "
                        "written before the folder was moved or copied, or by an older version. Nothing outside "
                        "the folder was changed."
                      : "The record of the last project load " + read.Why + ", so it was not followed.") +
                 "\nIt was kept as \"" + kept + "\".\n\n";
    if (settled.AsBefore.empty())
        return notice + "Nothing was changed: no copy that a project load sets aside was found in this folder.";
    for (const char* role : kRoles) settled.Add(&TSettled::LeftAsTheyAre, role);
    return notice + "The copies the load had set aside in this folder were put back.\n" +
           Told(settled, read.Journal.Project);
}

// What an earlier build's settled load left under its unmarked names, for the player to see.
std::string EarlierCopiesLeft(const TLoadJournal& journal) {
    if (!journal.Earlier) return {};
    std::vector<std::string> paths;
    for (const TLoadFile& f : journal.Files) paths.insert(paths.end(), {f.Staged, f.Old});
    if (FiltersBackupReachable(journal)) {
        const std::vector<std::string> filters = FiltersBackupFiles(journal);
        paths.insert(paths.end(), filters.begin(), filters.end());
    }
    std::string list;
    for (const std::string& path : paths)
        if (IsPlainFile(path)) list += (list.empty() ? "\"" : ", \"") + path + "\"";
    if (list.empty()) return {};
    return "\nAn earlier version of the program set the load's copies aside under names that files of yours "
           "could have, so they were left as they are: " +
           list + ". Remove them once you no longer need them.";
}

}  // namespace

std::string ProjectLoadSetAsidePath(const std::string& target, TSetAside copy) {
    const fs::path path(target);
    const std::string ending =
        std::string(kTemporaryFileMark) + (copy == TSetAside::New ? "project-new" : "project-old");
    std::string name = path.filename().string();
    if (1 + name.size() + ending.size() > NAME_MAX) {
        const std::string sum = "~" + Hex8(Crc32(name));
        name = std::string(Utf8Cut(name, NAME_MAX - 1 - ending.size() - sum.size(), TUtf8Cut::WithinRoom)) + sum;
    }
    return (path.parent_path() / ("." + name + ending)).string();
}

std::string ProjectLoadJournalPath(const std::string& appDir) { return appDir + kJournalName; }

std::string ProjectLoadJournalEndMark(std::string_view body) { return "end=" + Hex8(Crc32(body)) + "\n"; }

bool ProjectLoadLeftUnfinished(const std::string& appDir) { return Taken(ProjectLoadJournalPath(appDir)); }

void SetProjectLoadStepHook(std::function<void(const std::string& step)> hook) { StepHook() = std::move(hook); }

TProjectLoadRecovery RecoverProjectLoad(TADOConnection& lotteryDb, const std::string& appDir) {
    if (!ProjectLoadLeftUnfinished(appDir)) return {};
    TJournalRead read = ReadJournal(appDir);
    if (read.State != TJournalState::Usable) return {true, SettleFromSetAsideFiles(lotteryDb, read)};
    TLoadJournal& journal = read.Journal;
    TSettled settled;
    std::string how;
    if (journal.Phase == "staging") {
        ForgetLoad(journal);  // nothing was applied yet
        how = " before it changed anything: nothing was changed.";
        settled.Rest();
    } else if (journal.Phase == "committed") {
        settled = FinishLoad(journal);
        how = "; it has now been finished.";
    } else {
        settled = UndoLoad(lotteryDb, journal);
        how = "; it has been undone.";
    }
    return {true, "The last load of the project \"" + CutInput(journal.Project) + "\" was left unfinished" + how +
                      "\n" + Told(settled, journal.Project) + EarlierCopiesLeft(journal)};
}

std::string LoadProjectFiles(TADOConnection& lotteryDb, const TLotterySettings& lottery,
                             const std::string& randomLinesFile, const std::string& projectFile) {
    const std::string refusal = ProjectNameRefusal(projectFile);
    if (!refusal.empty()) throw EFileError(refusal);
    const std::string folder = ProjectFolder(projectFile);
    const std::string ticketsFile = folder + "/Tickets.Txt";
    const std::string filtersFile = folder + "/Filters_Data.mdb";
    const std::string randomLines = folder + "/randomlines.txt";
    for (const std::string& required : {projectFile, ticketsFile, filtersFile})
        if (!FileExists(required)) throw EFileError("Cannot find file:  " + required);
    // A load an earlier run left unfinished is settled before this one starts.
    const std::string notice = RecoverProjectLoad(lotteryDb, lottery.AppDir).Notice;

    TLoadJournal journal;
    journal.AppDir = lottery.AppDir;
    journal.Path = ProjectLoadJournalPath(lottery.AppDir);
    journal.Project = projectFile;
    journal.FiltersBackup = FiltersBackupPath(lottery.AppDir);
    std::vector<std::pair<std::string, std::string>> parts = {{CurrentSetPath(lottery.LotteryDir), projectFile},
                                                              {lottery.TicketsFile, ticketsFile}};
    if (FileExists(randomLines)) parts.emplace_back(randomLinesFile, randomLines);
    // Only what a settle will follow is written, so a cut load can always be settled.
    for (const auto& [target, source] : parts) {
        const std::string relative = InFolder(lottery.AppDir, target);
        if (!LoadTargetName(relative))
            throw EFileError("Cannot write file:  " + target +
                             " (a project load replaces only the tickets, the random lines and a lottery's working "
                             "state)");
        if (!NoLinkBelow(lottery.AppDir, relative) || !NoLinkBelow(lottery.AppDir, FiltersBackupName()))
            throw EFileError("Cannot write file:  " + target +
                             " (it is reached through a symbolic link, which a project load does not follow)");
        journal.Files.push_back(LoadFileFor(target, FileExists(target)));
    }

    // The journal names every file before it exists, so a crash leaves none behind unknown.
    WriteJournal(journal, "staging");
    Step("journal");
    try {
        for (size_t i = 0; i < parts.size(); ++i) {
            TLoadFile& f = journal.Files[i];
            CopyFileAtomically(parts[i].second, f.Staged);
            f.NewSum = FileSum(f.Staged);
            if (f.Existed) CopyFileAtomically(f.Target, f.Old);
            Step("staged " + std::to_string(i + 1));
        }
        // Made under another name, so the copy under its own name is whole whenever it is there.
        const std::string part = journal.FiltersBackup + kPartEnding;
        CopyFileAtomically(FiltersStagingPath(lottery.AppDir), part);
        CopyFiltersTable(lotteryDb, part, TFiltersCopyDirection::ToFile, [] { Step("filters copied aside"); });
        RenameOrThrow(part, journal.FiltersBackup);
        WriteJournal(journal, "staged");
        Step("staged");
        LoadFiltersFromFile(lotteryDb, filtersFile, [] { Step("commit"); });
    } catch (...) {
        // The copy's transaction was rolled back: only the staged files go.
        ForgetLoad(journal);
        throw;
    }
    Step("committed");
    try {
        WriteJournal(journal, "committed");
        Step("journal committed");
        for (size_t i = 0; i < journal.Files.size(); ++i) {
            RenameOrThrow(journal.Files[i].Staged, journal.Files[i].Target);
            Step("renamed " + std::to_string(i + 1));
        }
    } catch (const std::exception& e) {
        const std::string failure = e.what();
        try {
            UndoLoad(lotteryDb, journal);
        } catch (const std::exception& undo) {
            // The journal stays, so the old work can still be put back.
            throw EFileError(failure + "\n" + undo.what());
        }
        throw;
    }
    ForgetLoad(journal);
    return notice;
}
