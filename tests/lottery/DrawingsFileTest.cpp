// The one drawings reader: which lines are drawings, and how a bad line is reported.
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
        ASSERT_TRUE(ReadDrawingsFile(dir / "D.dat", drawings));
        EXPECT_EQ(Labels(drawings), (std::vector<std::string>{"a", "b"})) << text;
    }
}

TEST(DrawingsFile, ABadLineNamesTheFileAndItsLine) {
    TempDir dir;
    struct Case {
        std::string text;
        std::string message;
    };
    const std::vector<Case> cases{
        {"a 1 2 3\n\nb 1 x 3\n", "D.dat, line 3 'b 1 x 3': 'x' is not a valid integer value"},
        // The numbers of a drawing lie in 0..80: larger ones (huge primes froze the start-up).
        {"a 1 2 81\n", "D.dat, line 1 'a 1 2 81': '81' is not a number of a drawing (0 to 80)"},
        {"a 1 2 2147483647\n", "D.dat, line 1 'a 1 2 2147483647': '2147483647' is not a number of a drawing (0 to 80)"},
        {"a 1 -2 3\n", "D.dat, line 1 'a 1 -2 3': '' is not a valid integer value"},
        {"a 80\nlabelonly\n", "D.dat, line 2 'labelonly': 'labelonly' is not a valid integer value"},
        {"a 80\nlabel \n", "D.dat, line 2 'label ': the line holds no numbers"},
    };
    for (const Case& c : cases) {
        WriteFileAtomically(dir / "D.dat", c.text);
        std::vector<TDrawing> drawings{{"old", "1"}};
        try {
            ReadDrawingsFile(dir / "D.dat", drawings);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const EDrawingsFileError& e) {
            EXPECT_EQ(std::string(e.what()), dir / c.message);
        }
        EXPECT_TRUE(drawings.empty());
    }
}

// Plain lines are read by a quicker path than the other ways of writing numbers; both must
// agree with the number list's own rules, and each drawing keeps its text as written.
TEST(DrawingsFile, EveryWayOfWritingNumbersReadsAsTheNumberListDoes) {
    TempDir dir;
    for (const std::string numbers :
         {"8 1 0", "08 1 0", "0 80", "80 0 79", "81",   "1  2",      " 1 2\t",
          "1-3 5", "+1 2",   "1\t2", "100",     "080",  "007",       "1 2 3 4 5 6 7 8 9 10 11",
          "1 x",   "1,2",    "null", "-",       "1 2 ", "2147483648"}) {
        WriteFileAtomically(dir / "D.dat", "1/2/2014 " + numbers + "\n");
        std::vector<int> expected;
        std::string error;
        try {
            expected = DrawingNumbers(numbers);
            if (expected.empty()) error = "the line holds no numbers";
        } catch (const EConvertError& e) {
            error = e.what();
        }
        std::vector<TDrawing> drawings;
        std::vector<std::vector<int>> read;
        try {
            ASSERT_TRUE(ReadDrawingsFile(dir / "D.dat", drawings, &read));
            EXPECT_EQ(error, "") << numbers;
            ASSERT_EQ(drawings.size(), 1u);
            EXPECT_EQ(drawings[0].Label, "1/2/2014");
            EXPECT_EQ(drawings[0].Numbers, numbers);
            EXPECT_EQ(read, std::vector<std::vector<int>>{expected}) << numbers;
        } catch (const EDrawingsFileError& e) {
            EXPECT_EQ(std::string(e.what()), dir / ("D.dat, line 1 '1/2/2014 " + numbers + "': " + error));
        }
    }
}

TEST(DrawingsFile, AHugeLineIsReportedInAFewWords) {
    // A 10 MB line without a blank once went whole into the message box.
    TempDir dir;
    WriteFileAtomically(dir / "D.dat", "a 1 2 3\n" + std::string(10'000'000, '5') + "\n");
    std::vector<TDrawing> drawings;
    try {
        ReadDrawingsFile(dir / "D.dat", drawings);
        FAIL();
    } catch (const EDrawingsFileError& e) {
        EXPECT_LT(std::string(e.what()).size(), 200u + dir.Path().size());
        EXPECT_EQ(std::string(e.what()).rfind(dir / "D.dat, line 2 '5555", 0), 0u);
    }
}

TEST(DrawingsFile, AMissingFileIsNoError) {
    std::vector<TDrawing> drawings{{"old", "1"}};
    EXPECT_FALSE(ReadDrawingsFile("/nonexistent/D.dat", drawings));
    EXPECT_TRUE(drawings.empty());
}

}  // namespace
