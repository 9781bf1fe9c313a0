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
    if (const TFilterKind* kind = FindFilterKind(Record.Kind)) {
        Test = kind->Test;
        Argument = kind->Argument;
    }
    if (Test == TFilterTest::HistoryDrawings) History = THistoryIndex(Record.ItemNumbers, Record.Positions);
}

std::vector<TPreparedFilter> PrepareFilters(const std::vector<TFilters_Structure>& records,
                                            const std::atomic<bool>* stop) {
    std::vector<TPreparedFilter> prepared;
    prepared.reserve(records.size());
    for (const TFilters_Structure& r : records) {
        if (stop && stop->load(std::memory_order_relaxed)) break;
        prepared.emplace_back(r);
    }
    return prepared;
}

namespace {

namespace FS = FilterStatistic;
using FS::RunStep;
using T = TFilterTest;

// The statistic a base filter's test allows values of (as its Check function of U_filters.h
// does), over the numbers selected at the record's positions; none for other tests.
std::optional<FS::SumValue> BaseStatistic(const TPreparedFilter& filter, FilterNumbers selected,
                                 const TFilterSnapshot& snapshot) {
    switch (filter.Test) {
    case T::OddCount: return FS::OddCount(selected);
    case T::EvenCount: return FS::EvenCount(selected);
    case T::HighCount: return FS::HighCount(selected, snapshot.MaxNumber);
    case T::LowCount: return FS::LowCount(selected);
    case T::PrimeCount: return FS::PrimeCount(selected);
    case T::Sum: return FS::Sum(selected);
    case T::Average: return FS::Average(selected);
    case T::UnitNumberSum: return FS::UnitNumberSum(selected);
    case T::UnitNumberDifferent: return FS::UnitNumberDifferent(selected);
    case T::LongestAscendingRun: return FS::LongestRun(selected, RunStep::Ascending);
    case T::AscendingRunCount: return FS::RunCount(selected, RunStep::Ascending);
    case T::LongestOddRun: return FS::LongestRun(selected, RunStep::Odd);
    case T::LongestEvenRun: return FS::LongestRun(selected, RunStep::Even);
    case T::Minimum: return FS::Minimum(selected);
    case T::Maximum: return FS::Maximum(selected);
    case T::FirstLastDistance: return FS::FirstLastDistance(selected);
    case T::MaxDistance: return FS::MaxDistance(selected);
    case T::SmallestDistance: return FS::SmallestDistance(selected);
    case T::DifferentDistance: return FS::DifferentDistance(selected);
    case T::AC: return FS::AC(selected);
    case T::SameLastDrawn: return FS::SameLastDrawn(selected, snapshot.LastDrawn);
    case T::DifferentNumberCount: return FS::DifferentNumberCount(selected);
    case T::UnitsNumberCount: return FS::UnitsNumberCount(selected, filter.Argument);
    case T::RootSum: return FS::RootSum(selected);
    default: return std::nullopt;
    }
}

}  // namespace

bool FilterHolds(const TPreparedFilter& filter, std::span<const int> ticket, const TFilterSnapshot& snapshot) {
    const TFilters_Structure& r = filter.Record;
    const FilterNumbers values(r.Values);

    // Tests over the whole ticket.
    switch (filter.Test) {
    case T::None: return false;
    case T::NumberCountComposite:
        return CheckNumberCountComposite(ticket, r.SubCodes, r.ItemPositions, r.ItemValues, r.Logic,
                                         snapshot.MaxNumber);
    case T::NumberSumComposite:
        return CheckNumberSumComposite(ticket, r.SubCodes, r.ItemPositions, r.ItemValues, r.Logic,
                                       snapshot.MaxNumber);
    case T::SuccessiveComposite:
        return CheckSuccessiveComposite(ticket, r.SubCodes, r.ItemPositions, r.ItemValues, r.Logic);
    case T::NumberGroups: return CheckNumberGroups(ticket, r.ItemNumbers, r.ItemPositions, r.ItemValues, r.Logic);
    case T::MustContain: return CheckMustContain(ticket, r.ItemNumbers, r.ItemPositions, r.Logic);
    case T::LockedNumbers:
        return CheckLockedNumbers(ticket, r.SubCodes, r.ItemPositions, r.ItemNumbers, r.ItemValues, r.Logic);
    case T::HistoryDrawings: return filter.History.Holds(ticket);
    case T::Position1: return CheckPosition1(ticket, values);
    case T::Position2: return CheckPosition2(ticket, values, snapshot.DigitCount);
    case T::Position3: return CheckPosition3(ticket, values, snapshot.DigitCount);
    case T::Position4: return CheckPosition4(ticket, values, snapshot.DigitCount);
    default: break;
    }

    // Tests over the numbers at the record's positions.
    const TSelection selection(ticket, filter.Positions);
    return filter.Allowed.Contains(BaseStatistic(filter, selection.View(), snapshot));
}

TConditionEvaluator::TConditionEvaluator(std::vector<TPreparedFilter>& filters, const TFilterSnapshot& snapshot,
                                         LogicList logic)
    : filters_(filters), snapshot_(snapshot), logic_(std::move(logic)), words_((filters.size() + 63) / 64),
      scratch_(words_ == 0 ? 1 : words_) {}

