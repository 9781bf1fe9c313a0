#include "evaluation/FilterEvaluation.h"

#include "evaluation/U_filters.h"

#include <algorithm>
#include <cstdint>
#include <optional>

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
        std::vector<int> key = SelectPositions(drawing, positions);
        if (key.size() == positions.size()) keys_.insert(std::move(key));
    }
}

bool THistoryIndex::Holds(std::span<const int> ticket) const {
    if (keys_.empty()) return true;
    const TSelection key(ticket, positions_);
    if (key.View().size() != positions_.Positions().size()) return true;
    return !keys_.contains(key.View());
}

TPreparedFilter::TPreparedFilter(TFilters_Structure record)
    : Record(std::move(record)), Positions(Record.Positions), Allowed(Record.Values) {
    if (Record.Kind == 38) History = THistoryIndex(Record.ItemNumbers, Record.Positions);
}

std::vector<TPreparedFilter> PrepareFilters(const std::vector<TFilters_Structure>& records) {
    std::vector<TPreparedFilter> prepared;
    prepared.reserve(records.size());
    for (const TFilters_Structure& r : records) prepared.emplace_back(r);
    return prepared;
}

namespace {

namespace FS = FilterStatistic;
using FS::RunStep;

// The statistic a base filter's Kind allows values of (as its Check function of U_filters.h
// does), over the numbers selected at the record's positions; none for other Kinds.
std::optional<int> BaseStatistic(int kind, FilterNumbers selected, const TFilterSnapshot& snapshot) {
    if (kind >= 46 && kind <= 55) return FS::UnitsNumberCount(selected, kind - 46);
    switch (kind) {
    case 1: return FS::OddCount(selected);
    case 2: return FS::EvenCount(selected);
    case 3: return FS::HighCount(selected, snapshot.MaxNumber);
    case 4: return FS::LowCount(selected);
    case 5: return FS::PrimeCount(selected);
    case 6: return FS::Sum(selected);
    case 7: return FS::Average(selected);
    case 8: return FS::UnitNumberSum(selected);
    case 9: return FS::UnitNumberDifferent(selected);
    case 10: return FS::LongestRun(selected, RunStep::Ascending);
    case 11: return FS::RunCount(selected, RunStep::Ascending);
    case 12: return FS::LongestRun(selected, RunStep::Odd);
    case 13: return FS::LongestRun(selected, RunStep::Even);
    case 14: return FS::Minimum(selected);
    case 15: return FS::Maximum(selected);
    case 16: return FS::FirstLastDistance(selected);
    case 17: return FS::MaxDistance(selected);
    case 18: return FS::SmallestDistance(selected);
    case 19: return FS::DifferentDistance(selected);
    case 20: return FS::AC(selected);
    case 21: return FS::SameLastDrawn(selected, snapshot.LastDrawn);
    case 45: return FS::DifferentNumberCount(selected);
    case 56: return FS::RootSum(selected);
    default: return std::nullopt;
    }
}

}  // namespace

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

    // Tests over the numbers at the record's positions; a Kind without a test has no statistic.
    const TSelection selection(ticket, filter.Positions);
    return filter.Allowed.Contains(BaseStatistic(kind, selection.View(), snapshot));
}
