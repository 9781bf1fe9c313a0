// Logic lists and their texts, the condition-list parsers, and records built from Filters rows.
#include "common/TestAppDir.h"
#include "evaluation/ConditionParsers.h"
#include "platform/Dataset.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Ints = std::vector<int>;
using Lists = FilterNumberLists;

// For each logic list and n, collects every met count from 0 to n that LogicAccepts allows. AND
// allows only n, OR allows 1 to n, plain numbers allow exactly those counts, and a list mixing
// both words or an empty list allows none. For example {2, 3} with n 3 allows met 2 and 3.
TEST(LogicList, Decision) {
    struct Row {
        LogicList logic;
        int n;
        Ints accepted;  // the met counts 0..n it accepts
    };
    const std::vector<Row> rows{
        {{LogicAnd}, 3, {3}},
        {{LogicAnd}, 0, {0}},
        {{LogicOr}, 3, {1, 2, 3}},
        {{LogicOr}, 0, {}},
        {{2}, 3, {2}},
        {{0}, 3, {0}},
        {{2, 3}, 3, {2, 3}},
        {{LogicAnd, 2}, 3, {2}},  // in a longer list the words are plain numbers
        {{LogicOr, LogicAnd}, 3, {}},
        {{}, 3, {}},
        {{}, 0, {}},
    };
    for (const Row& r : rows) {
        Ints accepted;
        for (int met = 0; met <= r.n; ++met)
            if (LogicAccepts(r.logic, met, r.n)) accepted.push_back(met);
        EXPECT_EQ(accepted, r.accepted) << "logic of " << r.logic.size() << " entries, n " << r.n;
    }
}

// With no records (n 0), AND and "0" accept met 0, while OR and "1" reject it, as the Decision
// rows for n 0 show.
TEST(LogicList, RunWithNoRecords) {
    EXPECT_TRUE(LogicAccepts(LogicalConditionFromText("AND"), 0, 0));
    EXPECT_FALSE(LogicAccepts(LogicalConditionFromText("OR"), 0, 0));
    EXPECT_TRUE(LogicAccepts(LogicalConditionFromText("0"), 0, 0));
    EXPECT_FALSE(LogicAccepts(LogicalConditionFromText("1"), 0, 0));
}

TEST(LogicList, Texts) {
    // Empty text reads as AND, and "1-3" expands to 1, 2, 3.
    EXPECT_EQ(LogicFromText("AND"), LogicList{LogicAnd});
    EXPECT_EQ(LogicFromText(""), LogicList{LogicAnd});
    EXPECT_EQ(LogicFromText("OR"), LogicList{LogicOr});
    EXPECT_EQ(LogicFromText("2 3"), (LogicList{2, 3}));
    EXPECT_EQ(LogicFromText("1-3"), (LogicList{1, 2, 3}));
    // LogicFromText neither trims nor ignores case: lowercase words, a leading blank and symbol
    // words all throw EConvertError.
    for (const char* text : {"and", " AND", "&&", "##", "x"}) EXPECT_THROW(LogicFromText(text), EConvertError) << text;

    // The Logical Condition box is compared with the words after trimming.
    EXPECT_EQ(LogicalConditionFromText(" AND "), LogicList{LogicAnd});
    EXPECT_EQ(LogicalConditionFromText("OR\t"), LogicList{LogicOr});
    EXPECT_EQ(LogicalConditionFromText(""), LogicList{LogicAnd});
    EXPECT_EQ(LogicalConditionFromText("1-2 5"), (LogicList{1, 2, 5}));
    // Trimming applies only to the words: " 1" still throws, and lowercase "and" does too.
    for (const char* text : {"and", "x", " 1"}) EXPECT_THROW(LogicalConditionFromText(text), EConvertError) << text;
}

// Each value selects one parse function. The three composite values fix the tag passed to
// ParseCompositeCondition.
enum class Parser { Composite22, Composite23, Composite24, Group, Must, Locked, History };