bool TConditionEvaluator::KeyOf(std::span<const int> ticket, std::uint64_t& key) {
    // Up to 12 numbers of 0..31 each, and their count: a ticket of digits with bonus numbers.
    // The count keeps "1 2" apart from "1 2 0"; it is never 0, so 0 marks an empty slot.
    if (ticket.size() > 12) return false;
    std::uint64_t k = ticket.size() + 1;
    int shift = 4;
    for (int x : ticket) {
        if (x < 0 || x > 31) return false;
        k |= static_cast<std::uint64_t>(x) << shift;
        shift += 5;
    }
    key = k;
    return true;
}

bool TConditionEvaluator::Decide(std::span<const int> ticket, std::uint64_t* metBits) {
    int met = 0;
    for (std::size_t i = 0; i < filters_.size(); ++i)
        if (ConditionMet(filters_[i], ticket, snapshot_)) {
            metBits[i / 64] |= std::uint64_t{1} << (i % 64);
            ++met;
        }
    return LogicAccepts(logic_, met, static_cast<int>(filters_.size()));
}

namespace {
std::size_t SlotOf(std::uint64_t key, std::size_t mask) {
    // Every bit of the key reaches the low bits: tickets differ in a few bits of it.
    std::uint64_t h = key;
    h = (h ^ h >> 30) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ h >> 27) * 0x94D049BB133111EBull;
    return static_cast<std::size_t>(h ^ h >> 31) & mask;
}
}  // namespace

void TConditionEvaluator::Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 1024 : 2 * old.size(), Slot{});
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& s : old)
        if (s.Key != 0) {
            std::size_t at = SlotOf(s.Key, mask);
            while (slots_[at].Key != 0) at = (at + 1) & mask;
            slots_[at] = s;
        }
}

bool TConditionEvaluator::DigitsIndex(std::span<const int> ticket, std::size_t& index) {
    static constexpr std::size_t kFirstOfCount[kDigitNumbers + 1] = {0, 1, 11, 111, 1111, 11111};
    if (ticket.size() > kDigitNumbers) return false;
    std::size_t value = 0;
    for (int x : ticket) {
        if (static_cast<unsigned>(x) > 9) return false;
        value = value * 10 + static_cast<std::size_t>(x);
    }
    index = kFirstOfCount[ticket.size()] + value;
    return true;
}

void TConditionEvaluator::CountTickets(std::uint32_t answer, std::uint64_t tickets) {
    const std::uint64_t* bits = metBits_.data() + ((answer >> 1) - 1) * words_;
    for (std::size_t i = 0; i < filters_.size(); ++i)
        if (bits[i / 64] >> (i % 64) & 1) filters_[i].Record.Hits += static_cast<int>(tickets);
}

bool TConditionEvaluator::Seen(Remembered& r) {
    // A count that wraps is added to the hits at once.
    if (++r.Tickets == 0) CountTickets(r.Answer, std::uint64_t{1} << 32);
    return r.Answer & 1;
}

bool TConditionEvaluator::Remember(std::span<const int> ticket, Remembered& r) {
    if (answers_ >= kCachedTickets) return DecideNow(ticket);
    const std::size_t first = metBits_.size();
    metBits_.resize(first + words_, 0);
    const bool passes = Decide(ticket, metBits_.data() + first);
    ++answers_;
    r = {static_cast<std::uint32_t>(answers_ << 1 | passes), 1};
    return passes;
}

bool TConditionEvaluator::DecideNow(std::span<const int> ticket) {
    std::fill(scratch_.begin(), scratch_.end(), 0);
    const bool passes = Decide(ticket, scratch_.data());
    for (std::size_t i = 0; i < filters_.size(); ++i)
        if (scratch_[i / 64] >> (i % 64) & 1) ++filters_[i].Record.Hits;
    return passes;
}

bool TConditionEvaluator::Passes(std::span<const int> ticket) {
    std::size_t index = 0;
    if (DigitsIndex(ticket, index)) {
        if (digits_.empty()) digits_.resize(kDigitTickets);
        Remembered& r = digits_[index];
        return r.Answer != 0 ? Seen(r) : Remember(ticket, r);
    }
    std::uint64_t key = 0;
    if (KeyOf(ticket, key)) {
        if (answers_ < kCachedTickets && 2 * (hashed_ + 1) > slots_.size()) Grow();
        if (!slots_.empty()) {
            const std::size_t mask = slots_.size() - 1;
            std::size_t at = SlotOf(key, mask);
            while (slots_[at].Key != 0 && slots_[at].Key != key) at = (at + 1) & mask;
            Slot& slot = slots_[at];
            if (slot.Key == key) return Seen(slot.Value);
            if (answers_ < kCachedTickets) {
                slot.Key = key;
                ++hashed_;
                return Remember(ticket, slot.Value);
            }
        }
    }
    // Not remembered: counted at once.
    return DecideNow(ticket);
}

void TConditionEvaluator::CountHits() {
    for (const Remembered& r : digits_)
        if (r.Answer != 0) CountTickets(r.Answer, r.Tickets);
    for (const Slot& s : slots_)
        if (s.Key != 0) CountTickets(s.Value.Answer, s.Value.Tickets);
    answers_ = hashed_ = 0;
    metBits_.clear();
    digits_.clear();
    slots_.clear();
}
