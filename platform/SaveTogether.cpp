#include "platform/SaveTogether.h"

#include "platform/Exceptions.h"
#include "platform/SafeFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

struct TPart {
    const TSavedTogether* File;
    std::string Destination;
    std::string Staged;  // the new content until it is in place
    std::string Old;     // the replaced file, set aside until all are in place
    bool Placed = false;
};

std::function<void(const std::string&)>& StepHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

void Step(const std::string& name, const TPart& part) {
    if (StepHook()) StepHook()(name + " " + part.File->Target);
}

void Rename(const std::string& from, const std::string& to, const std::string& target) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) throw EFileError("Cannot write file:  " + target + " (" + RenameFailureReason(ec.value()) + ")");
    SyncFolderOf(to);
}

// A writer's failure names the file it wrote, the new file beside the target: the player is told
// of the target.
std::string Told(std::string message, const std::string& staged, const std::string& target) {
    for (size_t at = message.find(staged); at != std::string::npos; at = message.find(staged, at + target.size()))
        message.replace(at, staged.size(), target);
    return message;
}

void RemoveIfThere(const std::string& path) {
    std::error_code ec;
    if (!path.empty()) fs::remove(path, ec);
}

void Place(TPart& part) {
    const std::string& target = part.File->Target;
    std::error_code ec;
    if (!part.File->Write && fs::is_directory(fs::symlink_status(target, ec)))
        throw EFileError("Cannot delete file:  " + target);
    if (AnythingAt(part.Destination)) {
        part.Old = CreateTemporaryBeside(part.Destination, target);
        Rename(part.Destination, part.Old, target);
        Step("set aside", part);
    }
    part.Placed = true;
    if (!part.Staged.empty()) {
        Rename(part.Staged, part.Destination, target);
        part.Staged.clear();
        Step("placed", part);
    }
}

// Back as they were, the last placed first; a file that cannot be put back is told of, and its
// old content stays beside it.
void PutBack(std::vector<TPart>& parts, std::vector<std::string>& failures) {
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        if (!part->Placed) continue;
        try {
            if (!part->Old.empty()) {
                Rename(part->Old, part->Destination, part->File->Target);
                part->Old.clear();
            } else if (part->File->Write && part->Staged.empty()) {
                RemoveIfThere(part->Destination);  // new with this save
            }
        } catch (const std::exception& e) {
            failures.emplace_back(e.what());
            part->Old.clear();
        }
    }
}

}  // namespace

void SetSaveTogetherStepHook(std::function<void(const std::string& step)> hook) { StepHook() = std::move(hook); }

std::string RenameFailureReason(int error) {
    std::string reason = std::strerror(error);
    if (error == EBUSY) reason += ": another file system is mounted there";
    return reason;
}

std::vector<std::string> SaveFilesTogether(const std::vector<TSavedTogether>& files) {
    std::vector<std::string> failures;
    std::vector<TPart> parts;
    for (const TSavedTogether& file : files) {
        try {
            parts.push_back({&file, file.Write ? SaveDestination(file.Target) : file.Target, {}, {}, false});
        } catch (const std::exception& e) {
            failures.emplace_back(e.what());
        }
    }
    if (!failures.empty()) return failures;

    for (TPart& part : parts) {
        if (!part.File->Write) continue;
        try {
            part.Staged = CreateTemporaryBeside(part.Destination, part.File->Target);
            part.File->Write(part.Staged);
            GiveModeOf(part.Destination, part.Staged);
            Step("written", part);
        } catch (const std::exception& e) {
            failures.push_back(Told(e.what(), part.Staged, part.File->Target));
        }
    }
    if (failures.empty()) {
        try {
            for (TPart& part : parts) Place(part);
        } catch (const std::exception& e) {
            failures.emplace_back(e.what());
            PutBack(parts, failures);
        }
    }
    for (TPart& part : parts) {
        RemoveIfThere(part.Staged);
        RemoveIfThere(part.Old);
    }
    return failures;
}
