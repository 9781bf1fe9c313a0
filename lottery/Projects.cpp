#include "lottery/Projects.h"

#include "lottery/FiltersCopy.h"
#include "lottery/LotteryLoad.h"
#include "platform/Crc32.h"
#include "platform/Exceptions.h"
#include "platform/SafeFile.h"
#include "platform/SaveTogether.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string_view>

namespace fs = std::filesystem;

namespace {

bool EndsWith(const std::string& text, const std::string& ending) {
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

bool HasProjectEnding(const std::string& name) { return EndsWith(name, ".pr2") || EndsWith(name, ".PR2"); }

// The file in the project's folder that holds `part` (the working state is the project's file).
std::string ProjectPartPath(const std::string& projectFile, TLoadPart part) {
    return ProjectFolder(projectFile) + "/" + std::string(LoadTarget(part).InProject);
}

// The project's file ends with the sums of the files its save wrote into the folder, so that a
// load knows files of different saves (a save cut short between its renames, a file replaced
// since). A project without them (of an earlier build) is loaded as it is.
constexpr std::string_view kPartsSection = "[Project_Parts]";
constexpr std::string_view kNoFile = "none";
constexpr TLoadPart kSummedParts[] = {TLoadPart::Tickets, TLoadPart::RandomLines, TLoadPart::Filters};

// The sum of a part's content. A database file's header counts its writes: those counters are
// left out, so the same filters saved again give the same sum, and the same work the same project.
std::string PartSum(TLoadPart what, const std::string& path) {
    std::string bytes;
    if (!IsPlainFile(path) || !ReadFileBytes(path, bytes)) return {};
    constexpr std::string_view kDatabaseHeader("SQLite format 3\0", 16);
    if (what == TLoadPart::Filters && bytes.size() >= 100 && bytes.compare(0, 16, kDatabaseHeader) == 0)
        for (const size_t counter : {24, 92}) bytes.replace(counter, 4, 4, '\0');
    return std::to_string(bytes.size()) + ":" + Crc32Hex(bytes);
}

// Where the sums start in a project file's text; its size when it has none.
size_t PartSumsAt(const std::string& text) {
    for (size_t at = text.rfind(kPartsSection); at != std::string::npos;
         at = at == 0 ? std::string::npos : text.rfind(kPartsSection, at - 1))
        if (at == 0 || text[at - 1] == '\n') return at;
    return text.size();
}

// The working state a project file holds: the lottery's Current_Set.ini as it was saved.
std::string WorkingStateOf(const std::string& text) { return text.substr(0, PartSumsAt(text)); }

std::string WithPartSums(std::string state, const std::map<TLoadPart, std::string>& sums) {
    if (!state.empty() && state.back() != '\n') state += "\r\n";
    state += std::string(kPartsSection) + "\r\n";
    for (const TLoadPart what : kSummedParts) {
        const auto sum = sums.find(what);
        state += std::string(LoadTarget(what).InProject) + "=" +
                 (sum == sums.end() ? std::string(kNoFile) : sum->second) + "\r\n";
    }
    return state;
}

// The sums a project file's text holds, by part (kNoFile for a part saved as none).
std::map<TLoadPart, std::string> PartSumsOf(const std::string& text) {
    std::map<TLoadPart, std::string> sums;
    const size_t at = PartSumsAt(text);
    if (at == text.size()) return sums;
    const std::string lines = text.substr(at + kPartsSection.size());
    for (size_t start = 0, end; start < lines.size(); start = end + 1) {
        end = lines.find('\n', start);
        if (end == std::string::npos) end = lines.size();
        std::string line = lines.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t eq = line.find('=');
        for (const TLoadPart part : kSummedParts)
            if (eq != std::string::npos && line.compare(0, eq, LoadTarget(part).InProject) == 0)
                sums[part] = line.substr(eq + 1);
    }
    return sums;
}

// What a save without random lines finds of an earlier save's at their place in the folder.
enum class TEarlierLines {
    None,    // nothing there
    Own,     // the file the project's file tells as its save's: the program wrote it
    Untold,  // a file of a project that tells no sums of its files (an earlier version's)
    Other,   // anything else: another file than its save's, a link, no project at all
};

TEarlierLines EarlierLinesOf(const std::string& projectFile) {
    const std::string path = ProjectPartPath(projectFile, TLoadPart::RandomLines);
    if (!AnythingAt(path)) return TEarlierLines::None;
    std::string text;
    // The program writes no links: one there is the player's, whatever the project tells.
    if (!IsPlainFile(path) || !FileExists(projectFile) || !ReadFileBytes(projectFile, text))
        return TEarlierLines::Other;
    const std::map<TLoadPart, std::string> sums = PartSumsOf(text);
    if (sums.empty()) return TEarlierLines::Untold;
    const auto sum = sums.find(TLoadPart::RandomLines);
    return sum != sums.end() && sum->second != kNoFile && PartSum(TLoadPart::RandomLines, path) == sum->second
               ? TEarlierLines::Own
               : TEarlierLines::Other;
}

// What a project's folder holds of the files saved with its file: each part that differs, said of
// its path, and the program's files left beside them by a save of the project that was cut short
// (its copies, or what a killed writer left).
struct TPartsFound {
    std::vector<std::string> Differ;  // "<path> is not the file saved with it", ...
    std::vector<std::string> CutSave;

    bool Whole() const { return Differ.empty(); }
};

// The program's files beside `path`: the names its copies and its writers give a file there.
void ProgramFilesBeside(const std::string& path, std::vector<std::string>& found) {
    const fs::path at(path);
    const std::string name = at.filename().string();
    const std::string copies = fs::path(MarkedNameBeside(path, "")).filename().string();
    const std::string writers = "." + name + std::string(kTemporaryFileMark);
    std::error_code ec;
    for (fs::directory_iterator it(at.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (entry.starts_with(copies) || entry.starts_with(writers)) found.push_back(it->path().string());
    }
}

std::vector<std::string> CutSaveFiles(const std::string& projectFile) {
    std::vector<std::string> found;
    ProgramFilesBeside(projectFile, found);
    for (const TLoadPart what : kSummedParts) ProgramFilesBeside(ProjectPartPath(projectFile, what), found);
    std::sort(found.begin(), found.end());
    return found;
}

TPartsFound FindParts(const std::string& projectFile, const std::string& text) {
    TPartsFound found;
    for (const auto& [what, sum] : PartSumsOf(text)) {
        const std::string path = ProjectPartPath(projectFile, what);
        if (sum == kNoFile ? AnythingAt(path) : PartSum(what, path) != sum)
            found.Differ.push_back(path + (sum == kNoFile     ? " was not saved with it"
                                           : AnythingAt(path) ? " is not the file saved with it"
                                                              : " was saved with it and is not there"));
    }
    found.CutSave = CutSaveFiles(projectFile);
    return found;
}

std::string Listed(const std::vector<std::string>& lines, const char* between) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : between) + line;
    return text;
}

// A project whose save was cut short: refused by name, with what to do.
[[noreturn]] void RefuseCutSave(const std::string& projectFile, const std::vector<std::string>& differ,
                                const std::vector<std::string>& cutSave) {
    throw EFileError("The project \"" + projectFile + "\" cannot be loaded: its parts do not belong together. " +
                     Listed(differ, "; ") +
                     ", and a save of the project was cut short: the program's files from it lie "
                     "beside its files (" +
                     Listed(cutSave, ", ") +
                     "). Nothing was changed. To make the project "
                     "whole, save it again; until then those files hold what that save had written or set aside.");
}

// Refuses, before anything is changed, a project whose folder does not hold the files saved with
// its file: always when a save of it was cut short, and when the player has not taken it as it is.
void CheckPartsBelongTogether(const std::string& projectFile, const std::string& text, TChangedParts changed) {
    const TPartsFound found = FindParts(projectFile, text);
    if (found.Whole()) return;
    if (!found.CutSave.empty()) RefuseCutSave(projectFile, found.Differ, found.CutSave);
    if (changed == TChangedParts::Load) return;
    throw EFileError("The project \"" + projectFile +
                     "\" cannot be loaded as it was saved: its parts do not belong "
                     "together. " +
                     Listed(found.Differ, "; ") +
                     ": it was changed or replaced since. Nothing was "
                     "changed.");
}

}  // namespace

