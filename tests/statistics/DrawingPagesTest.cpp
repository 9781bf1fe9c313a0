// Rows of the distribution, drawings, hot-cold, appear-count and prior-drawings pages, and the
// column chart of a page's rows.
#include "statistics/ColumnChart.h"
#include "statistics/StatisticPages.h"

#include <gtest/gtest.h>

namespace {

using Row = std::vector<std::string>;

TStatisticInput Input(const std::vector<std::string>& numbers, std::vector<int> positions = {1, 2, 3}) {
    std::vector<TDrawing> drawings;
    for (size_t i = 0; i < numbers.size(); ++i) drawings.push_back({"d" + std::to_string(i + 1), numbers[i]});
    TStatisticInput in;
    in.Drawings = TDrawingHistory(drawings);
    in.Positions = std::move(positions);
    return in;
}

std::vector<Row> Rows(TStatisticPage page, const TStatisticInput& in) { return BuildStatisticPage(page, in).Rows; }

// The page's rows as its grid shows them: the fields the page's list does not hide.
std::vector<Row> Shown(TStatisticPage page, const TStatisticInput& in) {
    const TFieldList fields = StatisticPageFields(page, in);
    std::vector<Row> out;
    for (const Row& row : Rows(page, in)) {
        Row& shown = out.emplace_back();
        for (size_t f = 0; f < row.size(); ++f)
            if (!fields.Fields.at(f).Hidden) shown.push_back(row[f]);
    }
    return out;
}

// Field index -> text of the non-empty fields from 2 on.
std::map<size_t, std::string> Filled(const Row& row) {
    std::map<size_t, std::string> out;
    for (size_t f = 2; f < row.size(); ++f)
        if (!row[f].empty()) out[f] = row[f];
    return out;
}

TEST(DistributingPage, OneCellPerChosenValue) {
    const auto rows = Rows(TStatisticPage::DrawingsDistributing, Input({"4 0 7 4"}, {1, 2, 3, 4}));
    ASSERT_EQ(rows[0].size(), 82u);
    EXPECT_EQ(Filled(rows[0]), (std::map<size_t, std::string>{{6, "4"}, {12, "0"}, {29, "7"}, {36, "4"}}));
    // Positions 2 and 3 fill blocks 0 and 1; a fifth value and a value above 9 have no cell.
    EXPECT_EQ(Filled(Rows(TStatisticPage::DrawingsDistributing, Input({"4 0 7 4"}, {2, 3}))[0]),
              (std::map<size_t, std::string>{{2, "0"}, {19, "7"}}));
    EXPECT_EQ(Filled(Rows(TStatisticPage::DrawingsDistributing, Input({"12 1 2 3 4"}, {1, 2, 3, 4, 5}))[0]),
              (std::map<size_t, std::string>{{13, "1"}, {24, "2"}, {35, "3"}}));
}

TEST(DrawingsPage, OneFieldPerChosenPosition) {
    EXPECT_EQ(Shown(TStatisticPage::Drawings, Input({"4 0 7 9"}, {2, 4}))[0], (Row{"d1", "4 0 7 9", "0", "9"}));
    EXPECT_EQ(Shown(TStatisticPage::Drawings, Input({"4 0 7"}, {}))[0], (Row{"d1", "4 0 7"}));
}

TEST(HotColdPage, EveryDigitRankedHotFromTheFrontColdFromTheBack) {
    const auto rows = Rows(TStatisticPage::HotCold, Input({"1 1 1", "1 2 2", "1 2 9"}));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (Row{"d1", "1 1 1", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(rows[1], (Row{"d2", "1 2 2", "0", "0", "0", "0", "0", "0"}));
    // Window: 1 four times, 2 twice, the rest never (0 included, ranked like any digit).
    EXPECT_EQ(rows[2], (Row{"d3", "1 2 9", "01 02 00", "09 08 07", "03 04 05 06", "2", "1", "0"}));
    EXPECT_EQ(rows[3][0], "Next Drawing");
    EXPECT_EQ(rows[3][1], " ============== ");
    EXPECT_EQ(Row(rows[3].begin() + 5, rows[3].end()), (Row{"0", "0", "0"}));

    // A window of zeros: 0 is the hottest digit and is counted in the current drawing.
    const auto zeros = Rows(TStatisticPage::HotCold, Input({"0 0 0", "0 0 0", "0 5 9"}));
    EXPECT_EQ(Row(zeros[2].begin() + 2, zeros[2].end()), (Row{"00 01 02", "09 08 07", "03 04 05 06", "1", "1", "1"}));
}

TEST(HotColdPage, ShortRangesAndTheWindowOfTwenty) {
    EXPECT_TRUE(Rows(TStatisticPage::HotCold, Input({})).empty());
    EXPECT_EQ(Rows(TStatisticPage::HotCold, Input({"1 2 3"})).size(), 1u);
    EXPECT_EQ(Rows(TStatisticPage::HotCold, Input({"1 2 3", "4 5 6"})).size(), 3u);
    // 21 drawings of 5 5 5, then 9 9 9: row 21 ranks only the twenty before it, all 5s.
    std::vector<std::string> numbers(21, "5 5 5");
    numbers.push_back("9 9 9");
    numbers.push_back("9 9 9");
    const auto rows = Rows(TStatisticPage::HotCold, Input(numbers));
    EXPECT_EQ(rows[21][2], "05 00 01");
    EXPECT_EQ(rows[22][2], "05 09 00");  // nineteen 5s and one 9 before it

    // 9 9 9 just before twenty 5 5 5: the last 5 5 5 still sees the 9s twenty drawings back,
    // the next-drawing row no longer does.
    std::vector<std::string> edge{"9 9 9"};
    edge.insert(edge.end(), 20, "5 5 5");
    const auto edgeRows = Rows(TStatisticPage::HotCold, Input(edge));
    ASSERT_EQ(edgeRows.size(), 22u);
    EXPECT_EQ(edgeRows[20][2], "05 09 00");
    EXPECT_EQ(edgeRows[21][2], "05 00 01");
}

TEST(AppearCountPage, EveryDigitHasARowAndIsACompanion) {
    const auto rows = Shown(TStatisticPage::AppearCount, Input({"1 2 2 3", "1 2 4 5", "0 1 7 7"}, {1, 2, 3, 4}));
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[1], (Row{"01", "06 08 09", "00 03 04 05", "07", "02", ""}));  // 7 twice in one drawing
    EXPECT_EQ(rows[0], (Row{"00", "02 03 04 05 06 08 09", "01", "07", "", ""}));
    EXPECT_EQ(rows[7][0], "07");
    // A number never drawn has every other number in its first group.
    EXPECT_EQ(rows[8], (Row{"08", "00 01 02 03 04 05 06 07 09", "", "", "", ""}));
    // With no drawing every row has all other numbers in the first group.
    for (const Row& r : Rows(TStatisticPage::AppearCount, Input({}))) EXPECT_EQ(r[1].size(), 9u * 3 - 1);
}

TEST(AppearCountPage, TwoDigitNumbersWithoutALeadingZero) {
    TStatisticInput in = Input({"10 11"}, {1, 2});
    in.MaxNumber = 11;
    const auto rows = Rows(TStatisticPage::AppearCount, in);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[10][0], "10");
    EXPECT_EQ(rows[10][2], "11");
}

TEST(PriorDrawingsPage, MatchesAndUnions) {
    std::vector<std::string> numbers{"1 2 5 6", "3 8 8 8", "1 2 5 6", "1 3 8 0", "1 1 2 3", "1 5 6 7", "1 1 2 3"};
    const auto rows = Rows(TStatisticPage::PriorDrawings, Input(numbers, {1, 2, 3, 4}));
    EXPECT_EQ(Row(rows[0].begin() + 2, rows[0].end()), Row(8, "0"));
    // Row 3 (1 3 8 0): row 2 matches 1; row 1 matches 3 8; union of rows 2 and 1 matches 1 3 8.
    EXPECT_EQ(Row(rows[3].begin() + 2, rows[3].end()), (Row{"1", "2", "1", "0", "3", "0", "0", "0"}));
    // Row 6 (1 1 2 3) against row 5 (1 5 6 7): each 1 counts.
    EXPECT_EQ(rows[6][2], "2");
    // Row 5 (1 5 6 7) against row 4 (1 1 2 3): the 1 counts once.
    EXPECT_EQ(rows[5][2], "1");
    // Row 2 compares with rows 1 and 0 only; its first union starts at row 3.
    EXPECT_EQ(Row(rows[2].begin() + 2, rows[2].end()), (Row{"0", "4", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(rows[6][9], "4");  // the union of the five rows before it holds 1, 2 and 3
}

TEST(ColumnChart, PointsSkipEmptyCellsAndFrequencyFollows) {
    const std::vector<Row> rows{{"a", "", "3"}, {"b", "", ""}, {"c", "", "5"}, {"d", ""}, {"e", "", "3"}};
    const TColumnChart chart = ColumnChartOf(rows, 2);
    ASSERT_EQ(chart.Points.size(), 3u);
    EXPECT_EQ(chart.Points[1].X, 2);
    EXPECT_EQ(chart.Points[1].Y, 5);
    EXPECT_EQ(chart.Points[2].Label, "e");
    EXPECT_EQ(chart.Frequency[2], (Row{"Total", "3", "100%"}));
    EXPECT_EQ(ColumnChartOf(rows, 9).Frequency, (std::vector<Row>{{"Total", "0", "100%"}}));
}

}  // namespace
