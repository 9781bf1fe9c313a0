// Building tickets: every combination of the selection, random lines, digit sums.
#include "TicketsTestSupport.h"
#include "common/CaseNames.h"
#include "common/TestAppDir.h"
#include "platform/Exceptions.h"
#include "lottery/LotterySettings.h"
#include "lottery/U_generalunit.h"
#include "tickets/TicketBuilds.h"
#include "tickets/U_buildtickets.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace tickets_test;

namespace {

// Turns each int into its decimal text, in the given order, because position selections hold
// numbers as strings; duplicates are kept so the builders themselves must drop them.
std::vector<std::string> Digits(std::initializer_list<int> ds) {
    std::vector<std::string> out;
    for (int d : ds) out.push_back(std::to_string(d));
    return out;
}
// Every digit 0 to 9 at a position, the full selection that the all-sums build is compared
// against.
const std::vector<std::string> kAll = Digits({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});

// The first and last tickets show position 4 changing fastest and position 1 slowest: 1 1 1 1, 1 1
// 1 2, 1 1 2 1, and so on up to 2 2 2 2.
TEST(BuildAllCombinations, Pick4OnesAndTwosPositionOneSlowest) {
    TempDir dir;
    TicketBuildSpec spec{4, Digits({1, 2}), Digits({1, 2}), Digits({1, 2}), Digits({1, 2}), dir / "Tickets.Txt"};
    // Two choices at each of four positions give 2 * 2 * 2 * 2 = 16 tickets.
    EXPECT_EQ(CountBuildTickets(spec), 16);
    BuildAllCombinations(spec);
    const std::string bytes = ReadAll(spec.FileName);
    // The first 30 bytes are the first three tickets of 10 bytes each: four numbers, each followed
    // by "k", then the "tw" that closes a ticket.
    EXPECT_EQ(bytes.substr(0, 30), "1k1k1k1ktw1k1k1k2ktw1k1k2k1ktw");
    // The last 11 bytes are the last ticket plus the single "p" that ends the file.
    EXPECT_EQ(bytes.substr(bytes.size() - 11), "2k2k2k2ktwp");
    EXPECT_EQ(CountTickets(spec.FileName), 16);
    EXPECT_EQ(CountTicketPages(spec.FileName), 1);
}

TEST(BuildAllCombinations, CountFollowsTheDigitCount) {
    // Counting uses only DigitCount and the position lists, so the empty file name is never
    // touched here.
    TicketBuildSpec spec{3, Digits({1, 2}), Digits({5}), Digits({0, 9}), {}, ""};
    EXPECT_EQ(CountBuildTickets(spec), 4);  // position 4 does not count for Pick-3
    spec.DigitCount = 4;
    // With DigitCount 4 the empty fourth list makes the product 2 * 1 * 2 * 0 = 0.
    EXPECT_EQ(CountBuildTickets(spec), 0);
    spec.DigitCount = 2;
    // DigitCount 2 also counts 0 rather than the product of the first two lists, 2 * 1 = 2.
    EXPECT_EQ(CountBuildTickets(spec), 0);
    // Blanks are dropped but the tab stays, as the expected "1\t23" shows.
    EXPECT_EQ(StripBlanks(" 1 \t2  3 "), "1\t23");
}

TEST(BuildAllCombinations, DigitWithoutButtonIsRefusedAndNothingWritten) {
    TempDir dir;
    const std::string file = dir / "Tickets.Txt";
    // Existing contents that a refused build must leave unchanged.
    WriteFileAtomically(file, "1k2k3ktwp");
    // Each text fails the 0 to 9 check: two digits, a sign, a letter, empty text, and a trailing
    // blank, which is not trimmed away.
    for (const std::string bad : {"12", "-1", "x", "", "3 "}) {
        // The bad text stands second in position 2's list after a valid "4", so the error names
        // the position, not the entry.
        TicketBuildSpec spec{3, Digits({1}), {"4", bad}, Digits({5}), {}, file};
        try {
            BuildAllCombinations(spec);
            ADD_FAILURE() << "'" << bad << "' was built";
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()), "Position 2: '" + bad + "' is not a number from 0 to 9.");
        }
    }
    // Every refusal leaves the earlier file byte for byte.
    EXPECT_EQ(ReadAll(file), "1k2k3ktwp");
    // A lottery whose numbers go higher has buttons for them.
    TicketBuildSpec wide{3, Digits({1}), Digits({12}), Digits({5}), {}, file, 15};
    // The seventh field raises the top number to 15, so "12" passes and is written as "12k".
    BuildAllCombinations(wide);
    EXPECT_EQ(ReadAll(file), "1k12k5ktwp");
}

