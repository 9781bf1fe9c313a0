/*
 * Computes each drawing's statistic as a column of texts, one per drawing. Drawing texts are
 * parsed once into TParsedDrawings. Most calculators pass a FilterStatistic function to
 * OfChosenNumbers, which applies it to the TSelection of each drawing's numbers at the given
 * positions. Whole-drawing calculators read all of a drawing's numbers or one index of it, and
 * CalcSameLastDrawn compares each drawing with the one before. HotColdOrder ranks numbers by how
 * often they appear. The overloads over texts at the end only parse their input and delegate to
 * the parsed forms.
 */
#include "calculators/U_statistic.h"

#include "evaluation/U_filters.h"
#include "lottery/U_generalunit.h"
#include "platform/LineReader.h"
#include "lottery/CountRanking.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

// The statistics of one selection are the filter tests' own (FilterStatistic), so a condition
// derived from the drawings means exactly what the filtering run checks.
namespace FS = FilterStatistic;
using Values = std::vector<std::string>;
using IntList = std::vector<int>;

namespace {

// A statistic without a value for too few chosen numbers (an average, an extreme, a
// distance) gives "0": every caller expects one value per drawing.
template <class T>
T ValueOr0(std::optional<T> value) { return value.value_or(0); }
// Partial ordering picks the std::optional overload for optional results, and this one for plain
// values.
template <class T>
T ValueOr0(T value) { return value; }

// One value per drawing, from the numbers chosen at `positions`.
template <class Statistic>
Values OfChosenNumbers(const TParsedDrawings& drawings, const IntList& positions, Statistic statistic) {
    Values values;
    values.reserve(drawings.Numbers.size());
    // The temporary TSelection lasts until the end of this full expression, so its view stays
    // valid while the statistic reads it.
    for (const auto& numbers : drawings.Numbers)
        values.push_back(std::to_string(ValueOr0(statistic(TSelection(numbers, positions).View()))));
    return values;
}

// The number at a 0-based index of every drawing.
Values NumberAt(const TParsedDrawings& drawings, std::size_t index) {
    Values values;
    values.reserve(drawings.Numbers.size());
    for (const auto& numbers : drawings.Numbers) {
        // Throws rather than giving "0": one short drawing aborts the whole column. Index 5 on a
        // drawing of 5 numbers reports "has no number 6".
        if (index >= numbers.size())
            throw std::out_of_range("A drawing of " + std::to_string(numbers.size()) + " numbers has no number " +
                                    std::to_string(index + 1) + ".");
        values.push_back(std::to_string(numbers[index]));
    }
    return values;
}

// The place of a drawing, indexed as the place filters index a ticket.
Values PositionOf(const TParsedDrawings& drawings, int position, int digitCount) {
    const int index = PlaceIndex(position, digitCount);
    // A place that PlaceIndex rejects yields an empty column, not one value per drawing.
    if (index < 0) return {};
    return NumberAt(drawings, static_cast<std::size_t>(index));
}

}  // namespace

// Output is one number list per input text, in the same order.
TParsedDrawings ParseDrawings(const std::vector<std::string>& drawings) {
    TParsedDrawings parsed;
    parsed.Numbers.reserve(drawings.size());
    // Blanks and control characters around a drawing's numbers are not part of them.
    for (const auto& text : drawings) parsed.Numbers.push_back(ParseNumberList(std::string(TrimText(text))));
    return parsed;
}

// ---- Counts and sums

