/*
 * Decides, for each ticket of a filtering run, which conditions it meets and whether the run's
 * logic accepts that count. PrepareFilters turns records into TPreparedFilter, fixing each one's
 * test and argument and, for history drawings, a hash index. FilterHolds answers one filter for
 * one ticket. TFlatConditions gathers all conditions once into statistics shared by position list,
 * with bit-mask value tests and per-digit-list memory. TConditionEvaluator remembers each distinct
 * ticket's met bits and a count of how often it was seen. Its Passes is called per ticket and
 * CountHits once at the end, which moves those counts into each record's Hits.
 */
#include "evaluation/FilterEvaluation.h"

#include "evaluation/U_filters.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <optional>

// Mixes each number, taken as 32 bits, into a 64-bit state by xor, multiply and shift, so order
// matters: {1,2} and {2,1} hash apart. With is_transparent, a span can be looked up without
// building a vector.
std::size_t THistoryIndex::KeyHash::operator()(std::span<const int> key) const {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    for (int x : key) {
        h ^= static_cast<std::uint32_t>(x);
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    }
    return static_cast<std::size_t>(h);
}

// The four-iterator std::equal also compares lengths, so a shorter span never equals a longer one
// it begins.
bool THistoryIndex::KeyEqual::operator()(std::span<const int> a, std::span<const int> b) const {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// positions_ keeps the list so that Holds selects a ticket's numbers at the same positions the
// keys were built from.
THistoryIndex::THistoryIndex(const FilterNumberLists& drawings, const std::vector<int>& positions)
    : positions_(positions) {
    // A position outside a list selects nothing, so a short selection marks a drawing that can
    // never match (and, in Holds, a ticket that matches none).
    for (const std::vector<int>& drawing : drawings) {
        std::vector<int> key = SelectPositions(drawing, positions);
        // Only selections of full length are stored, so a duplicate drawing adds no second key.
        if (key.size() == positions.size()) keys_.insert(std::move(key));
    }
}

bool THistoryIndex::Holds(std::span<const int> ticket) const {
    // With no usable drawing listed, the filter removes nothing and every ticket holds.
    if (keys_.empty()) return true;
    const TSelection key(ticket, positions_);
    // A ticket too short for the positions cannot equal any stored key, so it holds.
    if (key.View().size() != positions_.Positions().size()) return true;
    // Holds when the ticket's selected numbers are none of the listed drawings'. The heterogeneous
    // lookup hashes the view directly.
    return !keys_.contains(key.View());
}

// Positions and Allowed read the member Record, not the moved-from argument; this relies on Record
// being declared before them in TPreparedFilter.
TPreparedFilter::TPreparedFilter(TFilters_Structure record)
    : Record(std::move(record)), Positions(Record.Positions), Allowed(Record.Values) {
    // A Kind not found leaves Test None and Argument 0, and such a filter is never met.
    if (const TFilterKind* kind = FindFilterKind(Record.Kind)) {
        Test = kind->Test;
        Argument = kind->Argument;
    }
    // Only the history test builds the index; for the others History stays empty.
    if (Test == TFilterTest::HistoryDrawings) History = THistoryIndex(Record.ItemNumbers, Record.Positions);
}

std::vector<TPreparedFilter> PrepareFilters(const std::vector<TFilters_Structure>& records,
                                            const std::atomic<bool>* stop) {
    // Each record is copied into its own prepared filter; the reserve means the vector does not
    // reallocate while it is filled.
    std::vector<TPreparedFilter> prepared;
    prepared.reserve(records.size());
    for (const TFilters_Structure& r : records) {
        // Checked before each record, so a set flag stops the run before the next record is
        // prepared, not during one.
        if (stop && stop->load(std::memory_order_relaxed)) break;
        prepared.emplace_back(r);
    }
    return prepared;
}

namespace {

namespace FS = FilterStatistic;
using FS::RunStep;
using T = TFilterTest;
using Value = TFlatConditions::Value;
using Statistic = TFlatConditions::Statistic;
using StatisticFunction = Value (*)(FilterNumbers numbers, const Statistic& s);
constexpr Value kNone = TFlatConditions::kNone;

// A statistic with no value, such as a minimum of no numbers, becomes kNone, which no value test
// accepts.
Value Of(std::optional<int> v) { return v ? *v : kNone; }

// How many distinct values `forEach` gives, counted in a bit mask while they lie in 0 to 63;
// -1 once one does not (the caller then counts them in a set).
template <class ForEach>
int DistinctInMask(ForEach forEach) {
    // The unsigned cast also sends negative numbers to the fallback. For example, 3, 3, 7 set bits
    // 3 and 7, giving a count of 2.
    std::uint64_t mask = 0;
    bool inMask = true;
    // Every value is still visited after one falls outside the mask; only the final answer changes
    // to -1.
    forEach([&](int x) {
        if (static_cast<unsigned>(x) < 64)
            mask |= std::uint64_t{1} << x;
        else
            inMask = false;
    });
    return inMask ? std::popcount(mask) : -1;
}

Value DifferentNumberCount(FilterNumbers v) {
    const int n = DistinctInMask([&](auto put) {
        for (int x : v) put(x);
    });
    // The set-based FilterStatistic version is used only when some number lies outside 0 to 63.
    return n >= 0 ? n : FS::DifferentNumberCount(v);
}

Value UnitNumberDifferent(FilterNumbers v) {
    const int n = DistinctInMask([&](auto put) {
        for (int x : v) put(UnitValue(x));
    });
    return n >= 0 ? n : FS::UnitNumberDifferent(v);
}

Value DifferentDistance(FilterNumbers v) {
    const int n = DistinctInMask([&](auto put) {
        // Distinct absolute gaps between neighbours: 1 4 2 gives the gaps 3 and 2, so the count is
        // 2.
        for (std::size_t i = 1; i < v.size(); ++i) put(std::abs(v[i] - v[i - 1]));
    });
    return n >= 0 ? n : FS::DifferentDistance(v);
}

Value AC(FilterNumbers v) {
    const int n = DistinctInMask([&](auto put) {
        // Every pair is visited, so the work grows with the square of the count. In the mask path,
        // 1 2 4 gives the gaps 1, 3 and 2, so the count is 3.
        for (std::size_t i = 0; i < v.size(); ++i)
            for (std::size_t j = i + 1; j < v.size(); ++j) put(std::abs(v[j] - v[i]));
    });
    return n >= 0 ? n : FS::AC(v);
}

Value PrimeCount(FilterNumbers v) {
    // Built once, on the first call, by the function-local static; it holds one bit for each prime
    // below 64.
    static const std::uint64_t primes = [] {
        std::uint64_t mask = 0;
        for (int x = 0; x < 64; ++x)
            if (IsPrime(x)) mask |= std::uint64_t{1} << x;
        return mask;
    }();
    int count = 0;
    // Numbers from 0 to 63 are read from the mask and the rest go to IsPrime; the bool adds 0 or
    // 1.
    for (int x : v) count += static_cast<unsigned>(x) < 64 ? static_cast<int>(primes >> x & 1) : IsPrime(x);
    return count;
}

// The statistic a base test allows values of (as its Check function of U_filters.h does),
// over the numbers selected at the record's positions; null for the other tests.
StatisticFunction StatisticOf(TFilterTest test) {
    // Each case is a captureless lambda converted to the shared function pointer type. Null marks
    // a test that is not a statistic, which sends FilterHolds and TFlatConditions down their other
    // paths.
    switch (test) {
    case T::OddCount: return [](FilterNumbers v, const Statistic&) -> Value { return FS::OddCount(v); };
    case T::EvenCount: return [](FilterNumbers v, const Statistic&) -> Value { return FS::EvenCount(v); };
    case T::HighCount: return [](FilterNumbers v, const Statistic& s) -> Value { return FS::HighCount(v, s.Argument); };
    case T::LowCount: return [](FilterNumbers v, const Statistic&) -> Value { return FS::LowCount(v); };
    case T::PrimeCount: return [](FilterNumbers v, const Statistic&) { return PrimeCount(v); };
    case T::Sum: return [](FilterNumbers v, const Statistic&) { return FS::Sum(v); };
    case T::Average: return [](FilterNumbers v, const Statistic&) { return Of(FS::Average(v)); };
    case T::UnitNumberSum: return [](FilterNumbers v, const Statistic&) { return FS::UnitNumberSum(v); };
    case T::UnitNumberDifferent: return [](FilterNumbers v, const Statistic&) { return UnitNumberDifferent(v); };
    case T::LongestAscendingRun:
        return [](FilterNumbers v, const Statistic&) -> Value { return FS::LongestRun(v, RunStep::Ascending); };
    case T::AscendingRunCount:
        return [](FilterNumbers v, const Statistic&) -> Value { return FS::RunCount(v, RunStep::Ascending); };
    case T::LongestOddRun:
        return [](FilterNumbers v, const Statistic&) -> Value { return FS::LongestRun(v, RunStep::Odd); };
    case T::LongestEvenRun:
        return [](FilterNumbers v, const Statistic&) -> Value { return FS::LongestRun(v, RunStep::Even); };
    case T::Minimum: return [](FilterNumbers v, const Statistic&) { return Of(FS::Minimum(v)); };
    case T::Maximum: return [](FilterNumbers v, const Statistic&) { return Of(FS::Maximum(v)); };
    case T::FirstLastDistance: return [](FilterNumbers v, const Statistic&) { return Of(FS::FirstLastDistance(v)); };
    case T::MaxDistance: return [](FilterNumbers v, const Statistic&) { return Of(FS::MaxDistance(v)); };
    case T::SmallestDistance: return [](FilterNumbers v, const Statistic&) { return Of(FS::SmallestDistance(v)); };
    case T::DifferentDistance: return [](FilterNumbers v, const Statistic&) { return DifferentDistance(v); };
    case T::AC: return [](FilterNumbers v, const Statistic&) { return AC(v); };
    case T::SameLastDrawn:
        return [](FilterNumbers v, const Statistic& s) -> Value { return FS::SameLastDrawn(v, s.LastDrawn); };
    case T::DifferentNumberCount: return [](FilterNumbers v, const Statistic&) { return DifferentNumberCount(v); };
    case T::UnitsNumberCount:
        return [](FilterNumbers v, const Statistic& s) -> Value { return FS::UnitsNumberCount(v, s.Argument); };
    case T::RootSum: return [](FilterNumbers v, const Statistic&) -> Value { return FS::RootSum(v); };
    default: return nullptr;
    }
}

// What a statistic reads besides the numbers.
int StatisticArgument(const TPreparedFilter& filter, const TFilterSnapshot& snapshot) {
    // HighCount's threshold is the run's MaxNumber, not the kind's Argument. Statistics are shared
    // only when their argument is equal, too.
    if (filter.Test == T::HighCount) return snapshot.MaxNumber;
    return filter.Argument;
}

// The index of the digit a place test reads (as CheckPosition1 to 4 do); none for other tests.
std::optional<int> PlaceOf(TFilterTest test, int digitCount) {
    switch (test) {
    // The first place is always index 0; the other places depend on how many digits the ticket
    // has.
    case T::Position1: return 0;
    case T::Position2: return PlaceIndex(2, digitCount);
    case T::Position3: return PlaceIndex(3, digitCount);
    case T::Position4: return PlaceIndex(4, digitCount);
    default: return std::nullopt;
    }
}

Value PlaceValue(FilterNumbers ticket, const Statistic& s) {
    // A place outside the ticket gives kNone, so a short ticket fails the place test rather than
    // reading past its end.
    if (s.Argument < 0 || s.Argument >= static_cast<int>(ticket.size())) return kNone;
    return ticket[static_cast<std::size_t>(s.Argument)];
}

}  // namespace

bool FilterHolds(const TPreparedFilter& filter, std::span<const int> ticket, const TFilterSnapshot& snapshot) {
    const TFilters_Structure& r = filter.Record;
    const FilterNumbers values(r.Values);

    // Tests over the whole ticket.
    switch (filter.Test) {
    // Conditions without a test answer false here; ConditionMet and TFlatConditions never count
    // them as met.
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
    const StatisticFunction statistic = StatisticOf(filter.Test);
    // A test that is neither a whole-ticket test nor a statistic never holds.
    if (!statistic) return false;
    const TSelection selection(ticket, filter.Positions);
    // The Selection field is unused on this path: the numbers are passed in already selected.
    const Value v =
        statistic(selection.View(), {statistic, 0, StatisticArgument(filter, snapshot), snapshot.LastDrawn});
    // kNone is checked first, so the absence of a value never matches an allowed value.
    return v != kNone && filter.Allowed.Contains(v);
}

TFlatConditions::TFlatConditions(const std::vector<TPreparedFilter>& filters, const TFilterSnapshot& snapshot)
    : snapshot_(snapshot) {
    // Two conditions share a statistic when function, position list and argument are all equal.
    // LastDrawn is the same snapshot for every one of them. The search is linear, but it runs once
    // per run.
    auto statisticOf = [&](Statistic s) {
        for (std::size_t i = 0; i < statistics_.size(); ++i) {
            const Statistic& t = statistics_[i];
            if (t.Compute == s.Compute && t.Selection == s.Selection && t.Argument == s.Argument) return i;
        }
        statistics_.push_back(s);
        return statistics_.size() - 1;
    };
    std::vector<std::vector<int>> positions;  // of each selection
    // positions and selections_ grow together, so the index returned serves both.
    auto selectionOf = [&](const std::vector<int>& p) {
        for (std::size_t i = 0; i < positions.size(); ++i)
            if (positions[i] == p) return i;
        positions.push_back(p);
        selections_.emplace_back(p);
        return positions.size() - 1;
    };
    for (std::size_t i = 0; i < filters.size(); ++i) {
        const TPreparedFilter& f = filters[i];
        // The condition's bit is its index in filters, which is how CountTickets and DecideNow map
        // bits back to records.
        const auto condition = static_cast<std::uint32_t>(i);
        std::optional<std::size_t> statistic;
        if (const StatisticFunction compute = StatisticOf(f.Test))
            statistic = statisticOf(
                {compute, selectionOf(f.Record.Positions), StatisticArgument(f, snapshot), snapshot.LastDrawn});
        else if (const std::optional<int> place = PlaceOf(f.Test, snapshot.DigitCount))
            statistic = statisticOf({PlaceValue, kWholeTicket, *place, {}});
        if (statistic) {
            ValueTest t{0, nullptr, static_cast<std::uint32_t>(*statistic), condition, f.Record.Hold};
            // Values from 0 to 63 go into the mask. Any other value makes Others point at the full
            // allowed set, so the filters vector must not be resized while this object is used.
            for (int v : f.Record.Values) {
                if (static_cast<unsigned>(v) < 64)
                    t.Mask |= std::uint64_t{1} << v;
                else
                    t.Others = &f.Allowed;
            }
            valueTests_.push_back(t);
        } else if (f.Test != T::None) {
            wholeTests_.push_back({&f, condition, f.Record.Hold});
        }
    }
    // One group per position list, plus a final group for the whole ticket.
    groups_.resize(selections_.size() + 1);
    for (std::size_t i = 0; i < statistics_.size(); ++i) {
        Statistic& s = statistics_[i];
        if (s.Selection == kWholeTicket) s.Selection = selections_.size();
        groups_[s.Selection].Statistics.push_back(static_cast<std::uint32_t>(i));
    }
    for (std::size_t i = 0; i < valueTests_.size(); ++i)
        groups_[statistics_[valueTests_[i].Statistic].Selection].Tests.push_back(static_cast<std::uint32_t>(i));
    // Only the first eight position lists remember, and only with at most 63 tests, since bit 63
    // is kKnown. The whole-ticket group never remembers.
    for (std::size_t g = 0; g < selections_.size() && g < kRememberingGroups; ++g)
        groups_[g].Remembers = groups_[g].Tests.size() < 64;
    selected_ = std::make_unique<std::optional<TSelection>[]>(selections_.size());
    values_.resize(statistics_.size());
}

int TFlatConditions::Decide(std::span<const int> ticket, std::uint64_t* metBits) {
    int met = 0;
    auto meet = [&](std::uint32_t condition) {
        metBits[condition / 64] |= std::uint64_t{1} << (condition % 64);
        ++met;
    };
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        Group& group = groups_[g];
        const FilterNumbers numbers =
            g < selections_.size() ? selected_[g].emplace(ticket, selections_[g]).View() : ticket;
        std::uint64_t* known = nullptr;
        std::size_t index = 0;
        if (group.Remembers && DigitListIndex(numbers, index)) {
            // The Known table of a group is allocated on the first ticket of digits it sees, one
            // word per digit list.
            if (group.Known.empty()) group.Known.resize(kDigitLists);
            known = &group.Known[index];
            // A known entry replays its met tests without computing anything. For example, kKnown
            // with bits 0 and 2 set meets the conditions of Tests[0] and Tests[2].
            if (*known & kKnown) {
                for (std::uint64_t bits = *known & ~kKnown; bits != 0; bits &= bits - 1)
                    meet(valueTests_[group.Tests[static_cast<std::size_t>(std::countr_zero(bits))]].Condition);
                continue;
            }
        }
        for (std::uint32_t i : group.Statistics) values_[i] = statistics_[i].Compute(numbers, statistics_[i]);
        std::uint64_t bits = kKnown;
        for (std::size_t j = 0; j < group.Tests.size(); ++j) {
            const ValueTest& t = valueTests_[group.Tests[j]];
            const Value v = values_[t.Statistic];
            // The unsigned cast turns negative values and kNone into huge numbers, which go to
            // Others; kNone is excluded there.
            const bool holds = static_cast<std::uint64_t>(v) < 64 ? (t.Mask >> v & 1) != 0
                                                                  : t.Others && v != kNone && t.Others->Contains(v);
            // A condition is met when the filter's answer equals its Hold, so a remove condition
            // is met by tickets the filter rejects.
            if (holds == t.Hold) {
                // Tests past the 63rd are met but not recorded; only groups with fewer than 64
                // tests store the bits.
                if (j < 63) bits |= std::uint64_t{1} << j;
                meet(t.Condition);
            }
        }
        if (known) *known = bits;
    }
    for (const WholeTest& t : wholeTests_)
        if (FilterHolds(*t.Filter, ticket, snapshot_) == t.Hold) meet(t.Condition);
    return met;
}

// words_ is declared before scratch_, so it is ready in time. scratch_ gets at least one word, so
// a run with no filters still has a buffer to write into.
TConditionEvaluator::TConditionEvaluator(std::vector<TPreparedFilter>& filters, const TFilterSnapshot& snapshot,
                                         LogicList logic)
    : filters_(filters),
      flat_(filters, snapshot),
      logic_(std::move(logic)),
      words_((filters.size() + 63) / 64),
      scratch_(words_ == 0 ? 1 : words_) {}

// The count plus one, from 1 to 13, fills the low 4 bits and each number takes 5 bits, so 12
// numbers fill exactly 64 bits. For example, {1,2} gives 3 | 1<<4 | 2<<9 = 1043, and {1,2,0} gives
// 1044.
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
    // The run's logic is applied to the number of conditions met out of all filters.
    return LogicAccepts(logic_, flat_.Decide(ticket, metBits), static_cast<int>(filters_.size()));
}

