// The prediction's computations: the trend map and its next-drawing row, the digit ranking and
// the verification over a small history checked by hand.
#include "statistics/Prediction.h"

#include "common/TestAppDir.h"
#include "platform/Exceptions.h"
#include "calculators/FrequencyTable.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using Rows = std::vector<std::vector<std::string>>;

TDrawingHistory History(const std::vector<std::string>& lines) {
    std::vector<TDrawing> drawings;
    for (const std::string& line : lines) drawings.push_back(SplitDrawingLine(line));
    return TDrawingHistory(drawings, "t.dat");
}

// The marked cells of a map row as "field:text" pairs.
std::vector<std::string> Marks(const std::vector<std::string>& row) {
    std::vector<std::string> marks;
    for (size_t f = 2; f < row.size(); ++f)
        if (!row[f].empty()) marks.push_back(std::to_string(f) + ":" + row[f]);
    return marks;
}

TEST(TrendMap, EachPickedValueMarksItsBlockInDigitOrSignMode) {
    const TDrawingHistory h = History({"1/1/2020 1 2 3 4 12", "1/2/2020 7 0"});
    TTrendOptions o;
    o.DigitCount = 4;
    o.Positions = {2, 4};
    Rows rows = BuildTrendRows(h, o);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "1/1/2020");
    EXPECT_EQ(rows[0][1], "1 2 3 4 12");
    // Position 2 in the first block, position 4 in the second.
    EXPECT_EQ(Marks(rows[0]), (std::vector<std::string>{"4:2", "16:4"}));
    // A drawing without position 4: position 2 alone.
    EXPECT_EQ(Marks(rows[1]), (std::vector<std::string>{"2:0"}));

    o.Sign = true;
    o.SignText = "b";
    EXPECT_EQ(Marks(BuildTrendRows(h, o)[0]), (std::vector<std::string>{"4:b", "16:b"}));

    // A value above 9 has no cell (the bonus 12 in the fourth block); a fifth value no block.
    o.Sign = false;
    o.Positions = {1, 2, 3, 5, 4};
    EXPECT_EQ(Marks(BuildTrendRows(h, o)[0]), (std::vector<std::string>{"3:1", "14:2", "25:3"}));
    o.Positions = {5};
    EXPECT_TRUE(Marks(BuildTrendRows(h, o)[0]).empty());
    for (const auto& row : BuildTrendRows(h, o)) EXPECT_LE(row.size(), static_cast<size_t>(kTrendFields));
}

TEST(TrendMap, NextDrawingRowFromTheFileAndBack) {
    EXPECT_EQ(TrendDigitColumns(3), 30);
    EXPECT_EQ(TrendDigitColumns(4), 40);
    // No file: every cell "=".
    EXPECT_EQ(NextDrawingCells(nullptr, 30), std::vector<std::string>(30, "="));
    const std::string none;
    EXPECT_EQ(NextDrawingCells(&none, 30), std::vector<std::string>(30, "="));
    // A short line leaves the rest empty, and empty cells are skipped when written again.
    const std::string shortLine = "==7\r\n";
    std::vector<std::string> cells = NextDrawingCells(&shortLine, 30);
    EXPECT_EQ(cells[2], "7");
    EXPECT_EQ(cells[3], "");
    EXPECT_EQ(NextDrawingFileText(cells), "==7\r\n");
    // Characters past the columns are ignored.
    const std::string longLine(45, '=');
    EXPECT_EQ(NextDrawingCells(&longLine, 40).size(), 40u);

    // Clicking "7" of the second block, then again.
    cells = std::vector<std::string>(30, "=");
    cells[17] = ToggledNextDrawingCell(cells[17], "7");
    std::string text = NextDrawingFileText(cells);
    EXPECT_EQ(text.size(), 32u);
    EXPECT_EQ(text.find_first_not_of('='), 17u);
    EXPECT_EQ(text[17], '7');
    EXPECT_EQ(ToggledNextDrawingCell("7", "7"), "=");
    EXPECT_EQ(ToggledNextDrawingCell("", "3"), "3");

    const std::vector<std::string> row = NextDrawingRow(cells);
    EXPECT_EQ(row.size(), 32u);
    EXPECT_EQ(row[0], "Next Drawing");
    EXPECT_EQ(row[1], "");
}

TEST(TrendMap, PickListsTheMarksPerBlock) {
    std::vector<std::string> cells(30, "=");
    cells[7] = "7";
    cells[22] = "2";
    cells[25] = "5";
    EXPECT_EQ(PickedNextDrawingLines(cells),
              (std::vector<std::string>{"Position 1 Numbers: 7 ", "Position 2 Numbers: ", "Position 3 Numbers: 2 5 "}));
    cells.resize(40, "=");
    EXPECT_EQ(PickedNextDrawingLines(cells).back(), "Position 4 Numbers: ");
}

