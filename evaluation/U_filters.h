#pragma once
// Filter tests over one ticket's numbers, and the two helpers the whole program shares.
//
// Every test answers whether its statistic of the numbers is one of the allowed values; an
// empty allowed list allows nothing. A test knows nothing of Hold: the caller decides whether
// a true answer keeps or removes the ticket. No test reads a global: MaxNumber, DigitCount
// and LastDrawn come in as arguments. No test throws, whatever the numbers.
#include "evaluation/FilterRecord.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_set>
#include <vector>

using FilterNumbers = std::span<const int>;

// The numbers at the listed 1-based positions, in the order of the list; a position outside
// 1..size selects nothing.
std::vector<int> SelectPositions(const std::vector<int>& numbers, const std::vector<int>& positions);
// Exact for every int, in at most about 8,000 divisions.
bool IsPrime(int n);

// A position list made ready once for many selections. Positions that rise by 1 from 1 or
// more (1 2 3 4: the usual whole ticket) select a piece of the numbers, which needs no copy.
class TPositionList {
public:
    TPositionList() = default;
    explicit TPositionList(std::vector<int> positions);
    FilterNumbers Positions() const { return positions_; }
    // The numbers these positions select when they are such a run lying wholly inside them.
    std::optional<FilterNumbers> PieceOf(FilterNumbers numbers) const {
        if (!run_ || runEnd_ > numbers.size()) return std::nullopt;
        return numbers.subspan(runEnd_ - positions_.size(), positions_.size());
    }

private:
    std::vector<int> positions_;
    bool run_ = false;
    std::size_t runEnd_ = 0;  // the last position of a run: the numbers it needs
};

// The same selection as SelectPositions without a heap allocation for short position lists,
// for per-selection use. View() may point into `numbers`, so the selection must not outlive
// them; it is neither copied nor moved, as its view may point into itself.
class TSelection {
public:
    TSelection(FilterNumbers numbers, FilterNumbers positions) { Select(numbers, positions); }
    TSelection(FilterNumbers numbers, const TPositionList& positions) {
        if (std::optional<FilterNumbers> piece = positions.PieceOf(numbers))
            view_ = *piece;
        else
            Select(numbers, positions.Positions());
    }
    TSelection(const TSelection&) = delete;
    TSelection& operator=(const TSelection&) = delete;
    FilterNumbers View() const { return view_; }

private:
    void Select(FilterNumbers numbers, FilterNumbers positions);
    static constexpr std::size_t kFixed = 16;
    std::array<int, kFixed> fixed_;  // only the selected entries are written
    std::vector<int> heap_;
    FilterNumbers view_;
};

// A set of numbers that needs no allocation for the small values tickets hold: distinct-value
// counts per ticket, and the allowed values of a filter made ready once for a run. Larger
// values are hashed, so a set of a million values is built in linear time.
class TNumberSet {
public:
    TNumberSet() = default;
    explicit TNumberSet(FilterNumbers values);
    // True when v was not in the set yet.
    bool Insert(int v) {
        if (Contains(v)) return false;
        if (IsSmall(v))
            small_.set(static_cast<std::size_t>(v));
        else
            others_.insert(v);
        ++size_;
        return true;
    }
    bool Contains(int v) const {
        if (IsSmall(v)) return small_[static_cast<std::size_t>(v)];
        if (v >= 0 && static_cast<std::size_t>(v) - kSmall < dense_.size()) return dense_[static_cast<std::size_t>(v) - kSmall];
        return !others_.empty() && others_.contains(v);
    }
    // A sum beyond the range of int is no allowed value.
    bool Contains(std::int64_t v) const {
        return v >= INT32_MIN && v <= INT32_MAX && Contains(static_cast<int>(v));
    }
    // A statistic without a value is in no set.
    bool Contains(std::optional<int> v) const { return v && Contains(*v); }
    bool Contains(std::optional<std::int64_t> v) const { return v && Contains(*v); }
    int Size() const { return size_; }

private:
    static constexpr std::size_t kSmall = 256;
    static bool IsSmall(int v) { return v >= 0 && v < static_cast<int>(kSmall); }
    std::bitset<kSmall> small_;
    // Values from kSmall on, one bit each, when a constructed set holds them densely (a legal
    // list "0-999999"); Insert leaves it as it is.
    std::vector<bool> dense_;
    std::unordered_set<int> others_;
    int size_ = 0;
};

// n itself up to 9, else the second digit of its decimal text (12 -> 2, 70 -> 0).
int UnitValue(int n);