std::string ProjectFileName(const std::string& chosen) { return HasProjectEnding(chosen) ? chosen : chosen + ".pr2"; }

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

std::string UntoldRandomLinesQuestion(const std::string& randomLinesFile, const std::string& projectFile) {
    if (FileExists(randomLinesFile) || !ProjectNameRefusal(projectFile).empty() ||
        EarlierLinesOf(projectFile) != TEarlierLines::Untold)
        return {};
    return "The project \"" + projectFile +
           "\" was saved by an earlier version of the program, which kept no record of its files, so the "
           "program cannot tell whether the random lines file \"" +
           ProjectPartPath(projectFile, TLoadPart::RandomLines) +
           "\" was saved with it.\nThe project is saved now without random lines, so that file would be "
           "deleted. Delete it and save the project?";
}

std::vector<std::string> SaveProjectFiles(TADOConnection& lotteryDb, const TLotterySettings& lottery,
                                          const std::string& randomLinesFile, const std::string& projectFile,
                                          TUntoldRandomLines untold) {
    const std::string refusal = ProjectNameRefusal(projectFile);
    if (!refusal.empty()) throw EFileError(refusal);
    // Random lines of an earlier save under this name would come back with this project: they go
    // when the project's file tells them as its own, or, for a project that tells nothing of its
    // files, once the player has said so; any other file stays and the save is refused before
    // anything is written.
    const bool withLines = FileExists(randomLinesFile);
    const std::string earlierLines = ProjectPartPath(projectFile, TLoadPart::RandomLines);
    const TEarlierLines earlier = withLines ? TEarlierLines::None : EarlierLinesOf(projectFile);
    if (earlier == TEarlierLines::Other)
        throw EFileError("Cannot delete file:  " + earlierLines + " (it was not saved with the project " + projectFile +
                         ")");
    if (earlier == TEarlierLines::Untold && untold != TUntoldRandomLines::Delete)
        throw EFileError("Cannot delete file:  " + earlierLines +
                         " (the program cannot tell whether it was saved with the project " + projectFile +
                         ": an earlier version of the program saved that project and kept no record of its files)");
    // The sums of the folder's files as written, for the project's file (written last).
    std::map<TLoadPart, std::string> sums;
    auto part = [&](TLoadPart what, std::function<void(const std::string&)> write) {
        TSavedTogether file{ProjectPartPath(projectFile, what), nullptr};
        if (write)
            file.Write = [&sums, what, write](const std::string& path) {
                write(path);
                sums[what] = PartSum(what, path);
            };
        return file;
    };
    TSaveTogether save{SaveRecordPath(lottery.AppDir),
                       "the project \"" + projectFile + "\"",
                       ProjectFolder(projectFile),
                       "Cannot create:" + ProjectFolder(projectFile) + " directory.",
                       {}};
    save.Files = {
        part(TLoadPart::Tickets,
             [&](const std::string& path) {
                 // No tickets file yet: the project has no tickets.
                 if (FileExists(lottery.TicketsFile))
                     CopyFileAtomically(lottery.TicketsFile, path);
                 else
                     WriteFileAtomically(path, "");
             }),
        // Without random lines, those of the earlier save go (checked above).
        part(TLoadPart::RandomLines, withLines ? std::function<void(const std::string&)>([&](const std::string& path) {
                 CopyFileAtomically(randomLinesFile, path);
             })
                                               : nullptr),
        part(TLoadPart::Filters,
             [&](const std::string& path) { SaveFiltersToFile(lotteryDb, FiltersStagingPath(lottery.AppDir), path); }),
        {projectFile,
         [&](const std::string& path) {
             std::string state;
             if (!ReadFileBytes(CurrentSetPath(lottery.LotteryDir), state))
                 throw EFileError("Cannot find file:  " + CurrentSetPath(lottery.LotteryDir));
             WriteFileAtomically(path, WithPartSums(WorkingStateOf(state), sums));
         }},
    };
    // The project's file last: until it is replaced, the earlier one does not match the new files.
    return SaveFilesTogether(save);
}

