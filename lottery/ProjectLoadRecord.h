#pragma once
// The record a project load keeps in the program folder while it is under way, so that the next
// start can settle a load that a crash cut short: its lines, its end mark, and reading it back.
#include "lottery/ProjectLoadTargets.h"

#include <string>
#include <string_view>
#include <vector>

// appDir + "ProjectLoad.journal": present only while a load is under way or was cut short.
std::string ProjectLoadJournalPath(const std::string& appDir);
// The journal's last line, over everything before it: "end=" and the CRC-32 of `body` in eight
// lower-case hex digits, then a line break. A journal without it, or with one that does not
// match, was cut short or changed and is not followed.
std::string ProjectLoadJournalEndMark(std::string_view body);
// Something stands at the journal's name (a file, or anything else a settle must clear).
bool ProjectLoadLeftUnfinished(const std::string& appDir);

// One file of a load: its new content staged beside it, its old content copied aside.
struct TLoadFile {
    const TLoadTarget* What = nullptr;  // none in a record that names another file
    std::string Target, Staged, Old;    // full paths
    bool Existed = false;
    std::string NewSum;  // FileSum of the staged content, once staged
};

// `earlier`: under the names an earlier build gave its copies.
TLoadFile LoadFileFor(const TLoadTarget& what, const std::string& target, bool existed, bool earlier = false);

// The filters as they were before the load, relative to the program folder: set aside as the
// old copy of the filters' target. They are copied under another name first, so the file under
// this name always holds the whole old rows.
std::string FiltersBackupName();
std::string FiltersBackupPath(const std::string& appDir);  // appDir + FiltersBackupName()

// What a load has done so far. It names its files relative to the program folder it lies in: a
// folder moved or copied since settles its own files, never those of the folder it came from.
// It is written whole and ends with its end mark, so a cut or changed record is known.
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

// Writes the whole record of `journal` at `phase` over the last one, then takes the phase.
void WriteJournal(TLoadJournal& journal, const std::string& phase);

enum class TJournalState { Usable, Damaged, NamesFilesElsewhere, NotAFile };

struct TJournalRead {
    TLoadJournal Journal;
    TJournalState State = TJournalState::Usable;
    std::string Why;  // what is wrong with it, for the player
};

// The record in `appDir`. A usable one is whole and names only the files a load replaces,
// inside `appDir` and not through a symbolic link; a damaged one is still read for the
// project's name.
TJournalRead ReadJournal(const std::string& appDir);