namespace {
// mask is the table size minus one; Grow keeps the size a power of two.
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
    // The table starts at 1024 slots and doubles. Every key is re-placed by linear probing, and
    // its Remembered moves with it unchanged.
    slots_.assign(old.empty() ? 1024 : 2 * old.size(), Slot{});
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& s : old)
        if (s.Key != 0) {
            std::size_t at = SlotOf(s.Key, mask);
            while (slots_[at].Key != 0) at = (at + 1) & mask;
            slots_[at] = s;
        }
}

void TConditionEvaluator::CountTickets(std::uint32_t answer, std::uint64_t tickets) {
    // Answer >> 1 is the answer's index plus one. For example, Answer 5 is the answer at index 1,
    // which passes, and its bits are metBits_[words_] onward.
    const std::uint64_t* bits = metBits_.data() + ((answer >> 1) - 1) * words_;
    for (std::size_t i = 0; i < filters_.size(); ++i)
        if (bits[i / 64] >> (i % 64) & 1) filters_[i].Record.Hits += static_cast<int>(tickets);
}

bool TConditionEvaluator::Remember(std::span<const int> ticket, Remembered& r) {
    // Once the cap is reached, the ticket is decided and counted at once. r is left at 0, so the
    // same ticket is decided again each time it comes.
    if (answers_ >= kCachedTickets) return DecideNow(ticket);
    const std::size_t first = metBits_.size();
    metBits_.resize(first + words_, 0);
    // The pointer is taken after the resize, since growing metBits_ may move its storage.
    const bool passes = Decide(ticket, metBits_.data() + first);
    ++answers_;
    // answers_ is incremented first, so the index plus one is never 0. The first ticket is already
    // counted in Tickets.
    r = {static_cast<std::uint32_t>(answers_ << 1 | passes), 1};
    return passes;
}

