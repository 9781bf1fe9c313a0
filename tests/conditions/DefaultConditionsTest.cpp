// Default conditions of the base filters: which drawings a run takes, what each kind gets
// from them, and what a run leaves alone.
#include "common/CaseNames.h"
#include "common/TestAppDir.h"
#include "conditions/DefaultConditions.h"
#include "platform/Dataset.h"
#include "platform/Exceptions.h"
#include "platform/SafeFile.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// Marks every Condition, so a row the run leaves alone is told from one it empties.
const char* const kUntouched = "untouched";

// 12 Pick-4 lines with a bonus number each; line i (0-based) is dated 2001-01-(i+1).
const char* const kPick4 = "conditions/Pick4_12.dat";
// Three Pick-3 lines whose first digits are 10, 2 and 5.
const char* const kPick3Wide = "conditions/Pick3_Wide.dat";

std::vector<TDrawing> Lines(int count) {
    std::vector<TDrawing> lines;
    for (int i = 0; i < count; ++i) lines.push_back({"L" + std::to_string(i), std::to_string(i)});
    for (int i = 0; i < count; ++i) lines[static_cast<size_t>(i)].Drawn = {i};
    return lines;
}

// ---- Which drawings a run takes

struct WindowCase {
    const char* name;
    int lines, chosen, count;
    int first, last;  // the lines taken, inclusive; first > last for none
    friend void PrintTo(const WindowCase& c, std::ostream* os) {
        *os << c.lines << " lines, chosen " << c.chosen << ", count " << c.count;
    }
};

class DefaultConditionWindow : public ::testing::TestWithParam<WindowCase> {};