Values CalcOdd(const TParsedDrawings& d, const IntList& p) { return OfChosenNumbers(d, p, FS::OddCount); }
Values CalcEven(const TParsedDrawings& d, const IntList& p) { return OfChosenNumbers(d, p, FS::EvenCount); }
Values CalcHigh(const TParsedDrawings& d, const IntList& p) {
    // The count's threshold is 5 whatever MaxNumber is, unlike the filter test's.
    return OfChosenNumbers(d, p, [](FilterNumbers s) { return FS::CountAtLeast(s, 5); });
}
Values CalcLow(const TParsedDrawings& d, const IntList& p) { return OfChosenNumbers(d, p, FS::LowCount); }
Values CalcPrime(const TParsedDrawings& d, const IntList& p) { return OfChosenNumbers(d, p, FS::PrimeCount); }
Values CalcNumberSum(const TParsedDrawings& d, const IntList& p) { return OfChosenNumbers(d, p, FS::Sum); }
Values CalcAverageValue(const TParsedDrawings& d, const IntList& p) { return OfChosenNumbers(d, p, FS::Average); }
Values CalcUnitNumberSum(const TParsedDrawings& d, const IntList& p) {
    return OfChosenNumbers(d, p, FS::UnitNumberSum);
}
Values CalcUnitNumberDifferent(const TParsedDrawings& d, const IntList& p) {
    return OfChosenNumbers(d, p, FS::UnitNumberDifferent);
}
Values CalcPrimeSum(const TParsedDrawings& d, const IntList& p) { return OfChosenNumbers(d, p, FS::PrimeSum); }
Values CalcOddNumbersSum(const TParsedDrawings& d, const IntList& p) {
    return OfChosenNumbers(d, p, FS::OddNumbersSum);
}
Values CalcEvenNumbersSum(const TParsedDrawings& d, const IntList& p) {
    return OfChosenNumbers(d, p, FS::EvenNumbersSum);
}
Values CalcHighNumbersSum(const TParsedDrawings& d, const IntList& p, int maxNumber) {
    // The sum's threshold follows MaxNumber, unlike the filter test's.
    const int least = maxNumber / 2 + 1;
    // Example: MaxNumber 9 gives least 5, and MaxNumber 10 gives 6.
    return OfChosenNumbers(d, p, [least](FilterNumbers s) { return FS::SumAtLeast(s, least); });
}
Values CalcLowNumbersSum(const TParsedDrawings& d, const IntList& p, int maxNumber) {
    return OfChosenNumbers(d, p, [maxNumber](FilterNumbers s) { return FS::LowNumbersSum(s, maxNumber); });
}
// `n` is the units digit whose numbers are counted.
Values CalcUnitsNumberCount(const TParsedDrawings& d, const IntList& p, int n) {
    return OfChosenNumbers(d, p, [n](FilterNumbers s) { return FS::UnitsNumberCount(s, n); });
}
Values CalcRootSum(const TParsedDrawings& d, const IntList& p) { return OfChosenNumbers(d, p, FS::RootSum); }
// The group is captured by reference; it outlives the call because OfChosenNumbers returns before
// this function does.
Values CalcGroupCount(const TParsedDrawings& d, const IntList& group, const IntList& p) {
    return OfChosenNumbers(d, p, [&group](FilterNumbers s) { return FS::MatchCount(s, group); });
}

// ---- Over all of a drawing's numbers

Values CalcDifferentNumberCount(const TParsedDrawings& d) {
    Values values;
    values.reserve(d.Numbers.size());
    // Reads all of the drawing's numbers; positions are not taken at all.
    for (const auto& numbers : d.Numbers) values.push_back(std::to_string(FS::DifferentNumberCount(numbers)));
    return values;
}
// Always index 0, whatever the digit count, unlike places 2 to 4, which go through PlaceIndex.
Values CalcPosition1(const TParsedDrawings& d) { return NumberAt(d, 0); }
Values CalcPosition2(const TParsedDrawings& d, int digitCount) { return PositionOf(d, 2, digitCount); }
Values CalcPosition3(const TParsedDrawings& d, int digitCount) { return PositionOf(d, 3, digitCount); }
Values CalcPosition4(const TParsedDrawings& d, int digitCount) { return PositionOf(d, 4, digitCount); }

// ---- Runs, extremes and distances

