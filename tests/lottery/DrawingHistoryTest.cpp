// The drawing history of one command: read once, labels and numbers trimmed and parsed, a bad
// line named by file and line, and ranges taken by index.
#include "common/TestAppDir.h"
#include "platform/Exceptions.h"
#include "lottery/DrawingHistory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

TDrawingHistory FromFile(const TempDir& dir, const std::string& content) {
    std::ofstream(dir / "Pick3.dat", std::ios::binary) << content;
    return TDrawingHistory::Read(dir / "Pick3.dat", {3, 9});
}

TEST(DrawingHistory, ReadsLabelsTextsAndNumbersOnce) {
    TempDir dir;
    const TDrawingHistory h = FromFile(dir, "2024-01-01 1 2 3\r\n2024-01-02 4 5 6 \r\n 2024-01-02 7 8 9\n");
    ASSERT_TRUE(h.Readable());
    EXPECT_EQ(h.Count(), 3);
    // Labels may repeat; the line loses the blanks around it.
    EXPECT_EQ(h.Labels(), (Texts{"2024-01-01", "2024-01-02", "2024-01-02"}));
    EXPECT_EQ(h.NumbersTexts(), (Texts{"1 2 3", "4 5 6", "7 8 9"}));
    EXPECT_EQ(h.Numbers(), (std::vector<std::vector<int>>{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}));
}

TEST(DrawingHistory, BlankLinesAreNoDrawings) {
    TempDir dir;
    const TDrawingHistory h = FromFile(dir, "a 1 2 3\r\n\r\n \t\r\nb 4 5 6\n\n");
    EXPECT_EQ(h.Labels(), (Texts{"a", "b"}));
    // A bad line after blank ones is named by its line in the file.
    try {
        FromFile(dir, "a 1 2 3\n\nc 7 x 9\n").Numbers();
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_NE(std::string(e.what()).find("line 3"), std::string::npos) << e.what();
    }
}

TEST(DrawingHistory, MissingFileGivesNoDrawingsAndSaysSo) {
    TempDir dir;
    const TDrawingHistory h = TDrawingHistory::Read(dir / "none.dat", {3, 9});
    EXPECT_FALSE(h.Readable());
    EXPECT_TRUE(h.Empty());
}

// A line that is no drawing keeps its label in the lists; only numbers taken over it report
// it, with its file and line.
TEST(DrawingHistory, ABadLineCostsOnlyItself) {
    TempDir dir;
    const TDrawingHistory pick3 = FromFile(dir, "a 1 2 3\nb 4 5\nc 7 8 9\nd 1 1 1\n");
    EXPECT_EQ(pick3.Labels(), (Texts{"a", "b", "c", "d"}));
    EXPECT_EQ(pick3.NumbersAt(2), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(pick3.Range(2, 3).Numbers(), (std::vector<std::vector<int>>{{7, 8, 9}, {1, 1, 1}}));
    EXPECT_EQ(pick3.EndingAt(0, 1).NumbersTexts(), Texts{"1 2 3"});
    const std::function<void()> taking[] = {
        [&] { pick3.Numbers(); },
        [&] { pick3.NumbersTexts(); },
        [&] { pick3.NumbersAt(1); },
        [&] { pick3.Range(1, 2).Numbers(); },
        [&] { pick3.EndingAt(3, 3).NumbersTexts(); },
    };
    for (const auto& take : taking) {
        try {
            take();
            ADD_FAILURE() << "no error";
        } catch (const EDrawingsFileError& e) {
            EXPECT_EQ(std::string(e.what()), dir / "Pick3.dat, line 2 'b 4 5': a drawing needs 3 numbers");
        }
    }
}

// A command that goes on without the bad lines names each once and counts only the others.
TEST(DrawingHistory, WithoutItsBadLinesAndNamingEachOnce) {
    TempDir dir;
    const TDrawingHistory h = FromFile(dir, "a 1 2 3\nb 4 5\nc 7 8 9\nd 1 12 1\ne 0 0 0\n");
    const std::string b = dir / "Pick3.dat, line 2 'b 4 5': a drawing needs 3 numbers";
    const std::string d = dir / "Pick3.dat, line 4 'd 1 12 1': the number '12' is not in 0..9";
    EXPECT_EQ(h.Faults(), (Texts{b, d}));
    const TDrawingHistory used = h.Range(1, 4).WithoutFaults();
    EXPECT_EQ(used.Labels(), (Texts{"c", "e"}));
    EXPECT_EQ(used.Numbers(), (std::vector<std::vector<int>>{{7, 8, 9}, {0, 0, 0}}));
    EXPECT_TRUE(used.Faults().empty());
    EXPECT_EQ(h.Range(2, 2).WithoutFaults().Labels(), (Texts{"c", "e"}));
    const int before[] = {0, 1, 1, 2, 2, 3};
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(h.DrawingsBefore(i), before[i]) << i;

    TNamedFaults named;
    EXPECT_EQ(named.NameNew(h.Range(3, 4).Faults()), Texts{d});
    EXPECT_EQ(named.NameNew(h.Range(3, 4).Faults()), Texts{});
    EXPECT_EQ(named.NameNew(h.Faults()), Texts{b});
    EXPECT_EQ(named.NameNew(h.Faults()), Texts{});
    TNamedFaults fresh;
    EXPECT_EQ(fresh.NameNew(h.Faults()), (Texts{b, d}));  // all at once, in file order
}

TEST(DrawingHistory, RangesByIndex) {
    std::vector<TDrawing> drawings;
    for (const char* label : {"a", "b", "b", "c", "d"}) drawings.push_back({label, "1 2 3"});
    const TDrawingHistory h(drawings);
    struct Case {
        int from, to;
        Texts labels;
    };
    const Case cases[] = {
        {1, 3, {"b", "b", "c"}},       // both ends included
        {2, 2, {"b", "c", "d"}},       // equal: to the end of the file
        {3, 1, {"c", "d"}},            // To before From: to the end
        {0, -1, {"a", "b", "b", "c", "d"}},
        {1, 9, {"b", "b", "c", "d"}},  // To past the end
        {-1, 3, {}},                   // no From: nothing
        {5, 6, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + ".." + std::to_string(c.to));
        EXPECT_EQ(h.Range(c.from, c.to).Labels(), c.labels);
    }
    EXPECT_EQ(h.EndingAt(2, 2).Labels(), (Texts{"b", "b"}));
    EXPECT_EQ(h.EndingAt(1, 5).Labels(), (Texts{"a", "b"}));
    EXPECT_TRUE(h.EndingAt(5, 2).Empty());
    EXPECT_TRUE(h.EndingAt(3, 0).Empty());
}

}  // namespace