TEST_P(DefaultConditionWindow, TakesTheLinesEndingAtTheChosenDrawing) {
    const WindowCase& c = GetParam();
    std::vector<std::vector<int>> expected;
    for (int i = c.first; i <= c.last; ++i) expected.push_back({i});
    EXPECT_EQ(ChooseDefaultConditionWindow(Lines(c.lines), c.chosen, c.count).Drawings.Numbers, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DefaultConditionWindow,
    ::testing::Values(WindowCase{"NewestTwentyOf150", 150, 149, 20, 130, 149},
                      WindowCase{"ThirtyEndingAtLine99", 150, 99, 30, 70, 99},
                      // Fewer lines lead up to the chosen one: the first N, past the chosen one.
                      WindowCase{"TwentyFromLine4ReachPastIt", 100, 4, 20, 0, 19},
                      WindowCase{"NoneChosenTakesTheOldest", 100, -1, 5, 0, 4},
                      WindowCase{"FiftyOfTwelveTakesAll", 12, 11, 50, 0, 11},
                      WindowCase{"OneIsTheChosenLine", 12, 10, 1, 10, 10},
                      WindowCase{"ChosenPastTheFileTakesNone", 5, 9, 2, 1, 0}),
    CaseName());

TEST(DefaultConditionWindowCurrentDrawing, ReadsTheChosenAndThePriorDrawingAsTheyStand) {
    TempDir dir;
    WriteFileAtomically(dir / "D.dat", "a 1 1 5 6\nb 1 2 3 4\nc 1 2 3 4 \nd x\ne 1 2 3 4\n");
    std::vector<TDrawing> lines;
    ASSERT_TRUE(ReadDrawingsFile(dir / "D.dat", lines, {4, 9}));
    auto window = ChooseDefaultConditionWindow(lines, 1, 1);
    ASSERT_TRUE(window.CurrentDrawing && window.Latest && window.Prior);
    EXPECT_EQ(*window.Latest, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(*window.Prior, (std::vector<int>{1, 1, 5, 6}));

    // Blanks around a drawing's numbers are no part of them.
    window = ChooseDefaultConditionWindow(lines, 2, 1);
    ASSERT_TRUE(window.Latest && window.Prior);
    EXPECT_EQ(*window.Latest, (std::vector<int>{1, 2, 3, 4}));

    // No drawing before the first line.
    for (int chosen : {0, -1}) {
        window = ChooseDefaultConditionWindow(lines, chosen, 1);
        EXPECT_FALSE(window.Latest && window.Prior) << chosen;
    }
    EXPECT_FALSE(ChooseDefaultConditionWindow(lines, 2, 2).CurrentDrawing);

    // A line that is no drawing is passed over: the drawing before it is the prior one, and the
    // line is listed. Chosen itself, the drawing before it stands in for it.
    const std::string d = dir / "D.dat, line 4 'd x': 'x' is not a valid drawing number";
    for (int chosen : {3, 4}) {
        window = ChooseDefaultConditionWindow(lines, chosen, 1);
        ASSERT_TRUE(window.Latest && window.Prior) << chosen;
        EXPECT_EQ(*window.Prior, (std::vector<int>{1, 2, 3, 4})) << chosen;
        EXPECT_EQ(window.Faults, std::vector<std::string>{d}) << chosen;
    }
    EXPECT_TRUE(ChooseDefaultConditionWindow(lines, 2, 1).Faults.empty());
}

// ---- Texts of the values

TEST(DefaultConditionTexts, RangeIsSmallestToLargestOrTheSingleValue) {
    EXPECT_EQ(ValueRangeText({"3", "1", "2"}), "1-3");
    EXPECT_EQ(ValueRangeText({"2", "2"}), "2");
    EXPECT_EQ(ValueRangeText({"27", "9", "10"}), "9-27");  // numeric, not text order
    EXPECT_EQ(ValueRangeText({}), std::nullopt);
    EXPECT_THROW(ValueRangeText({"1", "x"}), EConvertError);
}

TEST(DefaultConditionTexts, DistinctValuesAreInTextOrder) {
    EXPECT_EQ(DistinctValuesText({"7", "0", "3", "7"}), "0 3 7");
    EXPECT_EQ(DistinctValuesText({"10", "2", "5", "2"}), "10 2 5");
    EXPECT_EQ(DistinctValuesText({"2", "1", "10", "12"}), "1 10 12 2");
    EXPECT_EQ(DistinctValuesText({}), "");
}

TEST(DefaultConditionTexts, PairCountCountsEveryMatchingPair) {
    // CalcSameLastDrawn counts the 1 of the later drawing once; here it pairs with both 1s.
    EXPECT_EQ(SameNumberPairCount({1, 2, 3, 4}, {1, 1, 5, 6}, 4), 2);
    EXPECT_EQ(SameNumberPairCount({7, 7, 7}, {7, 7, 0}, 3), 6);
    EXPECT_EQ(SameNumberPairCount({1, 2, 3, 4, 1}, {5, 6, 7, 8, 1}, 4), 0);  // bonus numbers not compared
    EXPECT_EQ(SameNumberPairCount({1, 2, 3}, {1, 2, 3, 4}, 4), std::nullopt);
}

// ---- Whole runs over the Filters rows of a fresh program folder

struct RunCase {
    const char* name;
    const char* fixture;
    int digitCount, chosen, count;
    std::map<int, std::optional<std::string>> conditions;  // by tag; nullopt: left as it was
    int steps;  // progress steps of the run
    friend void PrintTo(const RunCase& c, std::ostream* os) {
        *os << c.fixture << ", Pick-" << c.digitCount << ", chosen " << c.chosen << ", count " << c.count;
    }
};

class DefaultConditionRun : public ::testing::TestWithParam<RunCase> {
protected:
    void SetUp() override {
        db.Open(dir / "Data/Quintara_data.mdb");
        db.Execute("update Filters set \"Condition\" = ?", {std::string(kUntouched)});
        filters.SetSQL("select * from Filters");
        filters.Open();
    }
    std::map<int, std::pair<std::string, std::string>> Rows() {  // tag -> Condition, IncludePos
        TADOQuery q(&db);
        q.SetSQL("select Condition_Tag, \"Condition\", IncludePos from Filters");
        q.Open();
        std::map<int, std::pair<std::string, std::string>> rows;
        for (q.First(); !q.Eof(); q.Next())
            rows[q.Fields(0).AsInteger()] = {q.Fields(1).AsString(), q.Fields(2).AsString()};
        return rows;
    }
    TestAppDir dir;
    TADOConnection db;
    TADOQuery filters{&db, "QueFilters"};
};

TEST_P(DefaultConditionRun, WritesTheRulesOfEveryTag) {
    const RunCase& c = GetParam();
    int steps = 0;
    bool walked = false;
    ASSERT_TRUE(BuildDefaultConditionRows(filters, {FixturePath(c.fixture), c.chosen, c.count, c.digitCount},
                                          [&] { walked = true; }, [&](int) { ++steps; }));
    EXPECT_TRUE(walked);
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(filters.RecNo(), 1);

    const std::string allPositions = c.digitCount == 3 ? "1 2 3" : "1 2 3 4";
    for (const auto& [tag, row] : Rows()) {
        EXPECT_EQ(row.second, allPositions) << "IncludePos of tag " << tag;
        auto expected = c.conditions.find(tag);
        if (expected == c.conditions.end()) {
            // Tags without a checked value: advanced kinds and Different Number Count keep
            // theirs, every other base kind got one.
            bool keeps = (tag >= 22 && tag <= 39) || tag == 45;
            EXPECT_EQ(row.first == kUntouched, keeps) << "tag " << tag << ": " << row.first;
        } else {
            EXPECT_EQ(row.first, expected->second.value_or(kUntouched)) << "tag " << tag;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, DefaultConditionRun,
    ::testing::Values(
        // Lines 9 to 11: 1 1 5 6 | 1 2 3 4 | 8 0 2 9, bonus numbers 0, 9, 3 left out.
        RunCase{"LastThree", kPick4, 4, 11, 3,
                {{1, "1-3"}, {6, "10-19"}, {14, "0-1"}, {21, "1"}, {41, "1 8"}, {42, "0 1 2"},
                 {43, "2 3 5"}, {44, "4 6 9"}, {46, "0-1"}, {56, "1-4"}},
                36},
        // More drawings asked for than the file holds: all twelve.
        RunCase{"FiftyOfTwelve", kPick4, 4, 11, 50,
                {{6, "0-30"}, {41, "0 1 2 3 4 5 6 8 9"}, {47, "0-2"}}, 36},
        // Too few lines lead up to line 4: lines 0 to 9, past the chosen one.
        RunCase{"TenFromLine4", kPick4, 4, 4, 10, {{6, "0-30"}, {41, "0 1 2 3 4 5 6 9"}}, 36},
        RunCase{"NoneChosen", kPick4, 4, -1, 2, {{6, "10-17"}, {41, "1 5"}, {21, "0"}}, 36},
        // The current drawing (line 10: 1 2 3 4 after 1 1 5 6): single values, its digits, and
        // the pairs of equal numbers with line 9.
        RunCase{"CurrentDrawing", kPick4, 4, 10, 1,
                {{1, "2"}, {6, "10"}, {10, "4"}, {21, "2"}, {41, "1"}, {42, "2"}, {43, "3"}, {44, "4"}},
                36},
        // The first line has no drawing before it: Same Last Drawn keeps its value.
        RunCase{"CurrentDrawingWithoutPrior", kPick4, 4, 0, 1, {{6, "10"}, {21, std::nullopt}}, 36},
        // A three-digit lottery: no thousands digit, and its digits are places 2 to 4, whose
        // values above 9 come in text order.
        RunCase{"Pick3TextOrder", kPick3Wide, 3, 2, 20,
                {{41, ""}, {42, "10 2 5"}, {43, "4"}, {44, "7 8"}, {6, "14-21"}, {21, "1"}}, 35}),
    CaseName());

TEST_F(DefaultConditionRun, MissingOrEmptyDrawingsFileChangesNothing) {
    dir.WriteFile("Drawings/Empty.dat", "");
    for (const std::string& file : {dir / "Drawings/Missing.dat", dir / "Drawings/Empty.dat"}) {
        bool hooked = false;
        EXPECT_FALSE(BuildDefaultConditionRows(filters, {file, -1, 20, 4}, [&] { hooked = true; },
                                               [&](int) { hooked = true; }));
        EXPECT_FALSE(hooked);
        for (const auto& [tag, row] : Rows()) EXPECT_EQ(row.first, kUntouched) << file << " tag " << tag;
    }
}

TEST_F(DefaultConditionRun, AFailingRowLeavesEveryRowAsItWas) {
    db.Execute("update Filters set Condition_Tag = 'x' where Condition_Tag = '30'");
    filters.Requery();
    EXPECT_THROW(BuildDefaultConditionRows(filters, {FixturePath(kPick4), 11, 20, 4}), EConvertError);
    TADOQuery q(&db);
    q.SetSQL("select count(*) from Filters where \"Condition\" <> ? or IncludePos <> ''");
    q.Open({std::string(kUntouched)});
    EXPECT_EQ(q.Fields(0).AsInteger(), 0);
    // The query shows the table as it stayed.
    filters.First();
    EXPECT_EQ(filters.FieldByName("Condition").AsString(), kUntouched);
}

// 120 Pick-3 lines; line 100 is "9/15/1975 9 6  3". A window that reaches over it takes the N
// drawings around it, the values of the same file without that line, and lists the line once.
TEST_F(DefaultConditionRun, ABadLineIsPassedOverAndListed) {
    const std::string file = FixturePath("lottery/Pick3_BadLine100.dat");
    std::string text;
    ASSERT_TRUE(ReadFileBytes(file, text));
    const size_t at = text.find("9/15/1975 9 6  3");
    ASSERT_NE(at, std::string::npos);
    dir.WriteFile("Drawings/Clean.dat", text.substr(0, at) + text.substr(text.find('\n', at) + 1));
    const std::string fault = file + ", line 100 '9/15/1975 9 6  3': one blank stands between two numbers";

    struct Case {
        int chosen, count;
        int cleanChosen;  // the same drawing in the file without line 100
        bool listed;
    };
    // The newest 20 stop short of it; 118 reaches back over it; 99 is the line itself, the
    // drawing before it stands in; the current drawing after it pairs with the one before it.
    for (const Case& c :
         {Case{119, 20, 118, false}, Case{118, 20, 117, true}, Case{110, 20, 109, true}, Case{99, 20, 98, true},
          Case{99, 1, 98, true}, Case{100, 1, 99, true}, Case{-1, 50, -1, false}, Case{5, 100, 5, true}}) {
        db.Execute("update Filters set \"Condition\" = ?", {std::string(kUntouched)});
        filters.Requery();
        ASSERT_TRUE(
            BuildDefaultConditionRows(filters, {dir / "Drawings/Clean.dat", c.cleanChosen, c.count, 3, nullptr, 9}));
        const auto expected = Rows();
        db.Execute("update Filters set \"Condition\" = ?", {std::string(kUntouched)});
        filters.Requery();
        const TDefaultConditionsRun run = BuildDefaultConditionRows(filters, {file, c.chosen, c.count, 3, nullptr, 9});
        EXPECT_TRUE(run.Built) << c.chosen;
        EXPECT_EQ(run.Faults, c.listed ? std::vector<std::string>{fault} : std::vector<std::string>{})
            << c.chosen << ", " << c.count;
        EXPECT_EQ(Rows(), expected) << c.chosen << ", " << c.count;
        EXPECT_NE(Rows()[6].first, kUntouched);
    }
}

// A file without a single drawing leaves every row as it was and lists every line.
TEST_F(DefaultConditionRun, NoDrawingAtAllChangesNothing) {
    dir.WriteFile("Drawings/Bad.dat", "d1 1 2 3\nd2 1 two 3 4\n");
    bool walked = false;
    const TDefaultConditionsRun run =
        BuildDefaultConditionRows(filters, {dir / "Drawings/Bad.dat", 1, 20, 4}, [&] { walked = true; });
    EXPECT_FALSE(run.Built);
    EXPECT_FALSE(walked);
    EXPECT_EQ(run.Faults.size(), 2u);
    for (const auto& [tag, row] : Rows()) EXPECT_EQ(row.first, kUntouched) << "tag " << tag;
}

TEST_F(DefaultConditionRun, WalksOnlyTheRowsTheQueryHolds) {
    filters.Close();
    filters.SetSQL("Select * from Filters where Condition_Type = '1'");
    filters.Open();
    ASSERT_TRUE(BuildDefaultConditionRows(filters, {FixturePath(kPick4), 11, 20, 4}));
    for (const auto& [tag, row] : Rows()) {
        bool advanced = tag >= 22 && tag <= 39;
        EXPECT_EQ(row.second.empty(), advanced) << "IncludePos of tag " << tag;
    }
}

}  // namespace