std::string ProjectFileWithFilters(const std::string& projectFile, const std::string& filtersFile) {
    std::string text;
    if (!ReadFileBytes(projectFile, text)) throw EFileError("Cannot read file:  " + projectFile);
    std::map<TLoadPart, std::string> sums = PartSumsOf(text);
    if (sums.empty()) return {};
    sums[TLoadPart::Filters] = PartSum(TLoadPart::Filters, filtersFile);
    return WithPartSums(WorkingStateOf(text), sums);
}

std::string ChangedProjectPartsQuestion(const std::string& projectFile) {
    // A project the load refuses before it looks at the sums is told by the load.
    if (!ProjectNameRefusal(projectFile).empty()) return {};
    for (const TLoadPart what : {TLoadPart::Tickets, TLoadPart::Filters})
        if (!FileExists(ProjectPartPath(projectFile, what))) return {};
    std::string text;
    if (!FileExists(projectFile) || !ReadFileBytes(projectFile, text)) return {};
    const TPartsFound found = FindParts(projectFile, text);
    if (found.Whole()) return {};
    if (!found.CutSave.empty()) RefuseCutSave(projectFile, found.Differ, found.CutSave);
    return "The project \"" + projectFile + "\" holds files other than those saved with it:\n" +
           Listed(found.Differ, ".\n") +
           ".\nThey may have been edited or restored from a copy since. Load the project as it is now?";
}

