#pragma once
// Whether a filter condition keeps a ticket: the per-ticket entry point of a filtering run.
//
// Use, once per run:
//     TFilterSnapshot snapshot{settings.MaxNumber, settings.DigitCount, settings.LastDrawn};
//     std::vector<TPreparedFilter> filters = PrepareFilters(FiltersList);
// then for every ticket (its numbers in file order, digits then bonus numbers):
//     int met = 0;
//     for (TPreparedFilter& f : filters)
//         if (ConditionMet(f, ticket, snapshot)) { ++f.Record.Hits; ++met; }
//     bool passes = LogicAccepts(runLogic, met, static_cast<int>(filters.size()));
// A run asks TConditionEvaluator, which answers the same for far less work per ticket.
//
// Nothing here throws or reads a global, whatever the ticket: a ticket too short for a test
// makes that test answer false. The prepared filters are read-only during the run (except the
// Hits the caller counts), so the calls need no lock.
#include "evaluation/FilterKinds.h"
#include "evaluation/FilterRecord.h"
#include "evaluation/U_filters.h"
#include "tickets/DigitLists.h"

#include <atomic>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_set>
#include <vector>

// What the tests read besides the record and the ticket; fixed for one run.
struct TFilterSnapshot {
    int MaxNumber = 9;           // CheckHigh, CheckLowNumbersSum and their composite lines
    int DigitCount = 4;          // the place tests of the hundreds, tens and units digits
    std::vector<int> LastDrawn;  // CheckSameLastDrawn
};

// The listed drawings of "Delete History Drawings", hashed once by their numbers at the listed
// positions, so a ticket costs one lookup however many drawings are listed. Answers exactly as
// CheckHistoryDrawings.
class THistoryIndex {
public:
    THistoryIndex() = default;
    THistoryIndex(const FilterNumberLists& drawings, const std::vector<int>& positions);
    bool Holds(std::span<const int> ticket) const;

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::span<const int> key) const;
    };
    struct KeyEqual {
        using is_transparent = void;
        bool operator()(std::span<const int> a, std::span<const int> b) const;
    };
    TPositionList positions_;
    std::unordered_set<std::vector<int>, KeyHash, KeyEqual> keys_;
};

// A record made ready for a run. Record is the worker's own copy; it counts Hits on it. The
// rest is read from Record once, so only its Hits may change afterwards.
struct TPreparedFilter {
    explicit TPreparedFilter(TFilters_Structure record);
    TFilters_Structure Record;
    TFilterTest Test = TFilterTest::None;  // the test of Record.Kind
    int Argument = 0;                      // the kind's Argument
    TPositionList Positions;               // Record.Positions
    TNumberSet Allowed;                    // Record.Values
    THistoryIndex History;                 // "Delete History Drawings" only
};

// Stops between records once *stop is set (the caller then drops the partial list): a record
// of a million allowed values takes a noticeable moment to make ready.
std::vector<TPreparedFilter> PrepareFilters(const std::vector<TFilters_Structure>& records,
                                            const std::atomic<bool>* stop = nullptr);

// The test of a Kind; None for a Kind that is no condition kind.
inline TFilterTest FilterTestOf(int kind) {
    const TFilterKind* k = FindFilterKind(kind);
    return k ? k->Test : TFilterTest::None;
}

// Whether a Kind has a test: every condition kind does.
inline bool HasFilterTest(int kind) { return FilterTestOf(kind) != TFilterTest::None; }

// Whether the record's filter holds for the ticket, by the test its Kind selects; false for a
// Kind without a test. Knows nothing of Hold.
bool FilterHolds(const TPreparedFilter& filter, std::span<const int> ticket, const TFilterSnapshot& snapshot);

// Whether the condition keeps the ticket: Hold and the filter holds, or not Hold and it does
// not. A record whose Kind has no test is never met. Inline: a run calls it for every ticket
// and condition.
inline bool ConditionMet(const TPreparedFilter& filter, std::span<const int> ticket, const TFilterSnapshot& snapshot) {
    if (filter.Test == TFilterTest::None) return false;
    return FilterHolds(filter, ticket, snapshot) == filter.Record.Hold;
}

// The conditions of a run as flat tests, for deciding many tickets: each condition's test is
// chosen once; each statistic a ticket needs is computed once and shared by every condition
// that tests it over the same positions; allowed values from 0 to 63 are a bit mask. What the
// tests over one position list answered is remembered by the numbers selected when they are
// digits, so tickets that differ only elsewhere (bonus numbers) cost a lookup per list. Answers
// exactly as ConditionMet for every condition. Tests over the whole ticket other than the digit
// places are asked of FilterHolds.
class TFlatConditions {
public:
    TFlatConditions(const std::vector<TPreparedFilter>& filters, const TFilterSnapshot& snapshot);
    // Sets bit i of metBits (zeroed by the caller) for every condition i the ticket meets, and
    // answers how many it meets.
    int Decide(std::span<const int> ticket, std::uint64_t* metBits);

