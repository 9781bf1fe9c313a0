#pragma once
// Loading the current lottery: Lottery_Set.ini into the settings, the paths derived from it,
// the lottery's own folder with its working-state file, and the drawing chosen as the latest.
// The main window drives these; they hold no window state.
#include "lottery/DrawingsFile.h"
#include "lottery/LotterySettings.h"

#include <cstddef>
#include <string>
#include <vector>

class TRzRegIniFile;

// Section PlayLottery of Lottery_Set.ini; the member defaults are the values of missing keys.
struct TPlayLottery {
    std::string LotteryName = "Delaware Midday Pick-4";  // key LotteryName
    int MaxNumber = 9;                                    // key From
    int DigitCount = 4;                                   // key Match
    int BonusCount = 1;                                   // key Bouns
    std::string LotteryFile = "Delaware_Midday_Pick-4.dat";  // key LotteryFile, in folder Drawings
};

std::string LotterySetPath(const std::string& appDir);  // appDir + "Lottery_Set.ini"
std::string CurrentSetPath(const std::string& dir);     // dir + "Current_Set.ini"

// Removes the marked temporary files that killed writes of this program left in the program
// folder, its Data and Drawings folders and the lotteries' folders; a symbolic link among them is
// not followed. Returns the count.
int RemoveStaleTemporaryFiles(const TLotterySettings& settings);

// Reads section PlayLottery of the file `ini` points at; a missing file or key gives the default.
// From outside 0..80, Bouns outside 0..10 and Match other than 3 or 4 give the default too, and
// `faults` (when given) gets a message naming the key and the value it had.
TPlayLottery ReadPlayLottery(const TRzRegIniFile& ini, std::vector<std::string>* faults = nullptr);

// True when `name` is one plain path component: not empty, not "." or "..", without "/", "\"
// or control characters, and at most `longest` bytes (kMaxPathComponent: a lottery folder's
// working-state file must still fit every file system's name limit). Names from settings become
// folder and file names only then.
constexpr std::size_t kMaxPathComponent = 100;
bool IsPlainPathComponent(const std::string& name, std::size_t longest = kMaxPathComponent);

// The message for a lottery whose name or drawings file cannot be used as a path; "" when
// both can.
std::string PlayLotteryRefusal(const TPlayLottery& play);

// Replaces the lottery settings and the paths derived from them; AppDir must be set (ends "/").
void ApplyPlayLottery(TLotterySettings& settings, const TPlayLottery& play);

struct TPlayLotteryLoad {
    bool Loaded = false;  // the settings now hold the lottery to show
    std::string Refusal;  // the message to show, "" when the file's lottery was accepted
    std::vector<std::string> Faults;  // keys out of range that took their default, one message each
};

// Reads AppDir + "Lottery_Set.ini" through `ini` into `settings`. A lottery whose name or
// drawings file is not a plain path component is refused: the settings keep the lottery
// already loaded, or take the default lottery when none is (LotteryDir still empty).
TPlayLotteryLoad LoadPlayLotterySettings(TLotterySettings& settings, TRzRegIniFile& ini);

// Creates LotteryDir (one level below AppDir) when missing and seeds its Current_Set.ini from
// the template AppDir + "Current_Set.ini" when missing. Returns the message for a folder that
// cannot be created ("" when it exists); a missing template is no fault.
std::string PrepareLotteryFolder(const TLotterySettings& settings);

// The drawing chosen in the list of drawings.
struct TChosenDrawing {
    std::string StatusText;    // label + " - " + numbers text, as the status pane shows it (ShownText)
    std::vector<int> Numbers;  // every number of the line, bonus numbers included
    bool Parsed = false;       // false when the line is no drawing (Numbers empty)
};

// The drawing to choose from a saved index among `count` drawings: the saved one when it lies
// in the list, else the newest (a lottery's first start saves none); -1 without drawings.
int SavedDrawingIndex(int saved, int count);

// The drawing at `index`; false when the index lies outside the list.
bool ChooseDrawing(const std::vector<TDrawing>& drawings, int index, TChosenDrawing& chosen);
