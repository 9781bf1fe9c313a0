// The per-ticket entry point of a filtering run: dispatch by Kind, Hold, short tickets, and
// records reached from the memos the editors write.
#include "bench/FilterRecordsOfEveryKind.h"
#include "evaluation/ConditionParsers.h"
#include "evaluation/FilterEvaluation.h"
#include "evaluation/U_filters.h"
#include "lottery/U_generalunit.h"
#include "tickets/TicketsFile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Ints = std::vector<int>;

// Default snapshot: MaxNumber 9, four digits per ticket, and the last drawing 2 2 9 1 0 that kind
// 21 compares against.
const TFilterSnapshot kPick4{9, 4, {2, 2, 9, 1, 0}};

// Builds a one-line record of Type 1 whose Values are the allowed statistics over 1-based
// Positions; the default 1 to 4 covers four digits, so a fifth (bonus) number in the ticket is not
// selected.
TFilters_Structure BaseRecord(int kind, Ints values, Ints positions = {1, 2, 3, 4}, bool hold = true) {
    TFilters_Structure r;
    r.Kind = kind;
    r.Type = 1;
    r.Values = std::move(values);
    r.Positions = std::move(positions);
    r.Hold = hold;
    return r;
}

// Builds a record as a filter row is read: tag as text, fixed positions 1 2 3 4 and the editor's
// memo. The result is dereferenced directly, so every row passed in here is expected to build.
TFilters_Structure FromRow(const std::string& type, int tag, const std::string& caption, const std::string& memo) {
    return *BuildFilterRecord(TFilterRow{type, std::to_string(tag), caption, "......", "1 2 3 4", memo, "1"});
}

// Asks only whether the record's test holds for the ticket; unlike ConditionMet, the answer does
// not turn on Hold.
bool Holds(const TFilters_Structure& record, const Ints& ticket, const TFilterSnapshot& snapshot = kPick4) {
    return FilterHolds(TPreparedFilter(record), ticket, snapshot);
}

// The value among -1..200 that a base record of `kind` accepts for the ticket.
std::optional<int> DispatchedStatistic(int kind, const Ints& ticket) {
    // Tries each value alone as the allowed list. A kind whose statistic is one number accepts
    // exactly one value, and a second accepted value fails the test; nothing accepted gives
    // nullopt.
    std::optional<int> found;
    for (int v = -1; v <= 200; ++v)
        if (Holds(BaseRecord(kind, {v}), ticket)) {
            EXPECT_FALSE(found) << "kind " << kind << " allows " << *found << " and " << v;
            found = v;
        }
    return found;
}

TEST(FilterEvaluation, BaseKindsRunTheirTest) {
    // Ticket 1 2 5 8 and a bonus number 3, positions 1 to 4 (the bonus is not selected).
    const Ints ticket{1, 2, 5, 8, 3};
    struct Row {
        int kind;
        int statistic;
    };
    // Expected statistic of each kind for 1 2 5 8. Kind 6 sums to 16 and kind 7 averages 16 / 4 =
    // 4. Kind 17 is the widest neighbour gap, 2 to 5 = 3. Kind 20 counts the distinct pairwise
    // differences 1, 3, 4, 6, 7, giving 5. Kinds 41 to 44 are the four places.
    const std::vector<Row> rows{
        {1, 2},  {2, 2},  {3, 2},  {4, 2},  {5, 2},  {6, 16}, {7, 4},  {8, 16}, {9, 4},  {10, 2},
        {11, 1}, {12, 0}, {13, 0}, {14, 1}, {15, 8}, {16, 7}, {17, 3}, {18, 1}, {19, 2}, {20, 5},
        {21, 3},  // LastDrawn 2 2 9 1 0: both 2s and the 1
        {41, 1}, {42, 2}, {43, 5}, {44, 8}, {45, 4},
        {46, 0}, {47, 1}, {48, 1}, {51, 1}, {54, 1}, {55, 0},  // units count of the digit tag - 46
        {56, 7},  // root sum of 16
    };
    // DispatchedStatistic also fails when a kind accepts two values, so each row checks both the
    // value and its uniqueness.
    for (const Row& r : rows) EXPECT_EQ(DispatchedStatistic(r.kind, ticket), r.statistic) << "kind " << r.kind;
}

