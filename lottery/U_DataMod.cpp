#include "lottery/U_DataMod.h"

#include "lottery/ProgramFolderCheck.h"

TDataMod* DataMod = nullptr;

TDataMod::TDataMod(const std::string& appDir) : AppDir(appDir) {
    QueFilters.SetSQL("select * from filters");
    QueFilters2.SetSQL("select * from filters");
    QueTickets.SetSQL("select * from Tickets");
    QueLottery.SetSQL("select * from lottery");
    QueLotteryEdit.SetSQL("select * from lottery");
    for (TADOQuery* q : {&tmpQuery, &tmpDrawings, &tmpStatistic, &checkQuery, &filterrepQuery, &nsADOQuery,
                         &perdictionQuery, &tmpValidation})
        q->SetSQL("select * from filters");
}

std::string TDataMod::LotteryDatabasePath(const std::string& appDir) {
    std::string dir = appDir;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir + "Data/Quintara_data.mdb";
}

void TDataMod::DataModuleCreate() {
    daConnect.Open(LotteryDatabasePath(AppDir));
    // A database the program cannot write (a read-only folder, disk or file) still gives the
    // statistics, prediction and other windows their work tables, in SQLite's temporary place.
    ScratchTablesAside = !DatabaseWriteRefusal(daConnect).empty();
    if (ScratchTablesAside) KeepScratchTablesAside(daConnect);
}
