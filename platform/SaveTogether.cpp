#include "platform/SaveTogether.h"

#include "platform/Exceptions.h"
#include "platform/SafeFile.h"
#include "platform/SealedRecord.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>

namespace fs = std::filesystem;

namespace {

constexpr const char* kRecordName = "SaveTogether.journal";
// The new content of a file the save takes away.
constexpr const char* kGone = "none";
constexpr size_t kTokenLength = 6;

// A file of the save: where it goes, and the program's two names beside it.
struct TPart {
    const TSavedTogether* File = nullptr;  // none in a record read back
    std::string Target;                    // as the player named it
    std::string Destination;
    std::string Staged, Kept;  // the new content until it is in place; the file it replaces
    bool Existed = false;
    std::string NewSum;  // FileSum of the new content once written; kGone when the file goes
};

// staging: the new files are written and the old ones kept, nothing is replaced; placing: the new
// files go in place; undo: a failed save puts the old ones back; placed: every new file is in
// place, only the program's copies are left.
struct TRecord {
    std::string Path, Phase, What, Token, Folder;  // Folder: made by this save
    std::vector<TPart> Parts;
};

std::function<void(const std::string&)>& StepHook() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

void Step(const std::string& name) {
    if (StepHook()) StepHook()(name);
}

// A token of this save alone, in the names of its copies: the copies of another save of the same
// file (another program folder's, or one cut short and not settled) are never taken for its own.
std::string NewToken() {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::uniform_int_distribution<size_t> pick(0, sizeof kLetters - 2);
    std::string token;
    for (size_t i = 0; i < kTokenLength; ++i) token += kLetters[pick(random)];
    return token;
}

bool IsToken(const std::string& token) {
    if (token.size() != kTokenLength) return false;
    for (const char c : token)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

void NameCopies(TPart& part, const std::string& token) {
    part.Staged = MarkedNameBeside(part.Destination, "save-new." + token);
    part.Kept = MarkedNameBeside(part.Destination, "save-old." + token);
}

std::string FolderOf(const std::string& path) {
    const std::string folder = fs::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

void Rename(const std::string& from, const std::string& to, const std::string& target) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) throw EFileError("Cannot write file:  " + target + " (" + RenameFailureReason(ec.value()) + ")");
    SyncFolderOf(to);
}

// Removes a file of the program's (a copy it made, a file it wrote); false when one stays.
bool RemoveOwn(const std::string& path) {
    std::error_code ec;
    if (!AnythingAt(path)) return true;
    const bool removed = fs::remove(path, ec);
    if (removed) SyncFolderOf(path);
    return removed && !ec;
}

// The same file under both names (a hard link), or two files with the same bytes.
bool SameContent(const std::string& a, const std::string& b) {
    struct stat sa {
    }, sb{};
    if (::lstat(a.c_str(), &sa) != 0 || ::lstat(b.c_str(), &sb) != 0) return false;
    if (sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino) return true;
    if (S_ISLNK(sa.st_mode) || S_ISLNK(sb.st_mode)) {
        std::error_code ea, eb;
        return S_ISLNK(sa.st_mode) && S_ISLNK(sb.st_mode) && fs::read_symlink(a, ea) == fs::read_symlink(b, eb) &&
               !ea && !eb;
    }
    const std::string sum = FileSum(a);
    return !sum.empty() && sum == FileSum(b);
}

// The destination holds what this save put there.
bool HoldsNew(const TPart& part) {
    return part.NewSum == kGone ? !AnythingAt(part.Destination) : FileSum(part.Destination) == part.NewSum;
}

// A new empty file under a name no other file has: the copies of a save are made only where
// nothing stands.
void CreateNew(const std::string& path, const std::string& target) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) throw EFileError("Cannot write file:  " + target + " (" + std::strerror(errno) + ")");
    ::close(fd);
}

// A writer's failure names the file it wrote, the new file beside the target: the player is told
// of the target.
std::string Told(std::string message, const std::string& staged, const std::string& target) {
    for (size_t at = message.find(staged); at != std::string::npos; at = message.find(staged, at + target.size()))
        message.replace(at, staged.size(), target);
    return message;
}

// ---- The record ------------------------------------------------------------------------------

