// Rows of the statistics pages on small histories.
#include "lottery/WorkTables.h"
#include "statistics/StatisticPages.h"


#include <gtest/gtest.h>

namespace {

using Row = std::vector<std::string>;

// One drawing per numbers text, labelled d1, d2, ...
TStatisticInput Input(const std::vector<std::string>& numbers, std::vector<int> positions = {1, 2, 3}) {
    // DigitCount, RangeGroups and Divisor keep their defaults; the tests that need them set them
    // afterwards.
    TStatisticInput in;
    std::vector<TDrawing> drawings;
    for (size_t i = 0; i < numbers.size(); ++i) drawings.push_back({"d" + std::to_string(i + 1), numbers[i]});
    in.Drawings = TDrawingHistory(drawings);
    in.Positions = std::move(positions);
    return in;
}

// The shown fields from 2 onward of the page's rows.
std::vector<Row> Values(TStatisticPage page, const TStatisticInput& in) {
    // The field list is built from the same input, so its hidden flags line up with each row's
    // field indexes. at() throws if a row is wider than the list.
    const TFieldList fields = StatisticPageFields(page, in);
    std::vector<Row> out;
    for (const Row& r : BuildStatisticPage(page, in).Rows) {
        Row& shown = out.emplace_back();
        // Fields 0 and 1 (label and numbers text) are left out, so only the computed values are
        // compared.
        for (size_t f = 2; f < r.size(); ++f)
            if (!fields.Fields.at(f).Hidden) shown.push_back(r[f]);
    }
    return out;
}

Row OnlyRow(TStatisticPage page, const std::string& numbers, std::vector<int> positions = {1, 2, 3}) {
    auto rows = Values(page, Input({numbers}, std::move(positions)));
    // at(0) throws if the page gives no row for the single drawing.
    return rows.at(0);
}

TEST(BasePage, ColumnsOfOneDrawing) {
    const TStatisticRows rows = BuildStatisticPage(TStatisticPage::Base, Input({"7 7 0 9"}, {1, 2, 3, 4}));
    ASSERT_EQ(rows.Rows.size(), 1u);
    const Row& r = rows.Rows[0];
    ASSERT_EQ(r.size(), 33u);
    EXPECT_EQ(r[0], "d1");
    EXPECT_EQ(r[1], "7 7 0 9");
    // Fields 2 to 11 count each digit: 0 once, 7 twice, 9 once.
    EXPECT_EQ((Row(r.begin() + 2, r.begin() + 12)), (Row{"1", "0", "0", "0", "0", "0", "0", "2", "0", "1"}));
    // 7, 7 and 9 are odd and also at or above 5 (high); 0 alone is even and low.
    EXPECT_EQ(r[12], "3");   // odd
    EXPECT_EQ(r[14], "3");   // high: 5 or more
    EXPECT_EQ(r[15], "1");   // low
    // 7+7+0+9 = 23.
    EXPECT_EQ(r[17], "23");  // sum
    EXPECT_EQ(r[31], "4");   // AC: 0, 7, 2, 9 (7-7 counts as 0)
    EXPECT_EQ(r[32], "0");   // first row: nothing before it
}

TEST(BasePage, SameLastDrawnComparesWithTheRowBefore) {
    const auto rows = Values(TStatisticPage::Base, Input({"1 2 3", "3 3 5", "9 9 9"}));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].back(), "0");
    // The row before is "1 2 3", which holds a 3, so both 3s of "3 3 5" count. "9 9 9" shares
    // nothing with "3 3 5" and gives 0.
    EXPECT_EQ(rows[1].back(), "2");  // each occurrence of 3 counts
    EXPECT_EQ(rows[2].back(), "0");
    // An empty history gives no rows rather than a zero row.
    EXPECT_TRUE(BuildStatisticPage(TStatisticPage::Base, Input({})).Rows.empty());
}

TEST(BasePage, NoChosenNumberStillGivesEveryField) {
    const Row r = OnlyRow(TStatisticPage::Base, "1 2 3", {});
    // With no position chosen, every shown field still appears, and each holds "0".
    ASSERT_EQ(r.size(), 31u);
    for (const std::string& v : r) EXPECT_EQ(v, "0");
}

