/*
 * Writes and reads the journal that a project load keeps in the program folder. WriteJournal
 * stores the phase, the project's name, the filters' copy and each target as key=value lines, with
 * paths relative to the folder. Each target carries whether it existed and its staged sum, and the
 * end mark follows the lines, the record replacing the last one in a single write. ReadJournal
 * parses the same lines back and keeps only the first fault it finds. The name of the filters'
 * copy tells it whether an earlier build wrote the record, and that in turn fixes the names of
 * every file's staged and old copies.
 */
#include "lottery/ProjectLoadRecord.h"

#include "platform/Exceptions.h"
#include "platform/SafeFile.h"
#include "platform/SealedRecord.h"

#include <set>

namespace {

constexpr const char* kJournalName = "ProjectLoad.journal";

const TLoadTarget& Filters() { return LoadTarget(TLoadPart::Filters); }

// The name an earlier build gave the filters' copy: a record naming it is an earlier build's.
std::string EarlierFiltersBackupName() {
    // The table's "ProjectLoad_Filters.mdb" has no leading "*", so this is "Data/" followed by
    // that name, in the folder of "Data/Filters".
    return EarlierSetAsidePath(Filters(), std::string(Filters().Name), TSetAside::Old);
}

bool KnownPhase(const std::string& phase) {
    // Any other phase, an empty one included, makes the record damaged.
    return phase == "staging" || phase == "staged" || phase == "committed" || phase == "undo";
}

}  // namespace

std::string ProjectLoadJournalPath(const std::string& appDir) { return appDir + kJournalName; }

std::string ProjectLoadJournalEndMark(std::string_view body) { return RecordSeal(body); }

bool ProjectLoadLeftUnfinished(const std::string& appDir) { return AnythingAt(ProjectLoadJournalPath(appDir)); }

TLoadFile LoadFileFor(const TLoadTarget& what, const std::string& target, bool existed, bool earlier) {
    const auto aside = [&](TSetAside copy) {
        // With `earlier` set, a target ".../Data/Tickets.Txt" is staged at
        // ".../Data/Tickets.Txt.project-new", since the table's name starts with "*".
        return earlier ? EarlierSetAsidePath(what, target, copy) : ProjectLoadSetAsidePath(target, copy);
    };
    return {&what, target, aside(TSetAside::New), aside(TSetAside::Old), existed, {}};
}

std::string FiltersBackupName() { return ProjectLoadSetAsidePath(std::string(Filters().Name), TSetAside::Old); }

std::string FiltersBackupPath(const std::string& appDir) { return appDir + FiltersBackupName(); }

void WriteJournal(TLoadJournal& journal, const std::string& phase) {
    // The project's name is only told to the player; a line break in it would start a record line.
    std::string project = journal.Project;
    // A line break or any other control character becomes '?', so the project stays on one line:
    // "A\nB" is written as "A?B".
    for (char& c : project)
        if (static_cast<unsigned char>(c) < 0x20) c = '?';
    std::string text = "phase=" + phase + "\nproject=" + project +
                       "\nfilters=" + InFolder(journal.AppDir, journal.FiltersBackup) + "\n";
    for (const TLoadFile& f : journal.Files) {
        text += "target=" + InFolder(journal.AppDir, f.Target) + "\nexisted=" + (f.Existed ? "1" : "0") + "\n";
        if (!f.NewSum.empty()) text += "new=" + f.NewSum + "\n";
    }
    // The end mark covers every line above it, so a record that was cut short or altered no longer
    // matches it.
    text += ProjectLoadJournalEndMark(text);
    WriteFileAtomically(journal.Path, text);
    // Taken after the write, so a write that throws leaves the phase in memory at the one last
    // written.
    journal.Phase = phase;
}

TJournalRead ReadJournal(const std::string& appDir) {
    TJournalRead read;
    TLoadJournal& journal = read.Journal;
    journal.AppDir = appDir;
    journal.Path = ProjectLoadJournalPath(appDir);
    // Anything other than a plain file is reported without being read, so its Project stays empty.
    if (!IsPlainFile(journal.Path)) {
        read.State = TJournalState::NotAFile;
        return read;
    }
    std::string text, body;
    const bool whole = ReadFileBytes(journal.Path, text) && UnsealedRecordBody(text, body);
    // A damaged record is still read for the project's name and for names outside the folder.
    if (!whole) body = text;
    std::string why = whole ? "" : "is damaged: it was cut short or changed after it was written";
    // Only the first fault reaches the player; later ones never replace it.
    auto fault = [&why](const std::string& text) {
        if (why.empty()) why = text;
    };
    bool elsewhere = false;
    std::set<std::string> targets;
    // An empty or escaping name gives "" as its full path, and only a non-empty one marks the
    // record as naming files elsewhere. A symbolic link only faults the record; its path is still
    // built.
    auto named = [&](const std::string& relative) {
        if (relative.empty() || NamesElsewhere(relative)) {
            elsewhere = elsewhere || !relative.empty();
            fault("names no file of this folder");
            return std::string();
        }
        if (!NoLinkBelow(appDir, relative))
            fault("names \"" + CutInput(relative) + "\", reached through a symbolic link");
        return appDir + relative;
    };
    size_t at = 0;
    while (at < body.size()) {
        size_t end = body.find('\n', at);
        if (end == std::string::npos) end = body.size();
        const std::string line = body.substr(at, end - at);
        at = end + 1;
        const size_t eq = line.find('=');
        // A line without '=' has the whole line as its key and an empty value.
        const std::string key = line.substr(0, eq), value = eq == std::string::npos ? "" : line.substr(eq + 1);
        if (key == "phase") {
            journal.Phase = value;
        } else if (key == "project") {
            journal.Project = value;
        } else if (key == "filters") {
            // Only the filters line decides this. The copies' names are derived after the loop, so
            // where this line stands among the target lines makes no difference.
            journal.Earlier = value == EarlierFiltersBackupName();
            if (value != FiltersBackupName() && !journal.Earlier)
                fault("names \"" + CutInput(value) + "\" as the filters' copy");
            journal.FiltersBackup = named(value);
        } else if (key == "target") {
            const TLoadTarget* what = LoadTargetNamed(value);
            if (!what && !NamesElsewhere(value))
                fault("names \"" + CutInput(value) + "\", which a project load does not replace");
            if (!targets.insert(value).second) fault("names \"" + CutInput(value) + "\" twice");
            // A target that no load replaces is kept with no What, so the loop below gives it no
            // copy names.
            journal.Files.push_back({what, named(value), {}, {}, false, {}});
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
    // The copies' names follow from the build that wrote the record; a file no load replaces
    // has none (such a record is not followed).
    for (TLoadFile& f : journal.Files) {
        if (f.Target.empty() || !f.What) continue;
        const TLoadFile named = LoadFileFor(*f.What, f.Target, f.Existed, journal.Earlier);
        f.Staged = named.Staged;
        f.Old = named.Old;
    }
    // Naming files elsewhere outranks every other fault: a damaged record naming "../x" still
    // counts as naming files elsewhere.
    read.State = elsewhere     ? TJournalState::NamesFilesElsewhere
                 : why.empty() ? TJournalState::Usable
                               : TJournalState::Damaged;
    read.Why = why;
    return read;
}
