// The calculator of every statistic the kind table names, with its own argument bound.
#include "AllCalculators.h"
#include "evaluation/FilterKinds.h"

#include <gtest/gtest.h>

namespace {

// Two drawings, a Pick-4 and one with a repeated 9, read at all four positions by every case
// below.
const Texts kDrawings{"7 3 3 0", "5 1 9 9"};
const IntList kAll{1, 2, 3, 4};

TEST(CalculatorRegistry, EveryStatisticOfTheKindTableHasACalculator) {
    for (const TFilterKind& kind : FilterKinds()) {
        SCOPED_TRACE(kind.Caption);
        // A kind with statistic 0 must yield no calculator.
        if (kind.Statistic == 0) {
            EXPECT_FALSE(StatisticCalculator(kind.Statistic));
            continue;
        }
        // A kind without function variants must resolve with a full argument set: MaxNumber 9,
        // digit count 4, units digit 0, runs of 2 and the group {1}.
        if (kind.Functions.empty()) {
            EXPECT_TRUE(StatisticCalculator(kind.Statistic, {9, 4, 0, 2, {1}}));
            continue;
        }
        // Each function index below the count of the kind's functions resolves, and the index one
        // past the end yields none.
        for (int f = 0; f < static_cast<int>(kind.Functions.size()); ++f)
            EXPECT_TRUE(StatisticCalculator(kind.Statistic, {}, f)) << kind.Functions[static_cast<size_t>(f)];
        EXPECT_FALSE(StatisticCalculator(kind.Statistic, {}, static_cast<int>(kind.Functions.size())));
    }
    // The four assistant position statistics resolve with default arguments.
    for (int place = kAssistantPosition1; place <= kAssistantPosition4; ++place)
        EXPECT_TRUE(StatisticCalculator(place)) << place;
    // Numbers 40 and 104 have no calculator.
    EXPECT_FALSE(StatisticCalculator(40));
    EXPECT_FALSE(StatisticCalculator(104));
}

TEST(CalculatorRegistry, StatisticsBindTheirOwnArguments) {
    struct Case {
        int statistic;
        int function;
        TCalculatorArgs context;
        Texts expected;
    };
    // Each case compares the bound calculator with a direct call. The function index picks the
    // variant (24 with index 5 gives Successive 3), and the context supplies MaxNumber, the digit
    // count or the group.
    const Case cases[] = {
        {1, 0, {}, CalcOdd(kDrawings, kAll)},
        {49, 0, {}, CalcUnitsNumberCount(kDrawings, kAll, 3)},   // Units (3) number count
        {46, 0, {}, CalcUnitsNumberCount(kDrawings, kAll, 0)},   // Units (0) number count
        {23, 1, {8, 4}, CalcHighNumbersSum(kDrawings, kAll, 8)}, // High Numbers Sum, MaxNumber 8
        {24, 5, {}, CalcSuccessiveN(kDrawings, kAll, 3)},        // Successive 3
        {29, 0, {9, 4, 0, 2, {0, 3, 6, 9}}, CalcGroupCount(kDrawings, {0, 3, 6, 9}, kAll)},
        {102, 0, {9, 3}, CalcPosition3(kDrawings, 3)},            // the tens digit of Pick-3
        {21, 0, {}, CalcSameLastDrawn(kDrawings, kAll)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statistic);
        const TStatisticCalculator calc = StatisticCalculator(c.statistic, c.context, c.function);
        ASSERT_TRUE(calc);
        EXPECT_EQ(calc(kDrawings, kAll), c.expected);
        // The parsed drawings must give the same values as the texts.
        EXPECT_EQ(calc(ParseDrawings(kDrawings), kAll), c.expected);
    }
}

TEST(CalculatorRegistry, FindsEveryCalculatorByName) {
    // Lookup by name returns the registry's own entry, compared by address; HotColdOrder is not a
    // registered calculator.
    for (const TCalculator& c : CalculatorRegistry()) EXPECT_EQ(FindCalculator(c.Name), &c);
    EXPECT_EQ(FindCalculator("HotColdOrder"), nullptr);
}

}  // namespace
