// Counts, sums, units digits, groups and the position numbers.
#include "AllCalculators.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A named pair of computed and expected values, so that a failure shows which case broke.
struct ValueCase {
    std::string What;
    Texts Values;
    Texts Expected;
};

// Compares every case under its own trace. The values were already computed when the list was
// built, so an exception in a calculator ends the whole test rather than one case.
void Check(const std::vector<ValueCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(c.Values, c.Expected);
    }
}

TEST(ValueCalculators, CountsAndSums) {
    // For digits 7 3 3 0: the odd ones are 7 3 3, the even one is 0, the primes are 7 3 3, the sum
    // is 13, there are three different units 7 3 0, and the root sum of 13 is 1+3 = 4.
    const Texts d{"7 3 3 0"};
    const IntList all{1, 2, 3, 4};
    // A Pick-4 drawing followed by the bonus number 27. Its units sum is 1+2+3+4+7 = 17, its
    // number sum is 37, and the root sum reduces 37 via 10 to 1.
    const Texts bonus{"1 2 3 4 27"};
    const IntList withBonus{1, 2, 3, 4, 5};
    // The high count takes 5 and above whatever MaxNumber is, while the sums split at half of
    // MaxNumber: with 10, 5 goes to the low sum, and with 9, to the high sum. The average is
    // truncated, 3/2 = 1 and 26/3 = 8, and the root sum of 9 9 1 goes 19 to 10 to 1.
    Check({
        {"odd", CalcOdd(d, all), {"3"}},
        {"even: 0 is even", CalcEven(d, all), {"1"}},
        {"high", CalcHigh(d, all), {"1"}},
        {"low", CalcLow(d, all), {"3"}},
        {"prime", CalcPrime(d, all), {"3"}},
        {"number sum", CalcNumberSum(d, all), {"13"}},
        {"average", CalcAverageValue(d, all), {"3"}},
        {"unit number sum", CalcUnitNumberSum(d, all), {"13"}},
        {"unit number different", CalcUnitNumberDifferent(d, all), {"3"}},
        {"prime sum", CalcPrimeSum(d, all), {"13"}},
        {"odd numbers sum", CalcOddNumbersSum(d, all), {"13"}},
        {"even numbers sum", CalcEvenNumbersSum(d, all), {"0"}},
        {"high numbers sum", CalcHighNumbersSum(d, all, 9), {"7"}},
        {"low numbers sum", CalcLowNumbersSum(d, all, 9), {"6"}},
        {"units number count 3", CalcUnitsNumberCount(d, all, 3), {"2"}},
        {"root sum", CalcRootSum(d, all), {"4"}},
        {"different numbers", CalcDifferentNumberCount(d), {"3"}},

        // The position list chooses and orders; a position listed twice counts twice.
        {"positions 3 1", CalcNumberSum(d, {3, 1}), {"10"}},
        {"positions 1 1: sum", CalcNumberSum(d, {1, 1}), {"14"}},
        {"positions 1 1: units", CalcUnitNumberDifferent(d, {1, 1}), {"1"}},

        // A bonus number at a listed position counts like any other.
        {"bonus: unit number sum", CalcUnitNumberSum(bonus, withBonus), {"17"}},
        {"bonus: unit number different", CalcUnitNumberDifferent(bonus, withBonus), {"5"}},
        {"bonus: 27 is no 7", CalcUnitsNumberCount(bonus, withBonus, 7), {"0"}},
        {"bonus: high", CalcHigh(bonus, withBonus), {"1"}},
        {"bonus: number sum", CalcNumberSum(bonus, withBonus), {"37"}},
        {"bonus: root sum via 10", CalcRootSum(bonus, withBonus), {"1"}},
        {"bonus: different numbers", CalcDifferentNumberCount(bonus), {"5"}},
        {"bonus: prime above 9", CalcPrimeSum({"11 9 2 1 0"}, withBonus), {"13"}},
        {"three digits: the middle digit is the units digit", CalcUnitNumberSum({"105 7"}, {1, 2}), {"7"}},
        {"different numbers: duplicates of bonus", CalcDifferentNumberCount({"4 4 4 4 4"}), {"1"}},

        // MaxNumber moves the halves of the sums, not the thresholds of the counts.
        {"MaxNumber 10: high counts 5", CalcHigh({"5 6"}, {1, 2}), {"2"}},
        {"MaxNumber 10: low sum takes 5", CalcLowNumbersSum({"5 6"}, {1, 2}, 10), {"5"}},
        {"MaxNumber 10: high sum leaves 5", CalcHighNumbersSum({"5 6"}, {1, 2}, 10), {"6"}},
        {"MaxNumber 9: high sum takes 5", CalcHighNumbersSum({"5 6"}, {1, 2}, 9), {"11"}},
        {"MaxNumber 9: low sum leaves 5", CalcLowNumbersSum({"5 6"}, {1, 2}, 9), {"0"}},

        {"average rounds down", CalcAverageValue({"1 2", "9 9 8"}, {1, 2, 3}), {"1", "8"}},
        {"root sum", CalcRootSum({"0 0 0", "9 9 9 9", "9 9 1"}, all), {"0", "9", "1"}},
        {"one value per drawing, in order", CalcNumberSum({"1 2 3", "9 9 9", "0 0 0"}, {1, 2, 3}), {"6", "27", "0"}},
    });
}

