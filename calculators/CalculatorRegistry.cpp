/*
 * Builds one fixed table of calculators, each pairing a form over drawing texts with a form over
 * parsed drawings. Every entry adapts its Calc function to the shared (drawings, positions,
 * arguments) signature. Two more tables map names to calculators: kStatistics keys them by
 * statistic id, and kFunctions by the line names of composite kinds. FindCalculator finds a
 * calculator by its name. StatisticCalculator takes a kind from FindFilterKind, picks the matching
 * row and binds the kind's arguments into a TStatisticCalculator, so the name strings in the rows
 * must match the names in kCalculators.
 */
#include "calculators/CalculatorRegistry.h"

#include "evaluation/FilterKinds.h"

#include <algorithm>
#include <array>

namespace {

using Texts = TCalculator::Texts;
using IntList = std::vector<int>;

// F(drawings, positions, extra...) in both forms; the extra arguments are members of `a`.
#define CORVANE_CALCULATOR(F, ...)                                                                      \
    TCalculator {                                                                                       \
        #F,                                                                                             \
            [](const Texts& d, const IntList& p, [[maybe_unused]] const TCalculatorArgs& a) {           \
                return F(d, p __VA_OPT__(, ) __VA_ARGS__);                                              \
            },                                                                                          \
            [](const TParsedDrawings& d, const IntList& p, [[maybe_unused]] const TCalculatorArgs& a) { \
                return F(d, p __VA_OPT__(, ) __VA_ARGS__);                                              \
            }                                                                                           \
    }
// F(drawings, extra...): no positions.
#define CORVANE_WHOLE_DRAWING_CALCULATOR(F, ...)                                                          \
    TCalculator {                                                                                         \
        #F,                                                                                               \
            [](const Texts& d, const IntList&, [[maybe_unused]] const TCalculatorArgs& a) {               \
                return F(d __VA_OPT__(, ) __VA_ARGS__);                                                   \
            },                                                                                            \
            [](const TParsedDrawings& d, const IntList&, [[maybe_unused]] const TCalculatorArgs& a) {     \
                return F(d __VA_OPT__(, ) __VA_ARGS__);                                                   \
            },                                                                                            \
            false                                                                                         \
    }

// The element type is deduced from the first TCalculator, and every lambda captures nothing, so
// each converts to the function-pointer members. The macros stringize F, so each Name matches its
// function exactly. The whole-drawing macro sets TakesPositions to false. CalculatorRegistry
// exposes this array in this order.
const std::array kCalculators{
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
    CORVANE_CALCULATOR(CalcHighNumbersSum, a.MaxNumber),
    CORVANE_CALCULATOR(CalcLowNumbersSum, a.MaxNumber),
    CORVANE_CALCULATOR(CalcUnitsNumberCount, a.Digit),
    CORVANE_CALCULATOR(CalcRootSum),
    TCalculator{"CalcGroupCount",
                [](const Texts& d, const IntList& p, const TCalculatorArgs& a) { return CalcGroupCount(d, a.Group, p); },
                [](const TParsedDrawings& d, const IntList& p, const TCalculatorArgs& a) {
                    // Written out by hand because CalcGroupCount takes the group before the
                    // positions, while the macros pass extra arguments only after them.
                    return CalcGroupCount(d, a.Group, p);
                }},
    CORVANE_WHOLE_DRAWING_CALCULATOR(CalcDifferentNumberCount),
    CORVANE_WHOLE_DRAWING_CALCULATOR(CalcPosition1),
    CORVANE_WHOLE_DRAWING_CALCULATOR(CalcPosition2, a.DigitCount),
    CORVANE_WHOLE_DRAWING_CALCULATOR(CalcPosition3, a.DigitCount),
    CORVANE_WHOLE_DRAWING_CALCULATOR(CalcPosition4, a.DigitCount),
    CORVANE_CALCULATOR(CalcSuccessive),
    CORVANE_CALCULATOR(CalcSuccessiveGroups),
    CORVANE_CALCULATOR(CalcSuccessiveN, a.RunLength),
    CORVANE_CALCULATOR(CalcOddSuccessive),
    CORVANE_CALCULATOR(CalcEvenSuccessive),
    CORVANE_CALCULATOR(CalcMinimumNumber),
    CORVANE_CALCULATOR(CalcMaximumNumber),
    CORVANE_CALCULATOR(CalcFirstLastDistance),
    CORVANE_CALCULATOR(CalcMaxDistance),
    CORVANE_CALCULATOR(CalcSmallestDistance),
    CORVANE_CALCULATOR(CalcDifferentDistance),
    CORVANE_CALCULATOR(CalcAC),
    [] {
        // Adjusted in an immediately called lambda because the macro's initializer ends at
        // TakesPositions. CalcSameLastDrawn returns one value fewer than there are drawings, so
        // OnePerDrawing must be false for callers that size columns by drawing count.
        TCalculator c = CORVANE_CALCULATOR(CalcSameLastDrawn);
        c.OnePerDrawing = false;
        return c;
    }(),
};

#undef CORVANE_CALCULATOR
#undef CORVANE_WHOLE_DRAWING_CALCULATOR

using enum TConditionTag;

// The calculator of every statistic id.
struct TStatisticRow {
    // A condition tag's number, or one of the assistant place codes built from kAssistantPosition1
    // and kAssistantPosition4.
    int Statistic;
    // Must equal a Name in kCalculators, or FindCalculator returns null and the statistic reads as
    // having no calculator.
    std::string_view Calculator;
};
// Short for TagNumber so the rows below stay one per line.
constexpr int S(TConditionTag tag) { return TagNumber(tag); }
// Searched linearly with no early stop, so if an id appeared twice the last row would win. All the
// group kinds share CalcGroupCount and take their group from the caller's context. The ten units
// kinds share CalcUnitsNumberCount, and StatisticCalculator binds each one's digit from the kind's
// Argument.
constexpr TStatisticRow kStatistics[] = {
    {S(Odd), "CalcOdd"},
    {S(Even), "CalcEven"},
    {S(High), "CalcHigh"},
    {S(Low), "CalcLow"},
    {S(Prime), "CalcPrime"},
    {S(NumberSum), "CalcNumberSum"},
    {S(AverageValue), "CalcAverageValue"},
    {S(UnitNumberSum), "CalcUnitNumberSum"},
    {S(UnitNumberDifferent), "CalcUnitNumberDifferent"},
    {S(Successive), "CalcSuccessive"},
    {S(SuccessiveGroups), "CalcSuccessiveGroups"},
    {S(OddSuccessive), "CalcOddSuccessive"},
    {S(EvenSuccessive), "CalcEvenSuccessive"},
    {S(MinimumNumber), "CalcMinimumNumber"},
    {S(MaximumNumber), "CalcMaximumNumber"},
    {S(FirstLastDistance), "CalcFirstLastDistance"},
    {S(MaxDistance), "CalcMaxDistance"},
    {S(SmallestDistance), "CalcSmallestDistance"},
    {S(DifferentDistance), "CalcDifferentDistance"},
    {S(AC), "CalcAC"},
    {S(SameLastDrawn), "CalcSameLastDrawn"},
    {S(RangeFilter), "CalcGroupCount"},
    {S(NumberGroupsFilter), "CalcGroupCount"},
    {S(DividedBy3), "CalcGroupCount"},
    {S(DividedBy4), "CalcGroupCount"},
    {S(DividedBy5), "CalcGroupCount"},
    {S(DividedBy6), "CalcGroupCount"},
    {S(DividedBy7), "CalcGroupCount"},
    {S(DividedBy8), "CalcGroupCount"},
    {S(DividedBy9), "CalcGroupCount"},
    {S(DividedBy10), "CalcGroupCount"},
    {S(MultipleFilter), "CalcGroupCount"},
    {S(DifferentNumberCount), "CalcDifferentNumberCount"},
    {S(Units0NumberCount), "CalcUnitsNumberCount"},
    {S(Units1NumberCount), "CalcUnitsNumberCount"},
    {S(Units2NumberCount), "CalcUnitsNumberCount"},
    {S(Units3NumberCount), "CalcUnitsNumberCount"},
    {S(Units4NumberCount), "CalcUnitsNumberCount"},
    {S(Units5NumberCount), "CalcUnitsNumberCount"},
    {S(Units6NumberCount), "CalcUnitsNumberCount"},
    {S(Units7NumberCount), "CalcUnitsNumberCount"},
    {S(Units8NumberCount), "CalcUnitsNumberCount"},
    {S(Units9NumberCount), "CalcUnitsNumberCount"},
    {S(RootSum), "CalcRootSum"},
    {kAssistantPosition1, "CalcPosition1"},
    {kAssistantPosition1 + 1, "CalcPosition2"},
    {kAssistantPosition1 + 2, "CalcPosition3"},
    {kAssistantPosition4, "CalcPosition4"},
};

// The calculator of every name a composite kind's lines choose from.
struct TFunctionRow {
    // Compared exactly with an entry of a kind's Functions, spaces and case included.
    std::string_view Function;
    std::string_view Calculator;
    // 0 keeps the context's RunLength; any other value replaces it when the row is chosen.
    int RunLength;  // "Successive n"
};
// The four "Successive n" rows share CalcSuccessiveN and differ only in RunLength.
constexpr TFunctionRow kFunctions[] = {
    {"Odd", "CalcOdd", 0},
    {"Even", "CalcEven", 0},
    {"High", "CalcHigh", 0},
    {"Low", "CalcLow", 0},
    {"Prime", "CalcPrime", 0},
    {"Number Sum", "CalcNumberSum", 0},
    {"High Numbers Sum", "CalcHighNumbersSum", 0},
    {"Low Numbers Sum", "CalcLowNumbersSum", 0},
    {"Odd Numbers Sum", "CalcOddNumbersSum", 0},
    {"Even Numbers Sum", "CalcEvenNumbersSum", 0},
    {"Prime Sum", "CalcPrimeSum", 0},
    {"The Unit Number Sum", "CalcUnitNumberSum", 0},
    {"Successive", "CalcSuccessive", 0},
    {"Successive Groups", "CalcSuccessiveGroups", 0},
    {"Odd Successive", "CalcOddSuccessive", 0},
    {"Even Successive", "CalcEvenSuccessive", 0},
    {"Successive 2", "CalcSuccessiveN", 2},
    {"Successive 3", "CalcSuccessiveN", 3},
    {"Successive 4", "CalcSuccessiveN", 4},
    {"Successive 5", "CalcSuccessiveN", 5},
};

}  // namespace