// Every parse function writes its results into r.
void Parse(Parser parser, const std::string& memo, TFilters_Structure& r) {
    switch (parser) {
    case Parser::Composite22: return ParseCompositeCondition(22, memo, r);
    case Parser::Composite23: return ParseCompositeCondition(23, memo, r);
    case Parser::Composite24: return ParseCompositeCondition(24, memo, r);
    case Parser::Group: return ParseGroupCondition(memo, r);
    case Parser::Must: return ParseMustContainCondition(memo, r);
    case Parser::Locked: return ParseLockedCondition(memo, r);
    case Parser::History: return ParseHistoryCondition(memo, r);
    }
}

// The expected contents of each TFilters_Structure field after parsing memo. An empty vector
// expects the field to stay empty.
struct ParsedCase {
    Parser parser;
    std::string memo;
    Ints subCodes;
    Lists numbers;
    Lists positions;
    Lists values;
    LogicList logic;
    Ints historyPositions;
};

// A memo is a series of "|"-separated lines of the form head[...][...], then "$", a flag character
// and the logic text. For composite rows the head is a name read into SubCodes. For groups it is a
// number list read into ItemNumbers. For Locked it is one number read into SubCodes, and its first
// bracket goes to ItemNumbers.
TEST(ConditionParsers, ReadMemos) {
    // Traced tails: "$1AND" gives {LogicAnd} and "$12" gives {2}. "$1" with no text gives
    // {LogicAnd}. "$0OR" also gives {LogicAnd}, so the text after flag 0 is not read. History
    // memos have no tail: their last line becomes Positions, a lone line like "1 2 3" is read only
    // as Positions, and a trailing "|" leaves Positions empty.
    const std::vector<ParsedCase> rows{
        {Parser::Composite22, "Odd[1 2 3 ][1-2]|Even[1 2 3 ][0 1]|$1AND", {1, 2}, {}, {{1, 2, 3}, {1, 2, 3}},
         {{1, 2}, {0, 1}}, {LogicAnd}, {}},
        {Parser::Composite22, "Odd[][1]|$1AND", {1}, {}, {{}}, {{1}}, {LogicAnd}, {}},
        {Parser::Composite23, "The Unit Number Sum[1 2 3 4 ][10-12]|$0OR", {7}, {}, {{1, 2, 3, 4}}, {{10, 11, 12}},
         {LogicAnd}, {}},
        {Parser::Composite24, "Successive 5[1 ][0]|Successive[2 ][1]|$12", {8, 1}, {}, {{1}, {2}}, {{0}, {1}},
         {2}, {}},
        {Parser::Group, "1-3[1 2 3 ][1]|$1AND", {}, {{1, 2, 3}}, {{1, 2, 3}}, {{1}}, {LogicAnd}, {}},
        {Parser::Group, "01 02 03[1 2 3 4 ][1-2]|09 08 07[1 2 3 4 ][0-1]|$1OR", {}, {{1, 2, 3}, {9, 8, 7}},
         {{1, 2, 3, 4}, {1, 2, 3, 4}}, {{1, 2}, {0, 1}}, {LogicOr}, {}},
        {Parser::Group, "", {}, {}, {}, {}, {}, {}},  // the Hot-Cold Filter's memo
        {Parser::Group, "|$1OR", {}, {}, {}, {}, {LogicOr}, {}},
        {Parser::Group, "0-4[1 2 3 4 ][1]|$12 3", {}, {{0, 1, 2, 3, 4}}, {{1, 2, 3, 4}}, {{1}}, {2, 3}, {}},
        {Parser::Group, "1[1][1]|$1", {}, {{1}}, {{1}}, {{1}}, {LogicAnd}, {}},
        {Parser::Must, "1 3[1 2 3 ]|$1OR", {}, {{1, 3}}, {{1, 2, 3}}, {}, {LogicOr}, {}},
        {Parser::Locked, "07[1 2][1 2 3 4 ][1 2]|$1AND", {7}, {{1, 2}}, {{1, 2, 3, 4}}, {{1, 2}}, {LogicAnd}, {}},
        {Parser::Locked, "03[1 5][1 2 3 4 ][1-2]|07[2 4][1 2 ][0-1]|$1AND", {3, 7}, {{1, 5}, {2, 4}},
         {{1, 2, 3, 4}, {1, 2}}, {{1, 2}, {0, 1}}, {LogicAnd}, {}},
        {Parser::History, "1 2 3 4 5|0 9 8 7 6|1 2 3 4", {}, {{1, 2, 3, 4, 5}, {0, 9, 8, 7, 6}}, {}, {}, {}, {1, 2, 3, 4}},
        {Parser::History, "1 2 3 4 5|", {}, {{1, 2, 3, 4, 5}}, {}, {}, {}, {}},
        {Parser::History, "1 2 3", {}, {}, {}, {}, {}, {1, 2, 3}},
        {Parser::History, "", {}, {}, {}, {}, {}, {}},
    };
    // All six fields are compared for each row, so a parser must also leave the fields it does not
    // fill empty.
    for (const ParsedCase& c : rows) {
        SCOPED_TRACE(c.memo);
        TFilters_Structure r;
        Parse(c.parser, c.memo, r);
        EXPECT_EQ(r.SubCodes, c.subCodes);
        EXPECT_EQ(r.ItemNumbers, c.numbers);
        EXPECT_EQ(r.ItemPositions, c.positions);
        EXPECT_EQ(r.ItemValues, c.values);
        EXPECT_EQ(r.Logic, c.logic);
        EXPECT_EQ(r.Positions, c.historyPositions);
    }
}

