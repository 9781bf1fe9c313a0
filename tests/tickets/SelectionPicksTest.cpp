// Selection commands without their window: quick picks, typed input, selection files, the
// sum page's counts and the picks from the drawing history.
#include "common/TestAppDir.h"
#include "lottery/DrawingHistory.h"
#include "platform/Exceptions.h"
#include "platform/SafeFile.h"
#include "tickets/SelectionPicks.h"
#include "tickets/TicketBuilds.h"
#include "tickets/TicketCommands.h"
#include "tickets/U_buildtickets.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>

namespace {

// Gives drawing i a date text built from i + 1, so each drawing can be named in error messages.
TDrawingHistory Drawings(const std::vector<std::string>& numbers) {
    std::vector<TDrawing> out;
    for (size_t i = 0; i < numbers.size(); ++i) out.push_back({"1/" + std::to_string(i + 1) + "/2020", numbers[i]});
    return TDrawingHistory(out, "d.dat");
}

// Drawings whose position 1 holds the given digits, the other positions 0.
TDrawingHistory FirstPosition(const std::vector<int>& digits, int digitCount) {
    // For digit 7 and digitCount 3 the line is "7 0 0".
    std::vector<std::string> numbers;
    for (int d : digits) {
        std::string n = std::to_string(d);
        for (int p = 1; p < digitCount; ++p) n += " 0";
        numbers.push_back(n);
    }
    return Drawings(numbers);
}

}  // namespace

TEST(RandomDigits, FirstDrawsOfTheProgramSequenceAndTheirBound) {
    TRandomSequence seq;
    auto draw = [&seq] { return seq.Next(); };
    // 9, 4, 6, then 4 again (drawn over), then 2.
    EXPECT_EQ(DrawRandomDigits(4, 9, draw), (std::vector<int>{9, 4, 6, 2}));

    TRandomSequence seq5;
    // With top number 5 every drawn digit stays within 0 to 5.
    for (int d : DrawRandomDigits(6, 5, [&seq5] { return seq5.Next(); })) EXPECT_LE(d, 5);
    // A zero or negative count gives an empty list rather than an error.
    EXPECT_TRUE(DrawRandomDigits(0, 9, draw).empty());
    EXPECT_TRUE(DrawRandomDigits(-3, 9, draw).empty());
    // Ten distinct digits are possible with top number 9.
    EXPECT_EQ(DrawRandomDigits(10, 9, draw).size(), 10u);
    // More digits than there are would never end: refused before any draw.
    int draws = 0;
    // 11 distinct digits from 0 to 9, or 7 from 0 to 5, cannot be drawn.
    EXPECT_THROW(DrawRandomDigits(11, 9, [&draws] { return ++draws; }), Exception);
    EXPECT_THROW(DrawRandomDigits(7, 5, [&draws] { return ++draws; }), Exception);
    // The counter stays 0, so the count is refused before the first draw.
    EXPECT_EQ(draws, 0);
    // Drawable distinct digits are the top number plus one, capped at 10: 9 gives 10, 12 gives 10,
    // 5 gives 6.
    EXPECT_EQ(DrawableDigitCount(9), 10);
    EXPECT_EQ(DrawableDigitCount(12), 10);
    EXPECT_EQ(DrawableDigitCount(5), 6);
}

TEST(RandomDigits, CountTextOfTheDialog) {
    struct Case {
        const char* text;
        int limit;
        RandomCountCheck result;
    } cases[] = {
        {"3", 10, RandomCountCheck::Ok},         {" 10 ", 10, RandomCountCheck::Ok},
        {"11", 10, RandomCountCheck::TooLarge},  {"abc", 10, RandomCountCheck::NotInteger},
        {"1 2", 10, RandomCountCheck::NotInteger}, {"0-2", 10, RandomCountCheck::NotInteger},
        {"-2", 10, RandomCountCheck::Ok},         {"99999", -1, RandomCountCheck::Ok},
        {"99999999999", -1, RandomCountCheck::NotInteger},
    };
    // Outer blanks are trimmed and a leading minus is accepted, while inner blanks, other
    // characters and values too large for an int are NotInteger; with limit -1 even 99999 passes.
    for (const Case& c : cases) EXPECT_EQ(CheckRandomCount(c.text, c.limit), c.result) << c.text;
}

