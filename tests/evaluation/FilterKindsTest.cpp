// The condition kinds and the shipped databases: the Filters rows agree with the kinds, the
// catalogue is there, and every table has the fields the program addresses.
#include "common/TestAppDir.h"
#include "evaluation/FilterKinds.h"
#include "platform/Dataset.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Both paths are joined to the TestAppDir root in SetUp.
// FiltersDatabaseHoldsOnlyTheSameFiltersTable expects the second file to hold nothing but a copy
// of the first file's Filters table.
const char* const kLotteryDatabase = "Data/Quintara_data.mdb";
const char* const kFiltersDatabase = "Data/Filters_Data.mdb";

// Reads the table names from sqlite_master with type 'table', so views and indexes are left out.
// Ordering by name makes the result comparable with a fixed vector such as {"Filters"}.
std::vector<std::string> TableNames(TADOConnection& db) {
    TADOQuery q(&db);
    q.SetSQL("select name from sqlite_master where type = 'table' order by name");
    q.Open();
    std::vector<std::string> names;
    for (q.First(); !q.Eof(); q.Next()) names.push_back(q.Fields(0).AsString());
    return names;
}

// Field names of a table in field order, as a select sees them.
std::vector<std::string> FieldNames(TADOConnection& db, const std::string& table) {
    TADOQuery q(&db);
    q.SetSQL("select name from pragma_table_info(?) order by cid");
    q.Open({table});
    std::vector<std::string> names;
    for (q.First(); !q.Eof(); q.Next()) names.push_back(q.Fields(0).AsString());
    return names;
}

// Every Filters row, each field read as text, in table order.
std::vector<std::vector<std::string>> FilterRows(TADOConnection& db) {
    TADOQuery q(&db);
    // There is no order by clause, so rows come in the order the select returns them. Comparing
    // two results therefore also compares row order.
    q.SetSQL("select * from Filters");
    q.Open();
    std::vector<std::vector<std::string>> rows;
    for (q.First(); !q.Eof(); q.Next()) {
        std::vector<std::string> row;
        // Every field is read as text, so two databases compare equal only when each field's text
        // matches, whatever type it is stored as.
        for (int i = 0; i < q.FieldCount(); ++i) row.push_back(q.Fields(i).AsString());
        rows.push_back(row);
    }
    return rows;
}

// Members are built in declaration order, so dir exists before SetUp opens both connections
// relative to it.
class ShippedDatabases : public ::testing::Test {
protected:
    void SetUp() override {
        lottery.Open(dir / kLotteryDatabase);
        filters.Open(dir / kFiltersDatabase);
    }
    // Declared first, so it is destroyed last, after both connections.
    TestAppDir dir;
    TADOConnection lottery;
    TADOConnection filters;
};

// These are the names of positions 0 to 9 of Filters. ExpectedTables gives Filters 11 fields, so
// the last field is checked only through the count.
const std::vector<std::string> kFiltersFields{"ID",        "Checked",        "Condition_Caption", "Condition_Name",
                                               "Condition_Type", "Condition_Tag", "Condition",
                                               "Condition_Memo", "IncludePos",     "HoldRemove"};

// Field count of each table and the names the program uses (select texts, "field by name").
struct TableShape {
    // The table must be present in the lottery database under exactly this name.
    std::string table;
    // The exact number of fields the table must have, not a minimum.
    int fieldCount;
    // Pairs of field index and expected name, only for the positions the program addresses. An
    // empty list checks the field count alone.
    std::vector<std::pair<int, std::string>> named;
};