    // A statistic's value; kNone when it has none for the numbers.
    using Value = std::int64_t;
    static constexpr Value kNone = INT64_MIN;
    struct Statistic {
        Value (*Compute)(FilterNumbers numbers, const Statistic& s) = nullptr;
        std::size_t Selection = 0;  // into the selections, the last of which is the whole ticket
        int Argument = 0;           // the digit counted, MaxNumber, or the place's index
        FilterNumbers LastDrawn;
    };

private:
    static constexpr std::size_t kWholeTicket = SIZE_MAX;
    // A condition whose test is a statistic's value among the allowed ones.
    struct ValueTest {
        std::uint64_t Mask = 0;              // the allowed values from 0 to 63
        const TNumberSet* Others = nullptr;  // the allowed values, when any lies outside 0 to 63
        std::uint32_t Statistic = 0;
        std::uint32_t Condition = 0;  // its bit
        bool Hold = false;
    };
    // A condition asked of FilterHolds.
    struct WholeTest {
        const TPreparedFilter* Filter = nullptr;
        std::uint32_t Condition = 0;
        bool Hold = false;
    };
    // The statistics and value tests over one position list (the last: the whole ticket).
    struct Group {
        std::vector<std::uint32_t> Statistics;  // into statistics_
        std::vector<std::uint32_t> Tests;       // into valueTests_
        bool Remembers = false;
        // By DigitListIndex of the numbers selected: kKnown and a bit per entry of Tests met.
        std::vector<std::uint64_t> Known;
    };
    static constexpr std::uint64_t kKnown = std::uint64_t{1} << 63;
    static constexpr std::size_t kRememberingGroups = 8;  // the memory stays a few megabytes
    const TFilterSnapshot& snapshot_;
    std::vector<TPositionList> selections_;
    std::unique_ptr<std::optional<TSelection>[]> selected_;  // per selection, this ticket's numbers
    std::vector<Group> groups_;
    std::vector<Statistic> statistics_;
    std::vector<Value> values_;  // per statistic, this ticket's value
    std::vector<ValueTest> valueTests_;
    std::vector<WholeTest> wholeTests_;
};

// The conditions of a run made ready once, with what each ticket's numbers decided remembered:
// an answer depends only on the numbers (the snapshot is fixed for the run), and a tickets file
// repeats its tickets (a Pick-4 file of more than 10,000 tickets must), so a repeated ticket
// costs one lookup. Tickets of up to five digits are looked up by their value in a table of all
// of them, which a file in any order reads close to where it read last; other tickets are
// hashed. At most kCachedTickets answers are held, so memory stays the same however long the
// file; tickets beyond them (or with numbers too large to key) are decided each time. Every
// answer is decided by TFlatConditions.
//
// Use: Passes(ticket) for every ticket in file order, then CountHits() once, which adds each
// condition's hits to its Record.Hits.
class TConditionEvaluator {
public:
    static constexpr std::size_t kCachedTickets = 1 << 17;

    TConditionEvaluator(std::vector<TPreparedFilter>& filters, const TFilterSnapshot& snapshot, LogicList logic);
    // Whether LogicAccepts the count of conditions the ticket meets. `digitList`: the ticket's
    // DigitListIndex when the caller knows it already. Inline: a run asks it for every ticket,
    // and most are tickets of digits answered before.
    bool Passes(std::span<const int> ticket, std::size_t digitList = kNoDigitList) {
        if (!digits_.empty() && (digitList != kNoDigitList || DigitListIndex(ticket, digitList)) &&
            digits_[digitList].Answer != 0)
            return Seen(digits_[digitList]);
        return LookUpOrDecide(ticket);
    }
    void CountHits();

private:
    // One remembered answer and how many tickets had it.
    struct Remembered {
        std::uint32_t Answer = 0;   // (index of its met bits + 1) * 2, plus 1 when it passes; 0: none
        std::uint32_t Tickets = 0;  // modulo 2^32 (see Seen)
    };
    // Open addressing, kept at most half full and only as large as the answers need, so the
    // lookups stay in the processor's cache. Key 0 is an empty slot.
    struct Slot {
        std::uint64_t Key = 0;
        Remembered Value;
    };
    // The ticket's numbers packed into one word; false when they do not fit.
    static bool KeyOf(std::span<const int> ticket, std::uint64_t& key);
    bool Seen(Remembered& r) {
        // A count that wraps is added to the hits at once.
        if (++r.Tickets == 0) CountTickets(r.Answer, std::uint64_t{1} << 32);
        return r.Answer & 1;
    }
    bool LookUpOrDecide(std::span<const int> ticket);
    // Whether a ticket with a key should be looked up in slots_ now.
    bool LooksUp();
    bool Remember(std::span<const int> ticket, Remembered& r);
    bool DecideNow(std::span<const int> ticket);
    bool Decide(std::span<const int> ticket, std::uint64_t* metBits);
    void Grow();
    void CountTickets(std::uint32_t answer, std::uint64_t tickets);

    std::vector<TPreparedFilter>& filters_;
    TFlatConditions flat_;
    LogicList logic_;
    std::size_t words_;  // 64-bit words of met bits per answer
    std::vector<Remembered> digits_;
    std::vector<Slot> slots_;
    std::size_t hashed_ = 0;              // keys in slots_
    std::size_t answers_ = 0;             // remembered, in both
    // Once no more answers are taken, lookups go on in rounds of kRound tickets only while they
    // find some: tickets that never repeat then cost no lookup in a table far larger than the
    // processor's cache. What is not looked up is decided, which answers the same.
    static constexpr std::uint32_t kRound = 1 << 16;
    std::uint32_t roundLookups_ = 0;
    std::uint32_t roundFound_ = 0;
    std::uint32_t roundsSkipped_ = 0;     // rounds left without lookups
    std::vector<std::uint64_t> metBits_;  // words_ per answer
    std::vector<std::uint64_t> scratch_;
};
