/*
 * Keeps a fixed catalogue of the lottery work tables and their field names, and writes rows into
 * those tables through SQLite. The catalogue is built once, and NamesOf searches it. IsWorkTable,
 * WorkTableFields and both writers use that search, so a table or field name reaches SQL only if
 * the catalogue holds it. ReplaceWorkTableRows deletes a table's rows and inserts the new ones in
 * blocks, inside one transaction. DeferWorkTableRows queues that same write on the connection, and
 * ReplaceLastWorkTableRow rewrites only the newest row.
 */
#include "lottery/WorkTables.h"

#include "platform/Dataset.h"
#include "platform/Exceptions.h"

#include <sqlite3.h>

#include <algorithm>
#include <utility>

namespace {

// Adds the connection's latest SQLite message to `what` and throws it as an EDatabaseError.
[[noreturn]] void Fail(TADOConnection& connection, const std::string& what) {
    throw EDatabaseError(what + ": " + sqlite3_errmsg(connection.Handle()));
}

using TNames = std::vector<std::string>;

// `prefix` followed by first .. last.
TNames Numbered(const std::string& prefix, int first, int last) {
    // Numbered("Tmp", 1, 4) gives Tmp1, Tmp2, Tmp3, Tmp4; when first is greater than last the list
    // is empty.
    TNames names;
    for (int i = first; i <= last; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

// The names in `text`, separated by blanks.
TNames Words(const std::string& text) {
    TNames names;
    // When no blank is left, find returns npos and min clamps it to the size, which ends the last
    // word; start then passes the size and the loop stops. The end > start test drops the empty
    // pieces that doubled, leading or trailing blanks would make, so "a  b " gives a and b.
    for (size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        end = std::min(text.find(' ', start), text.size());
        if (end > start) names.push_back(text.substr(start, end - start));
    }
    return names;
}

// Parts are appended in the order given, so each table's field order is the order of its parts.
TNames Joined(std::initializer_list<TNames> parts) {
    TNames names;
    for (const TNames& part : parts) names.insert(names.end(), part.begin(), part.end());
    return names;
}

// Every work table with its fields in the table's order: the statistics pages' tables (one per
// page), then the frequency, verification and drawings tables.
const std::vector<std::pair<std::string, TNames>>& Tables() {
    // Built on the first call and kept for the rest of the run. DrawingsDistributing gets Drawing,
    // Numbers, then P1_0..P1_9 up to P8_0..P8_9, which is 82 fields.
    static const std::vector<std::pair<std::string, TNames>> tables = [] {
        const TNames drawing{"Drawing", "Numbers"};
        TNames distributing = drawing;
        for (int block = 1; block <= 8; ++block)
            distributing = Joined({distributing, Numbered("P" + std::to_string(block) + "_", 0, 9)});
        // Order matters here: WorkTableFields hands out these fields in this order, and
        // ReplaceLastWorkTableRow matches a row on the first field.
        return std::vector<std::pair<std::string, TNames>>{
            {"ComprehensiveAnalyze",
             Joined({drawing, Numbered("Count_", 0, 9),
                     Words("Odd Even High Low Prime Number_Sum Average_Value Unit_Number_Sum Unit_Number_Different "
                           "Successive Successive_Groups Odd_Successive Even_Successive Minimum_Number "
                           "Maximum_Number First_Last_Distance Max_Distance Smallest_Distance Different_Distance AC "
                           "Same_Last_Drawn")})},
            {"DrawingsDistributing", distributing},
            {"DrawingsNumber", Joined({drawing, Numbered("Position_", 1, 15)})},
            {"hotcold",
             Joined({drawing, Words("Hot_Numbers Cold_Numbers Other_Numbers Hot_Count Cold_Count Other_Count")})},
            {"OddEven",
             Joined(
                 {drawing, Words("Odd_Numbers Even_Numbers Odd_Count Even_Count Odd_Sum Even_Sum Odd_Even_Pattern")})},
            {"BigSmall",
             Joined(
                 {drawing, Words("Low_Numbers High_Numbers Low_Count High_Count Low_Sum High_Sum High_Low_Pattern")})},
            {"BeJoined", Joined({drawing, Words("Successive Successive_Groups Odd_Successive Even_Successive")})},
            {"SumA", Joined({drawing, Words("Number_Sum High_Sum Low_Sum Odd_Sum Even_Sum Prime_Sum Root_Sum")})},
            {"Apart",
             Joined({drawing, Words("First_Last_Distance Max_Distance Smallest_Distance Different_Distance")})},
            {"IntervalA", Joined({drawing, Numbered("Tmp", 1, 4)})},
            {"ACA", Joined({drawing, {"AC"}})},
            {"Residue", Joined({drawing, {"Residue_Pattern"}, Numbered("Residue_", 0, 9)})},
            {"Multiple",
             Joined({drawing, Words("Multiple_Pattern Multiple_7 Multiple_5 Multiple_3 Multiple_2 Multiple_1")})},
            {"AppearCount",
             Joined({{"Number"}, Numbered("Together_", 0, 3), {"Together_4_More"}, Numbered("Extra_", 1, 3)})},
            {"BeforeDrawings",
             Joined({drawing, Numbered("Prior_", 1, 4), Words("Prior_1_2 Prior_1_3 Prior_1_4 Prior_1_5")})},
            {"tmp", Words("Value Frequency Percent")},
            {"Validation", Joined({Words("Verification Drawings"), Numbered("PerdictionPos", 1, 4),
                                   Words("CorrectNumbers CorrectCount")})},
            {"tmpDrawings", drawing},
        };
    }();
    return tables;
}

// A linear search by exact name. It returns nullptr for any name the catalogue lacks, and every
// caller treats that as a refusal.
const TNames* NamesOf(const std::string& table) {
    for (const auto& [name, fields] : Tables())
        if (name == table) return &fields;
    return nullptr;
}

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

}  // namespace

bool IsWorkTable(const std::string& table) { return NamesOf(table) != nullptr; }

// Each field is given its own name as its title.
TFieldList WorkTableFields(const std::string& table) {
    const TNames* names = NamesOf(table);
    if (!names) throw EDatabaseError("Not a work table: " + table);
    TFieldList list{table, {}};
    for (const std::string& name : *names) list.Fields.push_back({name, name});
    return list;
}

void ReplaceLastWorkTableRow(TADOConnection& connection, const std::string& table,
                             const std::vector<std::string>& row) {
    // Throws, through WorkTableFields, for a table outside the catalogue; nothing has been written
    // at that point.
    const std::vector<std::string> names = WorkTableFields(table).Names();
    // An empty row, or one longer than the table, changes nothing and raises no error.
    if (names.empty() || row.empty() || row.size() > names.size()) return;
    const std::string quoted = Quoted(table);
    std::string set;
    std::vector<SqlValue> values;
    for (size_t f = 0; f < names.size(); ++f) {
        // Every field of the table is set, so fields past the end of a short row become empty. For
        // hotcold (8 fields) and the row {"12", "1 2"}, Drawing and Numbers take the texts and the
        // other six are emptied.
        set += (f ? ", " : "") + Quoted(names[f]) + " = ?";
        // An empty text is stored as an empty field, as the rows' writer stores it.
        if (f < row.size() && !row[f].empty()) values.emplace_back(row[f]);
        else values.emplace_back();
    }
    // The ninth value (for hotcold) is row[0], for the where clause. If the newest row's first
    // field differs, no row is updated and no error is raised.
    values.emplace_back(row[0]);
    connection.Execute("update " + quoted + " set " + set + " where rowid = (select max(rowid) from " + quoted +
                           ") and " + Quoted(names[0]) + " = ?",
                       values);
}

void ReplaceWorkTableRows(TADOConnection& connection, const std::string& table,
                          const std::vector<std::vector<std::string>>& rows, const std::function<void()>& step) {
    ReplaceWorkTableRows(connection, WorkTableFields(table), rows, step);
}

void ReplaceWorkTableRows(TADOConnection& connection, const TFieldList& list,
                          const std::vector<std::vector<std::string>>& rows, const std::function<void()>& step) {
    const std::string& table = list.Table;
    // Only the table's own names reach the SQL.
    const TNames* names = NamesOf(table);
    if (!names) throw EDatabaseError("Not a work table: " + table);
    std::string columns;
    for (const TGridField& f : list.Fields) {
        if (std::find(names->begin(), names->end(), f.Name) == names->end())
            throw EDatabaseError("Table " + table + " has no field " + f.Name);
        columns += (columns.empty() ? "" : ",") + Quoted(f.Name);
    }
    const int fields = static_cast<int>(list.Fields.size());
    const std::string quoted = Quoted(table);
    // A write of the table still waiting would bring back older rows.
    connection.DropDeferred(table);

    // A throw from here on skips Commit, and the old rows stay.
    TTransaction transaction(connection);
    connection.Execute("delete from " + quoted);
    // A list with no fields only empties the table; the rows are not looked at.
    if (fields < 1) return transaction.Commit();
    // Every row is checked before the first insert, so an overlong row anywhere writes nothing.
    // Shorter rows are accepted.
    for (const auto& row : rows)
        if (static_cast<int>(row.size()) > fields)
            throw EDatabaseError("Table " + table + " has " + std::to_string(fields) + " fields, a row needs " +
                                 std::to_string(row.size()));
    // Rows go in blocks, one statement of many rows each: a statement's own work, repeated
    // for every row of a long table, costs more than the row's values.
    const auto statement = [&](size_t blockRows) {
        std::string insert = "insert into " + quoted + " (" + columns + ") values ";
        for (size_t r = 0; r < blockRows; ++r) {
            insert += r ? ",(" : "(";
            for (int f = 0; f < fields; ++f) insert += f ? ",?" : "?";
            insert += ")";
        }
        return connection.Prepare(insert);
    };
    // With -1, sqlite3_limit reports the connection's bound on parameters per statement without
    // changing it; the clamp keeps that at most 4096.
    const size_t mostValues =
        static_cast<size_t>(std::clamp(sqlite3_limit(connection.Handle(), SQLITE_LIMIT_VARIABLE_NUMBER, -1), 1, 4096));
    // With a bound of 32766, mostValues is 4096: hotcold (8 fields) gets 4096 / 8 = 512, cut to 64
    // rows per statement, and DrawingsDistributing (82 fields) gets 49.
    const size_t blockRows = std::clamp<size_t>(mostValues / static_cast<size_t>(fields), 1, 64);
    const size_t width = static_cast<size_t>(fields);
    size_t next = 0;
    // The first pass writes whole blocks, and the second writes the rest with a one-row statement.
    // For 130 rows in blocks of 64, two blocks cover 128 rows and two single-row statements
    // follow. A pass with too few rows left prepares nothing, and an empty `rows` leaves only the
    // delete.
    for (const size_t block : {blockRows, size_t{1}}) {
        if (rows.size() - next < block) continue;
        TStatement st = statement(block);
        // Bindings stay from block to block: only a value set in the block before and empty now
        // is cleared (most rows of the wide tables are mostly empty, and clearing all costs).
        sqlite3_clear_bindings(st);
        // bound[v] records whether parameter v held text in the previous block.
        std::vector<char> bound(block * width, 0);
        for (; rows.size() - next >= block; next += block) {
            for (size_t r = 0; r < block; ++r) {
                const auto& row = rows[next + r];
                // The rows outlive the step, so the texts are bound without a copy; an empty
                // text is stored as an empty field (NULL), which reads back as "".
                for (size_t f = 0; f < width; ++f) {
                    // SQLite counts parameters from 1. With width 8, row 2 and field 3 give v =
                    // 19, which is bound as parameter 20.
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
            // The reset lets the same statement run again with the next block's bindings.
            sqlite3_reset(st);
            if (rc != SQLITE_DONE) {
                // Clearing drops the statement's references into `rows` before the throw rolls the
                // transaction back.
                sqlite3_clear_bindings(st);
                Fail(connection, "Writing table " + table);
            }
            // `step` runs once for each row, but only after its whole block is stored, so a
            // progress count moves in jumps of the block size.
            if (step)
                for (size_t r = 0; r < block; ++r) step();
        }
        sqlite3_clear_bindings(st);
    }
    // Only this line keeps the delete and the inserts; any earlier throw leaves the old rows.
    transaction.Commit();
}

void DeferWorkTableRows(TADOConnection& connection, const TFieldList& fields,
                        std::shared_ptr<const std::vector<std::vector<std::string>>> rows) {
    // Refused now, as the write itself would refuse it.
    if (!IsWorkTable(fields.Table)) throw EDatabaseError("Not a work table: " + fields.Table);
    // The lambda keeps its own copy of the field list and holds the shared rows alive until the
    // write runs; no `step` is passed.
    connection.Defer(fields.Table,
                     [fields, rows = std::move(rows)](TADOConnection& c) { ReplaceWorkTableRows(c, fields, *rows); });
}