std::vector<TableShape> ExpectedTables() {
    std::vector<std::pair<int, std::string>> filtersNamed;
    // Pairs each position with its name, giving (0, "ID") through (9, "HoldRemove").
    for (int i = 0; i < static_cast<int>(kFiltersFields.size()); ++i) filtersNamed.emplace_back(i, kFiltersFields[i]);
    return {
        {"lottery", 7,
         {{0, "Groups"}, {1, "Country_State"}, {2, "Lottery_Name"}, {3, "From"}, {4, "Match"}, {5, "Bouns"},
          {6, "Lottery_File"}}},
        {"Filters", 11, filtersNamed},
        {"Tickets", 3, {{0, "ID"}, {1, "Tickets"}, {2, "Tag"}}},
        {"CheckWinning", 4, {}},
        {"nsStat", 4, {{2, "AppearCount"}}},
        {"FilterReport", 3, {}},
        {"tmp", 3, {}},
        {"tmpDrawings", 2, {}},
        {"Validation", 8,
         {{0, "Verification"}, {1, "Drawings"}, {2, "PerdictionPos1"}, {3, "PerdictionPos2"},
          {4, "PerdictionPos3"}, {5, "PerdictionPos4"}, {6, "CorrectNumbers"}, {7, "CorrectCount"}}},
        {"perdiction", 5, {}},
        {"ComprehensiveAnalyze", 33, {}},
        {"DrawingsDistributing", 82, {}},
        {"DrawingsNumber", 17, {}},
        {"hotcold", 8, {}},
        {"OddEven", 9, {}},
        {"BigSmall", 9, {}},
        {"BeJoined", 6, {}},
        {"SumA", 9, {}},
        {"Apart", 6, {}},
        {"IntervalA", 6, {}},
        {"ACA", 3, {}},
        {"Residue", 13, {}},
        {"Multiple", 8, {}},
        {"AppearCount", 9, {}},
        {"BeforeDrawings", 10, {}},
    };
}

TEST_F(ShippedDatabases, EveryTableHasTheFieldsTheProgramAddresses) {
    const auto tables = ExpectedTables();
    std::set<std::string> present;
    for (const auto& name : TableNames(lottery)) present.insert(name);
    // Every expected table is asserted present below. Equal sizes (25 names on both sides)
    // therefore mean the database holds no extra table.
    EXPECT_EQ(present.size(), tables.size()) << "a table that no part of the program uses";
    for (const auto& shape : tables) {
        SCOPED_TRACE(shape.table);
        // An ASSERT inside the loop ends the whole test at the first missing table.
        ASSERT_TRUE(present.count(shape.table));
        const auto fields = FieldNames(lottery, shape.table);
        // The count is asserted before the indexed reads on the next line, so fields[index] never
        // runs past the end.
        ASSERT_EQ(static_cast<int>(fields.size()), shape.fieldCount);
        for (const auto& [index, name] : shape.named) EXPECT_EQ(fields[static_cast<size_t>(index)], name);
        // Fields 0 and 1 of a statistics page are the drawing label and numbers; names are
        // distinct so every grid column has its own title.
        EXPECT_EQ(std::set<std::string>(fields.begin(), fields.end()).size(), fields.size());
    }
    // The Range page hides the group columns not in use by their "Tmp" titles.
    const auto range = FieldNames(lottery, "IntervalA");
    // rfind("Tmp", 0) searches only from position 0, so it returns 0 exactly when the name starts
    // with "Tmp". For example "TmpA" gives 0 and "Drawings" gives npos. The count of 6 was
    // asserted above, so indexes 0 and 1 exist here.
    for (size_t i = 2; i < range.size(); ++i) EXPECT_EQ(range[i].rfind("Tmp", 0), 0u) << range[i];
    for (size_t i = 0; i < 2; ++i) EXPECT_NE(range[i].rfind("Tmp", 0), 0u) << range[i];
}

TEST_F(ShippedDatabases, FiltersDatabaseHoldsOnlyTheSameFiltersTable) {
    // Exactly one table, then the same field layout, then the same rows as text in the same order.
    EXPECT_EQ(TableNames(filters), std::vector<std::string>{"Filters"});
    EXPECT_EQ(FieldNames(filters, "Filters"), FieldNames(lottery, "Filters"));
    EXPECT_EQ(FilterRows(filters), FilterRows(lottery));
}