void WriteRecord(TRecord& record, const std::string& phase) {
    std::string text = "phase=" + phase + "\nwhat=" + RecordValue(record.What) + "\ntoken=" + record.Token + "\n";
    if (!record.Folder.empty()) text += "folder=" + RecordValue(record.Folder) + "\n";
    for (const TPart& part : record.Parts) {
        text += "file=" + RecordValue(part.Destination) + "\ntarget=" + RecordValue(part.Target) +
                "\nexisted=" + (part.Existed ? "1" : "0") + "\n";
        if (!part.NewSum.empty()) text += "new=" + part.NewSum + "\n";
    }
    text += RecordSeal(text);
    WriteFileAtomically(record.Path, text);
    record.Phase = phase;
    Step("record " + phase);
}

bool KnownPhase(const std::string& phase) {
    return phase == "staging" || phase == "placing" || phase == "undo" || phase == "placed";
}

// The record at `path`; false, with why, when it cannot be followed.
bool ReadRecord(const std::string& path, TRecord& record, std::string& why) {
    record = {};
    record.Path = path;
    std::string text, body;
    if (!IsPlainFile(path)) {
        why = "is not a file";
        return false;
    }
    if (!ReadFileBytes(path, text)) {
        why = std::string("cannot be read (") + std::strerror(errno) + ")";
        return false;
    }
    if (!UnsealedRecordBody(text, body)) {
        why = "is damaged: it was cut short or changed after it was written";
        return false;
    }
    std::set<std::string> files;
    for (size_t at = 0; at < body.size();) {
        size_t end = body.find('\n', at);
        if (end == std::string::npos) end = body.size();
        const std::string line = body.substr(at, end - at);
        at = end + 1;
        const size_t eq = line.find('=');
        const std::string key = line.substr(0, eq);
        std::string value;
        bool ok = eq != std::string::npos && ReadRecordValue(std::string_view(line).substr(eq + 1), value);
        if (key == "phase") {
            record.Phase = value;
        } else if (key == "what") {
            record.What = value;
        } else if (key == "token") {
            record.Token = value;
        } else if (key == "folder") {
            record.Folder = value;
            ok = ok && fs::path(value).is_absolute();
        } else if (key == "file") {
            TPart part;
            part.Destination = value;
            ok = ok && fs::path(value).is_absolute() && files.insert(value).second;
            record.Parts.push_back(part);
        } else if (key == "target" && !record.Parts.empty()) {
            record.Parts.back().Target = value;
        } else if (key == "existed" && !record.Parts.empty() && (value == "0" || value == "1")) {
            record.Parts.back().Existed = value == "1";
        } else if (key == "new" && !record.Parts.empty()) {
            record.Parts.back().NewSum = value;
        } else {
            ok = false;
        }
        if (!ok) {
            why = "holds a line it should not";
            return false;
        }
    }
    if (!KnownPhase(record.Phase) || !IsToken(record.Token)) {
        why = "does not say how far the save had gone";
        return false;
    }
    for (TPart& part : record.Parts) NameCopies(part, record.Token);
    return true;
}

// ---- Settling --------------------------------------------------------------------------------

// What became of the files of a save put back, for the player.
struct TBack {
    std::vector<std::string> LeftAsTheyAre;  // each a sentence
};

// Puts the file the part replaced back in place, or takes away a new file the save had put where
// nothing was. A file that holds neither what the save put there nor what it replaced was changed
// since: it stays, and so does the copy of what it replaced. The steps may run again after a
// crash: a file already back has no copy left.
void PutBack(const TPart& part, TBack& back) {
    if (part.Existed && AnythingAt(part.Kept)) {
        if (SameContent(part.Kept, part.Destination)) {
            RemoveOwn(part.Kept);  // not replaced yet
        } else if (!AnythingAt(part.Destination) || HoldsNew(part)) {
            Rename(part.Kept, part.Destination, part.Target);
        } else {
            back.LeftAsTheyAre.push_back(part.Target +
                                         " was changed after the save was cut short and was left as it is; "
                                         "the file it replaced is kept as \"" +
                                         part.Kept + "\".");
        }
    } else if (!part.Existed && part.NewSum != kGone && !part.NewSum.empty() && AnythingAt(part.Destination)) {
        if (!HoldsNew(part)) {
            back.LeftAsTheyAre.push_back(part.Target +
                                         " was changed after the save was cut short and was left as it "
                                         "is.");
        } else if (!RemoveOwn(part.Destination)) {
            throw EFileError("Cannot delete file:  " + part.Target);
        }
    }
    RemoveOwn(part.Staged);
}

