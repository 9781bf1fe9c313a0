#include "lottery/ProjectLoad.h"

#include "platform/Exceptions.h"
#include "platform/SafeFile.h"
#include "platform/SaveTogether.h"
#include "lottery/FiltersCopy.h"
#include "lottery/ProjectLoadMessage.h"
#include "lottery/ProjectLoadRecord.h"
#include "lottery/U_DataMod.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::function<void(const std::string&)>& StepHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

void Step(const std::string& name) {
    if (StepHook()) StepHook()(name);
}

constexpr const char* kPartEnding = ".part";
// SQLite's rollback journal beside a database it was writing.
constexpr const char* kSqliteJournalEnding = "-journal";

void RemoveIfThere(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

// Every rename of a load and of its settling passes here: the one place where the folder is to
// be synced after it.
void RenameOrThrow(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) throw EFileError("Cannot write file:  " + to + " (" + RenameFailureReason(ec.value()) + ")");
    SyncFolderOf(to);
}

// Puts the old copy of `f` back in its place. A target that cannot be replaced (another file
// system mounted there) but still holds the old bytes needs nothing put back: its copy goes,
// unless an earlier build's unmarked name holds it (such copies stay).
void PutBackOldCopy(const TLoadJournal& journal, const TLoadFile& f) {
    try {
        RenameOrThrow(f.Old, f.Target);
    } catch (const EFileError&) {
        const std::string old = FileSum(f.Old);
        if (old.empty() || FileSum(f.Target) != old) throw;
        if (!journal.Earlier) RemoveIfThere(f.Old);
    }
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
    return FiltersBackupReachable(journal) && IsPlainFile(backup) && !AnythingAt(backup + kSqliteJournalEnding);
}

void PutBackFilters(TADOConnection& lotteryDb, const TLoadJournal& journal) {
    if (!lotteryDb.Connected())
        throw EDatabaseError("The lottery database " + TDataMod::LotteryDatabasePath(journal.AppDir) +
                             " is not open, so the filters from before the load cannot be put back.");
    LoadFiltersFromFile(lotteryDb, journal.FiltersBackup);
}

const TLoadTarget& Filters() { return LoadTarget(TLoadPart::Filters); }

// Every file and the filters as they were before the load. Each step may run again after a
// crash: a file already back has no copy aside any more. A file that was not there before goes
// only when it still holds the bytes the load put there, and only once files may have been put
// in place (after "committed").
TSettled PutBackOldWork(TADOConnection& lotteryDb, const TLoadJournal& journal, bool filesMayBeInPlace) {
    TSettled settled;
    for (const TLoadFile& f : journal.Files) {
        // A copy aside says the file was there, whatever the record says; an earlier build's
        // unmarked name says nothing of the kind.
        if (f.Existed || (!journal.Earlier && IsPlainFile(f.Old))) {
            if (IsPlainFile(f.Old)) PutBackOldCopy(journal, f);
        } else if (filesMayBeInPlace && IsPlainFile(f.Target)) {
            if (f.NewSum.empty() || FileSum(f.Target) != f.NewSum) {
                settled.Add(&TSettled::LeftAsTheyAre, *f.What);
                continue;
            }
            RemoveIfThere(f.Target);
        }
        settled.Add(&TSettled::AsBefore, *f.What);
    }
    if (FiltersBackupWhole(journal)) PutBackFilters(lotteryDb, journal);
    settled.Rest();
    return settled;
}