TEST(DigitRanking, AllDigitsRankedEqualCountsAscendingZeroLikeAnyDigit) {
    // 3 four times, 1 four times, 7 twice: 1 3 7, then the rest in digit order, 0 included.
    const std::vector<std::vector<int>> window{{3}, {1}, {3}, {7}, {1}, {3}, {1}, {7}, {3}, {1}};
    EXPECT_EQ(RankDigits(window, 9), (std::vector<int>{1, 3, 7, 0, 2, 4, 5, 6, 8, 9}));
    EXPECT_EQ(PredictDigits(window, 3, 9), (std::vector<int>{1, 3, 7}));
    // Nothing counted: 0 to N-1. Values outside 0..MaxNumber are not counted.
    EXPECT_EQ(PredictDigits({{}, {}, {42}}, 4, 9), (std::vector<int>{0, 1, 2, 3}));
    // The coldest digit is kept, and a count beyond the ranking takes all of it.
    EXPECT_EQ(RankDigits({{0, 1, 2, 3, 4, 5, 6, 7, 8}}, 9).back(), 9);
    EXPECT_EQ(PredictDigits(window, 12, 9).size(), 10u);
}

TEST(Verification, FormulaWindows) {
    for (const auto& [index, window] : std::vector<std::pair<int, int>>{{0, 10}, {1, 20}, {2, 30}, {3, 40}, {4, 50}, {5, 10}, {-1, 10}})
        EXPECT_EQ(FormulaWindow(index), window) << index;
}

// Drawings 0..11: the first ten form the window of drawing 10.
TDrawingHistory SmallHistory() {
    return History({"d0 3 0 5", "d1 1 0 5", "d2 3 1 5", "d3 7 1 5", "d4 1 2 6", "d5 3 2 6", "d6 1 2 6", "d7 7 3 6",
                    "d8 3 3 6", "d9 1 4 6", "d10 3 0 7", "d11 1 2 6"});
}

TEST(Verification, SmallHistoryCheckedByHand) {
    TVerificationOptions o;
    o.From = 10;
    o.To = 11;
    o.Window = 10;
    o.Count = 3;
    o.DigitCount = 3;
    int steps = 0;
    const TVerification v = VerifyPredictions(SmallHistory(), o, [&] { ++steps; });
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(VerificationSteps(SmallHistory(), o), 2);
    EXPECT_TRUE(v.Message.empty());
    ASSERT_EQ(v.Rows.size(), 2u);
    // Drawing 10, window d0..d9. Position 1: 3 x4, 1 x4, 7 x2 -> 1 3 7. Position 2: 2 x3, 0 x2,
    // 1 x2, 3 x2, 4 x1 -> 2 0 1. Position 3: 6 x6, 5 x4 -> 6 5 0.
    EXPECT_EQ(v.Rows[0], (std::vector<std::string>{"d10", "3 0 7", "1 3 7", "2 0 1", "6 5 0", "", "3 0 X", "2"}));
    // Drawing 11, window d1..d10: position 1: 1 x4, 3 x4, 7 x2; position 2: 2 x3, 0 x2, 1 x2,
    // 3 x2, 4; position 3: 6 x6, 5 x3, 7 x1.
    EXPECT_EQ(v.Rows[1], (std::vector<std::string>{"d11", "1 2 6", "1 3 7", "2 0 1", "6 5 7", "", "1 2 6", "3"}));
}

// Lines that are no drawing of the lottery are left out of the range and of the windows alike,
// and named: the rows are those of the history without them.
TEST(Verification, LinesThatAreNoDrawingAreLeftOutAndNamed) {
    TempDir dir;
    std::ofstream(dir / "P.dat") << "d0 3 0 5\nd1 1 0 5\nd2 3 1 5\nd3 7 1 5\nd4 1 2 6\nd5 3 2 6\nx 1 12 6\nd6 1 2 6\n"
                                    "d7 7 3 6\nd8 3 3 6\nd9 1 4 6\nd10 3 0 7\ny 1\nd11 1 2 6\nz 7 12\n";
    const TDrawingHistory h = TDrawingHistory::Read(dir / "P.dat", {3, 9});
    TVerificationOptions o;
    o.From = 11;  // d10
    o.To = 14;    // the last line
    o.Window = 10;
    o.Count = 3;
    o.DigitCount = 3;
    TVerificationOptions plain = o;
    plain.From = 10;
    plain.To = 11;
    EXPECT_EQ(VerificationSteps(h, o), 2);
    const TVerification v = VerifyPredictions(h, o);
    EXPECT_EQ(v.Rows, VerifyPredictions(SmallHistory(), plain).Rows);
    EXPECT_EQ(v.Faults, (std::vector<std::string>{dir / "P.dat, line 7 'x 1 12 6': the number '12' is not in 0..9",
                                                  dir / "P.dat, line 13 'y 1': a drawing needs 3 numbers",
                                                  dir / "P.dat, line 15 'z 7 12': the number '12' is not in 0..9"}));
    // A From with fewer drawings before it than the window: the lines before it are not counted.
    o.From = 10;  // d9, nine drawings before it
    EXPECT_EQ(VerifyPredictions(h, o).Message, "Drawings data must >=10.");
    // A range of bad lines alone verifies nothing.
    o.From = o.To = 14;
    EXPECT_TRUE(VerifyPredictions(h, o).Rows.empty());
}

