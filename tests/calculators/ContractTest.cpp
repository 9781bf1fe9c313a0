// The rules every calculator shares: parse everything first, one value per drawing, positions
// outside a drawing select nothing, too few chosen numbers give "0".
#include "AllCalculators.h"

#include "platform/Exceptions.h"

#include <gtest/gtest.h>

namespace {

// Pick-3 drawings as the whole-drawing members read them with digit count 3.
const Texts kDrawings{"7 3 3 0", "5 1 9", "1 2 3 4 27", "9 9 1", "0 0 0"};

TEST(CalculatorContract, EmptyDrawingsListGivesNoValues) {
    for (const auto& calc : AllCalculators()) {
        SCOPED_TRACE(calc.Name);
        EXPECT_TRUE(calc.FromTexts({}, {1, 2, 3}).empty());
    }
}

TEST(CalculatorContract, OneDrawingThatDoesNotParseGivesNoValuesAtAll) {
    const std::vector<Texts> spans{
        {"x"},                             // a single drawing: CalcSameLastDrawn would compute nothing
        {"1 2 3", "4 5 6", "7 8 x"},       // the values before it are not returned either
        {"1 2 3", "1  2 3", "4 5 6"},      // two blanks make an empty item
        {"1 2 3", "1\t2 3"},               // a tab inside is no separator
    };
    for (const auto& calc : AllCalculators())
        for (const auto& span : spans) {
            SCOPED_TRACE(calc.Name + " over \"" + span.back() + "\"");
            EXPECT_THROW(calc.FromTexts(span, {1, 2, 3}), EConvertError);
        }
    // Drawings are parsed even when the digit count asks for no values.
    EXPECT_THROW(CalcPosition2(Texts{"1 2 3", "y"}, 5), EConvertError);
}

TEST(CalculatorContract, OneValuePerDrawingInTheOrderGiven) {
    for (const auto& calc : AllCalculators()) {
        SCOPED_TRACE(calc.Name);
        Texts reversed(kDrawings.rbegin(), kDrawings.rend());
        Texts forward = calc.FromTexts(kDrawings, {1, 2, 3});
        Texts backward = calc.FromTexts(reversed, {1, 2, 3});
        ASSERT_EQ(forward.size(), kDrawings.size() - (calc.OnePerDrawing ? 0 : 1));
        if (calc.OnePerDrawing) {
            EXPECT_EQ(Texts(backward.rbegin(), backward.rend()), forward);
        }
    }
}

TEST(CalculatorContract, BlanksAndControlCharactersAroundTheNumbersChangeNothing) {
    const Texts padded{" 7 3 3 0", "5 1 9  ", "\t1 2 3 4 27\r\n", "  9 9 1\r", "0 0 0"};
    for (const auto& calc : AllCalculators()) {
        SCOPED_TRACE(calc.Name);
        EXPECT_EQ(calc.FromTexts(padded, {1, 2, 3, 4}), calc.FromTexts(kDrawings, {1, 2, 3, 4}));
    }
}

TEST(CalculatorContract, ParsedFormGivesTheSameValues) {
    const TParsedDrawings parsed = ParseDrawings(kDrawings);
    for (const auto& calc : AllCalculators())
        for (const IntList& positions : {IntList{1, 2, 3}, IntList{3, 1, 5}, IntList{}}) {
            SCOPED_TRACE(calc.Name);
            EXPECT_EQ(calc.FromParsed(parsed, positions), calc.FromTexts(kDrawings, positions));
        }
}

TEST(ParseDrawings, TrimsAndParsesEveryDrawing) {
    EXPECT_EQ(ParseDrawings({" 1 2-4 ", "", "null", "27 27"}).Numbers,
              (std::vector<IntList>{{1, 2, 3, 4}, {}, {}, {27, 27}}));
}

// Positions beyond a drawing's numbers, 0 and negative ones select nothing: the call goes on
// with the numbers that are there.
TEST(CalculatorContract, PositionsOutsideTheNumbersSelectNothing) {
    const Texts drawings{"5 6 7", "1 2 3 4 27", ""};
    for (const auto& calc : AllCalculators()) {
        if (!calc.TakesPositions) continue;
        SCOPED_TRACE(calc.Name);
        EXPECT_EQ(calc.FromTexts(drawings, {0, 1, 2, 9, 3, -1}), calc.FromTexts({"5 6 7", "1 2 3", "null"}, {1, 2, 3}));
    }
    EXPECT_EQ(CalcNumberSum(Texts{"1 2 3 4", "5 6 7", ""}, {1, 2, 3, 4, 5}), (Texts{"10", "18", "0"}));
}

// With every position unticked each drawing still gets a value: "0", also where the statistic
// itself needs numbers (an average, an extreme, a distance).
TEST(CalculatorContract, NoChosenNumbersGiveZero) {
    const Texts drawings{"7 3 3 0", "5 1 9", "9 9 9 9 80"};
    for (const auto& calc : AllCalculators()) {
        if (!calc.TakesPositions) continue;
        SCOPED_TRACE(calc.Name);
        Texts zeros(drawings.size() - (calc.OnePerDrawing ? 0 : 1), "0");
        EXPECT_EQ(calc.FromTexts(drawings, {}), zeros);
        EXPECT_EQ(calc.FromTexts({"", "null"}, {1, 2, 3}), Texts(calc.OnePerDrawing ? 2 : 1, "0"));
    }
}

}  // namespace