std::string LoadProjectFiles(TADOConnection& lotteryDb, const TLotterySettings& lottery,
                             const std::string& randomLinesFile, const std::string& projectFile,
                             TChangedParts changed) {
    const std::string refusal = ProjectNameRefusal(projectFile);
    if (!refusal.empty()) throw EFileError(refusal);
    const std::string ticketsFile = ProjectPartPath(projectFile, TLoadPart::Tickets);
    const std::string filtersFile = ProjectPartPath(projectFile, TLoadPart::Filters);
    const std::string randomLines = ProjectPartPath(projectFile, TLoadPart::RandomLines);
    for (const std::string& required : {projectFile, ticketsFile, filtersFile}) {
        if (FileExists(required)) continue;
        // Gone in a save cut short: said so, with the program's files that may hold it.
        const std::vector<std::string> cutSave = CutSaveFiles(projectFile);
        if (!cutSave.empty() && required != projectFile)
            RefuseCutSave(projectFile, {required + " is not there"}, cutSave);
        throw EFileError("Cannot find file:  " + required);
    }
    std::string saved;
    if (!ReadFileBytes(projectFile, saved)) throw EFileError("Cannot read file:  " + projectFile);
    CheckPartsBelongTogether(projectFile, saved, changed);
    // A load an earlier run left unfinished is settled before this one starts.
    const std::string notice = RecoverProjectLoad(lotteryDb, lottery.AppDir).Notice;

    std::vector<TProjectLoadFile> files = {{CurrentSetPath(lottery.LotteryDir), projectFile, WorkingStateOf(saved)},
                                           {lottery.TicketsFile, ticketsFile, std::nullopt}};
    if (FileExists(randomLines)) files.push_back({randomLinesFile, randomLines, std::nullopt});
    RunProjectLoad(lotteryDb, lottery.AppDir, projectFile, files, filtersFile);
    return notice;
}
