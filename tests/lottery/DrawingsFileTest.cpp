// The one drawings reader: which lines are drawings, and how a bad line is reported.
#include "lottery/DrawingsEditor.h"
#include "lottery/DrawingsFile.h"

#include "common/TestAppDir.h"
#include "platform/SafeFile.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Labels(const std::vector<TDrawing>& drawings) {
    std::vector<std::string> labels;
    for (const TDrawing& d : drawings) labels.push_back(d.Label);
    return labels;
}

TEST(DrawingsFile, BlankLinesAreNoDrawings) {
    TempDir dir;
    for (const char* text : {"a 1 2 3\nb 4 5 6\n\n", "a 1 2 3\r\n\r\nb 4 5 6\r\n  \r\n", "\n\na 1 2 3\rb 4 5 6\t\n"}) {
        WriteFileAtomically(dir / "D.dat", text);
        std::vector<TDrawing> drawings;
        ASSERT_TRUE(ReadDrawingsFile(dir / "D.dat", drawings, {3, 9}));
        EXPECT_EQ(Labels(drawings), (std::vector<std::string>{"a", "b"})) << text;
    }
}

// A bad line keeps its place in the list (one entry per line) and carries its fault for the
// command that needs it.
TEST(DrawingsFile, ABadLineKeepsItsPlaceAndNamesTheFileAndItsLine) {
    TempDir dir;
    struct Case {
        std::string text;
        std::vector<std::string> labels;
        std::string message;  // the fault of the last line
    };
    const std::vector<Case> cases{
        {"a 1 2 3\n\nb 1 x 3\n", {"a", "b"}, "D.dat, line 3 'b 1 x 3': 'x' is not a valid drawing number"},
        // Bonus numbers lie in 0..80: larger ones (huge primes froze the start-up).
        {"a 1 2 3 81\n", {"a"}, "D.dat, line 1 'a 1 2 3 81': the number '81' is not in 0..80"},
        {"a 1 2 3 2147483647\n", {"a"}, "D.dat, line 1 'a 1 2 3 2147483647': the number '2147483647' is not in 0..80"},
        {"a 1 -2 3\n", {"a"}, "D.dat, line 1 'a 1 -2 3': '-2' is not a valid drawing number"},
        {"a 1 2 3 80\nlabelonly\n",
         {"a", ""},
         "D.dat, line 2 'labelonly': a drawing is its label (such as 8/22/2026), one blank and its numbers"},
        {"a 1 2 3 80\n9/15/1975 9 6  3\r\n",
         {"a", "9/15/1975"},
         "D.dat, line 2 '9/15/1975 9 6  3': one blank stands between two numbers"},
        // Three digits and at most ten bonus numbers, however many the settings count.
        {"a 0 1 2 3 4 5 6 7 8 9 10 11 12\nb 0 1 2 3 4 5 6 7 8 9 10 11 12 13\n",
         {"a", "b"},
         "D.dat, line 2 'b 0 1 2 3 4 5 6 7 8 9 10 11 12 13': a drawing holds at most 13 numbers"},
    };
    for (const Case& c : cases) {
        WriteFileAtomically(dir / "D.dat", c.text);
        std::vector<TDrawing> drawings{{"old", "1"}};
        ASSERT_TRUE(ReadDrawingsFile(dir / "D.dat", drawings, {3, 9})) << c.text;
        EXPECT_EQ(Labels(drawings), c.labels) << c.text;
        EXPECT_EQ(drawings.back().Fault, dir / c.message);
        EXPECT_TRUE(drawings.back().Drawn.empty()) << c.text;
        for (size_t i = 0; i + 1 < drawings.size(); ++i) EXPECT_EQ(drawings[i].Fault, "") << c.text;
        try {
            CheckDrawings(drawings);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const EDrawingsFileError& e) {
            EXPECT_EQ(std::string(e.what()), dir / c.message);
        }
    }
}

