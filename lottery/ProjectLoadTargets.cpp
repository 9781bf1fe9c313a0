#include "lottery/ProjectLoadTargets.h"

#include "platform/Exceptions.h"
#include "platform/SafeFile.h"
#include "platform/Utf8Cut.h"
#include "lottery/Crc32.h"
#include "lottery/LotteryLoad.h"

#include <climits>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

bool IsFile(const TLoadTarget& target) { return target.Part != TLoadPart::Filters; }

// The name, inside a lottery's folder, of a target that every lottery's folder holds; "" for the
// others.
std::string_view InEachLottery(const TLoadTarget& target) {
    constexpr std::string_view kAnyFolder = "*/";
    return target.Name.starts_with(kAnyFolder) ? target.Name.substr(kAnyFolder.size()) : std::string_view();
}

}  // namespace

const TLoadTarget* LoadTargetNamed(const std::string& relative) {
    for (const TLoadTarget& target : kLoadTargets) {
        if (!IsFile(target)) continue;
        const std::string_view own = InEachLottery(target);
        if (own.empty()) {
            if (relative == target.Name) return &target;
            continue;
        }
        const size_t slash = relative.find('/');
        if (slash != std::string::npos && relative.compare(slash + 1, std::string::npos, own) == 0 &&
            IsPlainPathComponent(relative.substr(0, slash)))
            return &target;
    }
    return nullptr;
}

std::vector<TLoadTargetFile> LoadTargetFilesIn(const std::string& appDir) {
    std::vector<TLoadTargetFile> files;
    for (const TLoadTarget& target : kLoadTargets) {
        if (!IsFile(target)) continue;
        const std::string_view own = InEachLottery(target);
        if (own.empty()) {
            files.push_back({&target, std::string(target.Name)});
            continue;
        }
        std::error_code ec;
        for (fs::directory_iterator it(appDir, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code dir;
            const std::string name = it->path().filename().string();
            if (fs::is_directory(it->symlink_status(dir)) && IsPlainPathComponent(name))
                files.push_back({&target, name + "/" + std::string(own)});
        }
    }
    std::erase_if(files, [&appDir](const TLoadTargetFile& f) { return !NoLinkBelow(appDir, f.Relative); });
    return files;
}

std::string ProjectLoadSetAsidePath(const std::string& target, TSetAside copy) {
    const fs::path path(target);
    const std::string ending =
        std::string(kTemporaryFileMark) + (copy == TSetAside::New ? "project-new" : "project-old");
    std::string name = path.filename().string();
    if (1 + name.size() + ending.size() > NAME_MAX) {
        const std::string sum = "~" + Crc32Hex(name);
        name = std::string(Utf8Cut(name, NAME_MAX - 1 - ending.size() - sum.size(), TUtf8Cut::WithinRoom)) + sum;
    }
    return (path.parent_path() / ("." + name + ending)).string();
}

std::string EarlierSetAsidePath(const TLoadTarget& what, const std::string& target, TSetAside copy) {
    const std::string_view name = copy == TSetAside::New ? what.EarlierNew : what.EarlierOld;
    if (name.starts_with('*')) return target + std::string(name.substr(1));
    return target.substr(0, target.rfind('/') + 1) + std::string(name);
}

bool AnythingAt(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

bool IsPlainFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(fs::symlink_status(path, ec));
}

bool NoLinkBelow(const std::string& appDir, const std::string& relative) {
    fs::path at(appDir);
    for (const fs::path& part : fs::path(relative)) {
        at /= part;
        std::error_code ec;
        if (fs::is_symlink(fs::symlink_status(at, ec))) return false;
    }
    return true;
}

std::string InFolder(const std::string& appDir, const std::string& path) {
    if (path.compare(0, appDir.size(), appDir) != 0)
        throw EFileError("Cannot write file:  " + path + " (it lies outside the program folder " + appDir + ")");
    return path.substr(appDir.size());
}

bool NamesElsewhere(const std::string& relative) {
    const fs::path path(relative);
    if (path.is_absolute()) return true;
    for (const fs::path& part : path)
        if (part == "..") return true;
    return false;
}
