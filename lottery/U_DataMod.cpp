#include "lottery/U_DataMod.h"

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
    // The statistics grids show work tables of up to 17,872 rows and 82 fields, rewritten
    // before each reopen: the grid reads only the rows it shows.
    tmpStatistic.FetchOnDemand = true;
}

std::string TDataMod::LotteryDatabasePath(const std::string& appDir) {
    std::string dir = appDir;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir + "Data/Quintara_data.mdb";
}

void TDataMod::DataModuleCreate() { daConnect.Open(LotteryDatabasePath(AppDir)); }
