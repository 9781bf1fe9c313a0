// The single-value tests, the composite evaluators and the list filter tests, each over the
// numbers of one ticket.
#include "evaluation/U_filters.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using Ints = std::vector<int>;
using Check = std::function<bool(FilterNumbers numbers, FilterNumbers allowed)>;

// The value a test computes: the one allowed value among -1..200 that makes it answer true;
// nullopt when none does (a test without a statistic for the numbers).
std::optional<int> StatisticOf(const Check& check, const Ints& numbers) {
    // Tries each value from -1 to 200 alone as the allowed list. The test fails if two values are
    // accepted, so a passing result is the unique statistic, or nullopt when no value is accepted.
    std::optional<int> found;
    for (int v = -1; v <= 200; ++v) {
        const Ints allowed{v};
        if (check(numbers, allowed)) {
            EXPECT_FALSE(found) << "two values allowed: " << *found << " and " << v;
            found = v;
        }
    }
    return found;
}

// Fixes the MaxNumber argument so that a three-argument test fits Check.
Check WithMax(bool (*test)(FilterNumbers, FilterNumbers, int), int maxNumber) {
    return [=](FilterNumbers n, FilterNumbers a) { return test(n, a, maxNumber); };
}

// One expected statistic: the numbers a test sees, and the single allowed value it must accept, or
// nullopt when it must accept none.
struct StatisticCase {
    std::string name;
    Check check;
    Ints numbers;
    std::optional<int> statistic;
};

// A last drawing with 1 twice, so a ticket holding 1 matches two entries.
const Ints kLastDrawn{1, 1, 5};

