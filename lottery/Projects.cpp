#include "lottery/Projects.h"

#include "platform/Exceptions.h"
#include "platform/SafeFile.h"
#include "lottery/FiltersCopy.h"
#include "lottery/LotteryLoad.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

bool EndsWith(const std::string& text, const std::string& ending) {
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

bool HasProjectEnding(const std::string& name) { return EndsWith(name, ".pr2") || EndsWith(name, ".PR2"); }

std::string ReadWhole(const std::string& path) {
    std::string bytes;
    if (!ReadFileBytes(path, bytes)) throw EFileError("Cannot read file:  " + path);
    return bytes;
}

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

// One file of a load: its new content staged beside it, its old content copied aside.
struct TLoadFile {
    std::string Target, Staged, Old;
    bool Existed = false;
};

// What a load has done so far, kept on disk so that the next start can settle it.
// staging: nothing applied yet; staged: every file staged and the filters copied aside, the
// filters may have been committed; committed: the filters are the project's, the files go in;
// undo: a failed load puts the old files and filters back.
struct TLoadJournal {
    std::string Path, Phase, FiltersBackup;
    std::vector<TLoadFile> Files;
};

void WriteJournal(TLoadJournal& journal, const std::string& phase) {
    std::string text = "phase=" + phase + "\nfilters=" + journal.FiltersBackup + "\n";
    for (const TLoadFile& f : journal.Files)
        text += "target=" + f.Target + "\nstaged=" + f.Staged + "\nold=" + f.Old +
                "\nexisted=" + (f.Existed ? "1" : "0") + "\n";
    WriteFileAtomically(journal.Path, text);
    journal.Phase = phase;
}

TLoadJournal ReadJournal(const std::string& path) {
    TLoadJournal journal;
    journal.Path = path;
    const std::string text = ReadWhole(path);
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
        else if (key == "filters")
            journal.FiltersBackup = value;
        else if (key == "target")
            journal.Files.push_back({value, {}, {}, false});
        else if (journal.Files.empty())
            continue;
        else if (key == "staged")
            journal.Files.back().Staged = value;
        else if (key == "old")
            journal.Files.back().Old = value;
        else if (key == "existed")
            journal.Files.back().Existed = value == "1";
    }
    if (journal.Phase.empty() || journal.FiltersBackup.empty())
        throw EFileError("Cannot read file:  " + path + " (the record of an unfinished project load is damaged)");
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

void ForgetLoad(const TLoadJournal& journal) {
    for (const TLoadFile& f : journal.Files) {
        RemoveIfThere(f.Staged);
        RemoveIfThere(f.Old);
    }
    RemoveIfThere(journal.FiltersBackup);
    RemoveIfThere(journal.Path);
}

// Puts back every file and the filters as they were before the load. Each step may run again
// after a crash: a file already back has no copy aside any more.
void UndoLoad(TADOConnection& lotteryDb, TLoadJournal& journal) {
    if (journal.Phase != "undo") WriteJournal(journal, "undo");
    for (const TLoadFile& f : journal.Files) {
        if (f.Existed && FileExists(f.Old))
            RenameOrThrow(f.Old, f.Target);
        else if (!f.Existed)
            RemoveIfThere(f.Target);
    }
    if (FileExists(journal.FiltersBackup)) LoadFiltersFromFile(lotteryDb, journal.FiltersBackup);
    ForgetLoad(journal);
}

void FinishLoad(TLoadJournal& journal) {
    for (const TLoadFile& f : journal.Files)
        if (FileExists(f.Staged)) RenameOrThrow(f.Staged, f.Target);
    ForgetLoad(journal);
}

}  // namespace

std::string ProjectLoadJournalPath(const std::string& appDir) { return appDir + "ProjectLoad.journal"; }

void SetProjectLoadStepHook(std::function<void(const std::string& step)> hook) { StepHook() = std::move(hook); }

bool RecoverProjectLoad(TADOConnection& lotteryDb, const std::string& appDir) {
    const std::string path = ProjectLoadJournalPath(appDir);
    if (!FileExists(path)) return false;
    TLoadJournal journal = ReadJournal(path);
    if (journal.Phase == "staging")
        ForgetLoad(journal);  // nothing was applied yet
    else if (journal.Phase == "committed")
        FinishLoad(journal);
    else
        UndoLoad(lotteryDb, journal);
    return true;
}

void LoadProjectFiles(TADOConnection& lotteryDb, const TLotterySettings& lottery, const std::string& randomLinesFile,
                      const std::string& projectFile) {
    const std::string refusal = ProjectNameRefusal(projectFile);
    if (!refusal.empty()) throw EFileError(refusal);
    const std::string folder = ProjectFolder(projectFile);
    const std::string ticketsFile = folder + "/Tickets.Txt";
    const std::string filtersFile = folder + "/Filters_Data.mdb";
    const std::string randomLines = folder + "/randomlines.txt";
    for (const std::string& required : {projectFile, ticketsFile, filtersFile})
        if (!FileExists(required)) throw EFileError("Cannot find file:  " + required);
    // A load an earlier run left unfinished is settled before this one starts.
    RecoverProjectLoad(lotteryDb, lottery.AppDir);

    TLoadJournal journal;
    journal.Path = ProjectLoadJournalPath(lottery.AppDir);
    journal.FiltersBackup = lottery.AppDir + "Data/ProjectLoad_Filters.mdb";
    std::vector<std::pair<std::string, std::string>> parts = {{CurrentSetPath(lottery.LotteryDir), projectFile},
                                                              {lottery.TicketsFile, ticketsFile}};
    if (FileExists(randomLines)) parts.emplace_back(randomLinesFile, randomLines);
    for (const auto& [target, source] : parts)
        journal.Files.push_back({target, target + ".project-new", target + ".project-old", FileExists(target)});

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
            // The journal stays: the next start puts the old work back.
            throw EFileError(failure + "\n" + undo.what() + "\nThe next start puts back the work as it was.");
        }
        throw;
    }
    ForgetLoad(journal);
}