TEST(BuildAllCombinations, RepeatedDigitsCountOnceAndAHugeBuildIsRefusedBeforeWriting) {
    TempDir dir;
    const std::string file = dir / "Tickets.Txt";
    // Repeats count once: 1 * 1 * 2 (3 and 4) = 2 tickets, in first-seen order.
    TicketBuildSpec spec{3, Digits({1, 1, 1}), Digits({2, 2}), Digits({3, 4, 3}), {}, file};
    BuildAllCombinations(spec);
    EXPECT_EQ(ReadAll(file), "1k2k3ktw1k2k4ktwp");

    // 81 numbers at each of four places: 43 million tickets, more than a build may write.
    std::vector<std::string> wide;
    // 0 to 80 is 81 numbers per position; 81^4 = 43046721, above the 10000000 cap named in the
    // message.
    for (int n = 0; n <= 80; ++n) wide.push_back(std::to_string(n));
    // Top number 80 lets every entry pass the digit check, so the size cap is what refuses the
    // build.
    TicketBuildSpec huge{4, wide, wide, wide, wide, file, 80};
    try {
        BuildAllCombinations(huge);
        FAIL() << "built";
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()), "The selection makes 43046721 tickets; at most 10000000 can be built at once.");
    }
    // The two tickets from the build above are still there after the refusal.
    EXPECT_EQ(ReadAll(file), "1k2k3ktw1k2k4ktwp");
}

TEST(BuildAllCombinations, ASelectionReadTwiceHoldsEachDigitOnce) {
    // With top number 9, 12 is dropped as out of range and each repeat keeps only its first place,
    // leaving 3, 1, 0.
    EXPECT_EQ(SelectionTexts({3, 1, 3, 3, 12, 1, 0}, 9), Digits({3, 1, 0}));
}

TEST(BuildAllCombinations, FirstEmptyPositionIsNamed) {
    TicketBuildSpec spec{3, Digits({1}), {}, {}, {}, ""};
    // Gives the 1-based number of the first empty list among positions 1 to DigitCount.
    EXPECT_EQ(FirstEmptyPosition(spec), 2);
    spec.Digits2 = spec.Digits3 = Digits({4});
    // 0 means no position up to DigitCount is empty.
    EXPECT_EQ(FirstEmptyPosition(spec), 0);  // position 4 is not asked of Pick-3
    spec.DigitCount = 4;
    EXPECT_EQ(FirstEmptyPosition(spec), 4);
}

TEST(RandomLines, DrawnFromTheProgramSequence) {
    TRandomSequence sequence;
    // The digit source is a callback, so a fresh TRandomSequence gives the same draws on every
    // run.
    const auto lines = MakeRandomLines(2, 4, [&] { return sequence.Next(); });
    EXPECT_EQ(lines, (std::vector<std::string>{"9 4 6 4", "2 3 6 4"}));  // the first draws of every run
}

TEST(RandomLines, EachLineBuildsOneTicket) {
    TestAppDir app;
    TRandomSequence sequence;
    // 200 lines, each of three digits separated by single blanks.
    const auto lines = MakeRandomLines(200, 3, [&] { return sequence.Next(); });
    SaveRandomLines(app.Path(), lines);
    EXPECT_EQ(app.ReadFile("randomlines.txt").substr(0, 12), lines[0] + "\r\n" + lines[1].substr(0, 5));

    TLotterySettings lottery;
    lottery.AppDir = app.Path();
    lottery.TicketsFile = app / "Data/Tickets.Txt";
    // The Random page reads the lines saved in the app folder and writes one ticket per line.
    BuildTicketsFile(BuildPage::Random, lottery, {});
    EXPECT_EQ(CountTickets(lottery.TicketsFile), 200);
    EXPECT_EQ(CountTicketPages(lottery.TicketsFile), 2);
    const std::string first = lines[0];  // "a b c"
    // Line "a b c" has its digits at offsets 0, 2 and 4; each becomes a number followed by "k",
    // then "tw" closes the ticket.
    EXPECT_EQ(ReadAll(lottery.TicketsFile).substr(0, 8), first.substr(0, 1) + "k" + first[2] + "k" + first[4] + "ktw");

    // Without the lines the tickets stay as they were.
    std::filesystem::remove(RandomLinesFile(app.Path()));
    // Without randomlines.txt the build throws EFileError and the 200 tickets written above stay.
    EXPECT_THROW(BuildTicketsFile(BuildPage::Random, lottery, {}), EFileError);
    EXPECT_EQ(CountTickets(lottery.TicketsFile), 200);
}

