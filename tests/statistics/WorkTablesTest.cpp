// Work tables are replaced in one transaction, and only work tables.
#include "lottery/WorkTables.h"

#include "common/TestAppDir.h"
#include "platform/Dataset.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

namespace {

class WorkTables : public testing::Test {
protected:
    void SetUp() override { connection.Open(app / "Data/Quintara_data.mdb"); }
    std::vector<std::vector<std::string>> Read(const std::string& table) {
        TADOQuery q(&connection);
        q.SetSQL("select * from " + table);
        q.Open();
        std::vector<std::vector<std::string>> rows;
        for (q.First(); !q.Eof(); q.Next()) {
            rows.emplace_back();
            for (int f = 0; f < q.FieldCount(); ++f) rows.back().push_back(q.Fields(f).AsString());
        }
        return rows;
    }
    TestAppDir app;
    TADOConnection connection;
};

TEST_F(WorkTables, RowsReplacedShortRowsLeaveFieldsEmpty) {
    ReplaceWorkTableRows(connection, "ACA", {{"a", "1 2 3", "2"}, {"b", "4 4 4"}});
    int steps = 0;
    ReplaceWorkTableRows(connection, "ACA", {{"c", "5 6 7", "3"}, {"d", "1 1 1"}}, [&] { ++steps; });
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(Read("ACA"), (std::vector<std::vector<std::string>>{{"c", "5 6 7", "3"}, {"d", "1 1 1", ""}}));
}

// Long tables go in blocks of rows: every row comes back as written, whatever block it fell in,
// a field empty in one row and set in the row at the same place of the block before included.
TEST_F(WorkTables, LongTablesComeBackRowForRow) {
    for (const auto& [table, count] : {std::pair<std::string, int>{"ACA", 1000}, {"DrawingsDistributing", 203}}) {
        TADOQuery shape(&connection);
        shape.SetSQL("select * from " + table);
        shape.Open();
        const int fields = shape.FieldCount();
        std::vector<std::vector<std::string>> rows, expected;
        for (int r = 0; r < count; ++r) {
            std::vector<std::string>& row = rows.emplace_back();
            const int length = r % 7 == 3 ? fields / 2 : fields;  // some rows short
            for (int f = 0; f < length; ++f) row.push_back((r + f) % 3 == 0 ? "" : std::to_string(r * 100 + f));
            expected.push_back(row);
            expected.back().resize(static_cast<size_t>(fields));
        }
        int steps = 0;
        ReplaceWorkTableRows(connection, table, rows, [&] { ++steps; });
        EXPECT_EQ(steps, count) << table;
        EXPECT_EQ(Read(table), expected) << table;
    }
}

TEST_F(WorkTables, AFailedWriteKeepsTheOldRows) {
    ReplaceWorkTableRows(connection, "ACA", {{"a", "1 2 3", "2"}});
    // A row longer than the table fails the write: nothing of it stays.
    EXPECT_THROW(ReplaceWorkTableRows(connection, "ACA", {{"b", "1", "1"}, {"c", "1", "1", "extra"}}), EDatabaseError);
    EXPECT_EQ(Read("ACA"), (std::vector<std::vector<std::string>>{{"a", "1 2 3", "2"}}));
}

// The writer holds its statement while `step` runs: what the step does on the same connection,
// here enough other statements to fill the cache of prepared ones, leaves it whole.
TEST_F(WorkTables, AStepThatFillsTheStatementCacheLeavesTheWriterItsStatement) {
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < 200; ++r) rows.push_back({std::to_string(r), "1 2 3", std::to_string(r % 7)});
    int steps = 0;
    ReplaceWorkTableRows(connection, "ACA", rows, [&] {
        for (int i = 0; i < 5; ++i) connection.Execute("select " + std::to_string(steps * 5 + i));
        ++steps;
    });
    EXPECT_EQ(steps, 200);
    EXPECT_EQ(Read("ACA"), rows);
}

// The window's edit of the map's last row reaches the table only while that row is still the
// one it wrote: another window may have rewritten the table since.
TEST_F(WorkTables, TheLastRowIsReplacedOnlyWhereTheCallerWroteIt) {
    ReplaceWorkTableRows(connection, "ACA", {{"a", "1 2 3", "2"}, {"Next Drawing", "", "="}});
    ReplaceLastWorkTableRow(connection, "ACA", {"Next Drawing", "", "7"});
    EXPECT_EQ(Read("ACA"), (std::vector<std::vector<std::string>>{{"a", "1 2 3", "2"}, {"Next Drawing", "", "7"}}));
    ReplaceWorkTableRows(connection, "ACA", {{"b", "4 5 6", "3"}});
    ReplaceLastWorkTableRow(connection, "ACA", {"Next Drawing", "", "="});
    EXPECT_EQ(Read("ACA"), (std::vector<std::vector<std::string>>{{"b", "4 5 6", "3"}}));
    EXPECT_THROW(ReplaceLastWorkTableRow(connection, "Filters", {"x"}), EDatabaseError);
}