// Statistics of a selection. Those without a value for too few numbers answer nullopt. Sums
// are 64-bit: a ticket's numbers may each be as large as an int holds.
namespace FilterStatistic {
using SumValue = std::int64_t;
int OddCount(FilterNumbers v);
int EvenCount(FilterNumbers v);
int CountAtLeast(FilterNumbers v, int least);
int HighCount(FilterNumbers v, int maxNumber);  // numbers >= maxNumber / 2 + 1
int LowCount(FilterNumbers v);                  // numbers <= 4
int PrimeCount(FilterNumbers v);
SumValue Sum(FilterNumbers v);
SumValue SumAtLeast(FilterNumbers v, int least);
SumValue HighNumbersSum(FilterNumbers v);                 // numbers >= 5
SumValue LowNumbersSum(FilterNumbers v, int maxNumber);   // numbers <= maxNumber / 2
SumValue OddNumbersSum(FilterNumbers v);
SumValue EvenNumbersSum(FilterNumbers v);
SumValue PrimeSum(FilterNumbers v);
std::optional<int> Average(FilterNumbers v);  // rounded down
SumValue UnitNumberSum(FilterNumbers v);
int UnitNumberDifferent(FilterNumbers v);
// Runs: maximal stretches of two or more neighbours, each pair rising by exactly 1
// (ascending), both odd, or both even (0 is even). Runs never overlap.
enum class RunStep { Ascending, Odd, Even };
int LongestRun(FilterNumbers v, RunStep step);  // 0 without a run
int RunCount(FilterNumbers v, RunStep step);
int RunsOfLength(FilterNumbers v, RunStep step, int length);
std::optional<int> Minimum(FilterNumbers v);
std::optional<int> Maximum(FilterNumbers v);
std::optional<int> FirstLastDistance(FilterNumbers v);
std::optional<int> MaxDistance(FilterNumbers v);       // neighbours; needs two numbers
std::optional<int> SmallestDistance(FilterNumbers v);  // neighbours; needs two numbers
int DifferentDistance(FilterNumbers v);
int AC(FilterNumbers v);  // distinct differences over all pairs, 0 included
// Entries of `group` found among v: each entry counts once when present, so an entry listed
// twice counts twice.
int MatchCount(FilterNumbers v, FilterNumbers group);
int SameLastDrawn(FilterNumbers v, FilterNumbers lastDrawn);  // MatchCount of the drawing
int DifferentNumberCount(FilterNumbers v);
int UnitsNumberCount(FilterNumbers v, int digit);
int RootSum(FilterNumbers v);
}  // namespace FilterStatistic

