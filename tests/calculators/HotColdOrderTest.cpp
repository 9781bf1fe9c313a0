#include "calculators/U_statistic.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using Drawings = std::vector<std::vector<int>>;
using IntList = std::vector<int>;

struct RankCase {
    std::string What;
    Drawings Drawn;
    IntList Positions;
    int MaxNumber;
    IntList Expected;
};

IntList UpTo(int last) {
    IntList n;
    for (int i = 0; i <= last; ++i) n.push_back(i);
    return n;
}

TEST(HotColdOrder, RanksZeroToMaxNumberMostFrequentFirst) {
    const IntList p4{1, 2, 3, 4};
    const std::vector<RankCase> cases{
        // 0 is ranked like any other digit.
        {"counts", {{1, 2, 3, 4}, {2, 2, 5, 0}}, p4, 9, {2, 0, 1, 3, 4, 5, 6, 7, 8, 9}},
        {"no drawings", {}, p4, 9, UpTo(9)},
        {"no positions", {{9, 9, 9, 9}}, {}, 9, UpTo(9)},
        {"only zeros", {{0, 0, 0}, {0, 0, 0}}, p4, 9, UpTo(9)},
        {"ties: the smaller number first", {{7, 3}, {3, 7}}, {1, 2}, 9, {3, 7, 0, 1, 2, 4, 5, 6, 8, 9}},
        // 6:2, 2:4, 1:3 when position 1 counts twice; 1 would lead with positions 1, 2.
        {"position listed twice", {{6, 1}, {2, 1}, {2, 1}}, {1, 1, 2}, 9, {2, 1, 6, 0, 3, 4, 5, 7, 8, 9}},
        // A bonus number above MaxNumber is not ranked, so the coldest digits stay at the back.
        {"bonus number", {{1, 2, 3, 15}, {4, 5, 6, 15}}, p4, 9, {1, 2, 3, 4, 5, 6, 0, 7, 8, 9}},
        {"digit above MaxNumber", {{9, 9, 1}}, {1, 2, 3}, 3, {1, 0, 2, 3}},
        {"above 80 not counted", {{81, 5}}, {1, 2}, 9, {5, 0, 1, 2, 3, 4, 6, 7, 8, 9}},
        {"positions outside the drawing", {{1, 2, 3}}, {0, 3, 4, 9, -2}, 9, {3, 0, 1, 2, 4, 5, 6, 7, 8, 9}},
        {"MaxNumber 3", {{3, 3, 1}}, {1, 2, 3}, 3, {3, 1, 0, 2}},
        {"MaxNumber 0", {{3}}, {1}, 0, {0}},
        {"MaxNumber below 0", {{3}}, {1}, -1, {}},
        {"MaxNumber 80", {}, {1}, 80, UpTo(80)},
        // The ranking holds 0 to 80; a larger MaxNumber gets all of it and nothing beyond.
        {"MaxNumber 99", {{80, 80}}, {1, 2}, 99, [] {
             IntList n{80};
             for (int i = 0; i < 80; ++i) n.push_back(i);
             return n;
         }()},
        {"MaxNumber INT_MAX", {}, {1}, INT_MAX, UpTo(80)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(HotColdOrder(c.Drawn, c.Positions, c.MaxNumber), c.Expected);
    }
}

}  // namespace
