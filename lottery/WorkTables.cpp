#include "lottery/WorkTables.h"

#include "platform/Dataset.h"
#include "platform/Exceptions.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

[[noreturn]] void Fail(TADOConnection& connection, const std::string& what) {
    throw EDatabaseError(what + ": " + sqlite3_errmsg(connection.Handle()));
}

// The statistics pages' tables (one per page), then the frequency, verification and drawings tables.
constexpr std::array<std::string_view, 18> kWorkTables{"ComprehensiveAnalyze",
                                                       "DrawingsDistributing",
                                                       "DrawingsNumber",
                                                       "hotcold",
                                                       "OddEven",
                                                       "BigSmall",
                                                       "BeJoined",
                                                       "SumA",
                                                       "Apart",
                                                       "IntervalA",
                                                       "ACA",
                                                       "Residue",
                                                       "Multiple",
                                                       "AppearCount",
                                                       "BeforeDrawings",
                                                       "tmp",
                                                       "Validation",
                                                       "tmpDrawings"};

}  // namespace

bool IsWorkTable(const std::string& table) {
    return std::find(kWorkTables.begin(), kWorkTables.end(), table) != kWorkTables.end();
}

void ReplaceWorkTableRows(TADOConnection& connection, const std::string& table,
                          const std::vector<std::vector<std::string>>& rows, const std::function<void()>& step) {
    if (!IsWorkTable(table)) throw EDatabaseError("Not a work table: " + table);
    const std::string quoted = "\"" + table + "\"";
    sqlite3_stmt* shape = connection.Prepare("select * from " + quoted + " limit 0");
    const int fields = sqlite3_column_count(shape);
    sqlite3_reset(shape);

    TTransaction transaction(connection);
    connection.Execute("delete from " + quoted);
    std::string insert = "insert into " + quoted + " values (";
    for (int f = 0; f < fields; ++f) insert += f ? ",?" : "?";
    insert += ")";
    sqlite3_stmt* st = connection.Prepare(insert);
    // Bindings stay from row to row: only a field set in the row before and empty now is
    // cleared (most rows of the wide tables are mostly empty, and clearing all costs).
    sqlite3_clear_bindings(st);
    std::vector<char> bound(static_cast<size_t>(fields), 0);
    for (const auto& row : rows) {
        if (static_cast<int>(row.size()) > fields)
            throw EDatabaseError("Table " + table + " has " + std::to_string(fields) + " fields, a row needs " +
                                 std::to_string(row.size()));
        // The row outlives the step, so the texts are bound without a copy; an empty text is
        // stored as an empty field (NULL), which reads back as "".
        for (size_t f = 0; f < bound.size(); ++f) {
            const bool text = f < row.size() && !row[f].empty();
            if (text)
                sqlite3_bind_text(st, static_cast<int>(f) + 1, row[f].data(), static_cast<int>(row[f].size()),
                                  SQLITE_STATIC);
            else if (bound[f])
                sqlite3_bind_null(st, static_cast<int>(f) + 1);
            bound[f] = text;
        }
        const int rc = sqlite3_step(st);
        sqlite3_reset(st);
        if (rc != SQLITE_DONE) {
            sqlite3_clear_bindings(st);
            Fail(connection, "Writing table " + table);
        }
        if (step) step();
    }
    sqlite3_clear_bindings(st);
    transaction.Commit();
}