// Single-value tests (base filters, and the lines of composite filters).
bool CheckOdd(FilterNumbers numbers, FilterNumbers allowed);
bool CheckEven(FilterNumbers numbers, FilterNumbers allowed);
bool CheckHigh(FilterNumbers numbers, FilterNumbers allowed, int maxNumber);
bool CheckLow(FilterNumbers numbers, FilterNumbers allowed);
bool CheckPrime(FilterNumbers numbers, FilterNumbers allowed);
bool CheckNumberSum(FilterNumbers numbers, FilterNumbers allowed);
bool CheckHighNumbersSum(FilterNumbers numbers, FilterNumbers allowed);
bool CheckLowNumbersSum(FilterNumbers numbers, FilterNumbers allowed, int maxNumber);
bool CheckOddNumbersSum(FilterNumbers numbers, FilterNumbers allowed);
bool CheckEvenNumbersSum(FilterNumbers numbers, FilterNumbers allowed);
bool CheckPrimeSum(FilterNumbers numbers, FilterNumbers allowed);
bool CheckAverageValue(FilterNumbers numbers, FilterNumbers allowed);
bool CheckUnitNumberSum(FilterNumbers numbers, FilterNumbers allowed);
bool CheckUnitNumberDifferent(FilterNumbers numbers, FilterNumbers allowed);
bool CheckSuccessive(FilterNumbers numbers, FilterNumbers allowed);
bool CheckSuccessiveGroups(FilterNumbers numbers, FilterNumbers allowed);
bool CheckOddSuccessive(FilterNumbers numbers, FilterNumbers allowed);
bool CheckEvenSuccessive(FilterNumbers numbers, FilterNumbers allowed);
bool CheckSuccessive2(FilterNumbers numbers, FilterNumbers allowed);
bool CheckSuccessive3(FilterNumbers numbers, FilterNumbers allowed);
bool CheckSuccessive4(FilterNumbers numbers, FilterNumbers allowed);
bool CheckSuccessive5(FilterNumbers numbers, FilterNumbers allowed);
bool CheckMinimumNumber(FilterNumbers numbers, FilterNumbers allowed);
bool CheckMaximumNumber(FilterNumbers numbers, FilterNumbers allowed);
bool CheckFirstLastDistance(FilterNumbers numbers, FilterNumbers allowed);
bool CheckMaxDistance(FilterNumbers numbers, FilterNumbers allowed);
bool CheckSmallestDistance(FilterNumbers numbers, FilterNumbers allowed);
bool CheckDifferentDistance(FilterNumbers numbers, FilterNumbers allowed);
bool CheckAC(FilterNumbers numbers, FilterNumbers allowed);
bool CheckSameLastDrawn(FilterNumbers numbers, FilterNumbers allowed, FilterNumbers lastDrawn);
bool CheckDifferentNumberCount(FilterNumbers numbers, FilterNumbers allowed);
// The index of place 1 to 4 in a ticket of `digitCount` digits, Pick-3's three numbers
// standing for places 2 to 4; -1 for a digit count other than 3 or 4 (and place 1 of Pick-3).
int PlaceIndex(int place, int digitCount);
// Whole tickets: the digit of a place. Positions 2 to 4 count from the end of a Pick-3 ticket;
// a digit count other than 3 or 4, or a ticket too short for the place, answers false.
bool CheckPosition1(FilterNumbers ticket, FilterNumbers allowed);
bool CheckPosition2(FilterNumbers ticket, FilterNumbers allowed, int digitCount);
bool CheckPosition3(FilterNumbers ticket, FilterNumbers allowed, int digitCount);
bool CheckPosition4(FilterNumbers ticket, FilterNumbers allowed, int digitCount);
bool CheckUnitsNumberCount(FilterNumbers numbers, FilterNumbers allowed, int digit);
bool CheckRootSum(FilterNumbers numbers, FilterNumbers allowed);

// Composite filters (tags 22, 23, 24): line j runs the test of subCodes[j] on the ticket's
// numbers at itemPositions[j] with itemValues[j] allowed; `logic` decides over the met lines.
// A sub-code without a test in the filter's family is a line never met.
bool CheckNumberCountComposite(FilterNumbers ticket, FilterNumbers subCodes, const FilterNumberLists& itemPositions,
                               const FilterNumberLists& itemValues, const LogicList& logic, int maxNumber);
bool CheckNumberSumComposite(FilterNumbers ticket, FilterNumbers subCodes, const FilterNumberLists& itemPositions,
                             const FilterNumberLists& itemValues, const LogicList& logic, int maxNumber);
bool CheckSuccessiveComposite(FilterNumbers ticket, FilterNumbers subCodes, const FilterNumberLists& itemPositions,
                              const FilterNumberLists& itemValues, const LogicList& logic);

// Line checks of the list filters, over the numbers a line's positions select.
// Match count: each group entry counts once when present (so a doubled entry counts twice).
bool CountGroupMatches(FilterNumbers selected, FilterNumbers group, FilterNumbers counts);
bool ContainsAll(FilterNumbers selected, FilterNumbers required);
// Met when `locked` is absent, or the companions' match count is one of `counts`.
bool CheckLockedGroup(FilterNumbers selected, int locked, FilterNumbers companions, FilterNumbers counts);

// List filters (tags 25 to 39): `logic` decides over the met lines.
bool CheckNumberGroups(FilterNumbers ticket, const FilterNumberLists& itemNumbers, const FilterNumberLists& itemPositions,
                       const FilterNumberLists& itemValues, const LogicList& logic);
bool CheckMustContain(FilterNumbers ticket, const FilterNumberLists& itemNumbers, const FilterNumberLists& itemPositions,
                      const LogicList& logic);
bool CheckLockedNumbers(FilterNumbers ticket, FilterNumbers subCodes, const FilterNumberLists& itemPositions,
                        const FilterNumberLists& itemNumbers, const FilterNumberLists& itemValues, const LogicList& logic);
// Holds when no listed drawing equals the ticket at every listed position; a position outside
// the ticket or the drawing keeps that drawing from matching. This compares every drawing: a
// filtering run uses the indexed form of TPreparedFilter instead.
bool CheckHistoryDrawings(FilterNumbers ticket, const FilterNumberLists& drawings, FilterNumbers positions);
