#pragma once
// Copies of table Filters between the lottery database and a Filters_Data.mdb file: the staging
// file, a lottery's own copy, a project's or a filter set's. Every copy replaces all rows of the
// target side in one transaction, so a failure leaves the target exactly as it was.
#include <functional>
#include <string>

class TADOConnection;

enum class TFiltersCopyDirection {
    FromFile,  // the file's rows replace the lottery database's
    ToFile,    // the lottery database's rows replace the file's
};

// "<appDir>Data/Filters_Data.mdb", the file every save goes through.
std::string FiltersStagingPath(const std::string& appDir);

// "<lotteryDir>Filters_Data.mdb", the lottery's own copy: saved as another lottery is chosen,
// loaded as the lottery is chosen again.
std::string LotteryFiltersPath(const std::string& lotteryDir);

// Replaces the rows of the target side's table Filters by the source side's rows, fields 0 to
// 10 (the columns of the program's Filters table, in their order), in one transaction on
// `lotteryDb`. The file is attached by a bound path and is never created: a source is opened
// read-only, a target must exist. `beforeCommit`, when given, runs inside the transaction once
// the rows are copied; an exception from it undoes the copy. Throws EFileError "Cannot find
// file:  <path>" for a missing file, EDatabaseError naming the file as no filter set for a file
// that is no database or has no table Filters with those columns, and EDatabaseError for anything
// else the database refuses.
void CopyFiltersTable(TADOConnection& lotteryDb, const std::string& filtersFile, TFiltersCopyDirection direction,
                      const std::function<void()>& beforeCommit = {});

// The rows of `filtersFile` into the lottery database.
void LoadFiltersFromFile(TADOConnection& lotteryDb, const std::string& filtersFile,
                         const std::function<void()>& beforeCommit = {});

// The lottery database's rows into the staging file, then the staging file copied over
// `target` (written beside it and renamed, so `target` is whole or as it was).
void SaveFiltersToFile(TADOConnection& lotteryDb, const std::string& stagingFile, const std::string& target);