// Texts go to the list's fields by name: a list that leaves a field out (the verification of
// three digits shows no fourth prediction) fills the fields after it, not the one left out.
TEST_F(WorkTables, RowsGoToTheListsFieldsByName) {
    TFieldList shown = WorkTableFields("Validation");
    shown.Fields.erase(shown.Fields.begin() + shown.IndexOf("PerdictionPos4"));
    ReplaceWorkTableRows(connection, shown, {{"1/13", "2 3 4", "0 1 2", "1 2 3", "2 3 4", "2 X X", "1"}});
    EXPECT_EQ(Read("Validation"),
              (std::vector<std::vector<std::string>>{{"1/13", "2 3 4", "0 1 2", "1 2 3", "2 3 4", "", "2 X X", "1"}}));
    // A field the table does not have never reaches the SQL; the rows stay.
    shown.Fields.push_back({"Verification\" text", "x"});
    EXPECT_THROW(ReplaceWorkTableRows(connection, shown, {}), EDatabaseError);
    EXPECT_EQ(Read("Validation").size(), 1u);
}

TEST_F(WorkTables, OnlyWorkTables) {
    EXPECT_THROW(ReplaceWorkTableRows(connection, "Filters", {}), EDatabaseError);
    EXPECT_THROW(ReplaceWorkTableRows(connection, "ACA; drop table tmp", {}), EDatabaseError);
    ReplaceWorkTableRows(connection, "tmp", {{"Total", "0", "100%"}});
    EXPECT_EQ(Read("tmp").size(), 1u);
}

}  // namespace

// A write left waiting (the window's, after its paint) is in the table before anything else runs
// on the connection: a read, the edit of the last row, the write of another table, closing it.
TEST(DeferredWorkTables, AWriteLeftWaitingIsInTheTableBeforeAnythingElseRuns) {
    using TRows = std::vector<std::vector<std::string>>;
    const TRows written{{"b", "4 5 6", "3"}, {"Next Drawing", "", "="}};
    const struct {
        const char* after;
        std::function<void(TADOConnection&)> then;
        TRows expected;
    } cases[] = {
        {"a read",
         [](TADOConnection& c) {
             TADOQuery q(&c);
             q.SetSQL("select count(*) from ACA");
             q.Open();
         },
         written},
        {"the last row's edit",
         [](TADOConnection& c) {
             ReplaceLastWorkTableRow(c, "ACA", {"Next Drawing", "", "7"});
         },
         {{"b", "4 5 6", "3"}, {"Next Drawing", "", "7"}}},
        {"another table's write",
         [](TADOConnection& c) {
             ReplaceWorkTableRows(c, "tmp", {{"Total", "1", "100%"}});
         },
         written},
        {"closing", [](TADOConnection& c) { c.Close(); }, written},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        TestAppDir app;
        const std::string path = app / "Data/Quintara_data.mdb";
        TADOConnection connection;
        connection.Open(path);
        ReplaceWorkTableRows(connection, "ACA", {{"a", "1 2 3", "2"}});
        DeferWorkTableRows(connection, WorkTableFields("ACA"), std::make_shared<const TRows>(written));
        EXPECT_TRUE(connection.HasDeferred());
        c.then(connection);
        EXPECT_FALSE(connection.HasDeferred());
        if (!connection.Connected()) connection.Open(path);
        TADOQuery q(&connection);
        q.SetSQL("select * from ACA");
        q.Open();
        TRows rows;
        for (q.First(); !q.Eof(); q.Next())
            rows.push_back({q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString()});
        EXPECT_EQ(rows, c.expected);
    }
}

// Of two writes of one table only the newer runs, and a write made at once lets go of the one
// waiting, which would bring back older rows.
TEST_F(WorkTables, ANewerWriteOfATableReplacesTheOneWaiting) {
    int older = 0, newer = 0;
    connection.Defer("ACA", [&](TADOConnection&) { ++older; });
    connection.Defer("ACA", [&](TADOConnection&) { ++newer; });
    connection.WriteDeferred();
    EXPECT_EQ(std::make_pair(older, newer), std::make_pair(0, 1));

    connection.Defer("ACA", [&](TADOConnection&) { ++older; });
    ReplaceWorkTableRows(connection, "ACA", {{"c", "7 8 9", "1"}});
    EXPECT_FALSE(connection.HasDeferred());
    EXPECT_EQ(older, 0);
    EXPECT_EQ(Read("ACA"), (std::vector<std::vector<std::string>>{{"c", "7 8 9", "1"}}));
}

// The writes waiting run in one transaction: when one fails, every table keeps its whole old
// rows, the error passes on to the statement that ran them, and nothing waits any more.
TEST_F(WorkTables, AFailedWriteLeftWaitingKeepsEveryTablesOldRows) {
    using TRows = std::vector<std::vector<std::string>>;
    ReplaceWorkTableRows(connection, "ACA", {{"a", "1 2 3", "2"}});
    ReplaceWorkTableRows(connection, "tmp", {{"Total", "0", "100%"}});
    DeferWorkTableRows(connection, WorkTableFields("tmp"), std::make_shared<const TRows>(TRows{{"1", "2", "50%"}}));
    DeferWorkTableRows(connection, WorkTableFields("ACA"),
                       std::make_shared<const TRows>(TRows{{"b", "1", "1"}, {"c", "1", "1", "extra"}}));
    EXPECT_THROW(connection.Execute("select 1"), EDatabaseError);
    EXPECT_FALSE(connection.HasDeferred());
    EXPECT_EQ(Read("ACA"), (TRows{{"a", "1 2 3", "2"}}));
    EXPECT_EQ(Read("tmp"), (TRows{{"Total", "0", "100%"}}));
    EXPECT_THROW(DeferWorkTableRows(connection, {"Filters", {}}, std::make_shared<const TRows>()), EDatabaseError);
}
