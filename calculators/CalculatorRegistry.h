#pragma once
// Every condition calculator by name, and the calculator of every statistic the kind table
// names (TFilterKind::Statistic and, for composite kinds, their Functions). The Filters
// Assistant, the statistics pages and the default conditions find a kind's calculator here;
// adding a statistic means one row here beside its row in evaluation/FilterKinds.cpp.
#include "calculators/U_statistic.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// What a calculator takes besides the drawings and the positions; each reads only its own.
struct TCalculatorArgs {
    int MaxNumber = 9;            // CalcHighNumbersSum, CalcLowNumbersSum
    int DigitCount = 4;           // CalcPosition2 .. 4
    int Digit = 0;                // CalcUnitsNumberCount: the number counted
    int RunLength = 2;            // CalcSuccessiveN: the run length
    std::vector<int> Group = {};  // CalcGroupCount: the group
};

struct TCalculator {
    using Texts = std::vector<std::string>;
    using FromTextsFn = Texts (*)(const Texts& drawings, const std::vector<int>& positions, const TCalculatorArgs&);
    using FromParsedFn = Texts (*)(const TParsedDrawings& drawings, const std::vector<int>& positions,
                                   const TCalculatorArgs&);
    std::string_view Name;  // the function's name, "CalcOdd"
    FromTextsFn FromTexts;  // the form over numbers texts
    FromParsedFn FromParsed;
    bool TakesPositions = true;  // false: the positions are not read (whole-drawing calculators)
    bool OnePerDrawing = true;   // false: one value fewer than drawings (CalcSameLastDrawn)
};

// Every calculator of U_statistic.h (the hot-cold ranking aside), in header order.
std::span<const TCalculator> CalculatorRegistry();
// The calculator of that function name; null when there is none.
const TCalculator* FindCalculator(std::string_view name);

// A calculator with the arguments of one statistic bound.
struct TStatisticCalculator {
    const TCalculator* Calculator = nullptr;
    TCalculatorArgs Args;

    explicit operator bool() const { return Calculator != nullptr; }
    std::vector<std::string> operator()(const std::vector<std::string>& drawings,
                                        const std::vector<int>& positions) const {
        return Calculator->FromTexts(drawings, positions, Args);
    }
    std::vector<std::string> operator()(const TParsedDrawings& drawings, const std::vector<int>& positions) const {
        return Calculator->FromParsed(drawings, positions, Args);
    }
};

// The calculator of a statistic: a kind's Statistic (its tag, or an assistant place code
// 100 to 103). `context` gives the lottery's MaxNumber and DigitCount and, for the group
// kinds, the group; the kind's own argument (the units digit) is bound here. A composite
// kind's statistic depends on its line: `function` is the 0-based place of the line's name
// in the kind's Functions. Empty for a statistic without a calculator.
TStatisticCalculator StatisticCalculator(int statistic, TCalculatorArgs context = {}, int function = 0);
