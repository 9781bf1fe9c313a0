#include "lottery/Projects.h"

#include "platform/Exceptions.h"
#include "platform/SafeFile.h"
#include "lottery/FiltersCopy.h"
#include "lottery/LotteryLoad.h"
#include "lottery/U_DataMod.h"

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
    if (IsPlainPathComponent(fs::path(ProjectFolder(projectFile)).filename().string())) return {};
    return "The project name \"" + CutInput(fs::path(projectFile).filename().string()) +
           "\" cannot be used: its folder must be one plain folder name.";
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

constexpr const char* kStagedEnding = ".project-new";
constexpr const char* kOldEnding = ".project-old";

// One file of a load: its new content staged beside it, its old content copied aside.
struct TLoadFile {
    std::string Target, Staged, Old;
    bool Existed = false;
};

TLoadFile LoadFileFor(const std::string& target, bool existed) {
    return {target, target + kStagedEnding, target + kOldEnding, existed};
}

// What a load has done so far, kept on disk so that the next start can settle it. It names its
// files relative to the program folder it lies in: a folder moved or copied since settles its
// own files, never those of the folder it came from.
// staging: nothing applied yet; staged: every file staged and the filters copied aside, the
// filters may have been committed; committed: the filters are the project's, the files go in;
// undo: a failed load puts the old files and filters back.
struct TLoadJournal {
    std::string AppDir, Path, Phase, Project, FiltersBackup;  // full paths
    std::vector<TLoadFile> Files;
};

bool KnownPhase(const std::string& phase) {
    return phase == "staging" || phase == "staged" || phase == "committed" || phase == "undo";
}

std::string FiltersBackupPath(const std::string& appDir) { return appDir + "Data/ProjectLoad_Filters.mdb"; }

// `path` relative to the program folder: a load only ever changes files inside it.
std::string InFolder(const std::string& appDir, const std::string& path) {
    if (path.compare(0, appDir.size(), appDir) != 0)
        throw EFileError("Cannot write file:  " + path + " (it lies outside the program folder " + appDir + ")");
    return path.substr(appDir.size());
}

// The full path of a file the journal names; "" unless it is a relative path that stays inside
// the program folder.
std::string FromFolder(const std::string& appDir, const std::string& relative) {
    const fs::path path(relative);
    if (relative.empty() || path.is_absolute()) return {};
    for (const fs::path& part : path)
        if (part == "..") return {};
    return appDir + relative;
}

void WriteJournal(TLoadJournal& journal, const std::string& phase) {
    // The project's name is only told to the player; a line break in it would start a record line.
    std::string project = journal.Project;
    for (char& c : project)
        if (static_cast<unsigned char>(c) < 0x20) c = '?';
    std::string text = "phase=" + phase + "\nproject=" + project +
                       "\nfilters=" + InFolder(journal.AppDir, journal.FiltersBackup) + "\n";
    for (const TLoadFile& f : journal.Files)
        text += "target=" + InFolder(journal.AppDir, f.Target) + "\nexisted=" + (f.Existed ? "1" : "0") + "\n";
    WriteFileAtomically(journal.Path, text);
    journal.Phase = phase;
}

enum class TJournalState { Usable, Damaged, NamesFilesElsewhere };

TLoadJournal ReadJournal(const std::string& appDir, TJournalState& state) {
    TLoadJournal journal;
    journal.AppDir = appDir;
    journal.Path = ProjectLoadJournalPath(appDir);
    state = TJournalState::Usable;
    std::string text;
    if (!ReadFileBytes(journal.Path, text)) state = TJournalState::Damaged;
    auto named = [&](const std::string& value) {
        const std::string path = FromFolder(appDir, value);
        if (!path.empty()) return path;
        if (!value.empty())
            state = TJournalState::NamesFilesElsewhere;
        else if (state == TJournalState::Usable)
            state = TJournalState::Damaged;
        return path;
    };
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        if (key == "phase")
            journal.Phase = value;
        else if (key == "project")
            journal.Project = value;
        else if (key == "filters")
            journal.FiltersBackup = named(value);
        else if (key == "target")
            journal.Files.push_back(LoadFileFor(named(value), false));
        else if (key == "existed" && !journal.Files.empty())
            journal.Files.back().Existed = value == "1";
    }
    if (state == TJournalState::Usable && (!KnownPhase(journal.Phase) || journal.FiltersBackup.empty()))
        state = TJournalState::Damaged;
    return journal;
}

void RemoveIfThere(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

void RenameOrThrow(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) throw EFileError("Cannot write file:  " + to + " (" + ec.message() + ")");
}

void RemoveSetAsideFiles(const TLoadJournal& journal) {
    for (const TLoadFile& f : journal.Files) {
        RemoveIfThere(f.Staged);
        RemoveIfThere(f.Old);
    }
    RemoveIfThere(journal.FiltersBackup);
}

void ForgetLoad(const TLoadJournal& journal) {
    RemoveSetAsideFiles(journal);
    RemoveIfThere(journal.Path);
}

// Every file and the filters as they were before the load. Each step may run again after a
// crash: a file already back has no copy aside any more.
void PutBackOldWork(TADOConnection& lotteryDb, const TLoadJournal& journal) {
    for (const TLoadFile& f : journal.Files) {
        if (f.Existed && FileExists(f.Old))
            RenameOrThrow(f.Old, f.Target);
        else if (!f.Existed)
            RemoveIfThere(f.Target);
    }
    if (!FileExists(journal.FiltersBackup)) return;
    if (!lotteryDb.Connected())
        throw EDatabaseError("The lottery database " + TDataMod::LotteryDatabasePath(journal.AppDir) +
                             " is not open, so the filters from before the load cannot be put back.");
    LoadFiltersFromFile(lotteryDb, journal.FiltersBackup);
}

