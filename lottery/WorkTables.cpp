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

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

}  // namespace

bool IsWorkTable(const std::string& table) {
    return std::find(kWorkTables.begin(), kWorkTables.end(), table) != kWorkTables.end();
}

std::vector<std::string> WorkTableFields(TADOConnection& connection, const std::string& table) {
    if (!IsWorkTable(table)) throw EDatabaseError("Not a work table: " + table);
    TStatement shape = connection.Prepare("select * from " + Quoted(table) + " limit 0");
    std::vector<std::string> names;
    for (int c = 0; c < sqlite3_column_count(shape); ++c) names.emplace_back(sqlite3_column_name(shape, c));
    return names;
}

void ReplaceLastWorkTableRow(TADOConnection& connection, const std::string& table,
                             const std::vector<std::string>& row) {
    const std::vector<std::string> names = WorkTableFields(connection, table);
    if (names.empty() || row.empty() || row.size() > names.size()) return;
    const std::string quoted = Quoted(table);
    std::string set;
    std::vector<SqlValue> values;
    for (size_t f = 0; f < names.size(); ++f) {
        set += (f ? ", " : "") + Quoted(names[f]) + " = ?";
        // An empty text is stored as an empty field, as the rows' writer stores it.
        if (f < row.size() && !row[f].empty()) values.emplace_back(row[f]);
        else values.emplace_back();
    }
    values.emplace_back(row[0]);
    connection.Execute("update " + quoted + " set " + set + " where rowid = (select max(rowid) from " + quoted +
                           ") and " + Quoted(names[0]) + " = ?",
                       values);
}

void ReplaceWorkTableRows(TADOConnection& connection, const std::string& table,
                          const std::vector<std::vector<std::string>>& rows, const std::function<void()>& step) {
    const int fields = static_cast<int>(WorkTableFields(connection, table).size());
    const std::string quoted = Quoted(table);

    TTransaction transaction(connection);
    connection.Execute("delete from " + quoted);
    if (fields < 1) return transaction.Commit();
    for (const auto& row : rows)
        if (static_cast<int>(row.size()) > fields)
            throw EDatabaseError("Table " + table + " has " + std::to_string(fields) + " fields, a row needs " +
                                 std::to_string(row.size()));
    // Rows go in blocks, one statement of many rows each: a statement's own work, repeated
    // for every row of a long table, costs more than the row's values.
    const auto statement = [&](size_t blockRows) {
        std::string insert = "insert into " + quoted + " values ";
        for (size_t r = 0; r < blockRows; ++r) {
            insert += r ? ",(" : "(";
            for (int f = 0; f < fields; ++f) insert += f ? ",?" : "?";
            insert += ")";
        }
        return connection.Prepare(insert);
    };
    const size_t mostValues =
        static_cast<size_t>(std::clamp(sqlite3_limit(connection.Handle(), SQLITE_LIMIT_VARIABLE_NUMBER, -1), 1, 4096));
    const size_t blockRows = std::clamp<size_t>(mostValues / static_cast<size_t>(fields), 1, 64);
    const size_t width = static_cast<size_t>(fields);
    size_t next = 0;
    for (const size_t block : {blockRows, size_t{1}}) {
        if (rows.size() - next < block) continue;
        TStatement st = statement(block);
        // Bindings stay from block to block: only a value set in the block before and empty now
        // is cleared (most rows of the wide tables are mostly empty, and clearing all costs).
        sqlite3_clear_bindings(st);
        std::vector<char> bound(block * width, 0);
        for (; rows.size() - next >= block; next += block) {
            for (size_t r = 0; r < block; ++r) {
                const auto& row = rows[next + r];
                // The rows outlive the step, so the texts are bound without a copy; an empty
                // text is stored as an empty field (NULL), which reads back as "".
                for (size_t f = 0; f < width; ++f) {
                    const size_t v = r * width + f;
                    const bool text = f < row.size() && !row[f].empty();
                    if (text)
                        sqlite3_bind_text(st, static_cast<int>(v) + 1, row[f].data(), static_cast<int>(row[f].size()),
                                          SQLITE_STATIC);
                    else if (bound[v])
                        sqlite3_bind_null(st, static_cast<int>(v) + 1);
                    bound[v] = text;
                }
            }
            const int rc = sqlite3_step(st);
            sqlite3_reset(st);
            if (rc != SQLITE_DONE) {
                sqlite3_clear_bindings(st);
                Fail(connection, "Writing table " + table);
            }
            if (step)
                for (size_t r = 0; r < block; ++r) step();
        }
        sqlite3_clear_bindings(st);
    }
    transaction.Commit();
}
