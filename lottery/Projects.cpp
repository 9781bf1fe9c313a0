#include "lottery/Projects.h"

#include "lottery/Crc32.h"
#include "lottery/FiltersCopy.h"
#include "lottery/LotteryLoad.h"
#include "platform/Exceptions.h"
#include "platform/SafeFile.h"
#include "platform/SaveTogether.h"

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

// The project's file tells `what` in its folder as the file its save wrote: a part the program
// wrote itself, which a later save may replace or take away.
bool SavedWithProject(const std::string& projectFile, TLoadPart what) {
    std::string text;
    if (!IsPlainFile(projectFile) || !ReadFileBytes(projectFile, text)) return false;
    const std::map<TLoadPart, std::string> sums = PartSumsOf(text);
    const auto sum = sums.find(what);
    return sum != sums.end() && sum->second != kNoFile &&
           PartSum(what, ProjectPartPath(projectFile, what)) == sum->second;
}

// Refuses, before anything is changed, a project whose folder does not hold the files saved with
// its file.
void CheckPartsBelongTogether(const std::string& projectFile, const std::string& text) {
    for (const auto& [what, sum] : PartSumsOf(text)) {
        const std::string path = ProjectPartPath(projectFile, what);
        if (sum == kNoFile ? AnythingAt(path) : PartSum(what, path) != sum)
            throw EFileError("The project \"" + projectFile +
                             "\" cannot be loaded: its parts do not belong together. " + path +
                             (sum == kNoFile ? " was not saved with it" : " is not the file saved with it") +
                             ": a save of the project was cut short, or the file was replaced since. Nothing was "
                             "changed.");
    }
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

std::vector<std::string> SaveProjectFiles(TADOConnection& lotteryDb, const TLotterySettings& lottery,
                                          const std::string& randomLinesFile, const std::string& projectFile) {
    const std::string refusal = ProjectNameRefusal(projectFile);
    if (!refusal.empty()) throw EFileError(refusal);
    // Random lines of an earlier save under this name would come back with this project: they go,
    // but only when the project's file tells them as its own; any other file stays and the save is
    // refused before anything is written.
    const bool withLines = FileExists(randomLinesFile);
    const std::string earlierLines = ProjectPartPath(projectFile, TLoadPart::RandomLines);
    if (!withLines && AnythingAt(earlierLines) && !SavedWithProject(projectFile, TLoadPart::RandomLines))
        throw EFileError("Cannot delete file:  " + earlierLines + " (it was not saved with the project " + projectFile +
                         ")");
    const std::string folder = ProjectFolder(projectFile);
    std::error_code ec;
    // Only a folder this save made is taken away again after a failure.
    const bool madeFolder = fs::create_directory(folder, ec);
    if (!DirectoryExists(folder)) throw EFileError("Cannot create:" + folder + " directory.");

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
    std::vector<TSavedTogether> files = {
        part(TLoadPart::Tickets,
             [&](const std::string& path) {
                 // No tickets file yet: the project has no tickets.
                 if (FileExists(lottery.TicketsFile))
                     CopyFileAtomically(lottery.TicketsFile, path);
                 else
                     WriteFileAtomically(path, "");
             }),
        // Without random lines, those of the earlier save go (checked above).
        part(TLoadPart::RandomLines, withLines
                                         ? std::function<void(const std::string&)>([&](const std::string& path) {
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
    std::vector<std::string> failures = SaveFilesTogether(files);
    if (!failures.empty() && madeFolder) fs::remove(folder, ec);  // only while empty
    return failures;
}

std::string ProjectFileWithFilters(const std::string& projectFile, const std::string& filtersFile) {
    std::string text;
    if (!ReadFileBytes(projectFile, text)) throw EFileError("Cannot read file:  " + projectFile);
    std::map<TLoadPart, std::string> sums = PartSumsOf(text);
    if (sums.empty()) return {};
    sums[TLoadPart::Filters] = PartSum(TLoadPart::Filters, filtersFile);
    return WithPartSums(WorkingStateOf(text), sums);
}

std::string LoadProjectFiles(TADOConnection& lotteryDb, const TLotterySettings& lottery,
                             const std::string& randomLinesFile, const std::string& projectFile) {
    const std::string refusal = ProjectNameRefusal(projectFile);
    if (!refusal.empty()) throw EFileError(refusal);
    const std::string ticketsFile = ProjectPartPath(projectFile, TLoadPart::Tickets);
    const std::string filtersFile = ProjectPartPath(projectFile, TLoadPart::Filters);
    const std::string randomLines = ProjectPartPath(projectFile, TLoadPart::RandomLines);
    for (const std::string& required : {projectFile, ticketsFile, filtersFile})
        if (!FileExists(required)) throw EFileError("Cannot find file:  " + required);
    std::string saved;
    if (!ReadFileBytes(projectFile, saved)) throw EFileError("Cannot read file:  " + projectFile);
    CheckPartsBelongTogether(projectFile, saved);
    // A load an earlier run left unfinished is settled before this one starts.
    const std::string notice = RecoverProjectLoad(lotteryDb, lottery.AppDir).Notice;

    std::vector<TProjectLoadFile> files = {{CurrentSetPath(lottery.LotteryDir), projectFile, WorkingStateOf(saved)},
                                           {lottery.TicketsFile, ticketsFile, std::nullopt}};
    if (FileExists(randomLines)) files.push_back({randomLinesFile, randomLines, std::nullopt});
    RunProjectLoad(lotteryDb, lottery.AppDir, projectFile, files, filtersFile);
    return notice;
}