TEST(FilterEvaluation, PlaceKindsReadDigitCountFromTheSnapshot) {
    // A Pick-3 snapshot: places count from the end, so place 2 reads the first of three numbers
    // (5) and place 4 reads the last (7).
    const TFilterSnapshot pick3{9, 3, {}};
    EXPECT_TRUE(Holds(BaseRecord(42, {5}), {5, 6, 7}, pick3));
    EXPECT_TRUE(Holds(BaseRecord(44, {7}), {5, 6, 7}, pick3));
    // A Pick-3 ticket under a Position 4 condition of a Pick-4 snapshot: false, no throw.
    EXPECT_FALSE(Holds(BaseRecord(44, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), {5, 6, 7}));
}

TEST(FilterEvaluation, KindsWithoutATestAreNeverMet) {
    // These tags dispatch to no test. Both Hold values are tried, so a Remove record of such a
    // kind must not keep every ticket either.
    for (int kind : {0, -1, 40, 57, 100, 103}) {
        for (bool hold : {true, false}) {
            const TPreparedFilter f(BaseRecord(kind, {0, 1, 2, 3, 4}, {1, 2, 3, 4}, hold));
            EXPECT_FALSE(FilterHolds(f, Ints{1, 2, 3, 4}, kPick4)) << kind;
            EXPECT_FALSE(ConditionMet(f, Ints{1, 2, 3, 4}, kPick4)) << kind << " hold " << hold;
        }
    }
}

TEST(FilterEvaluation, HoldKeepsWhatHoldsAndRemoveKeepsTheRest) {
    const Ints ticket{1, 3, 4, 6};
    // Ticket 1 3 4 6 has two odd numbers, 1 and 3, so the Odd count 2 holds: the Hold record keeps
    // the ticket and the Remove record drops it. With allowed count 3 the answers swap.
    EXPECT_TRUE(ConditionMet(TPreparedFilter(BaseRecord(1, {2}, {1, 2, 3, 4}, true)), ticket, kPick4));
    EXPECT_FALSE(ConditionMet(TPreparedFilter(BaseRecord(1, {2}, {1, 2, 3, 4}, false)), ticket, kPick4));
    EXPECT_FALSE(ConditionMet(TPreparedFilter(BaseRecord(1, {3}, {1, 2, 3, 4}, true)), ticket, kPick4));
    EXPECT_TRUE(ConditionMet(TPreparedFilter(BaseRecord(1, {3}, {1, 2, 3, 4}, false)), ticket, kPick4));
    // An empty Logic holds for no ticket, so a remove condition keeps every ticket.
    TFilters_Structure hotCold = FromRow("3", 39, "Hot-Cold Filter", "");
    // Hold is cleared after building, so the same memo is tried as a remove condition.
    hotCold.Hold = false;
    EXPECT_TRUE(ConditionMet(TPreparedFilter(hotCold), ticket, kPick4));
}

TEST(FilterEvaluation, ShortTicketsNeverThrow) {
    // A last drawing of a single number and a Pick-4 digit count, so every ticket below is too
    // short for the places.
    const TFilterSnapshot snapshot{9, 4, {1}};
    // Every tag from 0 to 57, including those with no test, over positions up to 5.
    for (int kind = 0; kind <= 57; ++kind) {
        TFilters_Structure r = BaseRecord(kind, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5});
        r.SubCodes = {1, 2, 3};
        r.ItemNumbers = {{1}, {2}};  // lists of a damaged record, shorter than its lines
        r.ItemPositions = {{1, 4}};
        r.ItemValues = {};
        // One OR entry for three sub-codes, so the composite and list kinds walk lines that lack
        // positions or values.
        r.Logic = {LogicOr};
        const TPreparedFilter f(r);
        // Empty, one-number and three-number tickets, each shorter than the four digits the
        // snapshot names.
        for (const Ints& ticket : {Ints{}, Ints{5}, Ints{5, 6, 7}})
            EXPECT_NO_THROW(ConditionMet(f, ticket, snapshot)) << "kind " << kind;
    }
    // With nothing to select, the statistics that need numbers allow nothing.
    for (int kind : {7, 14, 15, 16, 17, 18, 41, 42, 43, 44})
        EXPECT_FALSE(Holds(BaseRecord(kind, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), {})) << "kind " << kind;
}

