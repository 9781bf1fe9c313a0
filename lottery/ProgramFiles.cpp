#include "lottery/ProgramFiles.h"

#include "lottery/FiltersCopy.h"
#include "lottery/LotteryLoad.h"
#include "lottery/LotterySettings.h"
#include "lottery/U_DataMod.h"
#include "platform/FolderLock.h"
#include "platform/SafeFile.h"

std::vector<std::string> ProgramOwnFiles(const TLotterySettings& lottery) {
    std::vector<std::string> files = {lottery.TicketsFile, lottery.DrawingsFile};
    if (!lottery.AppDir.empty()) {
        for (const std::string& file :
             {TDataMod::LotteryDatabasePath(lottery.AppDir), FiltersStagingPath(lottery.AppDir),
              LotterySetPath(lottery.AppDir), lottery.AppDir + "randomlines.txt", FolderLockPath(lottery.AppDir)})
            files.push_back(file);
    }
    if (!lottery.LotteryDir.empty()) {
        files.push_back(CurrentSetPath(lottery.LotteryDir));
        files.push_back(LotteryFiltersPath(lottery.LotteryDir));
    }
    return files;
}

void RefuseProgramOwnFile(const std::string& destination, const TLotterySettings& lottery) {
    RefuseKeptFile(destination, ProgramOwnFiles(lottery));
}
