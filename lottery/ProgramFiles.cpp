/*
 * Lists the paths the program treats as its own, as the current settings name them, and refuses a
 * save destination that is one of them.
 */
#include "lottery/ProgramFiles.h"

#include "lottery/FiltersCopy.h"
#include "lottery/LotteryLoad.h"
#include "lottery/LotterySettings.h"
#include "lottery/U_DataMod.h"
#include "platform/FolderLock.h"
#include "platform/SafeFile.h"

std::string RandomLinesFile(const std::string& appDir) { return appDir + "randomlines.txt"; }

// Any digit count other than 3 gives the 10000-line file.
std::string CombinationFile(const std::string& appDir, int digitCount) {
    return appDir + (digitCount == 3 ? "Data/1000.Txt" : "Data/10000.Txt");
}

std::vector<std::string> ProgramOwnFiles(const TLotterySettings& lottery) {
    // The tickets and drawings paths are always listed, even while they are still empty.
    std::vector<std::string> files = {lottery.TicketsFile, lottery.DrawingsFile};
    // Paths under the program folder are added only once AppDir is known; without it they would be
    // bare relative names.
    if (!lottery.AppDir.empty()) {
        for (const std::string& file :
             {TDataMod::LotteryDatabasePath(lottery.AppDir), FiltersStagingPath(lottery.AppDir),
              LotterySetPath(lottery.AppDir), CurrentSetPath(lottery.AppDir), RandomLinesFile(lottery.AppDir),
              FolderLockPath(lottery.AppDir), CombinationFile(lottery.AppDir, 3), CombinationFile(lottery.AppDir, 4)})
            files.push_back(file);
    }
    // The lottery's own files join only once a lottery folder has been set.
    if (!lottery.LotteryDir.empty()) {
        files.push_back(CurrentSetPath(lottery.LotteryDir));
        files.push_back(LotteryFiltersPath(lottery.LotteryDir));
    }
    return files;
}

void RefuseProgramOwnFile(const std::string& destination, const TLotterySettings& lottery) {
    // The list is rebuilt on each call, so it follows the lottery selected now.
    RefuseKeptFile(destination, ProgramOwnFiles(lottery));
}