// Whole cases: each reached from a record built in code and from the memo its editor writes.
TEST(FilterEvaluation, CompositeTag22FromRecordAndFromMemo) {
    // The code form of the memo below. Sub-code 1 counts odd numbers over positions 1 to 4 and
    // must be 2. Sub-code 3 counts high numbers over positions 1 and 2 and must be 0 or 1. AND
    // joins the two lines.
    TFilters_Structure record;
    record.Kind = 22;
    record.Type = 2;
    record.SubCodes = {1, 3};  // Odd, High
    record.ItemPositions = {{1, 2, 3, 4}, {1, 2}};
    record.ItemValues = {{2}, {0, 1}};
    record.Logic = {LogicAnd};
    // The memo gives each line as a name, a bracketed position list and a bracketed allowed list,
    // where 0-1 stands for 0 and 1. It ends with $1AND, and the loop expects it to answer as the
    // record does.
    const TFilters_Structure fromMemo =
        FromRow("2", 22, "Adv Number Count", "Odd[1 2 3 4 ][2]|High[1 2 ][0-1]|$1AND");
    for (const TFilters_Structure* r : std::vector<const TFilters_Structure*>{&record, &fromMemo}) {
        // 1 2 5 8: the odd numbers 1 and 5 give 2, and positions 1 and 2 (1, 2) hold no high
        // number, so both lines hold.
        EXPECT_TRUE(Holds(*r, {1, 2, 5, 8}));
        // 1 2 5 9: 1, 5 and 9 are three odd numbers, so the first line fails and so does AND.
        EXPECT_FALSE(Holds(*r, {1, 2, 5, 9}));
    }
}

TEST(FilterEvaluation, ListFiltersFromTheirMemos) {
    struct Row {
        int tag;
        std::string caption, memo;
        Ints ticket;
        bool holds;
    };
    // Tag 28 locks 7 with companions 1 2 and count 2: without 7 the row holds, 7 with only 1
    // fails, and 7 with 1 and 2 holds. Tag 38 removes a ticket equal to 1 2 3 4 5 at positions 1 2
    // 3: 1 2 3 9 is equal there and fails, while 1 2 4 4 differs at 3 and holds. With no positions
    // listed every ticket is equal and fails. Tag 25: only 1 of 1 5 6 7 lies in 0-4, matching
    // count 1.
    const std::vector<Row> rows{
        {28, "Locked Numbers", "07[1 2][1 2 3 4 ][2]|$1AND", {3, 4, 5, 6}, true},
        {28, "Locked Numbers", "07[1 2][1 2 3 4 ][2]|$1AND", {7, 1, 5, 6}, false},
        {28, "Locked Numbers", "07[1 2][1 2 3 4 ][2]|$1AND", {7, 1, 2, 6}, true},
        {38, "Delete History Drawings", "1 2 3 4 5|1 2 3", {1, 2, 3, 9}, false},
        {38, "Delete History Drawings", "1 2 3 4 5|1 2 3", {1, 2, 4, 4}, true},
        {38, "Delete History Drawings", "1 2 3 4 5|", {5, 6, 7, 8}, false},
        {38, "Delete History Drawings", "1 2 3 4 5|1 5", {1, 2, 3, 4}, true},
        {25, "Range Filter", "0-4[1 2 3 4 ][1]|$1AND", {1, 5, 6, 7}, true},
        {29, "Divided by 3", "0 3 6 9[1 2 3 4 ][2]|$1AND", {3, 6, 1, 1}, true},
        {27, "Must Contain the Numbers", "1 3[1 2 3 ]|$1AND", {3, 2, 1, 0}, true},
        {39, "Hot-Cold Filter", "", {1, 2, 3, 4}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.memo);
        // Each row is built as a Type 3 row; the traced memo names the failing row.
        EXPECT_EQ(Holds(FromRow("3", r.tag, r.caption, r.memo), r.ticket), r.holds);
    }
}