// Builds one memo naming every function of a tag, each as "[1 2 ][0]|", and ends it with "$1AND".
// SubCodes must count from 1 in list order: for tag 22, Odd is 1 and Prime is 5; for tag 24,
// "Successive 5" is 8.
TEST(ConditionParsers, CompositeNamesGiveTheirSubCodes) {
    const std::vector<std::pair<int, std::vector<std::string>>> tags{
        {22, {"Odd", "Even", "High", "Low", "Prime"}},
        {23, {"Number Sum", "High Numbers Sum", "Low Numbers Sum", "Odd Numbers Sum", "Even Numbers Sum", "Prime Sum",
              "The Unit Number Sum"}},
        {24, {"Successive", "Successive Groups", "Odd Successive", "Even Successive", "Successive 2", "Successive 3",
              "Successive 4", "Successive 5"}},
    };
    // Checks every tag in the table above in one loop.
    for (const auto& [tag, names] : tags) {
        std::string memo;
        Ints expected;
        for (std::size_t i = 0; i < names.size(); ++i) {
            memo += names[i] + "[1 2 ][0]|";
            expected.push_back(static_cast<int>(i) + 1);
        }
        TFilters_Structure r;
        ParseCompositeCondition(tag, memo + "$1AND", r);
        EXPECT_EQ(r.SubCodes, expected) << "tag " << tag;
        EXPECT_EQ(r.ItemPositions.size(), names.size());
        EXPECT_EQ(r.ItemValues.size(), names.size());
    }
}

