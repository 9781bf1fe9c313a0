#include "lottery/Projects.h"

#include "platform/Exceptions.h"
#include "platform/SafeFile.h"
#include "lottery/FiltersCopy.h"
#include "lottery/LotteryLoad.h"

#include <filesystem>
#include <memory>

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

// A file's new content, written beside it and put in place only by Commit.
std::unique_ptr<SafeFileWriter> Prepare(const std::string& target, const std::string& content) {
    auto writer = std::make_unique<SafeFileWriter>(target);
    writer->Write(content);
    return writer;
}

}  // namespace

std::string ProjectFileName(const std::string& chosen) {
    return HasProjectEnding(chosen) ? chosen : chosen + ".pr2";
}

std::string ProjectFolder(const std::string& projectFile) {
    return HasProjectEnding(projectFile) ? projectFile.substr(0, projectFile.size() - 4) : projectFile;
}

std::vector<std::string> SaveProjectFiles(TADOConnection& lotteryDb, const TLotterySettings& lottery,
                                          const std::string& randomLinesFile, const std::string& projectFile) {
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

void LoadProjectFiles(TADOConnection& lotteryDb, const TLotterySettings& lottery, const std::string& randomLinesFile,
                      const std::string& projectFile) {
    const std::string folder = ProjectFolder(projectFile);
    const std::string ticketsFile = folder + "/Tickets.Txt";
    const std::string filtersFile = folder + "/Filters_Data.mdb";
    const std::string randomLines = folder + "/randomlines.txt";
    for (const std::string& required : {projectFile, ticketsFile, filtersFile})
        if (!FileExists(required)) throw EFileError("Cannot find file:  " + required);

    // Every file is written beside its target first; the renames run only once the filters
    // have been copied, inside the copy's transaction, so a failure anywhere applies nothing.
    std::vector<std::unique_ptr<SafeFileWriter>> files;
    files.push_back(Prepare(CurrentSetPath(lottery.LotteryDir), ReadWhole(projectFile)));
    files.push_back(Prepare(lottery.TicketsFile, ReadWhole(ticketsFile)));
    if (FileExists(randomLines)) files.push_back(Prepare(randomLinesFile, ReadWhole(randomLines)));
    LoadFiltersFromFile(lotteryDb, filtersFile, [&files] {
        for (auto& file : files) file->Commit();
    });
}