// One parameter row: the digit count, the checked sums and the exact bytes the tickets file must
// hold.
struct SumCase {
    const char* name;
    int digitCount;
    std::vector<int> sums;
    std::string bytes;
    // Lets gtest name a failing row by its digit count and sums instead of dumping the bytes.
    friend void PrintTo(const SumCase& c, std::ostream* os) {
        *os << "Pick-" << c.digitCount << ", sums " << testing::PrintToString(c.sums);
    }
};

class SumBuild : public testing::TestWithParam<SumCase> {};

TEST_P(SumBuild, KeepsTheCombinationsOfTheCheckedSums) {
    const SumCase& c = GetParam();
    TestAppDir app;
    const std::string file = app / "Data/Tickets.Txt";
    // Reads the combination file for the digit count from the app folder and keeps the
    // combinations whose digits add up to a checked sum.
    BuildSumTickets(app.Path(), c.digitCount, c.sums, file);
    EXPECT_EQ(ReadAll(file), c.bytes);
}

// Sums 0, 27 and 36 have a single combination each; sums past 27 for Pick-3, or no sum at all,
// leave a file of 0 bytes without even the closing "p"; Pick-4 sum 1 lists its four combinations
// in the combination file's order.
INSTANTIATE_TEST_SUITE_P(CheckedSums, SumBuild,
                         testing::Values(SumCase{"Pick3Sum27", 3, {27}, "9k9k9ktwp"},
                                         SumCase{"Pick3Sum0", 3, {0}, "0k0k0ktwp"},
                                         SumCase{"Pick3SumsBeyond27", 3, {28, 30, 36}, ""},
                                         SumCase{"NoSumChecked", 4, {}, ""},
                                         SumCase{"Pick4Sum1InFileOrder", 4, {1},
                                                 "0k0k0k1ktw0k0k1k0ktw0k1k0k0ktw1k0k0k0ktwp"},
                                         SumCase{"Pick4Sum36", 4, {36}, "9k9k9k9ktwp"}),
                         CaseName());

TEST(SumBuild, EverySumGivesEveryCombinationInOrder) {
    TestAppDir app;
    for (int digitCount : {3, 4}) {
        std::vector<int> sums;
        // Sums 0 to 36 cover every Pick-3 sum (at most 27) and every Pick-4 sum (at most 36), so
        // the result must equal the full build byte for byte.
        for (int s = 0; s <= 36; ++s) sums.push_back(s);
        BuildSumTickets(app.Path(), digitCount, sums, app / "sum.Txt");
        TicketBuildSpec all{digitCount, kAll, kAll, kAll, kAll, app / "all.Txt"};
        BuildAllCombinations(all);
        EXPECT_EQ(ReadAll(app / "sum.Txt"), ReadAll(app / "all.Txt")) << digitCount;
    }
}

TEST(SumBuild, MissingCombinationFileKeepsTheTickets) {
    TestAppDir app;
    const std::string file = app / "Data/Tickets.Txt";
    WriteFileAtomically(file, "1k2k3ktwp");
    std::filesystem::remove(CombinationFile(app.Path(), 3));
    // The throw leaves the earlier tickets file as it was.
    EXPECT_THROW(BuildSumTickets(app.Path(), 3, {6}, file), EFileError);
    EXPECT_EQ(ReadAll(file), "1k2k3ktwp");
}

TEST(StandardBuild, UsesTheLotterySelection) {
    TempDir dir;
    TLotterySettings lottery;
    lottery.DigitCount = 3;
    lottery.MaxNumber = 9;
    lottery.PosSelection1 = {"3", "1"};  // list order, as the list commands set it
    lottery.PosSelection2 = {"0"};
    lottery.PosSelection3 = {"7"};
    lottery.PosSelection4 = {"12"};  // not a position of Pick-3
    lottery.TicketsFile = dir / "Tickets.Txt";
    // The Standard page builds from the lottery's PosSelection lists, reading only the first
    // DigitCount of them.
    BuildTicketsFile(BuildPage::Standard, lottery, {});
    // List order decides ticket order: position 1 holds 3 before 1, so 3 0 7 comes before 1 0 7.
    EXPECT_EQ(ReadAll(lottery.TicketsFile), "3k0k7ktw1k0k7ktwp");
}

}  // namespace