// Each memo must throw EConvertError and leave all six fields empty, even when an earlier line was
// good, as with "Odd[1 2 3 ][1]|Sum...". So no partial result survives. The million bound counts
// numbers from every part: "0-999999|1-2" holds 1,000,002 numbers, and "1[0-999999]|$11-2" holds 1
// + 1,000,000 + 2.
TEST(ConditionParsers, UnreadableMemosThrowAndLeaveTheRecordUntouched) {
    const std::vector<std::pair<Parser, std::string>> rows{
        // Logic tails
        {Parser::Group, "$1AND"},                       // only the tail: "A" is read as the flag
        {Parser::Composite22, "Odd[1 2 3 ][1-2]"},      // a line without its "|" and tail
        {Parser::Group, "1[1][1]|$xAND"},               // a letter as the flag
        {Parser::Group, "1[1][1]|$"},                   // no flag
        {Parser::Group, "1[1][1]|$1&&"},                // the older words are no words here
        {Parser::Must, "1[1]|$1##"},
        // Heads
        {Parser::Group, "1 2 [1][1]|$1AND"},            // a head with a trailing blank
        {Parser::Locked, "x7[1][1][1]|$1AND"},
        {Parser::Composite22, "Odd [1][1]|$1AND"},      // names are exact
        {Parser::Composite23, "Odd[1][1]|$1AND"},       // a name of another tag
        {Parser::Composite24, "Successive[1][1]|High[1][0]|$1AND"},
        {Parser::Composite22, "Odd[1 2 3 ][1]|Sum[1][1]|$1AND"},  // a bad second line after a good one
        {Parser::Composite22, "Odd[1 2 3 ][1]||Even[1 2 3 ][1]|$1AND"},  // an empty line
        // Brackets
        {Parser::Group, "1 2|$1AND"},                   // a line without brackets
        {Parser::Group, "1 2[1 2|$1AND"},               // an unclosed bracket
        {Parser::Locked, "07[1][1]|$1AND"},             // a missing third bracket
        {Parser::Group, "1[1][x]|$1AND"},
        {Parser::Group, "1[1][1  2]|$1AND"},            // a doubled blank
        {Parser::History, "1 2 x|1 2"},
        {Parser::History, "1 2|1  2"},
        // No number is negative
        {Parser::Locked, "-3[1][1][1]|$1AND"},
        {Parser::Group, "1--2[1][1]|$1AND"},
        {Parser::Group, "1[1][1]|$12 -1"},
        // A whole memo holds at most a million numbers, whatever each line holds.
        {Parser::History, "0-999999|0-999999|1 2"},
        {Parser::History, "0-999999|1-2"},
        {Parser::Group, "0-499999[1][1]|0-499999[1][1]|$1AND"},
        {Parser::Must, "1[0-999999]|$11-2"},
    };
    // Each row gets a fresh record, so an untouched record means empty fields.
    for (const auto& [parser, memo] : rows) {
        SCOPED_TRACE(memo);
        TFilters_Structure r;
        // Only EConvertError satisfies this check; any other exception fails the test.
        EXPECT_THROW(Parse(parser, memo, r), EConvertError);
        EXPECT_TRUE(r.SubCodes.empty() && r.ItemNumbers.empty() && r.ItemPositions.empty() &&
                    r.ItemValues.empty() && r.Logic.empty() && r.Positions.empty());
    }
    // A composite filter of a tag without statistics reads no line.
    TFilters_Structure r;
    // Tag 25 reads no line: any line throws, while a memo with only a tail parses. r is reused
    // after the throw, which left it empty.
    EXPECT_THROW(ParseCompositeCondition(25, "Odd[1][1]|$1AND", r), EConvertError);
    ParseCompositeCondition(25, "|$1OR", r);
    EXPECT_EQ(r.Logic, LogicList{LogicOr});
}

// The order of the aggregate fields differs from the parameter order: includePos comes before
// memo.
TFilterRow Row(const std::string& type, const std::string& tag, const std::string& caption,
               const std::string& condition, const std::string& memo = "", const std::string& includePos = "1 2 3 4",
               const std::string& hold = "1") {
    return TFilterRow{type, tag, caption, condition, includePos, memo, hold};
}