TEST(QuickPicks, FixedSetsAndTypedInput) {
    EXPECT_EQ(QuickPickSet("Odd"), (std::vector<int>{1, 3, 5, 7, 9}));
    EXPECT_EQ(QuickPickSet("Even"), (std::vector<int>{0, 2, 4, 6, 8}));
    EXPECT_EQ(QuickPickSet("High"), (std::vector<int>{5, 6, 7, 8, 9}));
    EXPECT_EQ(QuickPickSet("Low"), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(QuickPickSet("Random").empty());
    // Each number once, in the order typed; no number without a button.
    EXPECT_EQ(InputDigits(ParseNumberList("0-2 8"), 9), (std::vector<int>{0, 1, 2, 8}));
    // The range 0-99999 expands, but only numbers up to 9 not listed earlier are kept: 7 and 3,
    // then the remaining digits in order, with 12 dropped.
    EXPECT_EQ(InputDigits(ParseNumberList("7 3 7 12 0-99999"), 9),
              (std::vector<int>{7, 3, 0, 1, 2, 4, 5, 6, 8, 9}));
    // With top number 5 only 2 is kept.
    EXPECT_EQ(InputDigits({6, 2, 9}, 5), (std::vector<int>{2}));
}

TEST(SelectionFile, SavedThenReadOnEveryRow) {
    TempDir dir;
    // ".Num" is appended unless the name already ends in ".Num" in that exact case.
    EXPECT_EQ(NumFileName("picks"), "picks.Num");
    EXPECT_EQ(NumFileName("picks.Num"), "picks.Num");
    EXPECT_EQ(NumFileName("picks.num"), "picks.num.Num");

    const std::string file = dir / "picks.Num";
    // Each number is written followed by a blank and each list ends with CRLF, so an empty list
    // becomes an empty line.
    SaveSelectionFile(file, {{{"1", "3", "5"}, {}, {"0"}, {"9", "2"}}});
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(file, bytes));
    EXPECT_EQ(bytes, "1 3 5 \r\n\r\n0 \r\n9 2 \r\n");
    // Reading drops the trailing blank of each line.
    EXPECT_EQ(ReadSelectionFile(file), (SelectionTextsOf4{"1 3 5", "", "0", "9 2"}));

    WriteFileAtomically(dir / "two.Num", "0-2 8\n4\n");
    // LF-only lines are read too, and missing lines come back empty.
    EXPECT_EQ(ReadSelectionFile(dir / "two.Num"), (SelectionTextsOf4{"0-2 8", "4", "", ""}));
    // Lines after the fourth are not read.
    WriteFileAtomically(dir / "six.Num", "1\r\n2\r\n3\r\n4\r\n5\r\nx\r\n");
    EXPECT_EQ(ReadSelectionFile(dir / "six.Num"), (SelectionTextsOf4{"1", "2", "3", "4"}));
}

TEST(SelectionFile, BadFilesAreRefusedWhole) {
    TempDir dir;
    EXPECT_THROW(ReadSelectionFile(dir / "none.Num"), EFileError);
    const std::pair<const char*, std::string> bad[] = {
        {"x.Num", "1 2\r\nx\r\n3\r\n4\r\n"},
        {"huge.Num", std::string(2 << 20, '1')},
        {"binary.Num", std::string("1\0 2", 4)},
    };
    for (const auto& [name, content] : bad) {
        WriteFileAtomically(dir / name, content);
        EXPECT_THROW(ReadSelectionFile(dir / name), EFileError) << name;
    }
}

