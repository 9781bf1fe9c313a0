#pragma once
// Every calculator in one list, each with both of its forms and a fixed extra argument, so the
// rules all of them share are checked once over all of them.
#include "calculators/U_statistic.h"

#include <functional>
#include <string>
#include <vector>

using Texts = std::vector<std::string>;
using IntList = std::vector<int>;

struct NamedCalculator {
    std::string Name;
    std::function<Texts(const Texts&, const IntList&)> FromTexts;
    std::function<Texts(const TParsedDrawings&, const IntList&)> FromParsed;
    bool TakesPositions = true;  // false: the position argument is not used
    bool OnePerDrawing = true;   // false: one value fewer than drawings
};

// F(drawings, positions, extra...) in both forms.
#define CORVANE_CALCULATOR(F, ...)                                                           \
    NamedCalculator {                                                                        \
        #F, [](const Texts& d, const IntList& p) { return F(d, p __VA_OPT__(, ) __VA_ARGS__); }, \
            [](const TParsedDrawings& d, const IntList& p) { return F(d, p __VA_OPT__(, ) __VA_ARGS__); } \
    }
// F(drawings, extra...): no positions.
#define CORVANE_WHOLE_DRAWING_CALCULATOR(F, ...)                                                        \
    NamedCalculator {                                                                                   \
        #F, [](const Texts& d, const IntList&) { return F(d __VA_OPT__(, ) __VA_ARGS__); },             \
            [](const TParsedDrawings& d, const IntList&) { return F(d __VA_OPT__(, ) __VA_ARGS__); }, false \
    }

inline std::vector<NamedCalculator> AllCalculators() {
    NamedCalculator groupCount{
        "CalcGroupCount", [](const Texts& d, const IntList& p) { return CalcGroupCount(d, {3, 7, 0, 3}, p); },
        [](const TParsedDrawings& d, const IntList& p) { return CalcGroupCount(d, {3, 7, 0, 3}, p); }};
    NamedCalculator sameLastDrawn = CORVANE_CALCULATOR(CalcSameLastDrawn);
    sameLastDrawn.OnePerDrawing = false;
    return {
        CORVANE_CALCULATOR(CalcOdd),
        CORVANE_CALCULATOR(CalcEven),
        CORVANE_CALCULATOR(CalcHigh),
        CORVANE_CALCULATOR(CalcLow),
        CORVANE_CALCULATOR(CalcPrime),
        CORVANE_CALCULATOR(CalcNumberSum),
        CORVANE_CALCULATOR(CalcAverageValue),
        CORVANE_CALCULATOR(CalcUnitNumberSum),
        CORVANE_CALCULATOR(CalcUnitNumberDifferent),
        CORVANE_CALCULATOR(CalcPrimeSum),
        CORVANE_CALCULATOR(CalcOddNumbersSum),
        CORVANE_CALCULATOR(CalcEvenNumbersSum),
        CORVANE_CALCULATOR(CalcHighNumbersSum, 9),
        CORVANE_CALCULATOR(CalcLowNumbersSum, 9),
        CORVANE_CALCULATOR(CalcUnitsNumberCount, 3),
        CORVANE_CALCULATOR(CalcRootSum),
        groupCount,
        CORVANE_WHOLE_DRAWING_CALCULATOR(CalcDifferentNumberCount),
        CORVANE_WHOLE_DRAWING_CALCULATOR(CalcPosition1),
        CORVANE_WHOLE_DRAWING_CALCULATOR(CalcPosition2, 3),
        CORVANE_WHOLE_DRAWING_CALCULATOR(CalcPosition3, 3),
        CORVANE_WHOLE_DRAWING_CALCULATOR(CalcPosition4, 3),
        CORVANE_CALCULATOR(CalcSuccessive),
        CORVANE_CALCULATOR(CalcSuccessiveGroups),
        CORVANE_CALCULATOR(CalcSuccessiveN, 2),
        CORVANE_CALCULATOR(CalcOddSuccessive),
        CORVANE_CALCULATOR(CalcEvenSuccessive),
        CORVANE_CALCULATOR(CalcMinimumNumber),
        CORVANE_CALCULATOR(CalcMaximumNumber),
        CORVANE_CALCULATOR(CalcFirstLastDistance),
        CORVANE_CALCULATOR(CalcMaxDistance),
        CORVANE_CALCULATOR(CalcSmallestDistance),
        CORVANE_CALCULATOR(CalcDifferentDistance),
        CORVANE_CALCULATOR(CalcAC),
        sameLastDrawn,
    };
}
