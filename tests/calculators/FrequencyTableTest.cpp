// The frequency rows of a column: order, counts, shares and the closing rows.
#include "calculators/FrequencyTable.h"

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Rows come in the byte order of their texts, so "10" sorts before "2". Each row holds the value,
// its count and its share with two decimals, followed by Total, the largest and smallest counts,
// the largest and smallest values, and the average. The average is taken over the distinct values,
// (10+2)/2 = 6.00, not over the three entries, which would give 4.67.
TEST(FrequencyRows, ByteOrderSharesAndUnweightedAverage) {
    EXPECT_EQ(FrequencyRows({"2", "10", "2"}), (Rows{{"10", "1", "33.33%"},
                                                    {"2", "2", "66.67%"},
                                                    {"Total", "3", "100%"},
                                                    {"Max Frequency", "2", ""},
                                                    {"Min Frequency", "1", ""},
                                                    {"Max", "10", ""},
                                                    {"Min", "2", ""},
                                                    {"Average", "6.00", ""}}));
}

TEST(FrequencyRows, EdgeCases) {
    const Rows nine = FrequencyRows({"9", "12"});
    EXPECT_EQ(nine[0][0], "12");
    EXPECT_EQ(nine[1][0], "9");
    EXPECT_EQ(nine[5], (std::vector<std::string>{"Max", "12", ""}));
    EXPECT_EQ(nine[6], (std::vector<std::string>{"Min", "9", ""}));

    // A single value alone has the share 100.00% with two decimals, while the Total row reads
    // "100%".
    const Rows seven = FrequencyRows(std::vector<std::string>(20, "7"));
    EXPECT_EQ(seven, (Rows{{"7", "20", "100.00%"},
                           {"Total", "20", "100%"},
                           {"Max Frequency", "20", ""},
                           {"Min Frequency", "20", ""},
                           {"Max", "7", ""},
                           {"Min", "7", ""},
                           {"Average", "7.00", ""}}));

    // With no values only the Total row remains: there are no extreme or average rows.
    EXPECT_EQ(FrequencyRows({}), (Rows{{"Total", "0", "100%"}}));

    // The share is count/n in single precision times 100 in double: 1 of 160 is 0.63%.
    std::vector<std::string> once(159, "1");
    // The one "2" sorts after the 159 "1"s, so its row is at index 1.
    once.push_back("2");
    EXPECT_EQ(FrequencyRows(once)[1], (std::vector<std::string>{"2", "1", "0.63%"}));

    // A pattern is its own row and counts as 0 in Max, Min and Average.
    const Rows patterns = FrequencyRows({"03 07 ", "5"});
    EXPECT_EQ(patterns[0][0], "03 07 ");
    // Min is 0 because the pattern counts as 0, and the average is (0+5)/2 = 2.50.
    EXPECT_EQ(patterns[6], (std::vector<std::string>{"Min", "0", ""}));
    EXPECT_EQ(patterns[7], (std::vector<std::string>{"Average", "2.50", ""}));
}

TEST(FrequencyRows, ValueOfAText) {
    struct Case {
        const char* text;
        long long value;
    } cases[] = {{"17", 17}, {"0", 0}, {"-3", -3}, {"101", 101}, {"1 2", 0}, {"", 0}, {"x", 0}, {"-", 0}};
    // Only a text that is a whole integer, with an optional leading minus, has a value; a blank
    // inside, empty text, letters and a lone minus all give 0.
    for (const Case& c : cases) EXPECT_EQ(FrequencyValueOf(c.text), c.value) << c.text;
}

}  // namespace