// The folder the save made, when nothing was put in it since.
void RemoveMadeFolder(const TRecord& record) {
    std::error_code ec;
    if (!record.Folder.empty() && fs::is_directory(fs::symlink_status(record.Folder, ec)) &&
        fs::is_empty(record.Folder, ec) && !ec && fs::remove(record.Folder, ec))
        SyncFolderOf(record.Folder);
}

// The copies of the save, what killed writers left beside its files and, unless the save stands,
// the folder it made; then the record: once the record is gone nothing tells the copies as the
// program's, so it goes last.
void ForgetSave(const TRecord& record, bool saveStands) {
    std::set<std::string> folders;
    for (const TPart& part : record.Parts) {
        for (const std::string& copy : {part.Staged, part.Kept})
            if (!RemoveOwn(copy)) throw EFileError("Cannot delete file:  " + copy);
        folders.insert(FolderOf(part.Destination));
    }
    for (const std::string& folder : folders) RemoveStaleTemporaryFiles(folder);
    if (!saveStands) RemoveMadeFolder(record);
    std::error_code ec;
    fs::remove(record.Path, ec);
    SyncFolderOf(record.Path);
}

// Every part back as it was before the save, the last placed first.
TBack Undo(TRecord& record) {
    if (record.Phase != "undo") WriteRecord(record, "undo");
    TBack back;
    for (auto part = record.Parts.rbegin(); part != record.Parts.rend(); ++part) {
        // A folder no longer there (a disk taken out) holds nothing to put back now.
        if (!DirectoryExists(FolderOf(part->Destination))) {
            back.LeftAsTheyAre.push_back(part->Target +
                                         " could not be reached (its folder is not there) and was left "
                                         "as it is.");
            continue;
        }
        PutBack(*part, back);
        Step("put back " + part->Target);
    }
    return back;
}

// The copies a save left when it kept a changed file's old content: they stay, so the record's
// clean-up leaves them.
void KeepChangedFilesCopies(TRecord& record, const TBack& back) {
    if (back.LeftAsTheyAre.empty()) return;
    for (TPart& part : record.Parts)
        if (AnythingAt(part.Kept) && !SameContent(part.Kept, part.Destination)) part.Kept.clear();
}

bool AnyExisted(const TRecord& record) {
    for (const TPart& part : record.Parts)
        if (part.Existed) return true;
    return false;
}

std::string Said(const TRecord& record) { return record.What.empty() ? "files" : record.What; }

}  // namespace

void SetSaveTogetherStepHook(std::function<void(const std::string& step)> hook) { StepHook() = std::move(hook); }

std::string RenameFailureReason(int error) {
    std::string reason = std::strerror(error);
    if (error == EBUSY) reason += ": another file system is mounted there";
    return reason;
}

std::string SaveRecordPath(const std::string& appDir) { return appDir + kRecordName; }

bool SaveLeftUnfinished(const std::string& record) { return AnythingAt(record); }

TSaveSettled SettleUnfinishedSave(const std::string& path) {
    if (!SaveLeftUnfinished(path)) return {};
    TRecord record;
    std::string why;
    if (!ReadRecord(path, record, why)) {
        // Without a record to follow nothing proves a file the program's: it is kept for the
        // player to see, and nothing else is touched.
        const std::string kept = FreeNameBeside(path, ".damaged");
        Rename(path, kept, path);
        return {true, "The record of the last save of several files, \"" + path + "\", " + why +
                          ", so it was not followed. It was kept as \"" + kept +
                          "\". Hidden files whose names hold \"" + std::string(kTemporaryFileMark) +
                          "save-\" beside the files of that save are the program's copies from it: the "
                          "\"save-old\" ones hold the files as they were before it."};
    }
    std::string notice = "The last save of " + Said(record) + " was cut short";
    TBack back;
    if (record.Phase == "staging") {
        notice += " before it replaced any file: nothing was changed.";
    } else if (record.Phase == "placed") {
        notice += " as it ended: every file of it had been saved, so the save stands.";
    } else {
        back = Undo(record);
        notice += AnyExisted(record) ? "; it has been undone: the files are as they were before that save."
                                     : "; it has been undone: the files it had begun to save were taken away.";
    }
    KeepChangedFilesCopies(record, back);
    ForgetSave(record, record.Phase == "placed");
    Step("settled");
    for (const std::string& left : back.LeftAsTheyAre) notice += "\n" + left;
    return {true, notice};
}

