#include "lottery/LotteryLoad.h"

#include "platform/Exceptions.h"
#include "platform/IniFile.h"
#include "platform/SafeFile.h"
#include "lottery/U_generalunit.h"

#include <charconv>
#include <filesystem>

std::string LotterySetPath(const std::string& appDir) { return appDir + "Lottery_Set.ini"; }

std::string CurrentSetPath(const std::string& dir) { return dir + "Current_Set.ini"; }

int RemoveStaleTemporaryFiles(const TLotterySettings& settings) {
    int removed = RemoveStaleTemporaryFiles(settings.AppDir);
    std::error_code ec;
    // Data/, Drawings/ and every lottery's folder lie one level below the program folder; a link
    // there leads out of it, to files the program cannot know are its own.
    for (std::filesystem::directory_iterator it(settings.AppDir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code dir;
        if (std::filesystem::is_directory(it->symlink_status(dir)))
            removed += RemoveStaleTemporaryFiles(it->path().string());
    }
    return removed;
}

namespace {

// A whole number whose digits run past what an int holds: the reader takes the default for it
// as it does for a text that is no number, but it is a number out of range.
bool TooLargeForAnInteger(const std::string& text) {
    const char* first = text.data() + (!text.empty() && text.front() == '+' ? 1 : 0);
    int value = 0;
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    return error == std::errc::result_out_of_range && end == text.data() + text.size();
}

}  // namespace

TPlayLottery ReadPlayLottery(const TRzRegIniFile& ini, std::vector<std::string>* faults) {
    const TPlayLottery def;
    TPlayLottery play;
    play.LotteryName = ini.ReadString("PlayLottery", "LotteryName", def.LotteryName);
    // Sizes beyond what a digit game has would build pads and tables of any size.
    auto number = [&](const char* key, int fallback, auto inRange, const char* allowed) {
        const int value = ini.ReadInteger("PlayLottery", key, fallback);
        if (inRange(value) && !TooLargeForAnInteger(ini.ReadString("PlayLottery", key, ""))) return value;
        if (faults)
            faults->push_back(LotterySetPath("").append(": ").append(key).append("=") +
                              CutInput(ini.ReadString("PlayLottery", key, "")) + " is out of range (" + allowed +
                              "); the default " + std::to_string(fallback) + " is used.");
        return fallback;
    };
    play.MaxNumber = number(
        "From", def.MaxNumber, [](int v) { return v >= 0 && v <= 80; }, "0 to 80");
    play.DigitCount = number(
        "Match", def.DigitCount, [](int v) { return v == 3 || v == 4; }, "3 or 4");
    play.BonusCount = number(
        "Bouns", def.BonusCount, [](int v) { return v >= 0 && v <= 10; }, "0 to 10");
    play.LotteryFile = ini.ReadString("PlayLottery", "LotteryFile", def.LotteryFile);
    return play;
}

bool IsPlainPathComponent(const std::string& name, std::size_t longest) {
    if (name.empty() || name == "." || name == ".." || name.size() > longest) return false;
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
    return true;
}

std::string PlayLotteryRefusal(const TPlayLottery& play) {
    if (!IsPlainPathComponent(play.LotteryName))
        return "The lottery name \"" + CutInput(play.LotteryName) + "\" cannot be used as a folder name.";
    if (!IsPlainPathComponent(play.LotteryFile))
        return "The drawings file name \"" + CutInput(play.LotteryFile) + "\" cannot be used as a file name.";
    return {};
}

void ApplyPlayLottery(TLotterySettings& settings, const TPlayLottery& play) {
    settings.TicketsFile = settings.AppDir + "Data/Tickets.Txt";
    settings.LotteryName = play.LotteryName;
    settings.LotteryDir = settings.AppDir + play.LotteryName + "/";
    settings.MaxNumber = play.MaxNumber;
    settings.DigitCount = play.DigitCount;
    settings.BonusCount = play.BonusCount;
    settings.DrawingsFile = settings.AppDir + "Drawings/" + play.LotteryFile;
}

TPlayLotteryLoad LoadPlayLotterySettings(TLotterySettings& settings, TRzRegIniFile& ini) {
    ini.SetPath(LotterySetPath(settings.AppDir));
    TPlayLotteryLoad result;
    TPlayLottery play = ReadPlayLottery(ini, &result.Faults);
    result.Refusal = PlayLotteryRefusal(play);
    if (!result.Refusal.empty()) {
        // Keep the lottery on display; at start-up there is none, so start on the default one.
        if (!settings.LotteryDir.empty()) return result;
        play = TPlayLottery();
    }
    ApplyPlayLottery(settings, play);
    result.Loaded = true;
    return result;
}

std::string PrepareLotteryFolder(const TLotterySettings& settings) {
    std::error_code ec;
    if (!DirectoryExists(settings.LotteryDir)) std::filesystem::create_directory(settings.LotteryDir, ec);
    if (!DirectoryExists(settings.LotteryDir))
        return "Cannot create folder:  " + settings.LotteryDir + (ec ? " (" + ec.message() + ")" : std::string());
    // The drawings editor writes into the shared drawings folder; a folder the player removed
    // would make every import and edit fail.
    const std::filesystem::path drawings = std::filesystem::path(settings.DrawingsFile).parent_path();
    if (!drawings.empty()) std::filesystem::create_directories(drawings, ec);
    const std::string target = CurrentSetPath(settings.LotteryDir);
    if (FileExists(target)) return {};
    try {
        CopyFileAtomically(CurrentSetPath(settings.AppDir), target);
        // The prediction window keeps its range in the template; a new lottery starts without a
        // drawing of its own, so the main window chooses the newest one.
        TRzRegIniFile copy(target);
        if (copy.ValueExists("LotteryParam", "DraingsIndex")) copy.DeleteKey("LotteryParam", "DraingsIndex");
    } catch (const Exception&) {
        // No template: the lottery simply has no working-state file yet.
    }
    return {};
}

int SavedDrawingIndex(int saved, int count) { return saved >= 0 && saved < count ? saved : count - 1; }

bool ChooseDrawing(const std::vector<TDrawing>& drawings, int index, TChosenDrawing& chosen) {
    if (index < 0 || index >= static_cast<int>(drawings.size())) return false;
    const TDrawing& d = drawings[static_cast<size_t>(index)];
    chosen.StatusText = ShownText(d.Label + " - " + ShownText(d.Numbers));
    chosen.Numbers.clear();
    chosen.Parsed = false;
    // A line that is no drawing shows as it is; no stale numbers stand for it.
    if (!d.Fault.empty()) return true;
    chosen.Numbers = d.Drawn;
    chosen.Parsed = true;
    return true;
}