TSettled PutProjectInPlace(const TLoadJournal& journal) {
    TSettled settled;
    for (const TLoadFile& f : journal.Files) {
        // A staged file no longer there was put in place before the load was cut short.
        if (IsPlainFile(f.Staged)) {
            if (FileSum(f.Staged) != f.NewSum) {
                settled.Add(&TSettled::LeftAsTheyAre, *f.What);
                continue;
            }
            RenameOrThrow(f.Staged, f.Target);
        }
        settled.Add(&TSettled::FromProject, *f.What);
    }
    settled.Add(&TSettled::FromProject, Filters());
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

// Settles a load whose record cannot be followed (damaged, naming files it may not, or not a
// file at all): the record is moved aside under a new name, never deleted; every file with a
// copy set aside here gets that copy back, and so do the filters; the rest stays as it is. Only
// the program's marked names are looked for: without a record nothing tells an earlier build's
// unmarked copy from a file of the player's.
std::string SettleFromSetAsideFiles(TADOConnection& lotteryDb, const TJournalRead& read) {
    TLoadJournal journal;
    journal.AppDir = read.Journal.AppDir;
    journal.Path = read.Journal.Path;
    journal.FiltersBackup = FiltersBackupPath(journal.AppDir);
    for (const TLoadTargetFile& file : LoadTargetFilesIn(journal.AppDir))
        journal.Files.push_back(LoadFileFor(*file.What, journal.AppDir + file.Relative, true));
    const bool filtersWhole = FiltersBackupWhole(journal);
    if (filtersWhole) PutBackFilters(lotteryDb, journal);

    TSettled settled;
    for (const TLoadFile& f : journal.Files) {
        if (IsPlainFile(f.Old)) {
            RenameOrThrow(f.Old, f.Target);
            settled.Add(&TSettled::AsBefore, *f.What);
        }
    }
    settled.Add(filtersWhole ? &TSettled::AsBefore : &TSettled::LeftAsTheyAre, Filters());
    RemoveSetAsideFiles(journal);
    const std::string kept = FreeNameBeside(journal.Path, ".damaged");
    RenameOrThrow(journal.Path, kept);
    return UnfollowedRecordNotice(read, kept, settled);
}

// What an earlier build's settled load left under its unmarked names, for the player to see.
std::vector<std::string> EarlierCopiesLeft(const TLoadJournal& journal) {
    if (!journal.Earlier) return {};
    std::vector<std::string> paths;
    for (const TLoadFile& f : journal.Files) paths.insert(paths.end(), {f.Staged, f.Old});
    if (FiltersBackupReachable(journal)) {
        const std::vector<std::string> filters = FiltersBackupFiles(journal);
        paths.insert(paths.end(), filters.begin(), filters.end());
    }
    std::erase_if(paths, [](const std::string& path) { return !IsPlainFile(path); });
    return paths;
}

}  // namespace

void SetProjectLoadStepHook(std::function<void(const std::string& step)> hook) { StepHook() = std::move(hook); }

TProjectLoadRecovery RecoverProjectLoad(TADOConnection& lotteryDb, const std::string& appDir) {
    if (!ProjectLoadLeftUnfinished(appDir)) return {};
    TJournalRead read = ReadJournal(appDir);
    if (read.State != TJournalState::Usable) return {true, SettleFromSetAsideFiles(lotteryDb, read)};
    TLoadJournal& journal = read.Journal;
    TSettled settled;
    TLoadSettled how;
    if (journal.Phase == "staging") {
        ForgetLoad(journal);  // nothing was applied yet
        how = TLoadSettled::BeforeAnyChange;
        settled.Rest();
    } else if (journal.Phase == "committed") {
        settled = FinishLoad(journal);
        how = TLoadSettled::Finished;
    } else {
        settled = UndoLoad(lotteryDb, journal);
        how = TLoadSettled::Undone;
    }
    return {true, SettledLoadNotice(journal, how, settled, EarlierCopiesLeft(journal))};
}

void RunProjectLoad(TADOConnection& lotteryDb, const std::string& appDir, const std::string& project,
                    const std::vector<TProjectLoadFile>& files, const std::string& filtersFile) {
    TLoadJournal journal;
    journal.AppDir = appDir;
    journal.Path = ProjectLoadJournalPath(appDir);
    journal.Project = project;
    journal.FiltersBackup = FiltersBackupPath(appDir);
    // Only what a settle will follow is written, so a cut load can always be settled.
    for (const TProjectLoadFile& file : files) {
        const std::string relative = InFolder(appDir, file.Target);
        const TLoadTarget* what = LoadTargetNamed(relative);
        if (!what)
            throw EFileError("Cannot write file:  " + file.Target + " (a project load replaces only " +
                             std::string(kLoadFileTargetsTold) + ")");
        if (!NoLinkBelow(appDir, relative) || !NoLinkBelow(appDir, FiltersBackupName()))
            throw EFileError("Cannot write file:  " + file.Target +
                             " (it is reached through a symbolic link, which a project load does not follow)");
        // A read-only file is refused by name, as every save refuses it.
        SaveDestination(file.Target);
        journal.Files.push_back(LoadFileFor(*what, file.Target, FileExists(file.Target)));
    }

    // The journal names every file before it exists, so a crash leaves none behind unknown.
    WriteJournal(journal, "staging");
    Step("journal");
    try {
        for (size_t i = 0; i < files.size(); ++i) {
            TLoadFile& f = journal.Files[i];
            if (files[i].Content)
                WriteFileAtomically(f.Staged, *files[i].Content);
            else
                CopyFileAtomically(files[i].Source, f.Staged);
            // Each file keeps its permissions, whichever content it ends with.
            GiveModeOf(f.Target, f.Staged);
            f.NewSum = FileSum(f.Staged);
            if (f.Existed) {
                CopyFileAtomically(f.Target, f.Old);
                GiveModeOf(f.Target, f.Old);
            }
            Step("staged " + std::to_string(i + 1));
        }
        // Made under another name, so the copy under its own name is whole whenever it is there.
        const std::string part = journal.FiltersBackup + kPartEnding;
        CopyFileAtomically(FiltersStagingPath(appDir), part);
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
}
