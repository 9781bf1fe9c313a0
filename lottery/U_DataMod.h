#pragma once
// The data module: the connection to the lottery database, the connection to one filters
// database at a time, and the queries every stage shares.
#include "platform/Dataset.h"

#include <string>

class TDataMod {
public:
    // Sets up the queries; start-up then runs DataModuleCreate under the exception display,
    // so a database that cannot be opened is shown and leaves daConnect unconnected.
    explicit TDataMod(const std::string& appDir);
    TDataMod(const TDataMod&) = delete;
    TDataMod& operator=(const TDataMod&) = delete;

    // Connects the lottery database "<AppDir>Data/Quintara_data.mdb"; throws EDatabaseError.
    // When the database cannot be written, its scratch tables (IsScratchTable) are temporary
    // tables of the connection from then on (ScratchTablesAside).
    void DataModuleCreate();
    static std::string LotteryDatabasePath(const std::string& appDir);

    std::string AppDir;
    TADOConnection daConnect;
    bool ScratchTablesAside = false;
    // Declared for their names, never used: table Filters is copied to and from a
    // Filters_Data.mdb by attaching the file to daConnect and copying in one statement inside one
    // transaction (FiltersCopy.h), so a failed copy leaves the target whole; a row-by-row copy
    // through a second connection could not.
    TADOConnection daConnectFilters;
    TADOQuery QueFilters2{&daConnectFilters, "QueFilters2"};

    TADOQuery QueFilters{&daConnect, "QueFilters"};
    TADOQuery QueTickets{&daConnect, "QueTickets"};
    TADOQuery QueLottery{&daConnect, "QueLottery"};
    TADOQuery QueLotteryEdit{&daConnect, "QueLotteryEdit"};
    // Kept for their names: tmpQuery, tmpDrawings, tmpStatistic, perdictionQuery and
    // tmpValidation stay closed. The statistics and prediction windows and the Filters Assistant
    // show the rows they computed, held by the window, and read no work table back; scratch
    // reads use queries of their own. checkQuery, filterrepQuery and nsADOQuery are the grids of
    // the check winning, filter report and tickets numbers statistics windows.
    TADOQuery tmpQuery{&daConnect, "tmpQuery"};
    TADOQuery tmpDrawings{&daConnect, "tmpDrawings"};
    TADOQuery tmpStatistic{&daConnect, "tmpStatistic"};
    TADOQuery checkQuery{&daConnect, "checkQuery"};
    TADOQuery filterrepQuery{&daConnect, "filterrepQuery"};
    TADOQuery nsADOQuery{&daConnect, "nsADOQuery"};
    TADOQuery perdictionQuery{&daConnect, "perdictionQuery"};
    TADOQuery tmpValidation{&daConnect, "tmpValidation"};
};

// The one instance, set by start-up (null before, and in tests that do not make one).
extern TDataMod* DataMod;