void PutProjectInPlace(const TLoadJournal& journal) {
    for (const TLoadFile& f : journal.Files)
        if (FileExists(f.Staged)) RenameOrThrow(f.Staged, f.Target);
}

void UndoLoad(TADOConnection& lotteryDb, TLoadJournal& journal) {
    if (journal.Phase != "undo") WriteJournal(journal, "undo");
    PutBackOldWork(lotteryDb, journal);
    ForgetLoad(journal);
}

void FinishLoad(const TLoadJournal& journal) {
    PutProjectInPlace(journal);
    ForgetLoad(journal);
}

// The files a load set aside in the program folder and the folders in it, found by their
// endings when the journal cannot name them. None is taken for new: a file the record cannot
// vouch for is never removed.
std::vector<TLoadFile> SetAsideFilesIn(const std::string& appDir) {
    std::set<std::string> targets;
    auto scan = [&targets](const fs::path& folder) {
        std::error_code ec;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            for (const std::string ending : {kStagedEnding, kOldEnding})
                if (name.size() > ending.size() && EndsWith(name, ending))
                    targets.insert((folder / name.substr(0, name.size() - ending.size())).string());
        }
    };
    scan(appDir);
    std::error_code ec;
    for (fs::directory_iterator it(appDir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code dir;
        if (it->is_directory(dir) && !it->is_symlink(dir)) scan(it->path());
    }
    std::vector<TLoadFile> files;
    for (const std::string& target : targets) files.push_back(LoadFileFor(target, true));
    return files;
}

// Settles a load whose journal cannot be followed (damaged, or naming files outside this
// folder) from the files it set aside here, keeps the journal under another name and says
// what became of the work.
std::string SettleFromSetAsideFiles(TADOConnection& lotteryDb, const TLoadJournal& read, TJournalState state) {
    TLoadJournal journal;
    journal.AppDir = read.AppDir;
    journal.Path = read.Path;
    journal.Phase = read.Phase;
    journal.FiltersBackup = FiltersBackupPath(read.AppDir);
    journal.Files = SetAsideFilesIn(read.AppDir);
    // Nothing was applied before "staged"; after "committed" the filters are the project's.
    // Otherwise the copies set aside bring back the work as it was.
    const bool finished = journal.Phase == "committed";
    if (finished)
        PutProjectInPlace(journal);
    else if (journal.Phase != "staging")
        PutBackOldWork(lotteryDb, journal);
    RemoveSetAsideFiles(journal);
    const std::string kept = FreeNameBeside(journal.Path, ".damaged");
    RenameOrThrow(journal.Path, kept);

    const std::string project =
        read.Project.empty() ? "the project that was being loaded" : "the project \"" + CutInput(read.Project) + "\"";
    std::string notice =
        state == TJournalState::NamesFilesElsewhere
            ? "The record of the last project load names files outside this program folder: it was written "
              "before the folder was moved or copied, or by an older version. Nothing outside the folder was "
              "changed."
            : "The record of the last project load, which was cut short, is damaged.";
    notice += "\nIt was kept as \"" + kept + "\".\n\n";
    if (finished)
        return notice +
               "The load was finished with the files it had left in this folder: the working state, "
               "the tickets, the random lines and the filters come from " +
               project + ".";
    notice +=
        "The work was put back with the copies the load had left in this folder: the working state, the "
        "tickets, the random lines and the filters are as they were before " +
        project + " was loaded.";
    if (!KnownPhase(journal.Phase))
        notice += "\nThe record did not say how far the load had gone: should any of them come from " + project +
                  ", load that project again.";
    return notice;
}

}  // namespace

std::string ProjectLoadJournalPath(const std::string& appDir) { return appDir + "ProjectLoad.journal"; }

void SetProjectLoadStepHook(std::function<void(const std::string& step)> hook) { StepHook() = std::move(hook); }

TProjectLoadRecovery RecoverProjectLoad(TADOConnection& lotteryDb, const std::string& appDir) {
    if (!FileExists(ProjectLoadJournalPath(appDir))) return {};
    TJournalState state;
    TLoadJournal journal = ReadJournal(appDir, state);
    if (state != TJournalState::Usable) return {true, SettleFromSetAsideFiles(lotteryDb, journal, state)};
    if (journal.Phase == "staging")
        ForgetLoad(journal);  // nothing was applied yet
    else if (journal.Phase == "committed")
        FinishLoad(journal);
    else
        UndoLoad(lotteryDb, journal);
    return {true, {}};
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
    for (const auto& [target, source] : parts) journal.Files.push_back(LoadFileFor(target, FileExists(target)));

    // The journal names every file before it exists, so a crash leaves none behind unknown.
    WriteJournal(journal, "staging");
    Step("journal");
    try {
        for (size_t i = 0; i < parts.size(); ++i) {
            const TLoadFile& f = journal.Files[i];
            CopyFileAtomically(parts[i].second, f.Staged);
            if (f.Existed) CopyFileAtomically(f.Target, f.Old);
            Step("staged " + std::to_string(i + 1));
        }
        CopyFileAtomically(FiltersStagingPath(lottery.AppDir), journal.FiltersBackup);
        CopyFiltersTable(lotteryDb, journal.FiltersBackup, TFiltersCopyDirection::ToFile);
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