bool TConditionEvaluator::DecideNow(std::span<const int> ticket) {
    // The buffer is cleared because Decide only sets bits.
    std::fill(scratch_.begin(), scratch_.end(), 0);
    const bool passes = Decide(ticket, scratch_.data());
    for (std::size_t i = 0; i < filters_.size(); ++i)
        if (scratch_[i / 64] >> (i % 64) & 1) ++filters_[i].Record.Hits;
    return passes;
}

bool TConditionEvaluator::LooksUp() {
    if (answers_ < kCachedTickets) return true;
    // Every call counts toward the round, including calls made while lookups are skipped.
    if (++roundLookups_ < kRound) return roundsSkipped_ == 0;
    // A round ends: after one of lookups that found less than one ticket in eight, the next
    // seven go without.
    if (roundsSkipped_ > 0)
        --roundsSkipped_;
    else if (roundFound_ < kRound / 8)
        roundsSkipped_ = 7;
    // A round covers kRound calls. Fewer than 8192 finds starts seven skipped rounds, and these
    // end one per round.
    roundLookups_ = roundFound_ = 0;
    return roundsSkipped_ == 0;
}

bool TConditionEvaluator::LookUpOrDecide(std::span<const int> ticket) {
    std::size_t index = 0;
    if (DigitListIndex(ticket, index)) {
        if (digits_.empty()) digits_.resize(kDigitLists);
        Remembered& r = digits_[index];
        // Tickets of digits have a direct table entry and never enter the hash table.
        return r.Answer != 0 ? Seen(r) : Remember(ticket, r);
    }
    std::uint64_t key = 0;
    if (KeyOf(ticket, key) && LooksUp()) {
        // The table grows before an insert so that it stays at most half full. It stops growing
        // once answers are no longer taken.
        if (answers_ < kCachedTickets && 2 * (hashed_ + 1) > slots_.size()) Grow();
        // The table can be empty when the cap was reached by tickets of digits alone; such tickets
        // are then decided each time.
        if (!slots_.empty()) {
            const std::size_t mask = slots_.size() - 1;
            std::size_t at = SlotOf(key, mask);
            while (slots_[at].Key != 0 && slots_[at].Key != key) at = (at + 1) & mask;
            Slot& slot = slots_[at];
            if (slot.Key == key) {
                ++roundFound_;
                return Seen(slot.Value);
            }
            if (answers_ < kCachedTickets) {
                slot.Key = key;
                ++hashed_;
                // Under the cap, Remember stores the answer and does not fall back to DecideNow.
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
    // Every table and counter is cleared, so the remembered counts are added exactly once.
    answers_ = hashed_ = 0;
    roundLookups_ = roundFound_ = roundsSkipped_ = 0;
    metBits_.clear();
    digits_.clear();
    slots_.clear();
}