std::vector<std::string> SaveFilesTogether(const TSaveTogether& save) {
    try {
        SettleUnfinishedSave(save.Record);
    } catch (const std::exception& e) {
        return {"An earlier save, recorded in \"" + save.Record +
                "\", was left unfinished and cannot be settled, so nothing was saved: " + e.what()};
    }
    std::vector<std::string> failures;
    TRecord record{save.Record, "", save.What, NewToken(), {}, {}};
    for (const TSavedTogether& file : save.Files) {
        TPart part;
        part.File = &file;
        part.Target = file.Target;
        try {
            std::error_code ec;
            if (!file.Write && fs::is_directory(fs::symlink_status(file.Target, ec)))
                throw EFileError("Cannot delete file:  " + file.Target);
            part.Destination = file.Write ? SaveDestination(file.Target) : file.Target;
        } catch (const std::exception& e) {
            failures.emplace_back(e.what());
            continue;
        }
        part.Existed = AnythingAt(part.Destination);
        if (!file.Write) part.NewSum = kGone;
        NameCopies(part, record.Token);
        record.Parts.push_back(std::move(part));
    }
    if (!failures.empty()) return failures;
    // A file the save takes away and that is not there is no part of it.
    std::erase_if(record.Parts, [](const TPart& part) { return part.NewSum == kGone && !part.Existed; });
    if (!save.Folder.empty() && !DirectoryExists(save.Folder)) record.Folder = save.Folder;

    // The record names every file the save may make before it makes one, so a crash leaves none
    // behind unknown.
    try {
        WriteRecord(record, "staging");
    } catch (const std::exception& e) {
        return {e.what()};
    }
    // On a failure before anything is replaced: the save's own files go, and its record.
    const auto discard = [&record] {
        try {
            ForgetSave(record, false);
        } catch (const std::exception&) {
            // The record stays: the next start takes them away.
        }
    };
    if (!record.Folder.empty()) {
        std::error_code ec;
        fs::create_directory(record.Folder, ec);
        if (!DirectoryExists(record.Folder)) {
            discard();
            throw EFileError(save.FolderRefusal);
        }
        SyncFolderOf(record.Folder);
    }
    for (TPart& part : record.Parts) {
        if (!part.File->Write) continue;
        try {
            CreateNew(part.Staged, part.Target);
            part.File->Write(part.Staged);
            GiveModeOf(part.Destination, part.Staged);
            part.NewSum = FileSum(part.Staged);
            if (part.NewSum.empty()) throw EFileError("Cannot read file:  " + part.Staged);
            Step("written " + part.Target);
        } catch (const std::exception& e) {
            failures.push_back(Told(e.what(), part.Staged, part.Target));
        }
    }
    for (TPart& part : record.Parts) {
        if (!failures.empty()) break;
        if (!part.Existed) continue;
        try {
            KeepUnderSecondName(part.Destination, part.Kept, part.Target);
            Step("kept " + part.Target);
        } catch (const std::exception& e) {
            failures.emplace_back(e.what());
        }
    }
    if (!failures.empty()) {
        discard();
        return failures;
    }

    // From here a crash is settled by putting the earlier files back, until every file is in place.
    try {
        WriteRecord(record, "placing");
        for (TPart& part : record.Parts) {
            if (part.File->Write) {
                Rename(part.Staged, part.Destination, part.Target);
            } else {
                std::error_code ec;
                fs::remove(part.Destination, ec);
                if (ec) throw EFileError("Cannot delete file:  " + part.Target + " (" + ec.message() + ")");
                SyncFolderOf(part.Destination);
            }
            Step("placed " + part.Target);
        }
        WriteRecord(record, "placed");
    } catch (const std::exception& e) {
        failures.emplace_back(e.what());
        try {
            TBack back = Undo(record);
            KeepChangedFilesCopies(record, back);
            ForgetSave(record, false);
            failures.insert(failures.end(), back.LeftAsTheyAre.begin(), back.LeftAsTheyAre.end());
        } catch (const std::exception& undo) {
            // The record stays, so the earlier files can still be put back.
            failures.emplace_back(undo.what());
        }
        return failures;
    }
    try {
        ForgetSave(record, true);
    } catch (const std::exception&) {
        // Every file is saved; the record stays for the next start to take the copies away.
    }
    Step("done");
    return failures;
}
