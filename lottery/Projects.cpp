#include "lottery/Projects.h"

#include "platform/Exceptions.h"
#include "platform/SafeFile.h"
#include "lottery/FiltersCopy.h"
#include "lottery/LotteryLoad.h"

#include <cstdint>
#include <filesystem>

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
        const std::string target = ProjectPartPath(projectFile, TLoadPart::Tickets);
        // No tickets file yet: the project has no tickets.
        if (FileExists(lottery.TicketsFile))
            CopyFileAtomically(lottery.TicketsFile, target);
        else
            WriteFileAtomically(target, "");
    });
    part([&] {
        const std::string& source = randomLinesFile;
        const std::string target = ProjectPartPath(projectFile, TLoadPart::RandomLines);
        if (FileExists(source)) {
            CopyFileAtomically(source, target);
        } else if (fs::exists(target) && !fs::remove(target, ec)) {
            // The lines of an earlier save under this name would come back with this project.
            throw EFileError("Cannot delete file:  " + target);
        }
    });
    part([&] {
        SaveFiltersToFile(lotteryDb, FiltersStagingPath(lottery.AppDir),
                          ProjectPartPath(projectFile, TLoadPart::Filters));
    });
    return failures;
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
    // A load an earlier run left unfinished is settled before this one starts.
    const std::string notice = RecoverProjectLoad(lotteryDb, lottery.AppDir).Notice;

    std::vector<TProjectLoadFile> files = {{CurrentSetPath(lottery.LotteryDir), projectFile},
                                           {lottery.TicketsFile, ticketsFile}};
    if (FileExists(randomLines)) files.push_back({randomLinesFile, randomLines});
    RunProjectLoad(lotteryDb, lottery.AppDir, projectFile, files, filtersFile);
    return notice;
}