// Returns the text of an EFilterConditionError, or "(no error)". Any other exception passes
// through to the caller.
std::string MessageOf(const TFilterRow& row) {
    try {
        BuildFilterRecord(row);
    } catch (const EFilterConditionError& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(FilterRecords, BaseRow) {
    // A type "1" row: the condition "10-12 20" expands to Values, and IncludePos "1 3" becomes
    // Positions. Hits starts at 0.
    const auto r = BuildFilterRecord(Row("1", "6", "Number Sum", "10-12 20", "", "1 3"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Values, (Ints{10, 11, 12, 20}));
    EXPECT_EQ(r->Positions, (Ints{1, 3}));
    EXPECT_EQ(r->Kind, 6);
    EXPECT_EQ(r->Type, 1);
    EXPECT_EQ(r->Caption, "Number Sum");
    EXPECT_TRUE(r->Hold);
    EXPECT_EQ(r->Hits, 0);
    EXPECT_TRUE(r->Logic.empty() && r->SubCodes.empty() && r->ItemNumbers.empty());
}

TEST(FilterRecords, HoldIsExactlyOne) {
    // Only the exact text "1" holds. Padding, words, empty text and "11" all give false.
    for (const char* hold : {"1 ", "true", "", "0", "11"})
        EXPECT_FALSE(BuildFilterRecord(Row("1", "1", "Odd", "2", "", "1", hold))->Hold) << '"' << hold << '"';
}

TEST(FilterRecords, RowsOfOtherTypesYieldNoRecord) {
    // Only exact type texts give a record: " 1", "01", "0", "4" and empty give none.
    for (const char* type : {"", "0", "4", " 1", "01"}) EXPECT_FALSE(BuildFilterRecord(Row(type, "1", "Odd", "2")));
}

// For type "3" rows the exact caption picks the parser, while the condition "......" only has to
// be non-empty. The lowercase "number groups filter" still yields a record, with nothing parsed.
TEST(FilterRecords, ListRowsChooseTheirParserByCaption) {
    struct Case {
        std::string tag, caption, memo;
        Lists numbers;
        Ints subCodes;
        Ints positions;
        LogicList logic;
    };
    const std::vector<Case> rows{
        {"25", "Range Filter", "0-2[1 ][1]|$1AND", {{0, 1, 2}}, {}, {}, {LogicAnd}},
        {"29", "Divided by 3", "0 3 6 9[1 2 3 ][2]|$1OR", {{0, 3, 6, 9}}, {}, {}, {LogicOr}},
        {"37", "Multiple Filter", "2 4[1 ][0-1]|$1AND", {{2, 4}}, {}, {}, {LogicAnd}},
        {"39", "Hot-Cold Filter", "", {}, {}, {}, {}},
        {"27", "Must Contain the Numbers", "1 3[1 2 3 ]|$1AND", {{1, 3}}, {}, {}, {LogicAnd}},
        {"28", "Locked Numbers", "03[1 5][1 2 3 4 ][1-2]|$1AND", {{1, 5}}, {3}, {}, {LogicAnd}},
        {"38", "Delete History Drawings", "1 2 3 4 5|5 6 7 8 9|3 1 2 3 4|1 2 3 4",
         {{1, 2, 3, 4, 5}, {5, 6, 7, 8, 9}, {3, 1, 2, 3, 4}}, {}, {1, 2, 3, 4}, {}},
        {"26", "number groups filter", "1[1][1]|$1AND", {}, {}, {}, {}},  // captions are exact: no parser
    };
    for (const Case& c : rows) {
        SCOPED_TRACE(c.caption);
        // IncludePos "1 2" is passed to every row, yet Positions is expected empty except for the
        // history row, which fills it from its memo.
        const auto r = BuildFilterRecord(Row("3", c.tag, c.caption, "......", c.memo, "1 2"));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->ItemNumbers, c.numbers);
        EXPECT_EQ(r->SubCodes, c.subCodes);
        EXPECT_EQ(r->Positions, c.positions);  // IncludePos is read for base rows only
        EXPECT_EQ(r->Logic, c.logic);
        EXPECT_EQ(r->Kind, std::stoi(c.tag));
        EXPECT_EQ(r->Type, 3);
    }
}

TEST(FilterRecords, RowsThatCannotRunNameTheFilter) {
    // The empty check comes before the memo is read: the composite row with an empty condition
    // reports "is empty" even though its memo is readable.
    EXPECT_EQ(MessageOf(Row("1", "1", "Odd", "")), "Filter Name: [Odd] condition is empty!");
    EXPECT_EQ(MessageOf(Row("2", "22", "Adv Number Count", "", "Odd[1][1]|$1AND")),
              "Filter Name: [Adv Number Count] condition is empty!");
    EXPECT_EQ(MessageOf(Row("3", "39", "Hot-Cold Filter", "")), "Filter Name: [Hot-Cold Filter] condition is empty!");
    EXPECT_EQ(MessageOf(Row("1", "1", "Odd", "1-x")), "Filter Name: [Odd] condition formate error!");
    EXPECT_EQ(MessageOf(Row("2", "22", "Adv Number Count", "......", "$1AND")),
              "Filter Name: [Adv Number Count] condition formate error!");
    // A tag text that is not a number, on a composite row, becomes the formatted message.
    EXPECT_EQ(MessageOf(Row("2", "x", "Adv Number Count", "......", "|$1AND")),
              "Filter Name: [Adv Number Count] condition formate error!");
    EXPECT_EQ(MessageOf(Row("3", "26", "Number Groups Filter", "......", "1 2|$1AND")),
              "Filter Name: [Number Groups Filter] condition formate error!");
    // Outside the guarded conversions the conversion error itself comes through.
    EXPECT_THROW(BuildFilterRecord(Row("1", "1", "Odd", "2", "", " ")), EConvertError);
    // For list rows a bad tag escapes as EConvertError, and so does a blank IncludePos on a base
    // row.
    EXPECT_THROW(BuildFilterRecord(Row("3", "x", "Hot-Cold Filter", "......")), EConvertError);
    // A kind is never negative.
    EXPECT_THROW(BuildFilterRecord(Row("1", "-6", "Odd", "1")), EConvertError);
    // "-22" on a composite row is turned into the formatted message, while "-6" on a base row
    // throws the bare conversion error.
    EXPECT_EQ(MessageOf(Row("2", "-22", "Adv Number Count", "......", "|$1AND")),
              "Filter Name: [Adv Number Count] condition formate error!");
}

TEST(FilterRecords, AMemoOfManyLongRangesIsRefusedBeforeItIsMade) {
    // 4.5 KB of "0-999999|" lines once stood for 500 million numbers.
    std::string memo;
    // 500 lines of 1,000,000 numbers each add up to 500 million numbers, so the memo is refused
    // with the formatted message.
    for (int i = 0; i < 500; ++i) memo += "0-999999|";
    memo += "1 2 3 4";
    EXPECT_EQ(MessageOf(Row("3", "38", "Delete History Drawings", "......", memo)),
              "Filter Name: [Delete History Drawings] condition formate error!");
    // Up to the bound a memo is read.
    const auto r = BuildFilterRecord(Row("3", "38", "Delete History Drawings", "......", "0-999995|1 2 3 4"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->ItemNumbers.front().size(), 999996u);
}

TEST(LogicList, LogicalConditionAcceptedBeforeARunStarts) {
    for (const char* text : {"AND", "OR", " AND\t", "\r\nOR ", "1-2 5", "0", "", "null"})
        EXPECT_TRUE(LogicalConditionAccepted(text)) << text;
    // Case matters, two words are refused, and so are an unfinished range and a padded number.
    for (const char* text : {"and", "Or", "AND OR", "1-", "x", " 1"}) EXPECT_FALSE(LogicalConditionAccepted(text)) << text;
}

// The checked rows of table Filters, read as a run reads them: only checked rows, in table
// order, and the first row that cannot run stops the reading with its message.
TEST(FilterRecords, CheckedRowsOfTheFiltersTable) {
    // The database under TestAppDir is expected to start with no checked row, so the first read is
    // empty.
    TestAppDir app;
    TADOConnection db;
    db.Open(app / "Data/Filters_Data.mdb");
    TADOQuery edit(&db);
    // Checks the row of one tag and writes its Condition and Condition_Memo.
    auto set = [&](const std::string& tag, const std::string& condition, const std::string& memo = "") {
        edit.SetSQL("update Filters set Checked='1', Condition=?, Condition_Memo=? where Condition_Tag=?");
        edit.ExecSQL({condition, memo, tag});
    };
    TADOQuery rows(&db);
    // The same query object is passed to every call.
    EXPECT_TRUE(CheckedFilterRecords(rows).empty());
    set("6", "10-20");
    set("26", "......", "1 3 5[1 2 3 ][1]|$1AND");
    const std::vector<TFilters_Structure> records = CheckedFilterRecords(rows);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Kind, 6);
    // "10-20" expands to 11 values.
    EXPECT_EQ(records[0].Values.size(), 11u);
    EXPECT_EQ(records[1].Kind, 26);
    EXPECT_EQ(records[1].ItemNumbers, (Lists{{1, 3, 5}}));
    // CheckedFilterRecords leaves the query closed when it returns, and again after throwing.
    EXPECT_FALSE(rows.Active());

    set("1", "");
    // Tag 1 with an empty condition must stop the reading with the error naming Odd.
    try {
        CheckedFilterRecords(rows);
        FAIL() << "no error";
    } catch (const EFilterConditionError& e) {
        EXPECT_STREQ(e.what(), "Filter Name: [Odd] condition is empty!");
    }
    EXPECT_FALSE(rows.Active());
}

}  // namespace