std::vector<StatisticCase> StatisticCases() {
    // Against 1 1 5, the ticket 1 9 matches both 1s, giving 2.
    auto sameLast = [](FilterNumbers n, FilterNumbers a) { return CheckSameLastDrawn(n, a, kLastDrawn); };
    // The same test with an empty last drawing gives 0.
    auto sameEmpty = [](FilterNumbers n, FilterNumbers a) { return CheckSameLastDrawn(n, a, {}); };
    // High: for MaxNumber 9, only 5 of 4 5 is high; for MaxNumber 7 both are. Successive is the
    // longest ascending step-1 run (1 2 3 of 1 2 3 5 6 gives 3). Successive Groups counts runs
    // (2), and Successive 2 to 5 count runs of exactly that length. AC counts distinct differences
    // over all pairs: 1 7 3 gives 6, 2, 4, so 3. Unit Number Sum of 7 12 25 is 7 + 2 + 5 = 14.
    // Root Sum of 9 9 1 is 19, then 10, then 1.
    return {
        {"Odd counts odd numbers", CheckOdd, {1, 3, 4}, 2},
        {"Even counts zero as even", CheckEven, {0, 5}, 1},
        {"High bound 5 for MaxNumber 9", WithMax(CheckHigh, 9), {4, 5}, 1},
        {"High bound 4 for MaxNumber 7", WithMax(CheckHigh, 7), {4, 5}, 2},
        {"Low has the fixed bound 4", CheckLow, {4, 5, 0}, 2},
        {"Prime counts 2 3 5 7", CheckPrime, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 4},
        {"Number Sum", CheckNumberSum, {1, 2, 5, 8}, 16},
        {"High Numbers Sum has the fixed bound 5", CheckHighNumbersSum, {4, 5, 9}, 14},
        {"Low Numbers Sum follows MaxNumber", WithMax(CheckLowNumbersSum, 7), {3, 4, 9}, 3},
        {"Odd Numbers Sum", CheckOddNumbersSum, {1, 2, 5, 8}, 6},
        {"Even Numbers Sum", CheckEvenNumbersSum, {1, 2, 5, 8}, 10},
        {"Prime Sum", CheckPrimeSum, {1, 2, 5, 9}, 7},
        {"Average rounds down", CheckAverageValue, {1, 2, 2}, 1},
        {"Unit Number Sum of two-digit numbers", CheckUnitNumberSum, {7, 12, 25}, 14},
        {"Unit Number Different", CheckUnitNumberDifferent, {2, 12, 22}, 1},
        {"Successive: runs of 3 and 2", CheckSuccessive, {1, 2, 3, 5, 6}, 3},
        {"Successive Groups: runs of 3 and 2", CheckSuccessiveGroups, {1, 2, 3, 5, 6}, 2},
        {"Successive 2 of runs 3 and 2", CheckSuccessive2, {1, 2, 3, 5, 6}, 1},
        {"Successive 3 of runs 3 and 2", CheckSuccessive3, {1, 2, 3, 5, 6}, 1},
        {"Successive 4 of runs 3 and 2", CheckSuccessive4, {1, 2, 3, 5, 6}, 0},
        {"Successive: descending is no run", CheckSuccessive, {3, 2, 1}, 0},
        {"Successive Groups: descending is no run", CheckSuccessiveGroups, {3, 2, 1}, 0},
        {"Successive 2: a repeat splits the run", CheckSuccessive2, {1, 2, 2, 3}, 2},
        {"Successive: 9 to 0 is no step", CheckSuccessive, {2, 3, 4, 5, 6, 7, 8, 9, 0, 1}, 8},
        {"Successive Groups: 9 to 0 is no step", CheckSuccessiveGroups, {2, 3, 4, 5, 6, 7, 8, 9, 0, 1}, 2},
        {"Successive 5 counts runs of exactly five", CheckSuccessive5, {1, 2, 3, 4, 5, 9, 5, 6, 7, 8, 9}, 2},
        {"Odd Successive", CheckOddSuccessive, {1, 3, 5, 2, 7, 9}, 3},
        {"Even Successive counts zero as even", CheckEvenSuccessive, {0, 2, 5}, 2},
        {"Minimum", CheckMinimumNumber, {4, 1, 7}, 1},
        {"Maximum", CheckMaximumNumber, {4, 1, 7}, 7},
        {"First-Last Distance", CheckFirstLastDistance, {1, 7, 3}, 6},
        {"Max Distance of neighbours", CheckMaxDistance, {1, 7, 3}, 6},
        {"Smallest Distance of neighbours", CheckSmallestDistance, {1, 7, 3}, 4},
        {"Different Distance", CheckDifferentDistance, {1, 7, 3}, 2},
        {"AC over all pairs", CheckAC, {1, 7, 3}, 3},
        {"AC counts a zero difference once", CheckAC, {1, 1, 2}, 2},
        {"Same Last Drawn counts repeated entries", sameLast, {1, 9}, 2},
        {"Same Last Drawn with no last drawing", sameEmpty, {1, 9}, 0},
        {"Different Number Count", CheckDifferentNumberCount, {3, 3, 0, 7}, 3},
        {"Units count of 0", [](FilterNumbers n, FilterNumbers a) { return CheckUnitsNumberCount(n, a, 0); },
         {0, 1, 0, 9}, 2},
        {"Units count of a missing digit", [](FilterNumbers n, FilterNumbers a) { return CheckUnitsNumberCount(n, a, 5); },
         {0, 1, 0, 9}, 0},
        {"Root Sum of 36", CheckRootSum, {9, 9, 9, 9}, 9},
        {"Root Sum of 0", CheckRootSum, {0, 0, 0}, 0},
        {"Root Sum of 1", CheckRootSum, {1, 0}, 1},
        {"Root Sum of 19", CheckRootSum, {9, 9, 1}, 1},
        // Empty and short selections: counts and sums are 0, the rest have no statistic and so
        // allow nothing (no read past the list, no division by zero).
        {"Odd of nothing", CheckOdd, {}, 0},
        {"Sum of nothing", CheckNumberSum, {}, 0},
        {"Successive of nothing", CheckSuccessive, {}, 0},
        {"AC of nothing", CheckAC, {}, 0},
        {"Different Distance of one number", CheckDifferentDistance, {5}, 0},
        {"Root Sum of nothing", CheckRootSum, {}, 0},
        {"Average of nothing", CheckAverageValue, {}, std::nullopt},
        {"Minimum of nothing", CheckMinimumNumber, {}, std::nullopt},
        {"Maximum of nothing", CheckMaximumNumber, {}, std::nullopt},
        {"First-Last Distance of nothing", CheckFirstLastDistance, {}, std::nullopt},
        {"Max Distance of one number", CheckMaxDistance, {5}, std::nullopt},
        {"Smallest Distance of one number", CheckSmallestDistance, {5}, std::nullopt},
        {"Minimum of one number", CheckMinimumNumber, {5}, 5},
    };
}

