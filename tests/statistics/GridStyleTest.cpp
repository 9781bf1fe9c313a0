// The statistics grids' cell colours by value and their zoom steps.
#include "statistics/GridStyle.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct ColourCase {
    TStatisticPage page;
    int column;
    std::string text;
    int digitCount;
    int expected;  // palette index, -1: the grid's own font colour
};

std::ostream& operator<<(std::ostream& out, const ColourCase& c) {
    return out << "page " << static_cast<int>(c.page) << " column " << c.column << " \"" << c.text << "\"";
}

class CellFontColour : public testing::TestWithParam<ColourCase> {};

TEST_P(CellFontColour, FollowsThePaletteByValue) {
    const ColourCase& c = GetParam();
    const std::optional<TStatisticColour> colour = StatisticCellFontColour(c.page, c.column, c.text, c.digitCount);
    if (c.expected < 0) {
        EXPECT_FALSE(colour.has_value());
        return;
    }
    ASSERT_TRUE(colour.has_value());
    const TStatisticColour& want = kStatisticPalette[c.expected];
    EXPECT_EQ(colour->R, want.R);
    EXPECT_EQ(colour->G, want.G);
    EXPECT_EQ(colour->B, want.B);
}

using P = TStatisticPage;
INSTANTIATE_TEST_SUITE_P(
    Pages, CellFontColour,
    testing::Values(
        // Sum page: 12 keeps the font colour, 3 teal, 0 and a non-integer maroon, 6 olive.
        ColourCase{P::Sum, 2, "12", 3, -1}, ColourCase{P::Sum, 2, "3", 3, 3}, ColourCase{P::Sum, 5, "0", 3, 0},
        ColourCase{P::Sum, 2, "abc", 3, 0}, ColourCase{P::Sum, 2, "", 3, 0}, ColourCase{P::Sum, 2, "6", 3, 6},
        ColourCase{P::Sum, 2, "7", 3, -1}, ColourCase{P::Sum, 2, "-1", 3, -1}, ColourCase{P::Sum, 2, " 4 ", 3, 4},
        ColourCase{P::Sum, 2, "1.5", 3, 0}, ColourCase{P::Sum, 2, "99999999999", 3, 0},
        // The label and numbers columns are never coloured.
        ColourCase{P::Sum, 0, "1", 3, -1}, ColourCase{P::Sum, 1, "1 2 3", 3, -1},
        // High-Low and Odd-Even colour columns 4 to 7 only.
        ColourCase{P::HighLow, 3, "2", 3, -1}, ColourCase{P::HighLow, 4, "2", 3, 2}, ColourCase{P::HighLow, 7, "5", 3, 5},
        ColourCase{P::HighLow, 8, "5", 3, -1}, ColourCase{P::OddEven, 4, "1", 4, 1},
        // Divided and Multiple from column 3, Hot-Cold from column 5.
        ColourCase{P::Divided, 2, "1", 3, -1}, ColourCase{P::Divided, 3, "1", 3, 1}, ColourCase{P::Multiple, 12, "4", 3, 4},
        ColourCase{P::HotCold, 4, "1", 3, -1}, ColourCase{P::HotCold, 5, "1", 3, 1},
        ColourCase{P::Base, 2, "2", 4, 2}, ColourCase{P::Successive, 30, "5", 3, 5}, ColourCase{P::PriorDrawings, 2, "3", 3, 3},
        // Drawings Distributing: with three digits columns 2 to 11 maroon whatever their text; none with four.
        ColourCase{P::DrawingsDistributing, 2, "5", 3, 0}, ColourCase{P::DrawingsDistributing, 11, "", 3, 0},
        ColourCase{P::DrawingsDistributing, 12, "0", 3, -1}, ColourCase{P::DrawingsDistributing, 1, "0", 3, -1},
        ColourCase{P::DrawingsDistributing, 5, "0", 4, -1},
        // The Drawings and Appear Count grids have no colours.
        ColourCase{P::Drawings, 2, "1", 3, -1}, ColourCase{P::AppearCount, 3, "1", 3, -1}));

TEST(GridColouring, FocusedCellColourPerPage) {
    // Base and Drawings Distributing: light blue; the other coloured pages green; two pages none.
    for (int p = 0; p < kStatisticPageCount; ++p) {
        const auto page = static_cast<TStatisticPage>(p);
        const auto colouring = StatisticGridColouring(page);
        if (page == P::Drawings || page == P::AppearCount) {
            EXPECT_FALSE(colouring.has_value()) << p;
            continue;
        }
        ASSERT_TRUE(colouring.has_value()) << p;
        const bool blue = page == P::Base || page == P::DrawingsDistributing;
        EXPECT_EQ(colouring->Focused.R, blue ? 166 : 0) << p;
        EXPECT_EQ(colouring->Focused.G, blue ? 202 : 128) << p;
        EXPECT_EQ(colouring->Focused.B, blue ? 240 : 0) << p;
    }
}

TEST(GridZoom, StepsInAndOut) {
    // From 9 points Zoom In runs up to 126, past the limit, where neither command changes it.
    std::vector<int> sizes;
    for (int s = 9; sizes.size() < 16; sizes.push_back(s = ZoomedInSize(s))) {}
    EXPECT_EQ(sizes, (std::vector<int>{10, 12, 14, 16, 19, 22, 26, 31, 37, 44, 52, 62, 74, 88, 105, 126}));
    EXPECT_EQ(ZoomedInSize(126), 126);
    EXPECT_EQ(ZoomedOutSize(126), 126);
    EXPECT_EQ(ZoomedOutSize(105), 83);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(ZoomedInSize(s), s);
    EXPECT_EQ(ZoomedInSize(8), 9);
    // Zoom Out: strictly below four fifths, so 10 gives 7.
    EXPECT_EQ(ZoomedOutSize(10), 7);
    EXPECT_EQ(ZoomedOutSize(9), 7);
    EXPECT_EQ(ZoomedOutSize(8), 6);
    EXPECT_EQ(ZoomedOutSize(2), 1);
    // A 1-point font stays at 1 instead of vanishing at 0.
    EXPECT_EQ(ZoomedOutSize(1), 1);
    EXPECT_EQ(ZoomedOutSize(ZoomedOutSize(1)), 1);
}

}  // namespace