TEST(SumPage, CombinationsPerSumOfTheShippedFiles) {
    TestAppDir app;
    // One count per possible sum: 28 for Pick-3 (0 to 27), 37 for Pick-4 (0 to 36).
    const auto pick3 = CountCombinationsBySum(CombinationFile(app.Path(), 3));
    const auto pick4 = CountCombinationsBySum(CombinationFile(app.Path(), 4));
    ASSERT_EQ(pick3.size(), 28u);
    ASSERT_EQ(pick4.size(), 37u);
    EXPECT_EQ(CountCombinationsWithSums(pick3, {13}), 75);
    EXPECT_EQ(CountCombinationsWithSums(pick4, {18}), 670);
    EXPECT_EQ(CountCombinationsWithSums(pick3, {0, 27}), 2);
    // Repeated sums count once and the out-of-range sums 40 and -1 add nothing, leaving the single
    // 0 0 0.
    EXPECT_EQ(CountCombinationsWithSums(pick3, {0, 0, 40, -1}), 1);
    std::vector<int> all3(28), all4(37);
    std::iota(all3.begin(), all3.end(), 0);
    std::iota(all4.begin(), all4.end(), 0);
    // All sums together cover 10^3 Pick-3 and 10^4 Pick-4 combinations.
    EXPECT_EQ(CountCombinationsWithSums(pick3, all3), 1000);
    EXPECT_EQ(CountCombinationsWithSums(pick4, all4), 10000);
    EXPECT_EQ(CountCombinationsWithSums(pick4, {}), 0);
    EXPECT_THROW(CountCombinationsBySum(app / "Data/none.Txt"), EFileError);
}

TEST(SumPage, SumsOfTheLastDrawings) {
    const auto drawings = Drawings({"5 5 5 5", "1 2 3 4 20", "0 0 0 1", "9 9 9 9 7"});
    // The last 3 drawings in file order, each summing only its first 4 numbers: 1+2+3+4 = 10,
    // 0+0+0+1 = 1, 9*4 = 36.
    EXPECT_EQ(LastDrawingsSums(drawings, 3, 4), (std::vector<int>{10, 1, 36}));  // bonus not summed
    // Asking for 30 of 4 drawings gives all 4.
    EXPECT_EQ(LastDrawingsSums(drawings, 30, 4).size(), 4u);
    EXPECT_TRUE(LastDrawingsSums(Drawings({}), 3, 4).empty());
}

TEST(LastDrawingsDigits, DistinctDigitsPerPositionAscending) {
    EXPECT_EQ(GetLastDrawingsDigits(Drawings({"1 1 1 1", "3 0 3 7"}), 1, 4, "d.dat"),
              (DigitLists{{3}, {0}, {3}, {7}}));
    const auto three = Drawings({"9 9 9", "5 1 2", "2 1 2", "5 4 2 8"});
    // The last 3 drawings, "5 1 2", "2 1 2" and "5 4 2 8", give position 1 {2, 5}, position 2 {1,
    // 4}, position 3 {2}; the fourth number 8 is not read.
    EXPECT_EQ(GetLastDrawingsDigits(three, 3, 3, "d.dat"), (DigitLists{{2, 5}, {1, 4}, {2}}));
    // Fewer drawings than asked: those there are.
    EXPECT_EQ(GetLastDrawingsDigits(three, 10, 3, "d.dat"), (DigitLists{{2, 5, 9}, {1, 4, 9}, {2, 9}}));
    try {
        // The last 2 drawings take in "1 2", which has only two numbers; the error names the file
        // and that drawing's date text.
        GetLastDrawingsDigits(Drawings({"1 2", "1 2 3"}), 2, 3, "d.dat");
        ADD_FAILURE();
    } catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), "d.dat, drawing 1/1/2020: fewer than 3 numbers");
    }
}