TEST_F(ShippedDatabases, OneFiltersRowPerKindAgreeingWithTheKinds) {
    // The same checks run on both connections. The traced path shows which file failed.
    for (TADOConnection* db : {&lottery, &filters}) {
        SCOPED_TRACE(db->DatabasePath());
        TADOQuery q(db);
        q.SetSQL("select * from Filters");
        q.Open();
        std::map<int, int> rowsPerTag;
        std::set<std::string> ids;
        for (q.First(); !q.Eof(); q.Next()) {
            const std::string tagText = q.FieldByName("Condition_Tag").AsString();
            SCOPED_TRACE("Condition_Tag " + tagText);
            // The tag is read twice: as an integer for the lookup and as text to compare with
            // to_string(TagNumber()). The stored text must be exactly the tag's decimal digits,
            // e.g. "6", and not some other text that converts to 6.
            const TFilterKind* kind = FindFilterKind(q.FieldByName("Condition_Tag").AsInteger());
            // The ASSERT ends the whole test at the first row whose tag names no kind.
            ASSERT_NE(kind, nullptr) << "no such kind";
            EXPECT_EQ(tagText, std::to_string(kind->TagNumber()));
            ++rowsPerTag[kind->TagNumber()];
            EXPECT_EQ(q.FieldByName("Condition_Type").AsString(), ConditionTypeText(kind->Type));
            EXPECT_EQ(q.FieldByName("Condition_Caption").AsString(), kind->Caption);
            EXPECT_EQ(q.FieldByName("Condition_Name").AsString(), kind->Name);
            // Every shipped row must start unchecked with HoldRemove "1".
            EXPECT_EQ(q.FieldByName("Checked").AsString(), "0");
            EXPECT_EQ(q.FieldByName("HoldRemove").AsString(), "1");
            // insert(...).second is false for an ID already seen.
            EXPECT_TRUE(ids.insert(q.FieldByName("ID").AsString()).second) << "ID repeated";
        }
        // operator[] yields 0 for a tag with no row. A missing kind therefore fails as 0 and a
        // duplicated one as 2.
        for (const TFilterKind& kind : FilterKinds()) EXPECT_EQ(rowsPerTag[kind.TagNumber()], 1) << "tag " << kind.TagNumber();
    }
}

// Lottery changes and filter sets replace all rows by copies written field by field as text.
TEST_F(ShippedDatabases, FiltersRowsSurviveACopyByPosition) {
    const auto shipped = FilterRows(filters);
    {
        // The delete and all appends run inside one transaction. The inner block ends tx before
        // FilterRows reads the table back.
        TTransaction tx(lottery);
        lottery.Execute("delete from Filters");
        TADOQuery target(&lottery);
        target.SetSQL("select * from Filters");
        target.Open();
        for (const auto& row : shipped) {
            target.Append();
            // Copies all 11 fields by position as text, ID included, so equal results also mean
            // equal IDs.
            for (int i = 0; i < 11; ++i) target.Fields(i).SetAsString(row[static_cast<size_t>(i)]);
            target.Post();
        }
        tx.Commit();
    }
    // Each field's text must come back unchanged after being stored through SetAsString.
    EXPECT_EQ(FilterRows(lottery), shipped);
}