TEST(FilterEvaluation, OddTwoOfFourHoldsForExactly3750Tickets) {
    const TPreparedFilter odd(BaseRecord(1, {2}));
    int holding = 0;
    // A digit is odd in 5 of 10 cases, so exactly two odd digits occur in 6 position pairs × 5^4 =
    // 3750 of the 10000 tickets.
    for (int n = 0; n < 10000; ++n) {
        // Digits of n from thousands to units, leading zeros kept: 42 gives 0 0 4 2.
        const Ints ticket{n / 1000, n / 100 % 10, n / 10 % 10, n % 10};
        holding += FilterHolds(odd, ticket, kPick4);
    }
    EXPECT_EQ(holding, 3750);
}

TEST(FilterEvaluation, HistoryIndexAnswersAsTheDrawingByDrawingRule) {
    // Small digits and short lists so that matches, short drawings and outside positions are common.
    TRandomSequence random;
    // A draw from 0 to m - 1.
    auto draw = [&random](int m) { return random.Next() % m; };
    // A list of 0 to maxLength entries, each from offset to offset + range - 1.
    auto list = [&](int maxLength, int range, int offset) {
        Ints v(static_cast<std::size_t>(draw(maxLength + 1)));
        for (int& x : v) x = draw(range) + offset;
        return v;
    };
    for (int round = 0; round < 300; ++round) {
        TFilters_Structure r;
        r.Kind = 38;
        r.Positions = list(4, 7, -1);  // positions -1 to 5, repeats included
        // Zero to five drawings, each of up to five numbers from 0 to 2, so equal drawings and
        // drawings shorter than the positions are frequent.
        for (int d = draw(6); d > 0; --d) r.ItemNumbers.push_back(list(5, 3, 0));
        // Prepared once per round and reused for all 30 tickets.
        const TPreparedFilter prepared(r);
        for (int t = 0; t < 30; ++t) {
            const Ints ticket = list(5, 3, 0);
            // The prepared answer must equal CheckHistoryDrawings over the raw drawings and
            // positions; ASSERT stops at the first difference.
            ASSERT_EQ(FilterHolds(prepared, ticket, kPick4), CheckHistoryDrawings(ticket, r.ItemNumbers, r.Positions))
                << "round " << round << " ticket " << t;
        }
    }
}

// Numbers that reach every branch of the statistics: digits, numbers past the bit masks of
// small values, negatives, and the largest number a tickets file holds; tickets of every
// length up to seven.
std::vector<Ints> TicketsOfEverySize() {
    std::vector<Ints> tickets;
    // All 10000 four-digit tickets come first, so Pick-4 tickets are covered exhaustively.
    for (int n = 0; n < 10000; ++n) tickets.push_back({n / 1000, n / 100 % 10, n / 10 % 10, n % 10});
    // Values at the edges of 64-bit masks (63, 64, 65, 127), negatives, and kLargestTicketNumber.
    const Ints odd{0, 1, 2, 9, 13, 31, 61, 63, 64, 65, 100, 127, -1, -64, kLargestTicketNumber};
    TRandomSequence random;
    for (int t = 0; t < 3000; ++t) {
        // Lengths 0 to 7.
        Ints ticket(static_cast<std::size_t>(random.Next() % 8));
        // An entry comes from 0 to 69 when Next() % 3 is nonzero, otherwise from odd.
        for (int& x : ticket) x = random.Next() % 3 ? random.Next() % 70 : odd[random.Next() % odd.size()];
        tickets.push_back(ticket);
    }
    return tickets;
}

