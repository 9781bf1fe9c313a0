#include "evaluation/FilterEvaluation.h"

#include "evaluation/U_filters.h"

#include <algorithm>
#include <cstdint>

std::size_t THistoryIndex::KeyHash::operator()(std::span<const int> key) const {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    for (int x : key) {
        h ^= static_cast<std::uint32_t>(x);
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    }
    return static_cast<std::size_t>(h);
}

bool THistoryIndex::KeyEqual::operator()(std::span<const int> a, std::span<const int> b) const {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

THistoryIndex::THistoryIndex(const FilterNumberLists& drawings, const std::vector<int>& positions)
    : positions_(positions) {
    // A position outside a list selects nothing, so a short selection marks a drawing that can
    // never match (and, in Holds, a ticket that matches none).
    for (const std::vector<int>& drawing : drawings) {
        std::vector<int> key = SelectPositions(drawing, positions_);
        if (key.size() == positions_.size()) keys_.insert(std::move(key));
    }
}

bool THistoryIndex::Holds(std::span<const int> ticket) const {
    if (keys_.empty()) return true;
    const TSelection key(ticket, positions_);
    if (key.View().size() != positions_.size()) return true;
    return !keys_.contains(key.View());
}

TPreparedFilter::TPreparedFilter(TFilters_Structure record) : Record(std::move(record)) {
    if (Record.Kind == 38) History = THistoryIndex(Record.ItemNumbers, Record.Positions);
}

std::vector<TPreparedFilter> PrepareFilters(const std::vector<TFilters_Structure>& records) {
    std::vector<TPreparedFilter> prepared;
    prepared.reserve(records.size());
    for (const TFilters_Structure& r : records) prepared.emplace_back(r);
    return prepared;
}

bool HasFilterTest(int kind) { return (kind >= 1 && kind <= 39) || (kind >= 41 && kind <= 56); }

bool FilterHolds(const TPreparedFilter& filter, std::span<const int> ticket, const TFilterSnapshot& snapshot) {
    const TFilters_Structure& r = filter.Record;
    const int kind = r.Kind;
    const FilterNumbers values(r.Values);

    // Tests over the whole ticket.
    switch (kind) {
    case 22:
        return CheckNumberCountComposite(ticket, r.SubCodes, r.ItemPositions, r.ItemValues, r.Logic,
                                         snapshot.MaxNumber);
    case 23:
        return CheckNumberSumComposite(ticket, r.SubCodes, r.ItemPositions, r.ItemValues, r.Logic,
                                       snapshot.MaxNumber);
    case 24: return CheckSuccessiveComposite(ticket, r.SubCodes, r.ItemPositions, r.ItemValues, r.Logic);
    case 25:
    case 26:
    case 29:
    case 30:
    case 31:
    case 32:
    case 33:
    case 34:
    case 35:
    case 36:
    case 37:
    case 39: return CheckNumberGroups(ticket, r.ItemNumbers, r.ItemPositions, r.ItemValues, r.Logic);
    case 27: return CheckMustContain(ticket, r.ItemNumbers, r.ItemPositions, r.Logic);
    case 28: return CheckLockedNumbers(ticket, r.SubCodes, r.ItemPositions, r.ItemNumbers, r.ItemValues, r.Logic);
    case 38: return filter.History.Holds(ticket);
    case 41: return CheckPosition1(ticket, values);
    case 42: return CheckPosition2(ticket, values, snapshot.DigitCount);
    case 43: return CheckPosition3(ticket, values, snapshot.DigitCount);
    case 44: return CheckPosition4(ticket, values, snapshot.DigitCount);
    default: break;
    }
    if (!HasFilterTest(kind)) return false;

    // Tests over the numbers at the record's positions.
    const TSelection selection(ticket, r.Positions);
    const FilterNumbers selected = selection.View();
    if (kind >= 46 && kind <= 55) return CheckUnitsNumberCount(selected, values, kind - 46);
    switch (kind) {
    case 1: return CheckOdd(selected, values);
    case 2: return CheckEven(selected, values);
    case 3: return CheckHigh(selected, values, snapshot.MaxNumber);
    case 4: return CheckLow(selected, values);
    case 5: return CheckPrime(selected, values);
    case 6: return CheckNumberSum(selected, values);
    case 7: return CheckAverageValue(selected, values);
    case 8: return CheckUnitNumberSum(selected, values);
    case 9: return CheckUnitNumberDifferent(selected, values);
    case 10: return CheckSuccessive(selected, values);
    case 11: return CheckSuccessiveGroups(selected, values);
    case 12: return CheckOddSuccessive(selected, values);
    case 13: return CheckEvenSuccessive(selected, values);
    case 14: return CheckMinimumNumber(selected, values);
    case 15: return CheckMaximumNumber(selected, values);
    case 16: return CheckFirstLastDistance(selected, values);
    case 17: return CheckMaxDistance(selected, values);
    case 18: return CheckSmallestDistance(selected, values);
    case 19: return CheckDifferentDistance(selected, values);
    case 20: return CheckAC(selected, values);
    case 21: return CheckSameLastDrawn(selected, values, snapshot.LastDrawn);
    case 45: return CheckDifferentNumberCount(selected, values);
    case 56: return CheckRootSum(selected, values);
    default: return false;
    }
}

bool ConditionMet(const TPreparedFilter& filter, std::span<const int> ticket, const TFilterSnapshot& snapshot) {
    if (!HasFilterTest(filter.Record.Kind)) return false;
    return FilterHolds(filter, ticket, snapshot) == filter.Record.Hold;
}
