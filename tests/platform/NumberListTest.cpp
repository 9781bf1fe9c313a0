/*
 * Tests ParseNumberList, which turns a text of space-separated numbers and ranges into a list of
 * ints. Bad input throws EConvertError, and the error message quotes the rejected piece. A limit
 * on how many numbers a list may hold can be shared across calls through a budget argument. The
 * file also tests the cut that QuotedInput makes and the first values TRandomSequence draws.
 */
#include "common/CaseNames.h"
#include "platform/Exceptions.h"
#include "lottery/U_generalunit.h"

#include <gtest/gtest.h>

namespace {

// PrintTo quotes the raw text so gtest shows a failing case readably, including the empty text.
struct ListCase {
    std::string text;
    std::vector<int> expected;
    friend void PrintTo(const ListCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class ParseNumberListOk : public testing::TestWithParam<ListCase> {};

TEST_P(ParseNumberListOk, Parses) { EXPECT_EQ(ParseNumberList(GetParam().text), GetParam().expected); }

// An empty text and "null" both give no numbers. A reversed range such as "3-1" adds nothing but
// is not an error. Repeated numbers are kept in the order written.
INSTANTIATE_TEST_SUITE_P(Lists, ParseNumberListOk,
                         testing::Values(ListCase{"", {}}, ListCase{"null", {}}, ListCase{"7", {7}},
                                         ListCase{"0-0", {0}}, ListCase{"1-3", {1, 2, 3}}, ListCase{"3-1", {}},
                                         ListCase{"1-3 5 3", {1, 2, 3, 5, 3}}, ListCase{"3-1 5", {5}},
                                         ListCase{"10 2 10", {10, 2, 10}}, ListCase{"0-9", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}),
                         TextCaseNameOf());

struct BadCase {
    std::string text;
    std::string rejected;  // the text the message names
    friend void PrintTo(const BadCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class ParseNumberListBad : public testing::TestWithParam<BadCase> {};

// Only EConvertError is caught, so any other exception also fails the case. FAIL runs only when
// the call returns normally.
TEST_P(ParseNumberListBad, FailsWithConversionError) {
    try {
        ParseNumberList(GetParam().text);
        FAIL() << "no error for \"" << GetParam().text << "\"";
    } catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), "'" + GetParam().rejected + "' is not a valid integer value");
    }
}

// Stray, leading or trailing spaces reject an empty piece. In "1-2-3" only the text after the
// first minus, "2-3", is rejected. An out-of-range number is quoted whole.
INSTANTIATE_TEST_SUITE_P(Lists, ParseNumberListBad,
                         testing::Values(BadCase{"NULL", "NULL"}, BadCase{" ", ""}, BadCase{"1  2", ""},
                                         BadCase{" 1", ""}, BadCase{"1 ", ""}, BadCase{"a", "a"},
                                         BadCase{"3-", ""}, BadCase{"-3", ""}, BadCase{"1-2-3", "2-3"},
                                         BadCase{"1 - 3", ""}, BadCase{"1\t2", "1\t2"},
                                         BadCase{"99999999999", "99999999999"},
                                         // No number is negative: a second minus is no range end.
                                         BadCase{"1--2", "-2"}, BadCase{"0--5", "-5"}, BadCase{"+-3", "+"},
                                         BadCase{"4 -", ""}),
                         TextCaseNameOf());

// The 10,000,000-character item is cut to 60 characters plus "...". In the second check, 59 'a's
// and a two-byte é make 61 bytes, so a 60-byte cut would split the é and falls back to 59.
TEST(ParseNumberList, ItemsInTheMessageAreCutToAReadableLength) {
    const std::string item(10'000'000, '7');
    try {
        ParseNumberList(item + "x");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), "'" + std::string(60, '7') + "...' is not a valid integer value");
    }
    // A cut never splits a UTF-8 character.
    EXPECT_EQ(QuotedInput(std::string(59, 'a') + "\xC3\xA9" + "b"), "'" + std::string(59, 'a') + "...'");
}

// Each call takes its count from the budget, so 10 - 6 leaves 4. "1-5" needs 5 and fails without
// spending anything, because "1 2 3 4" still fits afterwards and leaves 0.
TEST(ParseNumberList, SeveralListsShareOneBound) {
    size_t budget = 10;
    EXPECT_EQ(ParseNumberList("1-6", budget).size(), 6u);
    EXPECT_EQ(budget, 4u);
    EXPECT_THROW(ParseNumberList("1-5", budget), EConvertError);
    EXPECT_EQ(ParseNumberList("1 2 3 4", budget).size(), 4u);
    EXPECT_THROW(ParseNumberList("0", budget), EConvertError);
}

// A range counts each number it expands to, so one million numbers pass and 1,000,001 single items
// fail.
TEST(ParseNumberList, BoundCountsRangeItems) {
    EXPECT_EQ(ParseNumberList("1-1000000").size(), 1000000u);
    EXPECT_EQ(ParseNumberList("1 2-1000000").size(), 1000000u);
    std::string many;
    for (int i = 0; i < 1000000; ++i) many += "1 ";
    many += "1";  // one item too many
    EXPECT_THROW(ParseNumberList(many), EConvertError);
}

// More numbers than a list may hold fail at once, before any is made, and the message says so.
TEST(ParseNumberList, AListTooLongSaysSo) {
    for (const std::string text : {"0-999999 1000000", "0-2000000000", "5 0-999999"}) {
        try {
            ParseNumberList(text);
            ADD_FAILURE() << text;
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + text + "' holds more than 1,000,000 numbers");
        }
    }
}

TEST(NextRandom, FirstDrawsOfTheSequence) {
    TRandomSequence seq;
    // Recounted by hand from state 22695478, multiplier 346 * 2^32 + 20021, increment 1.
    const std::vector<int> expected{1410184549, 672584604, 1915668986, 576821944, 167078712};
    // Each Next advances the shared state, so these values hold only in this order from a fresh
    // sequence.
    for (int e : expected) EXPECT_EQ(seq.Next(), e);
}

}  // namespace
