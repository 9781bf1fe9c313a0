// The working state in Current_Set.ini: what is written where, what a bare file reads as, and
// the tickets counters that come from the tickets file rather than from the saved state.
#include "common/CaseNames.h"
#include "common/TestAppDir.h"
#include "lottery/WorkingState.h"
#include "platform/IniFile.h"
#include "lottery/LotterySettings.h"
#include "tickets/TicketPaging.h"
#include "tickets/U_buildtickets.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// TempDir starts empty and the INI file is never created. Every field therefore reads as its
// default: -1 for DraingsIndex, "AND" for RightCountValue, and empty or zero for the rest.
TEST(WorkingState, ABareFileReadsAsTheDefaults) {
    TempDir dir;
    TRzRegIniFile ini(dir / "Current_Set.ini");
    TWorkingState s = ReadWorkingState(ini);
    EXPECT_EQ(s.DraingsIndex, -1);
    EXPECT_EQ(s.RightCountValue, "AND");
    for (const auto& text : s.SelectedNumbers) EXPECT_EQ(text, "");
    EXPECT_EQ(s.TotalPages, 0);
    EXPECT_EQ(s.CurrentPage, 0);
    EXPECT_EQ(s.TicketCount, 0);
    EXPECT_EQ(s.Run, 0);
    EXPECT_EQ(s.PageIndex, 0);
    EXPECT_EQ(s.ranComboBox, 0);
}