// The columns are the lists, counts, sums and pattern of each part. Lists are zero-padded on the
// odd-even page but not on the high-low page, and an empty list shows "0" or "-1". The AC of 1 1 2
// is the distinct differences {0, 1}, which gives 2. For Multiple, 7 and 5 fall in the first two
// groups and 0 falls in none, which gives "11000".
TEST(CountPages, PartExamples) {
    struct Case {
        TStatisticPage page;
        const char* numbers;
        Row expected;
    } cases[] = {
        {TStatisticPage::OddEven, "3 0 7", {"03 07 ", "00 ", "2", "1", "10", "0", "101"}},
        {TStatisticPage::OddEven, "2 4 6", {"0", "02 04 06 ", "0", "3", "0", "12", "000"}},
        {TStatisticPage::HighLow, "4 5 0", {"4 0 ", "5 ", "2", "1", "4", "5", "010"}},
        {TStatisticPage::HighLow, "1 2 3", {"1 2 3 ", "-1", "3", "0", "6", "0", "000"}},
        {TStatisticPage::Sum, "9 8 7", {"24", "24", "0", "16", "8", "7", "6"}},
        {TStatisticPage::Sum, "1 0 0", {"1", "0", "1", "1", "0", "0", "1"}},
        {TStatisticPage::Distance, "7 2 9", {"7", "7", "5", "2"}},
        {TStatisticPage::AC, "1 1 2", {"2"}},
        {TStatisticPage::Multiple, "0 7 5", {"11000", "1", "1", "0", "0", "0"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OnlyRow(c.page, c.numbers), c.expected) << StatisticPageInfo(static_cast<int>(c.page)).Caption << " "
                                                          << c.numbers;
}

TEST(CountPages, FourChosenValues) {
    const std::vector<int> all{1, 2, 3, 4};
    // 9+9+9+9 = 36, all of it high and all of it odd.
    EXPECT_EQ(OnlyRow(TStatisticPage::Sum, "9 9 9 9", all), (Row{"36", "36", "0", "36", "0", "0", "9"}));
    EXPECT_EQ(OnlyRow(TStatisticPage::Successive, "1 2 3 6", all), (Row{"3", "1", "0", "0"}));
    EXPECT_EQ(OnlyRow(TStatisticPage::Successive, "1 2 3 5", all), (Row{"3", "1", "2", "0"}));
    // The differences of 1 1 2 3 are 0, 1, 2, 1, 2, 1; the distinct ones {0, 1, 2} give 3.
    EXPECT_EQ(OnlyRow(TStatisticPage::AC, "1 1 2 3", all), (Row{"3"}));
    // Two 7s land in the first group, 1 in the last group and 2 in the fourth, which gives the
    // pattern "20011".
    EXPECT_EQ(OnlyRow(TStatisticPage::Multiple, "7 7 1 2", all), (Row{"20011", "2", "0", "0", "1", "1"}));
    TStatisticInput in = Input({"4 0 7 1"}, all);
    in.Divisor = 3;
    // Residues mod 3 of 4, 0, 7, 1 are 1, 0, 1, 1: residue 0 once and residue 1 three times, which
    // gives "130".
    EXPECT_EQ(Values(TStatisticPage::Divided, in)[0], (Row{"130", "1", "3", "0"}));
    in.Divisor = 10;
    // Mod 10 the residues are the digits themselves, so residues 0, 1, 4 and 7 are each set once.
    EXPECT_EQ(Values(TStatisticPage::Divided, in)[0],
              (Row{"1100100100", "1", "1", "0", "0", "1", "0", "0", "1", "0", "0"}));
}

TEST(CountPages, NoPositionChosen) {
    // With no position chosen the patterns are empty, while the counts and sums stay "0".
    EXPECT_EQ(OnlyRow(TStatisticPage::OddEven, "1 2 3", {}), (Row{"0", "0", "0", "0", "0", "0", ""}));
    EXPECT_EQ(OnlyRow(TStatisticPage::HighLow, "1 2 3", {}), (Row{"-1", "-1", "0", "0", "0", "0", ""}));
    EXPECT_EQ(OnlyRow(TStatisticPage::Sum, "1 2 3", {}), (Row{"0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(OnlyRow(TStatisticPage::Multiple, "1 2 3", {}), (Row{"00000", "0", "0", "0", "0", "0"}));
}

TEST(CountPages, PositionBeyondTheDrawingIsSkipped) {
    // "3 4" has no third value, so only 3 (odd) and 4 (even) are counted, and the pattern has two
    // characters.
    EXPECT_EQ(OnlyRow(TStatisticPage::OddEven, "3 4", {1, 2, 3}), (Row{"03 ", "04 ", "1", "1", "3", "4", "10"}));
}

TEST(RangePage, GroupsAndTitles) {
    EXPECT_EQ(RangeGroups(2), (std::vector<std::pair<int, int>>{{0, 4}, {5, 9}}));
    EXPECT_EQ(RangeGroups(3), (std::vector<std::pair<int, int>>{{0, 2}, {3, 5}, {6, 9}}));
    // The last group takes whatever is left after the even split, such as 6-9.
    EXPECT_EQ(RangeGroups(4), (std::vector<std::pair<int, int>>{{0, 1}, {2, 3}, {4, 5}, {6, 9}}));
    TStatisticInput in = Input({"0 3 9", "1 1 2", "12 4 4"});
    in.RangeGroups = 3;
    std::vector<std::string> titles;
    for (const TGridField& f : StatisticPageFields(TStatisticPage::Range, in).Fields)
        if (!f.Hidden) titles.push_back(f.Title);
    EXPECT_EQ(titles, (std::vector<std::string>{"Drawing", "Numbers", "0-2", "3-5", "6-9"}));
    // 12 lies in none of the groups, so "12 4 4" counts only its two 4s.
    EXPECT_EQ(Values(TStatisticPage::Range, in), (std::vector<Row>{{"1", "1", "1"}, {"3", "0", "0"}, {"0", "2", "0"}}));
}

TEST(MultiplePage, GroupsFollowMaxNumber) {
    EXPECT_EQ(MultipleGroups(9), (std::vector<std::vector<int>>{{7}, {5}, {3, 6, 9}, {2, 4, 8}, {1}}));
    // 10 joins the group of 5, and 11 joins the group of 1.
    EXPECT_EQ(MultipleGroups(11), (std::vector<std::vector<int>>{{7}, {5, 10}, {3, 6, 9}, {2, 4, 8}, {1, 11}}));
}

TEST(StatisticPages, StepsCountedAsPlanned) {
    const TStatisticInput in = Input({"1 2 3", "4 5 6", "7 8 9", "0 1 2"});
    for (int p = 0; p < kStatisticPageCount; ++p) {
        const auto page = static_cast<TStatisticPage>(p);
        int steps = 0;
        const TStatisticRows rows = BuildStatisticPage(page, in, [&] { ++steps; });
        // The progress callback calls plus the rows built must equal the planned step count, so a
        // progress bar sized by StatisticRefreshSteps ends full.
        EXPECT_EQ(steps + static_cast<int>(rows.Rows.size()), StatisticRefreshSteps(page, in))
            << StatisticPageInfo(p).Caption;
    }
}

// Every page's rows for both games and the page options stand in its field list's names: each
// row is as wide as the list, and a value lands under its own field (the last drawing's counts,
// sums and cells differ from their neighbours').
TEST(StatisticPages, RowsStandUnderTheirFieldsNames) {
    struct TGame {
        const char* Name;
        int DigitCount;
        std::vector<std::string> Drawings;
    };
    const TGame games[] = {{"Pick-3", 3, {"2 2 2", "4 4 4", "3 3 3", "1 3 8"}},
                           {"Pick-4", 4, {"2 2 2 2", "4 4 4 4", "3 3 3 3", "1 3 3 8"}}};
    struct TCase {
        TStatisticPage Page;
        // Range cases compare Option with the range groups, and every other page compares it with
        // the divisor.
        int Option;  // the range groups or divisor the case holds for; 0: any
        const char* Field;
        const char* Pick3;  // the last drawing's text of the field
        const char* Pick4;
    };
    const TCase cases[] = {
        {TStatisticPage::Base, 0, "Odd", "2", "3"},
        {TStatisticPage::Base, 0, "Even", "1", "1"},
        {TStatisticPage::Base, 0, "Count_3", "1", "2"},
        {TStatisticPage::Base, 0, "Number_Sum", "12", "15"},
        {TStatisticPage::Base, 0, "Same_Last_Drawn", "1", "2"},
        {TStatisticPage::DrawingsDistributing, 0, "P1_1", "1", "1"},
        {TStatisticPage::DrawingsDistributing, 0, "P3_8", "8", ""},
        {TStatisticPage::DrawingsDistributing, 0, "P4_8", "", "8"},
        {TStatisticPage::Drawings, 0, "Position_3", "8", "3"},
        {TStatisticPage::OddEven, 0, "Odd_Count", "2", "3"},
        {TStatisticPage::OddEven, 0, "Even_Count", "1", "1"},
        {TStatisticPage::OddEven, 0, "Odd_Even_Pattern", "110", "1110"},
        {TStatisticPage::HighLow, 0, "Low_Sum", "4", "7"},
        {TStatisticPage::HighLow, 0, "High_Sum", "8", "8"},
        {TStatisticPage::HighLow, 0, "High_Count", "1", "1"},
        {TStatisticPage::Sum, 0, "Low_Sum", "4", "7"},
        {TStatisticPage::Sum, 0, "Odd_Sum", "4", "7"},
        {TStatisticPage::Sum, 0, "Even_Sum", "8", "8"},
        {TStatisticPage::Distance, 0, "First_Last_Distance", "7", "7"},
        {TStatisticPage::Range, 2, "Tmp1", "2", "3"},
        {TStatisticPage::Range, 2, "Tmp2", "1", "1"},
        {TStatisticPage::Range, 4, "Tmp2", "1", "2"},
        {TStatisticPage::Range, 4, "Tmp3", "0", "0"},
        {TStatisticPage::Divided, 7, "Residue_1", "2", "2"},
        {TStatisticPage::Divided, 7, "Residue_3", "1", "2"},
        {TStatisticPage::Divided, 7, "Residue_Pattern", "0201000", "0202000"},
        {TStatisticPage::Multiple, 0, "Multiple_3", "1", "2"},
        {TStatisticPage::Multiple, 0, "Multiple_1", "1", "1"},
        {TStatisticPage::PriorDrawings, 0, "Prior_1", "1", "2"},
        {TStatisticPage::PriorDrawings, 0, "Prior_2", "0", "0"},
        {TStatisticPage::PriorDrawings, 0, "Prior_1_2", "1", "2"},
        {TStatisticPage::HotCold, 0, "Hot_Count", "1", "2"},
    };
    for (const TGame& game : games)
        for (const auto& [groups, divisor] : {std::pair{2, 3}, {3, 10}, {4, 7}}) {
            std::vector<int> positions;
            for (int p = 1; p <= game.DigitCount; ++p) positions.push_back(p);
            TStatisticInput in = Input(game.Drawings, positions);
            in.DigitCount = game.DigitCount;
            in.RangeGroups = groups;
            in.Divisor = divisor;
            for (int p = 0; p < kStatisticPageCount; ++p) {
                const auto page = static_cast<TStatisticPage>(p);
                const TFieldList fields = StatisticPageFields(page, in);
                const std::vector<Row> rows = BuildStatisticPage(page, in).Rows;
                const std::string label = std::string(StatisticPageInfo(p).Caption) + " of " + game.Name +
                                          " groups " + std::to_string(groups) + " divisor " + std::to_string(divisor);
                ASSERT_FALSE(rows.empty()) << label;
                for (const Row& row : rows) EXPECT_EQ(row.size(), fields.Fields.size()) << label;
                // The last drawing's row sits at its own index. HotCold's extra row is not the one
                // checked.
                const Row& last = rows[game.Drawings.size() - 1];
                for (const TCase& c : cases) {
                    if (c.Page != page || (c.Option != 0 && c.Option != (page == TStatisticPage::Range ? groups : divisor)))
                        continue;
                    // Place finds a field by name, so a column that moved would fail here. For
                    // Pick-3, "1 3 8" gives P3_8 "8" and P4_8 "", because there is no fourth
                    // position. For Pick-4, "1 3 3 8" gives P4_8 "8". Mod 7 the Pick-3 digits
                    // leave 1, 3, 1, which gives "0201000".
                    EXPECT_EQ(last.at(fields.Place(c.Field)), game.DigitCount == 3 ? c.Pick3 : c.Pick4)
                        << label << ": " << c.Field;
                }
            }
        }
}

TEST(StatisticPages, PageTable) {
    // The caption keeps its trailing space.
    EXPECT_STREQ(StatisticPageInfo(3).Caption, "Hot-Cold ");
    EXPECT_FALSE(StatisticPageInfo(3).TabVisible);
    EXPECT_FALSE(StatisticPageInfo(13).TabVisible);
    EXPECT_STREQ(StatisticPageInfo(11).WorkTable, "Residue");
    EXPECT_TRUE(IsStatisticWorkTable("IntervalA"));
    EXPECT_FALSE(IsStatisticWorkTable("Filters"));
    // An index past the page table throws instead of returning an empty entry.
    EXPECT_THROW(StatisticPageInfo(15), std::out_of_range);
    // The lottery's work-table writer accepts every page's table.
    for (int p = 0; p < kStatisticPageCount; ++p) EXPECT_TRUE(IsWorkTable(StatisticPageInfo(p).WorkTable)) << p;
    EXPECT_FALSE(IsWorkTable("Filters"));
    int charts = 0;
    for (int p = 0; p < kStatisticPageCount; ++p) charts += StatisticPageInfo(p).Chart != nullptr;
    // Not every page has a chart; a page without one holds a null pointer.
    EXPECT_EQ(charts, 12);
}

}  // namespace