Values CalcSuccessive(const TParsedDrawings& d, const IntList& p) {
    return OfChosenNumbers(d, p, [](FilterNumbers s) { return FS::LongestRun(s, FS::RunStep::Ascending); });
}
Values CalcSuccessiveGroups(const TParsedDrawings& d, const IntList& p) {
    return OfChosenNumbers(d, p, [](FilterNumbers s) { return FS::RunCount(s, FS::RunStep::Ascending); });
}
Values CalcSuccessiveN(const TParsedDrawings& d, const IntList& p, int n) {
    return OfChosenNumbers(d, p, [n](FilterNumbers s) { return FS::RunsOfLength(s, FS::RunStep::Ascending, n); });
}
Values CalcOddSuccessive(const TParsedDrawings& d, const IntList& p) {
    return OfChosenNumbers(d, p, [](FilterNumbers s) { return FS::LongestRun(s, FS::RunStep::Odd); });
}
Values CalcEvenSuccessive(const TParsedDrawings& d, const IntList& p) {
    return OfChosenNumbers(d, p, [](FilterNumbers s) { return FS::LongestRun(s, FS::RunStep::Even); });
}
Values CalcMinimumNumber(const TParsedDrawings& d, const IntList& p) { return OfChosenNumbers(d, p, FS::Minimum); }
Values CalcMaximumNumber(const TParsedDrawings& d, const IntList& p) { return OfChosenNumbers(d, p, FS::Maximum); }
Values CalcFirstLastDistance(const TParsedDrawings& d, const IntList& p) {
    return OfChosenNumbers(d, p, FS::FirstLastDistance);
}
Values CalcMaxDistance(const TParsedDrawings& d, const IntList& p) { return OfChosenNumbers(d, p, FS::MaxDistance); }
Values CalcSmallestDistance(const TParsedDrawings& d, const IntList& p) {
    return OfChosenNumbers(d, p, FS::SmallestDistance);
}
Values CalcDifferentDistance(const TParsedDrawings& d, const IntList& p) {
    return OfChosenNumbers(d, p, FS::DifferentDistance);
}
Values CalcAC(const TParsedDrawings& d, const IntList& p) { return OfChosenNumbers(d, p, FS::AC); }

// ---- Drawing to drawing

Values CalcSameLastDrawn(const TParsedDrawings& d, const IntList& p) {
    Values values;
    // Fewer than two drawings give no values. Otherwise values[j - 1] belongs to drawing j, since
    // the first drawing has no predecessor.
    if (d.Numbers.size() < 2) return values;
    values.reserve(d.Numbers.size() - 1);
    for (std::size_t j = 1; j < d.Numbers.size(); ++j) {
        // Both selections are named so their views outlive the statistic call below.
        const TSelection before(d.Numbers[j - 1], p);
        const TSelection chosen(d.Numbers[j], p);
        // Counts every entry of its second argument found in the first: the later drawing's.
        values.push_back(std::to_string(FS::SameLastDrawn(before.View(), chosen.View())));
    }
    return values;
}

// ---- Hot-cold ranking

std::vector<int> HotColdOrder(const std::vector<std::vector<int>>& drawings, const std::vector<int>& positions,
                              int maxNumber) {
    std::vector<int> order;
    // A negative MaxNumber yields an empty order.
    if (maxNumber < 0) return order;
    // Only 0..maxNumber are ranked: a bonus number above it would push the coldest digit out.
    const int highest = std::min(maxNumber, kHotColdHighestNumber);
    // One pair per number from 0 to highest, so the result always has highest + 1 entries when
    // maxNumber is not negative.
    std::vector<CountPair> ranking(static_cast<std::size_t>(highest) + 1);
    for (int n = 0; n <= highest; ++n) ranking[static_cast<std::size_t>(n)].Number = n;
    for (const auto& numbers : drawings) {
        // Named: a temporary selection would end before the loop reads its view.
        const TSelection chosen(numbers, positions);
        for (int n : chosen.View())
            if (n >= 0 && n <= highest) ++ranking[static_cast<std::size_t>(n)].Count;
    }
    SortCountPairs(ranking);  // stable: equal counts stay in ascending number order

    order.reserve(ranking.size());
    // Only the numbers are kept, in the order SortCountPairs left the pairs.
    for (const CountPair& pair : ranking) order.push_back(pair.Number);
    return order;
}

// ---- The forms over drawing numbers texts: parse every drawing first, then compute.