TEST(WorkingState, RoundTripKeepsTheKeysOfOthers) {
    TestAppDir dir;
    const std::string file = dir / "Lottery/Current_Set.ini";
    // The file is seeded with keys WriteWorkingState does not set, in [LotteryParam] and [Ramdom].
    // This lets the test check that a write merges into the file instead of replacing it.
    dir.WriteFile("Lottery/Current_Set.ini",
                  "[LotteryParam]\r\nProgramName=Corvane\r\nBlog=https://example.org/blog\r\n"
                  "[Ramdom]\r\nRamdomNumbers=5\r\n");
    TRzRegIniFile ini(file);
    TWorkingState s;
    s.DraingsIndex = 7;
    // Four rows: rows 1 and 3 get text from SelectedNumbersText, and rows 2 and 4 are empty. The
    // saved keys are numbered from 1, so index 0 is SelectedNumbers_1.
    s.SelectedNumbers = {SelectedNumbersText({"0", "3", "7"}), "", SelectedNumbersText({"9"}), ""};
    s.RightCountValue = "2-3";
    s.TotalPages = 4;
    s.CurrentPage = 2;
    s.TicketCount = 3500;
    s.Width = 895;
    s.Height = 646;
    s.Run = 12;
    s.PageIndex = 2;
    s.ranComboBox = 3;
    WriteWorkingState(ini, s);

    // A second object on the same path reads the state back, so the result comes from the file
    // rather than only from the writer's object.
    TWorkingState back = ReadWorkingState(TRzRegIniFile(file));
    // Every digit is written with its blank, the last one too; reading trims the value, as
    // INI files are read. The file keeps its CR LF line ends.
    const std::string text = dir.ReadFile("Lottery/Current_Set.ini");
    EXPECT_NE(text.find("SelectedNumbers_1=0 3 7 \r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("SelectedNumbers_3=9 \r\n"), std::string::npos) << text;
    EXPECT_EQ(back.SelectedNumbers[0], "0 3 7");
    EXPECT_EQ(back.SelectedNumbers[2], "9");
    EXPECT_EQ(back.DraingsIndex, 7);
    // The link keys of the template are read, and no write touches them.
    EXPECT_EQ(back.Links.ProgramName, "Corvane");
    EXPECT_EQ(back.Links.Blog, "https://example.org/blog");
    // Facebook is not in the seeded file, so it reads as empty.
    EXPECT_EQ(back.Links.Facebook, "");
    EXPECT_NE(text.find("ProgramName=Corvane"), std::string::npos) << text;
    EXPECT_EQ(back.RightCountValue, "2-3");
    EXPECT_EQ(back.TotalPages, 4);
    EXPECT_EQ(back.CurrentPage, 2);
    EXPECT_EQ(back.TicketCount, 3500);
    EXPECT_EQ(back.Run, 12);
    EXPECT_EQ(back.PageIndex, 2);
    EXPECT_EQ(back.ranComboBox, 3);
    // The writing object still sees the seeded keys. Width and Height land under LotteryParam,
    // PageIndex under GenActivePageIndex, and ranComboBox under randomComboBox.
    EXPECT_EQ(ini.ReadString("LotteryParam", "ProgramName", ""), "Corvane");
    EXPECT_EQ(ini.ReadString("LotteryParam", "Blog", ""), "https://example.org/blog");
    EXPECT_EQ(ini.ReadString("Ramdom", "RamdomNumbers", ""), "5");
    EXPECT_EQ(ini.ReadInteger("LotteryParam", "Width", 0), 895);
    EXPECT_EQ(ini.ReadInteger("LotteryParam", "Height", 0), 646);
    EXPECT_EQ(ini.ReadInteger("GenActivePageIndex", "PageIndex", 0), 2);
    EXPECT_EQ(ini.ReadInteger("randomComboBox", "ranComboBox", 0), 3);
}

// The counters follow the tickets file, whatever the saved state says.
struct CounterCase {
    const char* name;
    int tickets;  // written to the tickets file; -1: no file
    // The page kept in the saved state; it is passed to RestoreTicketCounters.
    int savedPage;
    // Expected TotalPages, TicketCount and CurrentPage after the restore.
    int pages, count, page;  // expected
    // gtest calls this to print a case's parameter in failure output.
    friend void PrintTo(const CounterCase& c, std::ostream* os) {
        *os << c.tickets << " tickets, saved page " << c.savedPage;
    }
};

class TicketCountersRestore : public ::testing::TestWithParam<CounterCase> {};

TEST_P(TicketCountersRestore, CountsTheTicketsFileAndKeepsThePageInside) {
    const CounterCase& c = GetParam();
    TestAppDir dir;
    TLotterySettings lottery;
    lottery.DigitCount = 3;
    lottery.TicketsFile = dir / "Data/Tickets.Txt";
    // Both counters start at 99, so a result of 0 when there is no file shows the restore
    // overwrote them.
    lottery.TotalPages = 99;
    lottery.TicketCount = 99;
    if (c.tickets >= 0) {
        TicketBuildSpec spec;
        spec.DigitCount = 3;
        spec.FileName = lottery.TicketsFile;
        // Each of the three digit positions gets the values 0 to 9.
        for (int i = 0; i < 10; ++i) spec.Digits1.push_back(std::to_string(i));
        spec.Digits2 = spec.Digits1;
        spec.Digits3 = spec.Digits1;
        // Cutting the first position to tickets/100 values makes (tickets/100)×10×10 combinations.
        // For example, 1000 gives 10×10×10 = 1000 tickets, and 500 gives 5×10×10 = 500.
        spec.Digits1.resize(static_cast<size_t>(c.tickets / 100));
        BuildAllCombinations(spec);
    }
    // The expected values show 100 tickets per page: 1000 tickets make 10 pages, and 500 make 5.
    RestoreTicketCounters(lottery, c.savedPage);
    EXPECT_EQ(lottery.TotalPages, c.pages);
    EXPECT_EQ(lottery.TicketCount, c.count);
    EXPECT_EQ(lottery.CurrentPage, c.page);
}

// A saved page within the range is kept (3 of 10). Saved page 0, or no file at all, gives page 1.
// Page 7 with only 5 pages becomes 5.
INSTANTIATE_TEST_SUITE_P(TicketsFiles, TicketCountersRestore,
                         ::testing::Values(CounterCase{"NoFile", -1, 3, 0, 0, 1},
                                           CounterCase{"NoFileSavedPage0", -1, 0, 0, 0, 1},
                                           CounterCase{"SavedPageKept", 1000, 3, 10, 1000, 3},
                                           CounterCase{"SavedPage0", 1000, 0, 10, 1000, 1},
                                           CounterCase{"SavedPagePastTheLast", 500, 7, 5, 500, 5}),
                         CaseName());

}  // namespace