// Each base kind's test is the Check function of U_filters.h over the numbers at the positions.
TEST(FilterEvaluation, BaseKindsAnswerAsTheirCheckFunction) {
    using Check = bool (*)(FilterNumbers numbers, FilterNumbers allowed, const TFilterSnapshot& s);
    // Each kind is paired with its Check function. Kinds 47 and 55 count the digit tag - 46, that
    // is 1 and 9. Kinds 3 and 21 take MaxNumber and LastDrawn from the snapshot.
    const std::vector<std::pair<int, Check>> kinds{
        {1, [](FilterNumbers n, FilterNumbers a, const TFilterSnapshot&) { return CheckOdd(n, a); }},
        {2, [](FilterNumbers n, FilterNumbers a, const TFilterSnapshot&) { return CheckEven(n, a); }},
        {3, [](FilterNumbers n, FilterNumbers a, const TFilterSnapshot& s) { return CheckHigh(n, a, s.MaxNumber); }},
        {4, [](FilterNumbers n, FilterNumbers a, const TFilterSnapshot&) { return CheckLow(n, a); }},
        {5, [](FilterNumbers n, FilterNumbers a, const TFilterSnapshot&) { return CheckPrime(n, a); }},
        {6, [](FilterNumbers n, FilterNumbers a, const TFilterSnapshot&) { return CheckNumberSum(n, a); }},
        {7, [](FilterNumbers n, FilterNumbers a, const TFilterSnapshot&) { return CheckAverageValue(n, a); }},
        {8, [](FilterNumbers n, FilterNumbers a, const TFilterSnapshot&) { return CheckUnitNumberSum(n, a); }},
        {9, [](FilterNumbers n, FilterNumbers a, const TFilterSnapshot&) { return CheckUnitNumberDifferent(n, a); }},
        {10, [](FilterNumbers n, FilterNumbers a, const TFilterSnapshot&) { return CheckSuccessive(n, a); }},
        {11, [](FilterNumbers n, FilterNumbers a, const TFilterSnapshot&) { return CheckSuccessiveGroups(n, a); }},
        {12, [](FilterNumbers n, FilterNumbers a, const TFilterSnapshot&) { return CheckOddSuccessive(n, a); }},
        {13, [](FilterNumbers n, FilterNumbers a, const TFilterSnapshot&) { return CheckEvenSuccessive(n, a); }},
        {14, [](FilterNumbers n, FilterNumbers a, const TFilterSnapshot&) { return CheckMinimumNumber(n, a); }},
        {15, [](FilterNumbers n, FilterNumbers a, const TFilterSnapshot&) { return CheckMaximumNumber(n, a); }},
        {16, [](FilterNumbers n, FilterNumbers a, const TFilterSnapshot&) { return CheckFirstLastDistance(n, a); }},
        {17, [](FilterNumbers n, FilterNumbers a, const TFilterSnapshot&) { return CheckMaxDistance(n, a); }},
        {18, [](FilterNumbers n, FilterNumbers a, const TFilterSnapshot&) { return CheckSmallestDistance(n, a); }},
        {19, [](FilterNumbers n, FilterNumbers a, const TFilterSnapshot&) { return CheckDifferentDistance(n, a); }},
        {20, [](FilterNumbers n, FilterNumbers a, const TFilterSnapshot&) { return CheckAC(n, a); }},
        {21, [](FilterNumbers n, FilterNumbers a,
                const TFilterSnapshot& s) { return CheckSameLastDrawn(n, a, s.LastDrawn); }},
        {45, [](FilterNumbers n, FilterNumbers a, const TFilterSnapshot&) { return CheckDifferentNumberCount(n, a); }},
        {47, [](FilterNumbers n, FilterNumbers a, const TFilterSnapshot&) { return CheckUnitsNumberCount(n, a, 1); }},
        {55, [](FilterNumbers n, FilterNumbers a, const TFilterSnapshot&) { return CheckUnitsNumberCount(n, a, 9); }},
        {56, [](FilterNumbers n, FilterNumbers a, const TFilterSnapshot&) { return CheckRootSum(n, a); }},
    };
    const std::vector<Ints> tickets = TicketsOfEverySize();
    // MaxNumber 13 moves the High bound away from the Pick-4 case. A last drawing with 63, 64 and
    // -1 reaches the mask edges and a negative entry.
    const TFilterSnapshot snapshot{13, 4, {2, 63, 64, -1}};
    for (const auto& [kind, check] : kinds)
        for (const Ints& positions : {Ints{1, 2, 3, 4, 5, 6, 7}, Ints{3, 1, 3}})
            for (int value = -1; value <= 66; ++value) {
                // 1000000 is a second allowed value beyond the small-value range.
                const TFilters_Structure record = BaseRecord(kind, {value, 1000000}, positions);
                const TPreparedFilter filter(record);
                // Values below 10 are checked against every ticket, and larger ones against every
                // 97th ticket, to keep the run short.
                for (std::size_t t = 0; t < tickets.size(); t += value < 10 ? 1 : 97) {
                    // Positions 1 to 7 reach past most tickets; 3 1 3 selects out of order and
                    // with a repeat.
                    const Ints selected = SelectPositions(tickets[t], positions);
                    ASSERT_EQ(FilterHolds(filter, tickets[t], snapshot), check(selected, record.Values, snapshot))
                        << "kind " << kind << " value " << value << " ticket " << t;
                }
            }
}