TEST_F(ShippedDatabases, CatalogueGroupsRealGames) {
    TADOQuery q(&lottery);
    q.SetSQL("select * from lottery");
    q.Open();
    // Without rows every per-row check below would pass without running.
    ASSERT_GT(q.RecordCount(), 0);
    std::set<std::string> names;
    std::map<std::string, int> gamesPerGroup;
    for (q.First(); !q.Eof(); q.Next()) {
        const std::string name = q.FieldByName("Lottery_Name").AsString();
        SCOPED_TRACE(name);
        EXPECT_TRUE(names.insert(name).second) << "name repeated";
        // The name becomes the lottery's folder: one plain path component.
        EXPECT_FALSE(name.empty());
        // Together with the empty, "." and ".." checks, a name without slash or backslash is a
        // single path component.
        EXPECT_EQ(name.find_first_of("/\\"), std::string::npos);
        EXPECT_NE(name, ".");
        EXPECT_NE(name, "..");
        EXPECT_EQ(name.find('\''), std::string::npos);
        const std::string file = q.FieldByName("Lottery_File").AsString();
        EXPECT_EQ(file.find_first_of("/\\"), std::string::npos);
        // size() > 4 rejects a bare ".dat", which is exactly 4 characters.
        EXPECT_TRUE(file.size() > 4 && file.ends_with(".dat")) << file;
        EXPECT_EQ(q.FieldByName("From").AsInteger(), 9);
        const int match = q.FieldByName("Match").AsInteger();
        // The value is printed on failure so the offending Match shows in the report.
        EXPECT_TRUE(match == 3 || match == 4) << match;
        EXPECT_GE(q.FieldByName("Bouns").AsInteger(), 0);
        EXPECT_FALSE(q.FieldByName("Country_State").AsString().empty());
        ++gamesPerGroup[q.FieldByName("Groups").AsString()];
    }
    // The Select Lottery dialog offers these three groups; each must list at least one state.
    EXPECT_EQ(gamesPerGroup.size(), 3u);
    // operator[] inserts 0 for a group never seen, which then fails the greater-than check.
    for (const char* group : {"United States", "Canada", "Other"}) EXPECT_GT(gamesPerGroup[group], 0) << group;
}

TEST_F(ShippedDatabases, CatalogueHoldsTheDefaultLotteryAndTheKnownHistories) {
    // The expected values are texts and are compared with AsString, so numbers match as text, e.g.
    // "9" and "0".
    struct Game {
        std::string name, state, file, from, match, bonus;
    };
    // The program starts on Delaware Midday Pick-4 (9, 4 digits, 1 bonus) without settings; its
    // row must give the same lottery when chosen.
    const std::vector<Game> games{
        {"Delaware Midday Pick-4", "Delaware", "Delaware_Midday_Pick-4.dat", "9", "4", "1"},
        {"NJ Evening Pick-3", "New Jersey", "NJ_Evening_Pick-3.dat", "9", "3", "0"},
        {"NJ Midday Pick-3", "New Jersey", "NJ_Midday_Pick-3.dat", "9", "3", "0"},
        {"NJ Evening Pick-4", "New Jersey", "NJ_Evening_Pick-4.dat", "9", "4", "0"},
    };
    TADOQuery q(&lottery);
    // One parameterised query is reused for every game.
    q.SetSQL("select * from lottery where Lottery_Name = ?");
    for (const Game& g : games) {
        SCOPED_TRACE(g.name);
        // The query is closed before each Open with a new name.
        q.Close();
        q.Open({g.name});
        // Each name must match exactly one catalogue row.
        ASSERT_EQ(q.RecordCount(), 1);
        EXPECT_EQ(q.FieldByName("Groups").AsString(), "United States");
        EXPECT_EQ(q.FieldByName("Country_State").AsString(), g.state);
        EXPECT_EQ(q.FieldByName("Lottery_File").AsString(), g.file);
        EXPECT_EQ(q.FieldByName("From").AsString(), g.from);
        EXPECT_EQ(q.FieldByName("Match").AsString(), g.match);
        EXPECT_EQ(q.FieldByName("Bouns").AsString(), g.bonus);
    }
}

