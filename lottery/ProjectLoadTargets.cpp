/*
 * Resolves the table of load targets into files. It decides which relative names a record or a
 * load may use and which target files a given program folder holds. It also gives the names copies
 * are set aside under, and the path checks that keep all of this inside the folder.
 * LoadTargetNamed and LoadTargetFilesIn both go through ForEachFileTarget, which skips the filters
 * because they are database rows and not a file, so "Data/Filters" never names a target.
 */
#include "lottery/ProjectLoadTargets.h"

#include "lottery/LotteryLoad.h"
#include "platform/Exceptions.h"
#include "platform/SafeFile.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Calls `visit` with each target that is a file, and with its name inside a lottery's folder
// when every lottery's folder holds one ("" for the others).
template <class Visit>
void ForEachFileTarget(Visit&& visit) {
    constexpr std::string_view kAnyFolder = "*/";
    for (const TLoadTarget& target : kLoadTargets) {
        if (target.Part == TLoadPart::Filters) continue;
        visit(target, target.Name.starts_with(kAnyFolder) ? target.Name.substr(kAnyFolder.size()) : std::string_view());
    }
}

}  // namespace

const TLoadTarget* LoadTargetNamed(const std::string& relative) {
    const size_t slash = relative.find('/');
    const TLoadTarget* named = nullptr;
    ForEachFileTarget([&](const TLoadTarget& target, std::string_view inLottery) {
        if (inLottery.empty()) {
            if (relative == target.Name) named = &target;
        } else if (slash != std::string::npos && relative.compare(slash + 1, std::string::npos, inLottery) == 0 &&
                   IsPlainPathComponent(relative.substr(0, slash))) {
            named = &target;
        }
    });
    return named;
}

std::vector<TLoadTargetFile> LoadTargetFilesIn(const std::string& appDir) {
    std::vector<TLoadTargetFile> files;
    ForEachFileTarget([&](const TLoadTarget& target, std::string_view inLottery) {
        if (inLottery.empty()) {
            // Fixed targets are listed whether or not their file exists yet.
            files.push_back({&target, std::string(target.Name)});
            return;
        }
        std::error_code ec;
        // A folder that cannot be read, or a failing step, ends the scan quietly and keeps
        // whatever was found so far.
        for (fs::directory_iterator it(appDir, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code dir;
            const std::string name = it->path().filename().string();
            // symlink_status makes a link to a folder count as no folder, so no lottery folder is
            // entered through a link.
            if (fs::is_directory(it->symlink_status(dir)) && IsPlainPathComponent(name))
                files.push_back({&target, name + "/" + std::string(inLottery)});
        }
    });
    // Drops any target with a link along its path, such as Data/Tickets.Txt when Data is a link.
    std::erase_if(files, [&appDir](const TLoadTargetFile& f) { return !NoLinkBelow(appDir, f.Relative); });
    return files;
}

std::string ProjectLoadSetAsidePath(const std::string& target, TSetAside copy) {
    return MarkedNameBeside(target, copy == TSetAside::New ? "project-new" : "project-old");
}

std::string EarlierSetAsidePath(const TLoadTarget& what, const std::string& target, TSetAside copy) {
    const std::string_view name = copy == TSetAside::New ? what.EarlierNew : what.EarlierOld;
    // With "*", the suffix follows the full target: "Lotto/Current_Set.ini" gives
    // "Lotto/Current_Set.ini.project-old". Otherwise the name takes the file's place in its
    // folder; with no slash, rfind's npos plus one is zero, so the name stands alone.
    if (name.starts_with('*')) return target + std::string(name.substr(1));
    return target.substr(0, target.rfind('/') + 1) + std::string(name);
}

bool NoLinkBelow(const std::string& appDir, const std::string& relative) {
    fs::path at(appDir);
    for (const fs::path& part : fs::path(relative)) {
        at /= part;
        std::error_code ec;
        // A part that is not there yet, or one whose status fails, is no symlink, so it passes.
        if (fs::is_symlink(fs::symlink_status(at, ec))) return false;
    }
    return true;
}

std::string InFolder(const std::string& appDir, const std::string& path) {
    // A plain string prefix check on the path's leading text, not a comparison of path parts.
    if (path.compare(0, appDir.size(), appDir) != 0)
        throw EFileError("Cannot write file:  " + path + " (it lies outside the program folder " + appDir + ")");
    return path.substr(appDir.size());
}

bool NamesElsewhere(const std::string& relative) {
    const fs::path path(relative);
    // Example: "/etc/x" and "Data/../x" both count as elsewhere; "Data/x" does not.
    if (path.is_absolute()) return true;
    for (const fs::path& part : path)
        if (part == "..") return true;
    return false;
}