// The flat tests of a run answer as ConditionMet, condition by condition, for every kind with
// allowed values inside and beyond the mask, odd positions, both Holds and every digit count.
TEST(FlatConditions, AnswerAsConditionMetForEveryKind) {
    struct Variant {
        Ints values;
        Ints positions;
    };
    // Allowed lists inside and beyond 64, an empty record, and position lists with repeats and
    // positions past the ticket.
    const std::vector<Variant> variants{
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {1, 2, 3, 4}},
        {{1, 3, 17, 63}, {2, 4}},
        {{0, 64, 1000000, -1, kLargestTicketNumber}, {4, 3, 3, 9}},
        {{}, {}},
        {{2, 5, 30, 200}, {1, 2, 3, 4, 5, 6, 7}},
    };
    std::vector<TFilters_Structure> records;
    // Tags 0, 40 and 57 have no test; they are added so that the flat tests must report them unmet
    // too.
    for (int kind : {0, 40, 57})
        for (const Variant& v : variants) records.push_back(BaseRecord(kind, v.values, v.positions));
    for (const TFilterKind& kind : FilterKinds())
        for (std::size_t i = 0; i < variants.size(); ++i) {
            // Hold alternates with the variant index, so both forms of each kind are present.
            TFilters_Structure r = BaseRecord(kind.TagNumber(), variants[i].values, variants[i].positions, i % 2 == 0);
            // Non-base kinds take the fixed record that RecordOf gives for the tag. That replaces
            // Hold, so Hold is set again on the next line.
            if (kind.Type != TConditionType::Base) r = RecordOf(kind.TagNumber());
            r.Hold = i % 2 == 0;
            records.push_back(r);
        }
    const std::vector<Ints> tickets = TicketsOfEverySize();
    // Pick-4; Pick-3 with a last drawing containing 70; and five numbers with MaxNumber 40. The
    // filters are prepared anew for each snapshot.
    for (const TFilterSnapshot& snapshot :
         {TFilterSnapshot{9, 4, {2, 2, 9, 1, 0}}, TFilterSnapshot{9, 3, {70, 1}}, TFilterSnapshot{40, 5, {}}}) {
        const std::vector<TPreparedFilter> filters = PrepareFilters(records);
        TFlatConditions flat(filters, snapshot);
        // One bit per condition, packed into 64-bit words: 130 filters would need (130 + 63) / 64
        // = 3 words.
        std::vector<std::uint64_t> bits((filters.size() + 63) / 64);
        for (std::size_t t = 0; t < tickets.size(); ++t) {
            // Cleared before each ticket, because every bit is read below.
            std::fill(bits.begin(), bits.end(), 0);
            int expected = 0;
            // Decide sets bit i when condition i is met and returns the count, which must equal
            // the number of true ConditionMet answers.
            const int met = flat.Decide(tickets[t], bits.data());
            for (std::size_t i = 0; i < filters.size(); ++i) {
                const bool conditionMet = ConditionMet(filters[i], tickets[t], snapshot);
                expected += conditionMet;
                // Bit i sits in word i / 64 at shift i % 64.
                ASSERT_EQ((bits[i / 64] >> (i % 64) & 1) != 0, conditionMet)
                    << "kind " << records[i].Kind << " record " << i << " ticket " << t;
            }
            ASSERT_EQ(met, expected) << "ticket " << t;
        }
    }
}

}  // namespace