TEST(Verification, RangeIsCheckedBeforeTheLoop) {
    TVerificationOptions o;
    o.Window = 10;
    o.DigitCount = 3;
    struct Case {
        int from, to;
        size_t rows;
        std::string message;
    };
    for (const Case& c : std::vector<Case>{
             {-1, 11, 0, ""},                           // no From: nothing
             {11, 10, 0, ""},                           // From after To: nothing
             {4, 11, 0, "Drawings data must >=10."},    // too few before From: the message, no rows
             {9, 11, 0, "Drawings data must >=10."},
             {11, 11, 1, ""},                           // From equal to To: that drawing
             {10, 99, 2, ""},                           // To past the end: up to the last
         }) {
        o.From = c.from;
        o.To = c.to;
        const TVerification v = VerifyPredictions(SmallHistory(), o);
        EXPECT_EQ(v.Rows.size(), c.rows) << c.from << ".." << c.to;
        EXPECT_EQ(v.Message, c.message) << c.from << ".." << c.to;
    }
}

TEST(Verification, FourDigitsShortDrawingsAndWholeNumberLines) {
    // Four positions; the verified drawing lacks position 4: it is skipped. Window lines with a
    // two-digit bonus number are read as number lists, not by character.
    std::vector<std::string> lines;
    for (int i = 0; i < 10; ++i) lines.push_back("w" + std::to_string(i) + " 9 8 7 6 12");
    lines.push_back("v 9 2 7");
    TVerificationOptions o;
    o.From = 10;
    o.To = 10;
    o.Window = 10;
    o.Count = 3;
    o.DigitCount = 4;
    const TVerification v = VerifyPredictions(History(lines), o);
    ASSERT_EQ(v.Rows.size(), 1u);
    EXPECT_EQ(v.Rows[0], (std::vector<std::string>{"v", "9 2 7", "9 0 1", "8 0 1", "7 0 1", "6 0 1", "9 X 7", "2"}));
    EXPECT_EQ(CorrectCountField(4), 7);
    EXPECT_EQ(CorrectCountField(3), 6);
}

TEST(Verification, CorrectCountFrequencyRows) {
    TVerificationOptions o;
    o.From = 10;
    o.To = 11;
    o.Window = 10;
    o.Count = 3;
    std::vector<std::string> counts;
    for (const auto& row : VerifyPredictions(SmallHistory(), o).Rows) counts.push_back(row[7]);
    const Rows f = FrequencyRows(counts);
    EXPECT_EQ(f.front(), (std::vector<std::string>{"2", "1", "50.00%"}));
    EXPECT_EQ(f[2], (std::vector<std::string>{"Total", "2", "100%"}));
}

TEST(Verification, RealHistoryLastDrawing) {
    const std::string path = SharedDataPath("NJ_Evening_Pick-3.dat");
    if (path.empty()) GTEST_SKIP() << "shared histories absent";
    const TDrawingHistory h = TDrawingHistory::Read(path, {3, 9});
    ASSERT_EQ(h.Count(), 17872);
    TVerificationOptions o;
    o.From = h.Count() - 20;
    o.To = h.Count() - 1;
    o.Window = 10;
    o.Count = 6;
    o.DigitCount = 3;
    TVerification v = VerifyPredictions(h, o);
    ASSERT_EQ(v.Rows.size(), 20u);
    EXPECT_EQ(v.Rows.back()[0], "8/21/2026");
    EXPECT_EQ(v.Rows.back()[6], "7 9 3");
    EXPECT_EQ(v.Rows.back()[7], "3");
    o.From = 10;
    EXPECT_EQ(VerifyPredictions(h, o).Rows.size(), 17862u);
}

}  // namespace
