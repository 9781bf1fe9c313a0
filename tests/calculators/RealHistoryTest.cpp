// Totals over the New Jersey evening Pick-3 history, recounted from the file with awk.
#include "calculators/U_statistic.h"

#include "common/TestAppDir.h"
#include "lottery/DrawingsFile.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

long long Total(const std::vector<std::string>& values) {
    return std::accumulate(values.begin(), values.end(), 0LL,
                           [](long long sum, const std::string& v) { return sum + std::stoll(v); });
}

class CalculatorsOverRealHistory : public testing::Test {
protected:
    void SetUp() override {
        const std::string path = SharedDataPath("NJ_Evening_Pick-3.dat");
        if (path.empty()) GTEST_SKIP() << "shared drawing histories absent";
        std::vector<TDrawing> drawings;
        ASSERT_TRUE(ReadDrawingsFile(path, drawings, {3, 9}));
        for (const auto& d : drawings) numbers_.push_back(d.Numbers);
    }
    std::vector<std::string> numbers_;
    const std::vector<int> all_{1, 2, 3};
};

TEST_F(CalculatorsOverRealHistory, TotalsOverTheHistory) {
    ASSERT_EQ(numbers_.size(), 17872u);
    // awk 'NR<=100{s+=$2+$3+$4} END{print s}'
    EXPECT_EQ(Total(CalcNumberSum(std::vector<std::string>(numbers_.begin(), numbers_.begin() + 100), all_)), 1267);
    // awk '{for(i=2;i<=4;i++) if($i%2) o++} END{print o}'
    EXPECT_EQ(Total(CalcOdd(numbers_, all_)), 26765);
    // Per drawing after the first, its digits found anywhere in the drawing before.
    const auto same = CalcSameLastDrawn(numbers_, all_);
    EXPECT_EQ(same.size(), 17871u);
    EXPECT_EQ(Total(same), 14739);
    EXPECT_EQ(CalcPosition4(numbers_, 3).back(), "3");  // 8/21/2026 7 9 3
}

TEST_F(CalculatorsOverRealHistory, HotColdOrderOfAllDigits) {
    // awk '{for(i=2;i<=4;i++) f[$i]++} ...': 1 5546, 4 5465, 8 5420, 2 5374, 7 5333,
    // 0 5312, 5 5311, 9 5300, 6 5280, 3 5275.
    EXPECT_EQ(HotColdOrder(ParseDrawings(numbers_).Numbers, all_, 9), (std::vector<int>{1, 4, 8, 2, 7, 0, 5, 9, 6, 3}));
}

}  // namespace
