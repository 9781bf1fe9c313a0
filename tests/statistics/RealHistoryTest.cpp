// The pages over the New Jersey evening Pick-3 history (skipped without it).
#include "statistics/StatisticPages.h"

#include "common/TestAppDir.h"

#include <gtest/gtest.h>

namespace {

// Fixture that reads the shared Pick-3 history before each test and pins its drawing count, so
// every total and label below is checked against that exact file.
class PagesOverRealHistory : public testing::Test {
protected:
    void SetUp() override {
        const std::string path = SharedDataPath("NJ_Evening_Pick-3.dat");
        // GTEST_SKIP inside SetUp skips the test body too, so the tests do not need to check for a
        // missing file themselves.
        if (path.empty()) GTEST_SKIP() << "shared drawing histories absent";
        drawings = TDrawingHistory::Read(path, {3, 9});
        ASSERT_EQ(drawings.Count(), 17872);
    }
    TDrawingHistory drawings;
};

TEST_F(PagesOverRealHistory, BaseOverTheLastHundredDrawings) {
    TStatisticInput in;
    // Range takes both indexes inclusively, as the 100 rows and the first label show.
    in.Drawings = drawings.Range(drawings.Count() - 100, drawings.Count() - 1);
    in.Positions = {1, 2, 3};
    in.DigitCount = 3;
    ASSERT_EQ(in.Drawings.Labels().front(), "3/11/2026");
    const TStatisticRows rows = BuildStatisticPage(TStatisticPage::Base, in);
    ASSERT_EQ(rows.Rows.size(), 100u);
    std::vector<int> totals(10);
    for (const auto& r : rows.Rows)
        for (int d = 0; d < 10; ++d) totals[static_cast<size_t>(d)] += std::stoi(r[static_cast<size_t>(2 + d)]);
    EXPECT_EQ(totals, (std::vector<int>{32, 18, 32, 36, 38, 22, 29, 39, 29, 25}));
    EXPECT_EQ(rows.Rows.back()[0], "8/21/2026");
    // Field 17 is the number sum: 7+9+3 = 19.
    EXPECT_EQ(rows.Rows.back()[17], "19");  // 7 9 3
}

TEST_F(PagesOverRealHistory, EveryPageOverTheWholeHistory) {
    TStatisticInput in;
    // Range(0, 0) yields every drawing here, as the row counts below require.
    in.Drawings = drawings.Range(0, 0);
    in.Positions = {1, 2, 3};
    in.DigitCount = 3;
    for (int p = 0; p < kStatisticPageCount; ++p) {
        const auto page = static_cast<TStatisticPage>(p);
        const size_t rows = BuildStatisticPage(page, in).Rows.size();
        // AppearCount gives one row per digit, and HotCold gives one row more than there are
        // drawings.
        if (page == TStatisticPage::AppearCount)
            EXPECT_EQ(rows, 10u);
        else if (page == TStatisticPage::HotCold)
            EXPECT_EQ(rows, 17873u);
        else
            EXPECT_EQ(rows, 17872u) << StatisticPageInfo(p).Caption;
    }
}

}  // namespace