TEST(ValueCalculators, GroupCountCountsEveryGroupEntryOnce) {
    const Texts d{"7 3 3 0"};
    // With 7 3 3 0, the group 3 4 counts 1 although the drawing holds two 3s. A group entry counts
    // once if it is among the chosen numbers, so 3 listed twice counts 2. Positions 2 and 3 choose
    // only the two 3s, so the group 7 0 finds nothing.
    const IntList all{1, 2, 3, 4};
    Check({
        {"3 4", CalcGroupCount(d, {3, 4}, all), {"1"}},
        {"3 listed twice", CalcGroupCount(d, {3, 3}, all), {"2"}},
        {"3 7 0", CalcGroupCount(d, {3, 7, 0}, all), {"3"}},
        {"empty group", CalcGroupCount(d, {}, all), {"0"}},
        {"only chosen numbers count", CalcGroupCount(d, {7, 0}, {2, 3}), {"0"}},
    });
}

TEST(ValueCalculators, PositionNumbers) {
    // The second drawing has the bonus number 27 at position 5, which none of the position calls
    // reads.
    const Texts pick4{"7 3 3 0", "1 2 3 4 27"};
    // With digit count 5, positions 2 to 4 return no values at all, not one per drawing.
    const Texts pick3{"5 1 9"};
    Check({
        {"pick-4 position 1", CalcPosition1(pick4), {"7", "1"}},
        {"pick-4 position 2", CalcPosition2(pick4, 4), {"3", "2"}},
        {"pick-4 position 3", CalcPosition3(pick4, 4), {"3", "3"}},
        {"pick-4 position 4", CalcPosition4(pick4, 4), {"0", "4"}},
        // Pick-3's numbers stand for positions 2 to 4; position 1 still reads the first.
        {"pick-3 position 1", CalcPosition1(pick3), {"5"}},
        {"pick-3 position 2", CalcPosition2(pick3, 3), {"5"}},
        {"pick-3 position 3", CalcPosition3(pick3, 3), {"1"}},
        {"pick-3 position 4", CalcPosition4(pick3, 3), {"9"}},
        {"digit count 5: position 2", CalcPosition2(pick3, 5), {}},
        {"digit count 5: position 3", CalcPosition3(pick3, 5), {}},
        {"digit count 5: position 4", CalcPosition4(pick3, 5), {}},
    });
}

// A drawing without the number read ends the call: no values, not even those before it.
TEST(ValueCalculators, PositionNumberMissingEndsTheCall) {
    // An empty drawing has no first number.
    EXPECT_THROW(CalcPosition1(Texts{"1 2 3", ""}), std::out_of_range);
    EXPECT_THROW(CalcPosition2(Texts{"1 2 3 4", "1"}, 4), std::out_of_range);
    EXPECT_THROW(CalcPosition3(Texts{"1 2 3 4", "1 2"}, 4), std::out_of_range);
    EXPECT_THROW(CalcPosition4(Texts{"1 2 3 4", "1 2 3"}, 4), std::out_of_range);
    // With digit count 3, position 4 reads the third number, which "5 1" lacks.
    EXPECT_THROW(CalcPosition4(Texts{"5 1"}, 3), std::out_of_range);
}

}  // namespace