// The reader takes a line exactly when the one rule does, for the lottery it is given, and
// reads the numbers of every line it takes.
TEST(DrawingsFile, EveryWayOfWritingNumbersReadsAsTheOneRuleSays) {
    TempDir dir;
    struct Case {
        std::string numbers;
        std::vector<int> read;  // empty: no drawing of a Pick-3 lottery
    } cases[] = {
        {"8 1 0", {8, 1, 0}},
        {"08 1 0", {8, 1, 0}},
        {"1 2 3 80", {1, 2, 3, 80}},
        {"1 2 3 ", {1, 2, 3}},
        {"1 2 3\t", {1, 2, 3}},
        {"007 0 1", {7, 0, 1}},
        {"1 2 3 4 5 6 7 8 9 10 11", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"1 2 3 4 5 6 7 8 9 10 11 12 13", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"1 2 3 4 5 6 7 8 9 10 11 12 13 14", {}},
        {"0 80", {}},
        {"80 0 79", {}},
        {"1 2", {}},
        {"1  2 3", {}},
        {"1-3 5", {}},
        {"+1 2 3", {}},
        {"1\t2 3", {}},
        {"1 2 3 81", {}},
        {"1 x 3", {}},
        {"1,2 3", {}},
        {"null", {}},
        {"-", {}},
        {"1 2 2147483648", {}},
    };
    for (const Case& c : cases) {
        const std::string line = "1/2/2014 " + c.numbers;
        WriteFileAtomically(dir / "D.dat", line + "\n");
        std::vector<TDrawing> drawings;
        ASSERT_TRUE(ReadDrawingsFile(dir / "D.dat", drawings, {3, 9}));
        ASSERT_EQ(drawings.size(), 1u);
        EXPECT_EQ(drawings[0].Label, "1/2/2014");
        EXPECT_EQ(drawings[0].Fault.empty(), DrawingLineFault(line, 3, 9).empty()) << line;
        EXPECT_EQ(drawings[0].Fault.empty(), !c.read.empty()) << line;
        EXPECT_EQ(drawings[0].Drawn, c.read) << line;
    }
}

TEST(DrawingsFile, AHugeLineIsReportedAndListedInAFewWords) {
    // A 10 MB line once went whole into the message box and the list; one of 5,000,000
    // numbers passed as a drawing.
    TempDir dir;
    std::string numbers;
    for (int i = 0; i < 5'000'000; ++i) numbers += "7 ";
    numbers.pop_back();
    WriteFileAtomically(dir / "D.dat", "a 1 2 3\n" + std::string(10'000'000, '5') + "\n" +
                                           std::string(10'000'000, 'L') + " 1 2 3\nb " + numbers + "\n");
    std::vector<TDrawing> drawings;
    ASSERT_TRUE(ReadDrawingsFile(dir / "D.dat", drawings, {3, 9}));
    ASSERT_EQ(drawings.size(), 4u);
    EXPECT_LT(drawings[1].Fault.size(), 200u + dir.Path().size());
    EXPECT_EQ(drawings[1].Fault.rfind(dir / "D.dat, line 2 '5555", 0), 0u);
    EXPECT_EQ(drawings[2].Label, std::string(200, 'L') + "...");
    EXPECT_EQ(drawings[2].Fault, "");
    EXPECT_EQ(drawings[3].Fault,
              dir / "D.dat, line 4 '" + ("b " + numbers).substr(0, 60) + "...': a drawing holds at most 13 numbers");
    EXPECT_TRUE(drawings[3].Drawn.empty());
}

TEST(DrawingsFile, AMissingFileIsNoError) {
    std::vector<TDrawing> drawings{{"old", "1"}};
    EXPECT_FALSE(ReadDrawingsFile("/nonexistent/D.dat", drawings, {3, 9}));
    EXPECT_TRUE(drawings.empty());
}

}  // namespace