TEST(FilterTests, EachStatisticIsTheOnlyAllowedValueThatHolds) {
    // Runs every case through StatisticOf; the traced name identifies the failing case.
    for (const StatisticCase& c : StatisticCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StatisticOf(c.check, c.numbers), c.statistic);
    }
}

TEST(FilterTests, AnEmptyAllowedListAllowsNothing) {
    // With an empty allowed list no statistic can match, so every test answers false, even when
    // its statistic is 0 or missing.
    for (const StatisticCase& c : StatisticCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.check(c.numbers, {}));
    }
    // The place tests are checked too, on an empty ticket and on a one-number ticket.
    EXPECT_FALSE(CheckPosition1(Ints{}, {}));
    EXPECT_FALSE(CheckPosition4(Ints{1}, {}, 4));
}

TEST(FilterTests, SelectPositionsKeepsListOrderAndSkipsOutsidePositions) {
    const Ints numbers{4, 7, 1};
    // Positions are 1-based and read in list order: 3 picks 1, 1 picks 4, and 5 is past the three
    // numbers and is skipped.
    EXPECT_EQ(SelectPositions(numbers, {3, 1, 5}), (Ints{1, 4}));
    // A repeated position selects its number twice.
    EXPECT_EQ(SelectPositions(numbers, {2, 2}), (Ints{7, 7}));
    EXPECT_EQ(SelectPositions(numbers, {0, -1}), Ints{});
    EXPECT_EQ(SelectPositions(numbers, {}), Ints{});
    // The buffered form agrees, also past its inline capacity.
    Ints many(40, 2);
    // Forty positions of 2 and one 9: the selection must hold 39 copies of 7, since 9 is outside
    // the ticket.
    many[7] = 9;
    const TSelection selection(numbers, many);
    EXPECT_EQ(Ints(selection.View().begin(), selection.View().end()), SelectPositions(numbers, many));
}

TEST(FilterTests, APreparedPositionListSelectsAsSelectPositions) {
    // Runs inside, at the end of and past the numbers; lists that only look like runs.
    const std::vector<Ints> positionLists{
        {1, 2, 3, 4}, {2, 3}, {4}, {3, 4, 5}, {1, 2, 3, 4, 5}, {0, 1, 2}, {-1, 0},
        {}, {2, 1}, {1, 1, 2}, {1, 3}, {5, 6}, {2147483647, -2147483647 - 1}, Ints(20, 1),
    };
    for (const Ints& numbers : {Ints{}, Ints{7}, Ints{4, 7, 1, 9}, Ints{4, 7, 1, 9, 23}}) {
        for (const Ints& positions : positionLists) {
            // The prepared list must select exactly what the plain list selects.
            const TPositionList prepared(positions);
            const TSelection selection(numbers, prepared);
            EXPECT_EQ(Ints(selection.View().begin(), selection.View().end()), SelectPositions(numbers, positions))
                << ::testing::PrintToString(positions) << " of " << ::testing::PrintToString(numbers);
        }
    }
}

