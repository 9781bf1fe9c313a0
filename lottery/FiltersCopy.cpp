#include "lottery/FiltersCopy.h"

#include "platform/Dataset.h"
#include "platform/Exceptions.h"
#include "platform/SafeFile.h"

#include <cstdio>
#include <cstring>
#include <fstream>

namespace {

// The program's Filters columns, fields 0 to 10; columns beyond them are not copied.
constexpr const char* kFilterColumns =
    "ID, Checked, Condition_Caption, Condition_Name, Condition_Type, Condition_Tag, \"Condition\", "
    "Condition_Memo, IncludePos, HoldRemove, Remark";
constexpr int kFilterColumnCount = 11;

// A file that is no copy of table Filters is named to the player as such, not by the statement
// that met it ("file is not a database", "no such table").
[[noreturn]] void ThrowNoFilterSet(const std::string& path) {
    throw EDatabaseError("The file \"" + path +
                         "\" is not a filter set: it is damaged, or it is a file of another kind.");
}

// Every SQLite database begins with this header.
bool HasDatabaseHeader(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char head[16] = {};
    return in.read(head, sizeof head) && std::memcmp(head, "SQLite format 3", sizeof head) == 0;
}

// Whether the attached file has table Filters with every column the copy names.
bool HasFilterColumns(TADOConnection& db) {
    TADOQuery columns(&db);
    columns.SetSQL(
        std::string("SELECT count(*) FROM pragma_table_info('Filters', 'src') WHERE name COLLATE NOCASE IN "
                    "('ID', 'Checked', 'Condition_Caption', 'Condition_Name', 'Condition_Type', "
                    "'Condition_Tag', 'Condition', 'Condition_Memo', 'IncludePos', 'HoldRemove', 'Remark')"));
    columns.Open();
    return columns.Fields(0).AsInteger() == kFilterColumnCount;
}

// A file path as an SQLite URI, so that its open mode can be given: every byte outside the
// unreserved set is escaped ("?" and "#" would otherwise end the path).
std::string FileUri(const std::string& path, const char* mode) {
    std::string uri = "file:";
    for (unsigned char c : path) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            uri += hex;
        }
    }
    return uri + "?mode=" + mode;
}

class TAttachedFile {
public:
    TAttachedFile(TADOConnection& db, const std::string& uri) : db_(db) {
        db_.Execute("ATTACH ? AS src", {SqlValue{uri}});
    }
    ~TAttachedFile() {
        try {
            db_.ExecuteScript("DETACH src");
        } catch (...) {
            // The connection goes on; the next attach reports any lasting fault.
        }
    }
    TAttachedFile(const TAttachedFile&) = delete;
    TAttachedFile& operator=(const TAttachedFile&) = delete;

private:
    TADOConnection& db_;
};

}  // namespace

std::string FiltersStagingPath(const std::string& appDir) { return appDir + "Data/Filters_Data.mdb"; }

std::string LotteryFiltersPath(const std::string& lotteryDir) { return lotteryDir + "Filters_Data.mdb"; }

void CopyFiltersTable(TADOConnection& lotteryDb, const std::string& filtersFile, TFiltersCopyDirection direction,
                      const std::function<void()>& beforeCommit) {
    if (!FileExists(filtersFile)) throw EFileError("Cannot find file:  " + filtersFile);
    if (!HasDatabaseHeader(filtersFile)) ThrowNoFilterSet(filtersFile);
    const bool fromFile = direction == TFiltersCopyDirection::FromFile;
    TAttachedFile attached(lotteryDb, FileUri(filtersFile, fromFile ? "ro" : "rw"));
    if (!HasFilterColumns(lotteryDb)) ThrowNoFilterSet(filtersFile);
    const std::string target = fromFile ? "main.Filters" : "src.Filters";
    const std::string source = fromFile ? "src.Filters" : "main.Filters";
    TTransaction transaction(lotteryDb);
    lotteryDb.ExecuteScript("DELETE FROM " + target);
    lotteryDb.ExecuteScript(std::string("INSERT INTO ") + target + " (" + kFilterColumns + ") SELECT " +
                            kFilterColumns + " FROM " + source + " ORDER BY rowid");
    if (beforeCommit) beforeCommit();
    transaction.Commit();
}

void LoadFiltersFromFile(TADOConnection& lotteryDb, const std::string& filtersFile,
                         const std::function<void()>& beforeCommit) {
    CopyFiltersTable(lotteryDb, filtersFile, TFiltersCopyDirection::FromFile, beforeCommit);
}

void SaveFiltersToFile(TADOConnection& lotteryDb, const std::string& stagingFile, const std::string& target) {
    CopyFiltersTable(lotteryDb, stagingFile, TFiltersCopyDirection::ToFile);
    CopyFileAtomically(stagingFile, target);
}