// A view of the static array, valid for the whole run.
std::span<const TCalculator> CalculatorRegistry() { return kCalculators; }

// Linear search; the first entry whose Name equals `name` is returned.
const TCalculator* FindCalculator(std::string_view name) {
    auto it = std::find_if(kCalculators.begin(), kCalculators.end(),
                           [name](const TCalculator& c) { return c.Name == name; });
    return it != kCalculators.end() ? &*it : nullptr;
}

// Composite kinds resolve through their chosen line. Every other statistic resolves through
// kStatistics, and that path is also taken when FindFilterKind returns null.
TStatisticCalculator StatisticCalculator(int statistic, TCalculatorArgs context, int function) {
    // The context is moved into the result, so the group vector is not copied again.
    TStatisticCalculator out{nullptr, std::move(context)};
    const TFilterKind* kind = FindFilterKind(statistic);
    if (kind && !kind->Functions.empty()) {
        // An out-of-range line index yields an empty result instead of falling through to the
        // statistic rows.
        if (function < 0 || function >= static_cast<int>(kind->Functions.size())) return out;
        const std::string_view name = kind->Functions[static_cast<std::size_t>(function)];
        // Example: if Functions[2] is "Successive 3", the calculator becomes CalcSuccessiveN with
        // RunLength 3. A name absent from kFunctions leaves Calculator null.
        for (const TFunctionRow& row : kFunctions)
            if (row.Function == name) {
                out.Calculator = FindCalculator(row.Calculator);
                // Other fields of the context, such as MaxNumber, pass through unchanged.
                if (row.RunLength) out.Args.RunLength = row.RunLength;
            }
        return out;
    }
    // No break, so the last matching row decides. An id with no row leaves Calculator null and the
    // result tests false.
    for (const TStatisticRow& row : kStatistics)
        if (row.Statistic == statistic) out.Calculator = FindCalculator(row.Calculator);
    // Only units kinds overwrite the context's Digit, with the kind's own Argument. It is skipped
    // when no calculator was found.
    if (out.Calculator && kind && kind->Test == TFilterTest::UnitsNumberCount) out.Args.Digit = kind->Argument;
    return out;
}