TEST(FilterTests, NumberSetHoldsSmallLargeAndNegativeValues) {
    // Six inputs with 3 repeated, so Size counts 5 distinct values.
    TNumberSet set(Ints{3, 300, -2, 3, 255, 256});
    EXPECT_EQ(set.Size(), 5);
    for (int v : {3, 300, -2, 255, 256}) EXPECT_TRUE(set.Contains(v)) << v;
    for (int v : {0, 4, 299, -3, 257}) EXPECT_FALSE(set.Contains(v)) << v;
    // An empty optional, as a missing statistic, is in no set.
    EXPECT_FALSE(set.Contains(std::optional<int>()));
    EXPECT_TRUE(set.Contains(std::optional<int>(300)));
    // Insert reports whether the value was new: -2 is already present and gives false, while 1000
    // is new, gives true and raises Size to 6.
    EXPECT_FALSE(set.Insert(-2));
    EXPECT_TRUE(set.Insert(1000));
    EXPECT_EQ(set.Size(), 6);
}

TEST(FilterTests, NumberSetOfAMillionValuesIsBuiltInLinearTime) {
    // Built by insertion into a plain list this took minutes.
    Ints values(1'000'000);
    // A million distinct values, from 0 to 999999.
    for (int i = 0; i < 1'000'000; ++i) values[static_cast<size_t>(i)] = i;
    const TNumberSet set(values);
    EXPECT_EQ(set.Size(), 1'000'000);
    for (int v : {0, 255, 256, 999'999}) EXPECT_TRUE(set.Contains(v)) << v;
    for (int v : {-1, 1'000'000}) EXPECT_FALSE(set.Contains(v)) << v;
    // A 64-bit statistic outside int is in no set.
    EXPECT_FALSE(set.Contains(std::int64_t{1} << 32));
}

TEST(FilterTests, IsPrime) {
    // INT_MIN and the negatives are not prime. 46337 squared lies just below INT_MAX and has no
    // factor but 46337, so finding it composite needs a search that reaches the square root.
    for (int n : {INT_MIN, -7, 0, 1, 4, 9, 25, 49, 2147395600, 2147117569 /* 46337 squared */, 2147483646})
        EXPECT_FALSE(IsPrime(n)) << n;
    // 2147483647 is INT_MAX itself.
    for (int n : {2, 3, 5, 7, 79, 46337, 2147483629, 2147483647}) EXPECT_TRUE(IsPrime(n)) << n;
}

TEST(FilterTests, SumsOfLargeTicketNumbersDoNotOverflow) {
    // 3 × 999999999 + 1 = 2999999998, which is past INT_MAX.
    const Ints big{999999999, 999999999, 999999999, 1};
    EXPECT_EQ(FilterStatistic::Sum(big), 2999999998LL);
    // The wrapped 32-bit sum must not be found among the allowed values.
    const Ints wrapped{static_cast<int>(static_cast<std::uint32_t>(2999999998LL))};
    EXPECT_FALSE(CheckNumberSum(big, wrapped));
    EXPECT_FALSE(CheckOddNumbersSum(big, wrapped));
    // The average is 2999999998 / 4 = 749999999.5, rounded down.
    EXPECT_TRUE(CheckAverageValue(big, Ints{749999999}));
    EXPECT_TRUE(CheckRootSum(big, Ints{1}));  // 2999999998 -> 82 -> 10 -> 1
}

TEST(FilterTests, PlaceTestsCountFromTheEndOfAPick3Ticket) {
    // The place, the ticket, the digit count, and the digit the place test must accept.
    struct Row {
        int place;
        Ints ticket;
        int digitCount;
        std::optional<int> digit;
    };
    // On a Pick-4 ticket place p is the p-th number. On Pick-3, places 2 to 4 are the three
    // numbers, so 5 6 7 gives 5, 6, 7. Digit count 5 and tickets that are too short give no digit.
    const std::vector<Row> rows{
        {1, {1, 2, 3, 4}, 4, 1},   {2, {1, 2, 3, 4}, 4, 2}, {3, {1, 2, 3, 4}, 4, 3},
        {4, {1, 2, 3, 4, 7}, 4, 4},  // a bonus number does not move the places
        {2, {5, 6, 7}, 3, 5},      {3, {5, 6, 7}, 3, 6},    {4, {5, 6, 7}, 3, 7},
        {2, {1, 2, 3, 4, 5}, 5, std::nullopt},  // only Pick-3 and Pick-4 have places
        // Tickets too short for the place answer false instead of reading past them.
        {4, {5, 6, 7}, 4, std::nullopt},       {1, {}, 4, std::nullopt},
        {2, {}, 3, std::nullopt},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("place " + std::to_string(r.place) + " of " + std::to_string(r.ticket.size()) + " numbers");
        // Place 1 takes no digit count; every other place passes r.digitCount.
        Check check = [&r](FilterNumbers n, FilterNumbers a) {
            switch (r.place) {
            case 1: return CheckPosition1(n, a);
            case 2: return CheckPosition2(n, a, r.digitCount);
            case 3: return CheckPosition3(n, a, r.digitCount);
            default: return CheckPosition4(n, a, r.digitCount);
            }
        };
        EXPECT_EQ(StatisticOf(check, r.ticket), r.digit);
    }
}

// Composite filters: line j is (sub-code, positions, allowed values).
struct CompositeLine {
    int subCode;
    Ints positions;
    Ints values;
};

// Splits the lines into the parallel sub-code, position and value lists that the composite checks
// take. Tag 22 counts, 23 sums, and any other tag runs the successive composite; the first two get
// MaxNumber 9.
bool Composite(int tag, const Ints& ticket, const std::vector<CompositeLine>& lines, const LogicList& logic) {
    Ints codes;
    FilterNumberLists positions, values;
    for (const CompositeLine& l : lines) {
        codes.push_back(l.subCode);
        positions.push_back(l.positions);
        values.push_back(l.values);
    }
    switch (tag) {
    case 22: return CheckNumberCountComposite(ticket, codes, positions, values, logic, 9);
    case 23: return CheckNumberSumComposite(ticket, codes, positions, values, logic, 9);
    default: return CheckSuccessiveComposite(ticket, codes, positions, values, logic);
    }
}

TEST(CompositeFilters, Cases) {
    const Ints all{1, 2, 3, 4};
    struct Row {
        std::string name;
        int tag;
        std::vector<CompositeLine> lines;
        LogicList logic;
        Ints ticket;
        bool holds;
    };
    // Sub-codes 1 and 3 are Odd and High, as in the tag 22 record: Odd count 2 over all four
    // positions, and High count 0 or 1 over positions 1 and 2.
    const std::vector<CompositeLine> oddAndHigh{{1, all, {2}}, {3, {1, 2}, {0, 1}}};
    const std::vector<CompositeLine> three{{1, all, {2}}, {2, all, {2}}, {3, all, {0}}};
    // A numeric Logic entry n holds when exactly n lines are met. With no lines, {0} holds. Of the
    // three lines, 1 2 5 8 meets the first two (5 and 8 are high), so {2} holds, while 1 3 2 4
    // meets all three and fails. 1 2 5 6 has two runs of two, so Successive 2 with allowed value 1
    // fails.
    const std::vector<Row> rows{
        {"no lines, AND", 22, {}, {LogicAnd}, {1, 2, 5, 8}, true},
        {"no lines, OR", 22, {}, {LogicOr}, {1, 2, 5, 8}, false},
        {"no lines, {0}", 23, {}, {0}, {1, 2, 5, 8}, true},
        {"Odd and High both met", 22, oddAndHigh, {LogicAnd}, {1, 2, 5, 8}, true},
        {"only High met", 22, oddAndHigh, {LogicAnd}, {1, 2, 5, 9}, false},
        {"only High met, OR", 22, oddAndHigh, {LogicOr}, {1, 2, 5, 9}, true},
        {"Successive 2, one run of two", 24, {{5, all, {1}}}, {LogicAnd}, {1, 2, 5, 8}, true},
        {"Successive 2, two runs of two", 24, {{5, all, {1}}}, {LogicAnd}, {1, 2, 5, 6}, false},
        {"{2} with two of three met", 22, three, {2}, {1, 2, 5, 8}, true},
        {"{2} with all three met", 22, three, {2}, {1, 3, 2, 4}, false},
        {"sub-code 6 has no count test", 22, {{6, all, {0, 1, 2, 3, 4}}}, {LogicOr}, {1, 2, 5, 8}, false},
        {"sub-code 8 has no sum test", 23, {{8, all, {16}}}, {LogicOr}, {1, 2, 5, 8}, false},
        {"sub-code 7 of sums is the unit sum", 23, {{7, all, {16}}}, {LogicAnd}, {1, 2, 5, 8}, true},
        {"each line selects its own positions", 23, {{1, {1}, {1}}, {1, {4, 5}, {8}}}, {LogicAnd}, {1, 2, 5, 8}, true},
        {"a line selecting nothing has statistic 0", 22, {{1, {7}, {0}}}, {LogicAnd}, {1, 2, 5, 8}, true},
        {"an empty Logic never holds", 22, oddAndHigh, {}, {1, 2, 5, 8}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(Composite(r.tag, r.ticket, r.lines, r.logic), r.holds);
    }
}

TEST(CompositeFilters, ShortValueListsOfADamagedRecordAreNotRead) {
    // More sub-codes than positions and values: the missing entries read as empty.
    EXPECT_FALSE(CheckNumberCountComposite(Ints{1, 2}, Ints{1, 1}, {{1, 2}}, {{1}}, {LogicAnd}, 9));
    EXPECT_TRUE(CheckNumberCountComposite(Ints{1, 2}, Ints{1, 1}, {{1, 2}}, {{1}}, {1}, 9));
}

// ContainsAll holds when every number of the second list is in the first, in any order; an empty
// second list holds even against an empty first list.
TEST(ListFilters, LineChecks) {
    EXPECT_TRUE(CountGroupMatches(Ints{1, 1, 5}, Ints{1, 2, 3}, Ints{1}));  // a doubled ticket number counts once
    EXPECT_TRUE(CountGroupMatches(Ints{1, 1, 5}, Ints{1, 1}, Ints{2}));     // a doubled group entry twice
    EXPECT_TRUE(CountGroupMatches(Ints{}, Ints{1, 2}, Ints{0}));
    EXPECT_TRUE(ContainsAll(Ints{}, Ints{}));
    EXPECT_FALSE(ContainsAll(Ints{}, Ints{1}));
    EXPECT_TRUE(ContainsAll(Ints{3, 1}, Ints{1, 3}));
    EXPECT_TRUE(CheckLockedGroup(Ints{}, 7, Ints{1}, Ints{1}));  // the locked number is absent
}

TEST(ListFilters, GroupMustContainAndLockedCases) {
    struct Row {
        std::string name;
        std::function<bool(const Ints&)> test;
        Ints ticket;
        bool holds;
    };
    // group, must and locked wrap the list checks, so each row carries its own filter.
    auto group = [](FilterNumberLists numbers, FilterNumberLists positions, FilterNumberLists values, LogicList logic) {
        return [=](const Ints& t) { return CheckNumberGroups(t, numbers, positions, values, logic); };
    };
    auto must = [](FilterNumberLists numbers, FilterNumberLists positions, LogicList logic) {
        return [=](const Ints& t) { return CheckMustContain(t, numbers, positions, logic); };
    };
    // locked takes companions before positions but passes them to CheckLockedNumbers as positions
    // then companions, with a single AND.
    auto locked = [](Ints codes, FilterNumberLists companions, FilterNumberLists positions, FilterNumberLists counts) {
        return [=](const Ints& t) { return CheckLockedNumbers(t, codes, positions, companions, counts, {LogicAnd}); };
    };
    const Ints all{1, 2, 3, 4};
    // In 1 1 5 4 at positions 1 to 3, the group {1 2 3} sees 1 once, so count 1 holds; {1 1}
    // counts 2. Positions 4 5 read only the 4, which matches one entry of {4 9}. Must contain with
    // no positions fails unless nothing is required.
    const std::vector<Row> rows{
        {"group {1 2 3} at 1-3, count 1", group({{1, 2, 3}}, {{1, 2, 3}}, {{1}}, {LogicAnd}), {1, 1, 5, 4}, true},
        {"group {1 1} at 1-3, count 2", group({{1, 1}}, {{1, 2, 3}}, {{2}}, {LogicAnd}), {1, 1, 5, 4}, true},
        {"group line with no positions counts 0", group({{1}}, {{}}, {{0}}, {LogicAnd}), {1, 1, 5, 4}, true},
        {"group positions 4 5 look at the fourth only", group({{4, 9}}, {{4, 5}}, {{1}}, {LogicAnd}), {1, 1, 5, 4},
         true},
        {"group, two lines, {1}", group({{1}, {9}}, {all, all}, {{1}, {1}}, {1}), {1, 2, 3, 4}, true},
        {"no lines, AND", group({}, {}, {}, {LogicAnd}), {1, 2, 3, 4}, true},
        {"no lines, empty Logic", group({}, {}, {}, {}), {1, 2, 3, 4}, false},
        {"must contain 1 3", must({{1, 3}}, {all}, {LogicAnd}), {3, 2, 1, 0}, true},
        {"must contain 1 3, 3 missing", must({{1, 3}}, {all}, {LogicAnd}), {1, 2, 1, 0}, false},
        {"must contain with no positions", must({{1}}, {{}}, {LogicAnd}), {1, 2, 1, 0}, false},
        {"must contain nothing with no positions", must({{}}, {{}}, {LogicAnd}), {1, 2, 1, 0}, true},
        {"locked 7 absent", locked({7}, {{1, 2}}, {all}, {{2}}), {3, 4, 5, 6}, true},
        {"locked 7 with one companion", locked({7}, {{1, 2}}, {all}, {{2}}), {7, 1, 5, 6}, false},
        {"locked 7 with both companions", locked({7}, {{1, 2}}, {all}, {{2}}), {7, 1, 2, 6}, true},
        {"locked line with no positions", locked({7}, {{1, 2}}, {{}}, {{2}}), {7, 1, 5, 6}, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.test(r.ticket), r.holds);
    }
}

TEST(ListFilters, HistoryDrawings) {
    struct Row {
        std::string name;
        FilterNumberLists drawings;
        Ints positions;
        Ints ticket;
        bool holds;
    };
    // A ticket holds only when no drawing equals it at every listed position. No positions make
    // any drawing equal, so one drawing removes the ticket and no drawing keeps it. A position
    // past the ticket or past the drawing counts as different, and position 2 listed twice still
    // compares 2 with 2.
    const std::vector<Row> rows{
        {"same at 1 2 3", {{1, 2, 3, 4, 5}}, {1, 2, 3}, {1, 2, 3, 9}, false},
        {"differs at 3", {{1, 2, 3, 4, 5}}, {1, 2, 3}, {1, 2, 4, 4}, true},
        {"second drawing matches", {{9, 9, 9, 9}, {1, 2, 3, 4}}, {1, 2, 3, 4}, {1, 2, 3, 4}, false},
        {"no positions, one drawing", {{1, 2, 3, 4}}, {}, {5, 6, 7, 8}, false},
        {"no positions, no drawing", {}, {}, {5, 6, 7, 8}, true},
        {"position 5 on a four-number ticket", {{1, 2, 3, 4, 5}}, {1, 5}, {1, 2, 3, 4}, true},
        {"position beyond the drawing", {{1, 2}}, {1, 3}, {1, 2, 3, 4}, true},
        {"repeated position", {{1, 2, 3}}, {2, 2}, {0, 2, 0}, false},
        {"empty ticket", {{1, 2, 3}}, {1}, {}, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // The traced name identifies the row whose answer differs.
        EXPECT_EQ(CheckHistoryDrawings(r.ticket, r.drawings, r.positions), r.holds);
    }
}

}  // namespace