TEST(FilterKinds, LookupByTag) {
    // One expected lookup result. Type, editor and code are ignored when caption is nullptr.
    struct Case {
        int tag;
        const char* caption;  // nullptr: no kind
        TConditionType type;
        TConditionEditor editor;
        int assistantCode;
    };
    using enum TConditionType;
    using enum TConditionEditor;
    const Case cases[] = {
        {1, "Odd", Base, BaseFilters, 1},
        {22, "Adv Number Count", Composite, Adv1, 22},
        {27, "Must Contain the Numbers", List, Adv1, 0},
        {28, "Locked Numbers", List, Adv2, 0},
        {29, "Divided by 3", List, Adv2, 29},
        {36, "Divided by 10", List, Adv2, 36},
        {39, "Hot-Cold Filter", List, Adv3, 0},
        {41, "Position 1 Number", Base, BaseFilters, 100},
        {44, "Position 4 Number", Base, BaseFilters, 103},
        {45, "Different Number Count", Base, BaseFilters, 45},
        {49, "Units (3) number count", Base, BaseFilters, 49},
        {56, "Root Sum", Base, BaseFilters, 56},
        {0, nullptr, Base, BaseFilters, 0},
        {40, nullptr, Base, BaseFilters, 0},
        {57, nullptr, Base, BaseFilters, 0},
        {100, nullptr, Base, BaseFilters, 0},
        {-1, nullptr, Base, BaseFilters, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // A tag with no kind must give nullptr, as 0, 40, 57, 100 and -1 do.
        const TFilterKind* kind = FindFilterKind(c.tag);
        if (!c.caption) {
            EXPECT_EQ(kind, nullptr);
            continue;
        }
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->TagNumber(), c.tag);
        EXPECT_EQ(kind->Caption, c.caption);
        EXPECT_EQ(kind->Type, c.type);
        EXPECT_EQ(kind->Editor, c.editor);
        // The expected Statistic differs from the tag for some kinds: 0 for tags 27, 28 and 39,
        // and 100 and 103 for tags 41 and 44.
        EXPECT_EQ(kind->Statistic, c.assistantCode);
    }
    EXPECT_EQ(FilterKinds().size(), 55u);  // 1 to 56 without 40
    EXPECT_EQ(FindFilterKind(33)->Argument, 7);  // Divided by 7
    EXPECT_EQ(FindFilterKind(49)->Argument, 3);  // Units (3) number count
    EXPECT_FALSE(FindFilterKind(45)->HasDefault);
    // Spot checks of single fields, without a table of all kinds.
    EXPECT_TRUE(FindFilterKind(43)->PositionsLocked);
    EXPECT_EQ(FindFilterKind(24)->Functions.back(), "Successive 5");
}

// How a row is read agrees with its type, and every kind has a test: a kind added without
// them would be read or tested as nothing.
TEST(FilterKinds, EveryKindIsReadAndTested) {
    // For each kind, the caption lookup must return the same element of FilterKinds() by address,
    // so captions are unique.
    for (const TFilterKind& kind : FilterKinds()) {
        SCOPED_TRACE(kind.Caption);
        EXPECT_NE(kind.Test, TFilterTest::None);
        EXPECT_EQ(FindFilterKindByCaption(kind.Caption), &kind);
        switch (kind.Type) {
        // Base rows use the Values parser, composite rows use the Composite parser and a non-empty
        // Functions list, and list rows use any other parser.
        case TConditionType::Base: EXPECT_EQ(kind.Parser, TConditionParser::Values); break;
        case TConditionType::Composite:
            EXPECT_EQ(kind.Parser, TConditionParser::Composite);
            EXPECT_FALSE(kind.Functions.empty());
            break;
        case TConditionType::List:
            EXPECT_NE(kind.Parser, TConditionParser::Values);
            EXPECT_NE(kind.Parser, TConditionParser::Composite);
            break;
        }
    }
    // Caption lookup is exact: "Divided" is only the start of captions such as "Divided by 3" and
    // finds nothing.
    EXPECT_EQ(FindFilterKindByCaption("Divided"), nullptr);
}

}  // namespace