Values CalcOdd(const Values& d, const IntList& p) { return CalcOdd(ParseDrawings(d), p); }
// Each of these reparses every drawing on each call. A caller running several calculators over the
// same texts can parse once with ParseDrawings and call the parsed forms.
Values CalcEven(const Values& d, const IntList& p) { return CalcEven(ParseDrawings(d), p); }
Values CalcHigh(const Values& d, const IntList& p) { return CalcHigh(ParseDrawings(d), p); }
Values CalcLow(const Values& d, const IntList& p) { return CalcLow(ParseDrawings(d), p); }
Values CalcPrime(const Values& d, const IntList& p) { return CalcPrime(ParseDrawings(d), p); }
Values CalcNumberSum(const Values& d, const IntList& p) { return CalcNumberSum(ParseDrawings(d), p); }
Values CalcAverageValue(const Values& d, const IntList& p) { return CalcAverageValue(ParseDrawings(d), p); }
Values CalcUnitNumberSum(const Values& d, const IntList& p) { return CalcUnitNumberSum(ParseDrawings(d), p); }
Values CalcUnitNumberDifferent(const Values& d, const IntList& p) {
    return CalcUnitNumberDifferent(ParseDrawings(d), p);
}
Values CalcPrimeSum(const Values& d, const IntList& p) { return CalcPrimeSum(ParseDrawings(d), p); }
Values CalcOddNumbersSum(const Values& d, const IntList& p) { return CalcOddNumbersSum(ParseDrawings(d), p); }
Values CalcEvenNumbersSum(const Values& d, const IntList& p) { return CalcEvenNumbersSum(ParseDrawings(d), p); }
Values CalcHighNumbersSum(const Values& d, const IntList& p, int maxNumber) {
    return CalcHighNumbersSum(ParseDrawings(d), p, maxNumber);
}
Values CalcLowNumbersSum(const Values& d, const IntList& p, int maxNumber) {
    return CalcLowNumbersSum(ParseDrawings(d), p, maxNumber);
}
Values CalcUnitsNumberCount(const Values& d, const IntList& p, int n) {
    return CalcUnitsNumberCount(ParseDrawings(d), p, n);
}
Values CalcRootSum(const Values& d, const IntList& p) { return CalcRootSum(ParseDrawings(d), p); }
Values CalcGroupCount(const Values& d, const IntList& group, const IntList& p) {
    return CalcGroupCount(ParseDrawings(d), group, p);
}
Values CalcDifferentNumberCount(const Values& d) { return CalcDifferentNumberCount(ParseDrawings(d)); }
Values CalcPosition1(const Values& d) { return CalcPosition1(ParseDrawings(d)); }
Values CalcPosition2(const Values& d, int digitCount) { return CalcPosition2(ParseDrawings(d), digitCount); }
Values CalcPosition3(const Values& d, int digitCount) { return CalcPosition3(ParseDrawings(d), digitCount); }
Values CalcPosition4(const Values& d, int digitCount) { return CalcPosition4(ParseDrawings(d), digitCount); }
Values CalcSuccessive(const Values& d, const IntList& p) { return CalcSuccessive(ParseDrawings(d), p); }
Values CalcSuccessiveGroups(const Values& d, const IntList& p) { return CalcSuccessiveGroups(ParseDrawings(d), p); }
Values CalcSuccessiveN(const Values& d, const IntList& p, int n) { return CalcSuccessiveN(ParseDrawings(d), p, n); }
Values CalcOddSuccessive(const Values& d, const IntList& p) { return CalcOddSuccessive(ParseDrawings(d), p); }
Values CalcEvenSuccessive(const Values& d, const IntList& p) { return CalcEvenSuccessive(ParseDrawings(d), p); }
Values CalcMinimumNumber(const Values& d, const IntList& p) { return CalcMinimumNumber(ParseDrawings(d), p); }
Values CalcMaximumNumber(const Values& d, const IntList& p) { return CalcMaximumNumber(ParseDrawings(d), p); }
Values CalcFirstLastDistance(const Values& d, const IntList& p) { return CalcFirstLastDistance(ParseDrawings(d), p); }
Values CalcMaxDistance(const Values& d, const IntList& p) { return CalcMaxDistance(ParseDrawings(d), p); }
Values CalcSmallestDistance(const Values& d, const IntList& p) { return CalcSmallestDistance(ParseDrawings(d), p); }
Values CalcDifferentDistance(const Values& d, const IntList& p) { return CalcDifferentDistance(ParseDrawings(d), p); }
Values CalcAC(const Values& d, const IntList& p) { return CalcAC(ParseDrawings(d), p); }
// Like its parsed form, this returns one value fewer than there are drawing texts.
Values CalcSameLastDrawn(const Values& d, const IntList& p) { return CalcSameLastDrawn(ParseDrawings(d), p); }
