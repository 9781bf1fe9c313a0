/*
 * Computes statistics of a ticket's selected numbers and tests them against a filter's allowed
 * values. Positions are 1-based, and those outside the ticket are skipped. The selected numbers
 * are copied into a vector or gathered into TSelection's fixed buffer or heap storage.
 * FilterStatistic computes counts, sums, runs, distances and distinct counts. Each Check function
 * passes one of them through Allowed, where a missing value or a sum beyond int allows nothing.
 * Composite and list checks run one test per condition line and hand the count of met lines, out
 * of the line count, to LogicAccepts.
 */
#include "evaluation/U_filters.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <utility>

namespace {

using FilterStatistic::RunStep;

// The one rule of position selection, shared by the copying and the buffered form.
template <class Sink>
void ForEachSelected(FilterNumbers numbers, FilterNumbers positions, Sink&& sink) {
    // Positions are 1-based. One outside 1..size is skipped, and a repeated one selects its number
    // twice. With numbers {3,7,9} and positions {3,1,5}, the sink gets 9 and then 3.
    const int size = static_cast<int>(numbers.size());
    for (int p : positions)
        if (p >= 1 && p <= size) sink(numbers[static_cast<std::size_t>(p - 1)]);
}

// A linear search, used for allowed values, selections and groups alike.
bool Contains(FilterNumbers v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

bool Allowed(int statistic, FilterNumbers allowed) { return Contains(allowed, statistic); }

// A sum beyond the range of int is no allowed value.
bool Allowed(std::int64_t statistic, FilterNumbers allowed) {
    // The statistic is range-checked before narrowing, so a large 64-bit sum cannot wrap around
    // onto an allowed int value.
    return statistic >= INT32_MIN && statistic <= INT32_MAX && Contains(allowed, static_cast<int>(statistic));
}

// A statistic that has no value for the selection allows nothing.
bool Allowed(std::optional<int> statistic, FilterNumbers allowed) {
    // A statistic with no value, such as the minimum of an empty selection, never matches.
    return statistic && Contains(allowed, *statistic);
}

// An ascending step needs the next number to be exactly one more (4 then 5). An odd or even step
// only needs both numbers to share that parity, whatever the gap or order, so 9 then 3 is an odd
// step.
bool IsStep(int a, int b, RunStep step) {
    switch (step) {
    case RunStep::Ascending: return b == a + 1;
    case RunStep::Odd: return a % 2 != 0 && b % 2 != 0;
    case RunStep::Even: return a % 2 == 0 && b % 2 == 0;
    }
    return false;
}

// Reports the length of each maximal run of at least two numbers joined by steps. Given
// {1,2,3,7,8}, it reports 3 for 1-2-3 and then 2 for 7-8.
template <class OnRun>
void ForEachRun(FilterNumbers v, RunStep step, OnRun&& onRun) {
    const std::size_t n = v.size();
    std::size_t s = 0;
    // The loop ends when fewer than two numbers remain, so an empty or one-number input reports no
    // run.
    while (s + 1 < n) {
        std::size_t len = 1;
        while (s + len < n && IsStep(v[s + len - 1], v[s + len], step)) ++len;
        if (len >= 2) {
            onRun(static_cast<int>(len));
            // Skipping the whole run keeps its tail from being reported again as a shorter run.
            s += len;
        } else {
            ++s;
        }
    }
}

template <class Keep>
int CountIf(FilterNumbers v, Keep keep) {
    return static_cast<int>(std::count_if(v.begin(), v.end(), keep));
}

template <class Keep>
std::int64_t SumIf(FilterNumbers v, Keep keep) {
    // The sum is kept in 64 bits so that many large values cannot overflow int.
    std::int64_t sum = 0;
    for (int x : v)
        if (keep(x)) sum += x;
    return sum;
}

// Testing against zero rather than one makes negative odd numbers, whose remainder is -1, count as
// odd.
bool IsOdd(int x) { return x % 2 != 0; }
bool IsEven(int x) { return x % 2 == 0; }

// Lines of a composite or list filter: counts the met lines of n and lets `logic` decide.
template <class LineMet>
bool DecideLines(std::size_t n, const LogicList& logic, LineMet lineMet) {
    int met = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (lineMet(i)) ++met;
    return LogicAccepts(logic, met, static_cast<int>(n));
}

// Entry i of a per-line list; a missing entry reads as empty so a damaged record cannot make
// a test read past its lists.
FilterNumbers LineEntry(const FilterNumberLists& lists, std::size_t i) {
    // The view refers to the record's own vector, so it is valid only while the record is
    // unchanged.
    return i < lists.size() ? FilterNumbers(lists[i]) : FilterNumbers();
}

using LineTest = bool (*)(FilterNumbers selected, FilterNumbers allowed, int maxNumber);

// For each line, the sub-code picks its test, the line's positions pick the ticket numbers, and
// the test compares them with the line's values. An unknown sub-code counts as an unmet line.
bool CompositeHolds(FilterNumbers ticket, FilterNumbers subCodes, const FilterNumberLists& itemPositions,
                    const FilterNumberLists& itemValues, const LogicList& logic, int maxNumber,
                    LineTest (*testOf)(int subCode)) {
    return DecideLines(subCodes.size(), logic, [&](std::size_t j) {
        // maxNumber matters only to the tests that need a high/low bound: High count and Low
        // numbers sum.
        LineTest test = testOf(subCodes[j]);
        if (!test) return false;
        TSelection selected(ticket, LineEntry(itemPositions, j));
        return test(selected.View(), LineEntry(itemValues, j), maxNumber);
    });
}

// The case numbers follow kNumberCountFunctions. The lambdas capture nothing, so they convert to
// the plain LineTest function pointer.
LineTest NumberCountTest(int subCode) {
    switch (subCode) {
    case 1: return [](FilterNumbers v, FilterNumbers a, int) { return CheckOdd(v, a); };
    case 2: return [](FilterNumbers v, FilterNumbers a, int) { return CheckEven(v, a); };
    case 3: return [](FilterNumbers v, FilterNumbers a, int m) { return CheckHigh(v, a, m); };
    case 4: return [](FilterNumbers v, FilterNumbers a, int) { return CheckLow(v, a); };
    case 5: return [](FilterNumbers v, FilterNumbers a, int) { return CheckPrime(v, a); };
    default: return nullptr;
    }
}

// Case numbers follow kNumberSumFunctions; only Low Numbers Sum reads maxNumber.
LineTest NumberSumTest(int subCode) {
    switch (subCode) {
    case 1: return [](FilterNumbers v, FilterNumbers a, int) { return CheckNumberSum(v, a); };
    case 2: return [](FilterNumbers v, FilterNumbers a, int) { return CheckHighNumbersSum(v, a); };
    case 3: return [](FilterNumbers v, FilterNumbers a, int m) { return CheckLowNumbersSum(v, a, m); };
    case 4: return [](FilterNumbers v, FilterNumbers a, int) { return CheckOddNumbersSum(v, a); };
    case 5: return [](FilterNumbers v, FilterNumbers a, int) { return CheckEvenNumbersSum(v, a); };
    case 6: return [](FilterNumbers v, FilterNumbers a, int) { return CheckPrimeSum(v, a); };
    case 7: return [](FilterNumbers v, FilterNumbers a, int) { return CheckUnitNumberSum(v, a); };
    default: return nullptr;
    }
}

// Case numbers follow kSuccessiveFunctions; cases 5 to 8 count runs of exactly 2 to 5 ascending
// numbers.
LineTest SuccessiveTest(int subCode) {
    switch (subCode) {
    case 1: return [](FilterNumbers v, FilterNumbers a, int) { return CheckSuccessive(v, a); };
    case 2: return [](FilterNumbers v, FilterNumbers a, int) { return CheckSuccessiveGroups(v, a); };
    case 3: return [](FilterNumbers v, FilterNumbers a, int) { return CheckOddSuccessive(v, a); };
    case 4: return [](FilterNumbers v, FilterNumbers a, int) { return CheckEvenSuccessive(v, a); };
    case 5: return [](FilterNumbers v, FilterNumbers a, int) { return CheckSuccessive2(v, a); };
    case 6: return [](FilterNumbers v, FilterNumbers a, int) { return CheckSuccessive3(v, a); };
    case 7: return [](FilterNumbers v, FilterNumbers a, int) { return CheckSuccessive4(v, a); };
    case 8: return [](FilterNumbers v, FilterNumbers a, int) { return CheckSuccessive5(v, a); };
    default: return nullptr;
    }
}

// An index of -1 from PlaceIndex, or one past the ticket's end, allows nothing.
bool CheckPlace(FilterNumbers ticket, FilterNumbers allowed, int index) {
    if (index < 0 || index >= static_cast<int>(ticket.size())) return false;
    return Allowed(ticket[static_cast<std::size_t>(index)], allowed);
}

}  // namespace

std::vector<int> SelectPositions(const std::vector<int>& numbers, const std::vector<int>& positions) {
    std::vector<int> out;
    out.reserve(positions.size());
    ForEachSelected(numbers, positions, [&](int v) { out.push_back(v); });
    return out;
}

// run_ holds when the positions are consecutive and ascending from at least 1. For {2,3,4}, run_
// is true and runEnd_ is 4; {2,4} or an empty list gives false. The comparison is done in long
// long so that INT_MAX + 1 cannot overflow.
TPositionList::TPositionList(std::vector<int> positions) : positions_(std::move(positions)) {
    run_ = !positions_.empty() && positions_.front() >= 1;
    for (std::size_t i = 1; run_ && i < positions_.size(); ++i)
        run_ = static_cast<long long>(positions_[i]) == positions_[i - 1] + 1LL;
    if (run_) runEnd_ = static_cast<std::size_t>(positions_.back());
}

void TSelection::Select(FilterNumbers numbers, FilterNumbers positions) {
    // Up to kFixed positions fit the fixed array, and ForEachSelected emits at most one value per
    // position, so count stays within it; longer position lists use heap_.
    if (positions.size() > kFixed) {
        heap_.reserve(positions.size());
        ForEachSelected(numbers, positions, [&](int v) { heap_.push_back(v); });
        view_ = heap_;
    } else {
        std::size_t count = 0;
        ForEachSelected(numbers, positions, [&](int v) { fixed_[count++] = v; });
        // view_ points into this object's own storage, either fixed_ or heap_.
        view_ = FilterNumbers(fixed_.data(), count);
    }
}

// Values at or above kSmall and within the bit range are marked in dense_. The rest, including
// negatives and values below kSmall, go through Insert.
TNumberSet::TNumberSet(FilterNumbers values) {
    // Bits for the values above the small ones up to the largest, when they cost no more than
    // a few bits per value: far quicker to make and to read than hashing a million values.
    int largest = -1;
    for (int v : values) largest = std::max(largest, v);
    // The span is 0 when no value reaches kSmall, which includes an empty input (largest stays
    // -1).
    const std::size_t span = largest >= static_cast<int>(kSmall) ? static_cast<std::size_t>(largest) - kSmall + 1 : 0;
    // Bits are used only when the span is at most 8 per value: 1000 values may use a span of up to
    // 8000.
    if (span > 0 && span <= 8 * values.size()) dense_.resize(span);
    for (int v : values) {
        if (v >= static_cast<int>(kSmall) && static_cast<std::size_t>(v) - kSmall < dense_.size()) {
            auto bit = dense_[static_cast<std::size_t>(v) - kSmall];
            // size_ grows only for a value whose bit was not yet set.
            if (!bit) {
                bit = true;
                ++size_;
            }
        } else {
            Insert(v);
        }
    }
}

// n below 2 (including negatives) is not prime, while 2 and 3 are. Larger n are tried against
// divisors of the form 6k±1: for 25, d = 5 divides it, so the result is false.
bool IsPrime(int n) {
    if (n < 2) return false;
    if (n < 4) return true;
    if (n % 2 == 0 || n % 3 == 0) return false;
    // d <= n / d rather than d * d <= n: the square overflows near the top of int.
    for (int d = 5; d <= n / d; d += 6)
        if (n % d == 0 || n % (d + 2) == 0) return false;
    return true;
}

// A number up to 9, including a negative one, is returned as it is. A larger one is cut to its
// first two digits and gives the second: 47 gives 7, and 123 becomes 12, giving 2.
int UnitValue(int n) {
    if (n <= 9) return n;
    while (n >= 100) n /= 10;
    return n % 10;
}

namespace FilterStatistic {

int OddCount(FilterNumbers v) { return CountIf(v, IsOdd); }
int EvenCount(FilterNumbers v) { return CountIf(v, IsEven); }
int CountAtLeast(FilterNumbers v, int least) {
    return CountIf(v, [least](int x) { return x >= least; });
}
// A number is high from maxNumber/2+1 upward: with maxNumber 9, that is 5 to 9.
int HighCount(FilterNumbers v, int maxNumber) { return CountAtLeast(v, maxNumber / 2 + 1); }
// The low bound is fixed at 4, whatever maxNumber is.
int LowCount(FilterNumbers v) { return CountIf(v, [](int x) { return x <= 4; }); }
int PrimeCount(FilterNumbers v) { return CountIf(v, IsPrime); }
SumValue Sum(FilterNumbers v) { return SumIf(v, [](int) { return true; }); }
SumValue SumAtLeast(FilterNumbers v, int least) {
    return SumIf(v, [least](int x) { return x >= least; });
}
// The high bound for this sum is fixed at 5, while LowNumbersSum derives its bound from maxNumber
// (4 when maxNumber is 9).
SumValue HighNumbersSum(FilterNumbers v) { return SumAtLeast(v, 5); }
SumValue LowNumbersSum(FilterNumbers v, int maxNumber) {
    const int bound = maxNumber / 2;
    return SumIf(v, [bound](int x) { return x <= bound; });
}
SumValue OddNumbersSum(FilterNumbers v) { return SumIf(v, IsOdd); }
SumValue EvenNumbersSum(FilterNumbers v) { return SumIf(v, IsEven); }
SumValue PrimeSum(FilterNumbers v) { return SumIf(v, IsPrime); }

std::optional<int> Average(FilterNumbers v) {
    if (v.empty()) return std::nullopt;
    // Integer division truncates: {1,2,4} sums to 7, and 7 / 3 gives 2.
    return static_cast<int>(Sum(v) / static_cast<SumValue>(v.size()));
}

SumValue UnitNumberSum(FilterNumbers v) {
    SumValue sum = 0;
    for (int x : v) sum += UnitValue(x);
    return sum;
}

// Counts distinct UnitValue results: {12,22,5} gives units 2, 2 and 5, so the count is 2.
int UnitNumberDifferent(FilterNumbers v) {
    TNumberSet distinct;
    for (int x : v) distinct.Insert(UnitValue(x));
    return distinct.Size();
}

// Gives 0 when no two numbers form a step.
int LongestRun(FilterNumbers v, RunStep step) {
    int longest = 0;
    ForEachRun(v, step, [&](int len) { longest = std::max(longest, len); });
    return longest;
}

int RunCount(FilterNumbers v, RunStep step) {
    int count = 0;
    ForEachRun(v, step, [&](int) { ++count; });
    return count;
}

// Counts runs of exactly `length`: {1,2,3,7,8} has one run of 2 and one run of 3.
int RunsOfLength(FilterNumbers v, RunStep step, int length) {
    int count = 0;
    ForEachRun(v, step, [&](int len) { count += len == length; });
    return count;
}

std::optional<int> Minimum(FilterNumbers v) {
    if (v.empty()) return std::nullopt;
    return *std::min_element(v.begin(), v.end());
}

std::optional<int> Maximum(FilterNumbers v) {
    if (v.empty()) return std::nullopt;
    return *std::max_element(v.begin(), v.end());
}

// Compares the largest and smallest numbers whatever their order: {7,2,9} gives 9 - 2 = 7.
std::optional<int> FirstLastDistance(FilterNumbers v) {
    if (v.empty()) return std::nullopt;
    auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    return *hi - *lo;
}

// Compares neighbors in ticket order: {7,2,9} has gaps 5 and 7, giving 7. Fewer than two numbers
// give no value.
std::optional<int> MaxDistance(FilterNumbers v) {
    if (v.size() < 2) return std::nullopt;
    int best = 0;
    for (std::size_t i = 1; i < v.size(); ++i) best = std::max(best, std::abs(v[i] - v[i - 1]));
    return best;
}

// The same neighbor gaps, keeping the smallest: {7,2,9} gives 5.
std::optional<int> SmallestDistance(FilterNumbers v) {
    if (v.size() < 2) return std::nullopt;
    int best = std::abs(v[1] - v[0]);
    for (std::size_t i = 2; i < v.size(); ++i) best = std::min(best, std::abs(v[i] - v[i - 1]));
    return best;
}

// The number of distinct neighbor gaps. Fewer than two numbers give 0 here, not "no value".
int DifferentDistance(FilterNumbers v) {
    TNumberSet distinct;
    for (std::size_t i = 1; i < v.size(); ++i) distinct.Insert(std::abs(v[i] - v[i - 1]));
    return distinct.Size();
}

// The number of distinct absolute differences over every pair: {1,2,4} has pairs giving 1, 3 and
// 2, so the result is 3. The work grows with the square of the length.
int AC(FilterNumbers v) {
    TNumberSet distinct;
    for (std::size_t i = 0; i < v.size(); ++i)
        for (std::size_t j = i + 1; j < v.size(); ++j) distinct.Insert(std::abs(v[j] - v[i]));
    return distinct.Size();
}

// Counts the group's entries found in v, one for each entry: group {1,1,5} against v {1,2} gives
// 2.
int MatchCount(FilterNumbers v, FilterNumbers group) {
    return CountIf(group, [&](int x) { return Contains(v, x); });
}

int SameLastDrawn(FilterNumbers v, FilterNumbers lastDrawn) { return MatchCount(v, lastDrawn); }

int DifferentNumberCount(FilterNumbers v) {
    TNumberSet distinct;
    for (int x : v) distinct.Insert(x);
    return distinct.Size();
}

// Compares each number with the digit itself, not with its unit digit.
int UnitsNumberCount(FilterNumbers v, int digit) {
    return CountIf(v, [digit](int x) { return x == digit; });
}

// The digital root of the absolute sum: 4+7+9+8 = 28, then 2+8 = 10, then 1.
int RootSum(FilterNumbers v) {
    const SumValue sum = Sum(v);
    SumValue s = sum < 0 ? -sum : sum;
    while (s > 9) {
        SumValue digits = 0;
        for (; s > 0; s /= 10) digits += s % 10;
        s = digits;
    }
    return static_cast<int>(s);
}

}  // namespace FilterStatistic

namespace FS = FilterStatistic;

bool CheckOdd(FilterNumbers numbers, FilterNumbers allowed) { return Allowed(FS::OddCount(numbers), allowed); }
bool CheckEven(FilterNumbers numbers, FilterNumbers allowed) { return Allowed(FS::EvenCount(numbers), allowed); }
bool CheckHigh(FilterNumbers numbers, FilterNumbers allowed, int maxNumber) {
    return Allowed(FS::HighCount(numbers, maxNumber), allowed);
}
bool CheckLow(FilterNumbers numbers, FilterNumbers allowed) { return Allowed(FS::LowCount(numbers), allowed); }
bool CheckPrime(FilterNumbers numbers, FilterNumbers allowed) { return Allowed(FS::PrimeCount(numbers), allowed); }
bool CheckNumberSum(FilterNumbers numbers, FilterNumbers allowed) { return Allowed(FS::Sum(numbers), allowed); }
bool CheckHighNumbersSum(FilterNumbers numbers, FilterNumbers allowed) {
    return Allowed(FS::HighNumbersSum(numbers), allowed);
}
bool CheckLowNumbersSum(FilterNumbers numbers, FilterNumbers allowed, int maxNumber) {
    return Allowed(FS::LowNumbersSum(numbers, maxNumber), allowed);
}
bool CheckOddNumbersSum(FilterNumbers numbers, FilterNumbers allowed) {
    return Allowed(FS::OddNumbersSum(numbers), allowed);
}
bool CheckEvenNumbersSum(FilterNumbers numbers, FilterNumbers allowed) {
    return Allowed(FS::EvenNumbersSum(numbers), allowed);
}
bool CheckPrimeSum(FilterNumbers numbers, FilterNumbers allowed) { return Allowed(FS::PrimeSum(numbers), allowed); }
bool CheckAverageValue(FilterNumbers numbers, FilterNumbers allowed) { return Allowed(FS::Average(numbers), allowed); }
bool CheckUnitNumberSum(FilterNumbers numbers, FilterNumbers allowed) {
    return Allowed(FS::UnitNumberSum(numbers), allowed);
}
bool CheckUnitNumberDifferent(FilterNumbers numbers, FilterNumbers allowed) {
    return Allowed(FS::UnitNumberDifferent(numbers), allowed);
}
bool CheckSuccessive(FilterNumbers numbers, FilterNumbers allowed) {
    return Allowed(FS::LongestRun(numbers, RunStep::Ascending), allowed);
}
bool CheckSuccessiveGroups(FilterNumbers numbers, FilterNumbers allowed) {
    return Allowed(FS::RunCount(numbers, RunStep::Ascending), allowed);
}
bool CheckOddSuccessive(FilterNumbers numbers, FilterNumbers allowed) {
    return Allowed(FS::LongestRun(numbers, RunStep::Odd), allowed);
}
bool CheckEvenSuccessive(FilterNumbers numbers, FilterNumbers allowed) {
    return Allowed(FS::LongestRun(numbers, RunStep::Even), allowed);
}
bool CheckSuccessive2(FilterNumbers numbers, FilterNumbers allowed) {
    return Allowed(FS::RunsOfLength(numbers, RunStep::Ascending, 2), allowed);
}
bool CheckSuccessive3(FilterNumbers numbers, FilterNumbers allowed) {
    return Allowed(FS::RunsOfLength(numbers, RunStep::Ascending, 3), allowed);
}
bool CheckSuccessive4(FilterNumbers numbers, FilterNumbers allowed) {
    return Allowed(FS::RunsOfLength(numbers, RunStep::Ascending, 4), allowed);
}
bool CheckSuccessive5(FilterNumbers numbers, FilterNumbers allowed) {
    return Allowed(FS::RunsOfLength(numbers, RunStep::Ascending, 5), allowed);
}
bool CheckMinimumNumber(FilterNumbers numbers, FilterNumbers allowed) { return Allowed(FS::Minimum(numbers), allowed); }
bool CheckMaximumNumber(FilterNumbers numbers, FilterNumbers allowed) { return Allowed(FS::Maximum(numbers), allowed); }
bool CheckFirstLastDistance(FilterNumbers numbers, FilterNumbers allowed) {
    return Allowed(FS::FirstLastDistance(numbers), allowed);
}
bool CheckMaxDistance(FilterNumbers numbers, FilterNumbers allowed) { return Allowed(FS::MaxDistance(numbers), allowed); }
bool CheckSmallestDistance(FilterNumbers numbers, FilterNumbers allowed) {
    return Allowed(FS::SmallestDistance(numbers), allowed);
}
bool CheckDifferentDistance(FilterNumbers numbers, FilterNumbers allowed) {
    return Allowed(FS::DifferentDistance(numbers), allowed);
}
bool CheckAC(FilterNumbers numbers, FilterNumbers allowed) { return Allowed(FS::AC(numbers), allowed); }
bool CheckSameLastDrawn(FilterNumbers numbers, FilterNumbers allowed, FilterNumbers lastDrawn) {
    return Allowed(FS::SameLastDrawn(numbers, lastDrawn), allowed);
}
bool CheckDifferentNumberCount(FilterNumbers numbers, FilterNumbers allowed) {
    return Allowed(FS::DifferentNumberCount(numbers), allowed);
}

// On a four-digit ticket, place p is index p-1. A three-digit ticket has no thousands digit, so
// place 2 is index 0. Any other digit count gives -1, which CheckPlace rejects.
int PlaceIndex(int place, int digitCount) {
    if (digitCount == 4) return place - 1;
    if (digitCount == 3) return place - 2;
    return -1;
}

// Always tests index 0, whatever the digit count.
bool CheckPosition1(FilterNumbers ticket, FilterNumbers allowed) { return CheckPlace(ticket, allowed, 0); }
bool CheckPosition2(FilterNumbers ticket, FilterNumbers allowed, int digitCount) {
    return CheckPlace(ticket, allowed, PlaceIndex(2, digitCount));
}
bool CheckPosition3(FilterNumbers ticket, FilterNumbers allowed, int digitCount) {
    return CheckPlace(ticket, allowed, PlaceIndex(3, digitCount));
}
bool CheckPosition4(FilterNumbers ticket, FilterNumbers allowed, int digitCount) {
    return CheckPlace(ticket, allowed, PlaceIndex(4, digitCount));
}

bool CheckUnitsNumberCount(FilterNumbers numbers, FilterNumbers allowed, int digit) {
    return Allowed(FS::UnitsNumberCount(numbers, digit), allowed);
}
bool CheckRootSum(FilterNumbers numbers, FilterNumbers allowed) { return Allowed(FS::RootSum(numbers), allowed); }

bool CheckNumberCountComposite(FilterNumbers ticket, FilterNumbers subCodes, const FilterNumberLists& itemPositions,
                               const FilterNumberLists& itemValues, const LogicList& logic, int maxNumber) {
    return CompositeHolds(ticket, subCodes, itemPositions, itemValues, logic, maxNumber, NumberCountTest);
}

bool CheckNumberSumComposite(FilterNumbers ticket, FilterNumbers subCodes, const FilterNumberLists& itemPositions,
                             const FilterNumberLists& itemValues, const LogicList& logic, int maxNumber) {
    return CompositeHolds(ticket, subCodes, itemPositions, itemValues, logic, maxNumber, NumberSumTest);
}

bool CheckSuccessiveComposite(FilterNumbers ticket, FilterNumbers subCodes, const FilterNumberLists& itemPositions,
                              const FilterNumberLists& itemValues, const LogicList& logic) {
    // None of the successive tests reads maxNumber, so 0 is passed.
    return CompositeHolds(ticket, subCodes, itemPositions, itemValues, logic, 0, SuccessiveTest);
}

bool CountGroupMatches(FilterNumbers selected, FilterNumbers group, FilterNumbers counts) {
    return Allowed(FS::MatchCount(selected, group), counts);
}

bool ContainsAll(FilterNumbers selected, FilterNumbers required) {
    return std::all_of(required.begin(), required.end(), [&](int x) { return Contains(selected, x); });
}

bool CheckLockedGroup(FilterNumbers selected, int locked, FilterNumbers companions, FilterNumbers counts) {
    // A line is met when the locked number is absent from the selection. When it is present, the
    // number of companions found must be one of the allowed counts.
    return !Contains(selected, locked) || CountGroupMatches(selected, companions, counts);
}

bool CheckNumberGroups(FilterNumbers ticket, const FilterNumberLists& itemNumbers, const FilterNumberLists& itemPositions,
                       const FilterNumberLists& itemValues, const LogicList& logic) {
    // Lines are counted by itemNumbers, which is indexed directly; positions and counts go through
    // LineEntry.
    return DecideLines(itemNumbers.size(), logic, [&](std::size_t i) {
        TSelection selected(ticket, LineEntry(itemPositions, i));
        return CountGroupMatches(selected.View(), itemNumbers[i], LineEntry(itemValues, i));
    });
}

bool CheckMustContain(FilterNumbers ticket, const FilterNumberLists& itemNumbers, const FilterNumberLists& itemPositions,
                      const LogicList& logic) {
    return DecideLines(itemNumbers.size(), logic, [&](std::size_t i) {
        TSelection selected(ticket, LineEntry(itemPositions, i));
        // An empty list of required numbers counts as a met line.
        return ContainsAll(selected.View(), itemNumbers[i]);
    });
}

bool CheckLockedNumbers(FilterNumbers ticket, FilterNumbers subCodes, const FilterNumberLists& itemPositions,
                        const FilterNumberLists& itemNumbers, const FilterNumberLists& itemValues, const LogicList& logic) {
    // Lines are counted by subCodes, each of which is a locked number.
    return DecideLines(subCodes.size(), logic, [&](std::size_t i) {
        TSelection selected(ticket, LineEntry(itemPositions, i));
        return CheckLockedGroup(selected.View(), subCodes[i], LineEntry(itemNumbers, i), LineEntry(itemValues, i));
    });
}

// The ticket passes only if it differs from every listed drawing at one of the positions at least.
// Positions {1,2}, ticket {3,5,8} and drawing {3,5,1} match, so the ticket fails.
bool CheckHistoryDrawings(FilterNumbers ticket, const FilterNumberLists& drawings, FilterNumbers positions) {
    for (const std::vector<int>& drawing : drawings) {
        const bool matches = std::all_of(positions.begin(), positions.end(), [&](int p) {
            const auto i = static_cast<std::size_t>(p - 1);
            // A position outside the ticket or the drawing counts as a mismatch at that position.
            return p >= 1 && i < ticket.size() && i < drawing.size() && ticket[i] == drawing[i];
        });
        // With an empty position list, all_of holds, so any listed drawing makes the ticket fail.
        if (matches) return false;
    }
    return true;
}
