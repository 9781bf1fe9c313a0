// Runs, extremes, distances and the drawing-to-drawing count.
#include "AllCalculators.h"

#include <gtest/gtest.h>

namespace {

struct RunCase {
    std::string Chosen;  // one drawing, read at positions 1 to its length unless given
    IntList Positions;
    std::string Calculator;
    std::string Expected;
};

// Every value of one drawing, by calculator name.
std::string ValueOf(const std::string& name, const Texts& drawing, const IntList& positions) {
    for (const auto& calc : AllCalculators())
        if (calc.Name == name) return calc.FromTexts(drawing, positions).at(0);
    ADD_FAILURE() << "no calculator " << name;
    return {};
}

TEST(RunCalculators, ValuesOfOneDrawing) {
    const IntList p5{1, 2, 3, 4, 5};
    const IntList p4{1, 2, 3, 4};
    const std::vector<RunCase> cases{
        {"1 2 3 5 6", p5, "CalcSuccessive", "3"},
        {"1 2 3 5 6", p5, "CalcSuccessiveGroups", "2"},
        {"1 2 3 5 6", p5, "CalcSuccessiveN", "1"},  // n = 2 in the list of all calculators
        {"3 2 1", p4, "CalcSuccessive", "0"},       // descending is no run
        {"3 2 1", p4, "CalcSuccessiveGroups", "0"},
        {"5 5 6", p4, "CalcSuccessive", "2"},       // equal neighbours are no link
        {"1 2 2 3 4", p5, "CalcSuccessive", "3"},
        {"1 2 2 3 4", p5, "CalcSuccessiveGroups", "2"},
        {"1 2 3 4", {4, 3, 2, 1}, "CalcSuccessive", "0"},  // the position list decides the order
        {"1 2 3 4", p4, "CalcSuccessive", "4"},
        {"8 9 10", p4, "CalcSuccessive", "3"},  // a bonus number continues a run
        {"2 4 6 7", p4, "CalcEvenSuccessive", "3"},
        {"2 4 6 7", p4, "CalcOddSuccessive", "0"},  // one odd number is no run
        {"2 3 4 5", p4, "CalcEvenSuccessive", "0"},
        {"1 3 2 5 7 9", {1, 2, 3, 4, 5, 6}, "CalcOddSuccessive", "3"},
        {"0 2", p4, "CalcEvenSuccessive", "2"},
        {"7 2 9 4", p4, "CalcMaxDistance", "7"},
        {"7 2 9 4", p4, "CalcSmallestDistance", "5"},
        {"7 2 9 4", p4, "CalcDifferentDistance", "2"},
        {"7 2 9 4", p4, "CalcFirstLastDistance", "7"},
        {"7 2 9 4", p4, "CalcMinimumNumber", "2"},
        {"7 2 9 4", p4, "CalcMaximumNumber", "9"},
        {"7 2 9 4", p4, "CalcAC", "4"},
        {"3 3 5", p4, "CalcAC", "2"},  // the difference 0 counts
        {"1 2 3 4", p4, "CalcAC", "3"},
        {"0 2147483647", p4, "CalcFirstLastDistance", "2147483647"},
        // A single chosen number: no run, no distance; it is its own minimum and maximum.
        {"7 2 9 4", {2}, "CalcSuccessive", "0"},
        {"7 2 9 4", {2}, "CalcSuccessiveGroups", "0"},
        {"7 2 9 4", {2}, "CalcOddSuccessive", "0"},
        {"7 2 9 4", {2}, "CalcEvenSuccessive", "0"},
        {"7 2 9 4", {2}, "CalcAC", "0"},
        {"7 2 9 4", {2}, "CalcDifferentDistance", "0"},
        {"7 2 9 4", {2}, "CalcMaxDistance", "0"},
        {"7 2 9 4", {2}, "CalcSmallestDistance", "0"},
        {"7 2 9 4", {2}, "CalcMinimumNumber", "2"},
        {"7 2 9 4", {2}, "CalcMaximumNumber", "2"},
        {"7 2 9 4", {2}, "CalcFirstLastDistance", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Calculator + " of " + c.Chosen);
        EXPECT_EQ(ValueOf(c.Calculator, {c.Chosen}, c.Positions), c.Expected);
    }
}

TEST(RunCalculators, SuccessiveNCountsRunsOfExactlyN) {
    const Texts d{"1 2 3 5 6", "1 2 3 4", "4 5 7 8"};
    const IntList p{1, 2, 3, 4, 5};
    EXPECT_EQ(CalcSuccessiveN(d, p, 2), (Texts{"1", "0", "2"}));
    EXPECT_EQ(CalcSuccessiveN(d, p, 3), (Texts{"1", "0", "0"}));
    EXPECT_EQ(CalcSuccessiveN(d, p, 4), (Texts{"0", "1", "0"}));
    EXPECT_EQ(CalcSuccessiveN(d, p, 5), (Texts{"0", "0", "0"}));
    EXPECT_EQ(CalcSuccessiveN(d, p, 1), (Texts{"0", "0", "0"}));  // a single number is no run
}

TEST(RunCalculators, SameLastDrawnComparesEachDrawingWithTheOneBefore) {
    const IntList p{1, 2, 3};
    // Every entry of the later drawing counts, wherever its number stood before.
    EXPECT_EQ(CalcSameLastDrawn(Texts{"1 2 3", "3 3 9"}, p), (Texts{"2"}));
    EXPECT_EQ(CalcSameLastDrawn(Texts{"3 3 9", "1 2 3"}, p), (Texts{"1"}));
    EXPECT_EQ(CalcSameLastDrawn(Texts{"1 2 3", "3 2 1", "9 9 9", "9 0 0"}, p), (Texts{"3", "0", "1"}));
    EXPECT_EQ(CalcSameLastDrawn(Texts{"1 2 3", "4 5 1"}, {2, 3}), (Texts{"0"}));  // 1 was not chosen before
    EXPECT_EQ(CalcSameLastDrawn(Texts{"1 2 3"}, p), Texts{});
    EXPECT_EQ(CalcSameLastDrawn(Texts{"1 2 3", "1 2 3", "1 2 3"}, {}), (Texts{"0", "0"}));
}

}  // namespace