TEST(HotColdDigits, CountedPerPositionWithZeroLikeAnyDigit) {
    // Position 1 drew 7 six times, 0 twice, 3 twice.
    const auto ten = FirstPosition({7, 0, 7, 3, 7, 0, 7, 3, 7, 7}, 3);
    // Arguments: a window of 10 drawings ending at index 9, 3 positions, top number 9.
    auto hot = GetHotColdDigits(ten, HotCold::Hot, 10, 9, 3, 9, "d.dat");
    auto cold = GetHotColdDigits(ten, HotCold::Cold, 10, 9, 3, 9, "d.dat");
    // Hot orders by count descending with ties to the smaller digit (7 six times, then 0 and 3
    // twice, then 1); cold takes the fewest draws with ties to the larger digit, skipping 7.
    EXPECT_EQ(hot[0], (std::vector<int>{7, 0, 3, 1}));
    EXPECT_EQ(cold[0], (std::vector<int>{9, 8, 6, 5}));
    // Positions 2 and 3 drew only 0: it leads the hot picks and is never cold.
    EXPECT_EQ(hot[1], (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(cold[2], (std::vector<int>{9, 8, 7, 6}));

    // An empty history gives an empty result.
    EXPECT_TRUE(GetHotColdDigits({}, HotCold::Hot, 10, -1, 3, 9, "d.dat").empty());
    // Top number 9 gives four picks per position, the length of the lists above.
    EXPECT_EQ(HotColdPickCount(9), 4);
    // A line with fewer numbers than positions is reported, not silently cut short.
    EXPECT_THROW(GetHotColdDigits(ten, HotCold::Hot, 10, 9, 4, 9, "d.dat"), EConvertError);
}

// 120 Pick-3 lines; line 100 is "9/15/1975 9 6  3": a pick over the newest drawings works, one
// whose drawings take in line 100 reports it.
TEST(DrawingPicks, ABadLineCostsOnlyThePicksThatTakeIt) {
    const std::string file = FixturePath("lottery/Pick3_BadLine100.dat");
    // Read for 3 numbers a drawing and top number 9.
    const TDrawingHistory history = TDrawingHistory::Read(file, {3, 9});
    ASSERT_EQ(history.Count(), 120);
    EXPECT_EQ(GetLastDrawingsDigits(history, 20, 3, file).size(), 3u);
    EXPECT_EQ(GetHotColdDigits(history, HotCold::Cold, 20, 119, 3, 9, file).size(), 3u);
    EXPECT_EQ(LastDrawingsSums(history, 20, 3).size(), 20u);
    // Loading drawings as tickets passes over the bad line and names it.
    TempDir dir;
    // 20 drawings hold no bad line, so no message is returned.
    EXPECT_TRUE(WriteLastDrawingsAsTickets(history, 20, dir / "Tickets.Txt").empty());
    EXPECT_EQ(WriteLastDrawingsAsTickets(history, 21, dir / "Tickets.Txt"),
              std::vector<std::string>{file + ", line 100 '9/15/1975 9 6  3': one blank stands between two numbers"});
    // The file still counts 21 tickets.
    EXPECT_EQ(CountTickets(dir / "Tickets.Txt"), 21);
    const std::function<void()> taking[] = {
        [&] { GetLastDrawingsDigits(history, 21, 3, file); },
        [&] { GetHotColdDigits(history, HotCold::Hot, 10, 105, 3, 9, file); },
        [&] { LastDrawingsSums(history, 50, 3); },
    };
    for (const auto& take : taking) {
        try {
            take();
            ADD_FAILURE() << "no error";
        } catch (const EDrawingsFileError& e) {
            EXPECT_EQ(std::string(e.what()),
                      file + ", line 100 '9/15/1975 9 6  3': one blank stands between two numbers");
        }
    }
}

TEST(HotColdDigits, WindowEndsAtTheChosenDrawing) {
    // Drawing i holds digit i % 10 at position 1; a window of 3 ending at index 5 holds 3, 4, 5.
    std::vector<int> digits;
    for (int i = 0; i < 20; ++i) digits.push_back(i % 10);
    const auto drawings = FirstPosition(digits, 3);
    // The lowest undrawn digit, 0, fills the fourth pick.
    EXPECT_EQ(GetHotColdDigits(drawings, HotCold::Hot, 3, 5, 3, 9, "d.dat")[0], (std::vector<int>{3, 4, 5, 0}));
    // Fewer drawings up to the chosen one than asked: the file's first ones, beyond it.
    EXPECT_EQ(GetHotColdDigits(drawings, HotCold::Hot, 5, 2, 3, 9, "d.dat")[0], (std::vector<int>{0, 1, 2, 3}));
    // End index -1 starts the window at the file's first drawings, indices 0 to 2, with 3 as the
    // lowest undrawn digit.
    EXPECT_EQ(GetHotColdDigits(drawings, HotCold::Hot, 3, -1, 3, 9, "d.dat")[0], (std::vector<int>{0, 1, 2, 3}));
    // A window longer than the file stops at its end.
    EXPECT_EQ(GetHotColdDigits(drawings, HotCold::Cold, 50, 19, 3, 9, "d.dat")[0], (std::vector<int>{9, 8, 7, 6}));
}
