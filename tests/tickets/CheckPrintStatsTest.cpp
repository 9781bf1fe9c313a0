// Check winning, the print text and the tickets numbers statistics, without windows.
#include "TicketsTestSupport.h"
#include "common/TestAppDir.h"
#include "platform/Dataset.h"
#include "platform/Exceptions.h"
#include "platform/SafeFile.h"
#include "tickets/CheckWinning.h"
#include "tickets/NumberSequences.h"
#include "tickets/TicketPrint.h"

#include <gtest/gtest.h>

using namespace tickets_test;

namespace {

std::vector<std::vector<int>> FullPick3() {
    std::vector<std::vector<int>> out;
    for (int i = 0; i < 1000; ++i) out.push_back({i / 100, i / 10 % 10, i % 10});
    return out;
}

// The program folder's lottery database, open.
struct Database {
    TestAppDir app;
    TADOConnection db;
    Database() { db.Open(app / "Data/Quintara_data.mdb"); }
    std::vector<std::vector<std::string>> Rows(const std::string& table) {
        TADOQuery q(&db);
        q.SetSQL("select * from " + table);
        q.Open();
        std::vector<std::vector<std::string>> rows;
        for (q.First(); !q.Eof(); q.Next()) {
            std::vector<std::string> row;
            for (int f = 0; f < q.FieldCount(); ++f) row.push_back(q.Fields(f).AsString());
            rows.push_back(row);
        }
        return rows;
    }
};

}  // namespace

TEST(CheckWinningTest, HitsArePositionalAndBonusNumbersAreASet) {
    struct Case {
        std::vector<int> drawing, ticket;
        int digits, bonus, hits, bonusHits;
    };
    const Case cases[] = {
        {{3, 0, 3, 7}, {3, 0, 3, 7}, 4, 0, 4, 0},
        {{3, 0, 3, 7}, {3, 3, 0, 7}, 4, 0, 2, 0},  // positions 1 and 4 only
        {{}, {1, 2, 3}, 3, 0, 0, 0},               // an empty drawing edit
        {{1, 2, 3, 9}, {1, 2, 3}, 3, 0, 3, 0},     // a drawn bonus beyond the ticket
        {{1, 2, 3}, {1, 2, 3, 9}, 3, 0, 3, 0},
        {{1, 2, 3, 9}, {1, 2, 3, 9}, 3, 0, 4, 0},  // without bonus numbers every common position counts
        // With bonus numbers the hits cover the digits; bonus numbers win wherever they stand.
        {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, 4, 1, 4, 1},
        {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 6}, 4, 1, 4, 0},
        {{1, 2, 3, 5, 6}, {1, 2, 3, 6, 5}, 3, 2, 3, 2},
        {{1, 2, 3, 5, 7}, {0, 2, 3, 5, 5}, 3, 2, 2, 1},  // one drawn 5 is found once
        {{1, 2, 3}, {1, 2, 3, 4}, 3, 1, 3, 0},           // no bonus number drawn
    };
    for (const Case& c : cases) {
        const TTicketHits h = CountTicketHits(c.drawing, c.ticket, c.digits, c.bonus);
        EXPECT_EQ(h.Hits, c.hits) << ::testing::PrintToString(c.ticket);
        EXPECT_EQ(h.BonusHits, c.bonusHits) << ::testing::PrintToString(c.ticket);
    }
    EXPECT_EQ(HitsText({3, 1}, 1), "3 + 1");
    EXPECT_EQ(HitsText({3, 1}, 0), "3");

    // ">", "<", "=", ">=", "<=" against 2, for hits 1, 2, 3.
    const bool expected[5][3] = {{false, false, true}, {true, false, false}, {false, true, false},
                                 {false, true, true}, {true, true, false}};
    for (int c = 0; c < 5; ++c)
        for (int h = 1; h <= 3; ++h)
            EXPECT_EQ(HitsMeet(h, static_cast<THitComparison>(c), 2), expected[c][h - 1]) << c << " " << h;
}

TEST(CheckWinningTest, MatchingTicketsReplaceTheTableRows) {
    Database d;
    TempDir dir;
    // A failed ticket counts in the ordinal and is compared too; "12k3k" is two numbers.
    WriteFileAtomically(dir / "t.Txt", "3k0k3k7ktw3k3k0k7kyw3k0k3k7kyw12k3ktw3k0k3k7ktwp");
    TCheckWinningArgs args{dir / "t.Txt", {3, 0, 3, 7}, THitComparison::Equal, 4, 4, 0, {}};
    TCheckWinningResult r = CheckWinningTickets(args, d.db);
    EXPECT_TRUE(r.Checked);
    EXPECT_EQ(r.Tickets, 5);
    EXPECT_EQ(r.Matches, 3);
    using Rows = std::vector<std::vector<std::string>>;
    EXPECT_EQ(d.Rows("CheckWinning"),
              (Rows{{"1", "1", "3 0 3 7 ", "4"}, {"2", "3", "3 0 3 7 ", "4"}, {"3", "5", "3 0 3 7 ", "4"}}));

    // A second check leaves only its own rows; "<=" 0 lists the tickets without any hit.
    args.Drawing = {12, 3};
    args.Comparison = THitComparison::LessEqual;
    args.Count = 0;
    CheckWinningTickets(args, d.db);
    EXPECT_EQ(d.Rows("CheckWinning"), (Rows{{"1", "1", "3 0 3 7 ", "0"}, {"2", "3", "3 0 3 7 ", "0"},
                                            {"3", "5", "3 0 3 7 ", "0"}}));

    // A file of 0 bytes checks nothing and keeps the rows; a missing one throws and keeps them.
    WriteFileAtomically(dir / "empty.Txt", "");
    args.TicketsFile = dir / "empty.Txt";
    EXPECT_FALSE(CheckWinningTickets(args, d.db).Checked);
    args.TicketsFile = dir / "missing.Txt";
    EXPECT_THROW(CheckWinningTickets(args, d.db), Exception);
    EXPECT_EQ(d.Rows("CheckWinning").size(), 3u);

    ClearCheckWinning(d.db);
    EXPECT_TRUE(d.Rows("CheckWinning").empty());
}

TEST(CheckWinningTest, FullPick3SetByHits) {
    Database d;
    TempDir dir;
    WriteFileAtomically(dir / "t.Txt", Encode(FullPick3()));
    const int expected[] = {729, 243, 27, 1};  // hits 0..3 against 7 9 3
    int64_t progressed = 0;
    for (int hits = 0; hits <= 3; ++hits) {
        TCheckWinningArgs args{dir / "t.Txt", {7, 9, 3}, THitComparison::Equal, hits, 3, 0,
                               [&progressed](int64_t n) { progressed = n; }};
        EXPECT_EQ(CheckWinningTickets(args, d.db).Matches, expected[hits]);
        EXPECT_EQ(progressed, 1000);
    }
    const auto rows = d.Rows("CheckWinning");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"1", "794", "7 9 3 ", "3"}));
}

TEST(CheckWinningTest, BonusLotteryShowsBothCounts) {
    Database d;
    TempDir dir;
    // Tickets after the bonus command: two characters a number.
    WriteFileAtomically(dir / "t.Txt", "01k02k03k04k05ktw01k02k03k04k07ktwp");
    TCheckWinningArgs args{dir / "t.Txt", {1, 2, 3, 4, 5}, THitComparison::Equal, 4, 4, 1, {}};
    CheckWinningTickets(args, d.db);
    const auto rows = d.Rows("CheckWinning");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][3], "4 + 1");
    EXPECT_EQ(rows[1][3], "4 + 0");
}

TEST(NumberSequencesTest, TicketsCountOncePerSequence) {
    TempDir dir;
    WriteFileAtomically(dir / "t.Txt", Encode({{1, 2, 3, 4}, {4, 3, 2, 1}}));
    TNumberSequenceCounts pairs = CountNumberSequences(dir / "t.Txt", 2);
    ASSERT_EQ(pairs.Counts.size(), 100u);
    EXPECT_EQ(pairs.Sum, 6);
    for (int p : {12, 23, 34, 43, 32, 21}) {
        EXPECT_EQ(pairs.Counts[static_cast<size_t>(p)], 1) << p;
        EXPECT_EQ(ShareText(pairs.Counts[static_cast<size_t>(p)], pairs.Sum), "16.67%");
    }

    // 5 5 5 5 counts once for 5 5 and once for 5 5 5; a ticket too short never matches; a
    // bonus number above 9 breaks a run, a one-digit bonus number continues it.
    WriteFileAtomically(dir / "t.Txt", Encode({{5, 5, 5, 5}, {5}, {1, 2, 12, 3, 4}, {7, 8, 9}}));
    EXPECT_EQ(CountNumberSequences(dir / "t.Txt", 2).Counts[55], 1);
    const TNumberSequenceCounts triples = CountNumberSequences(dir / "t.Txt", 3);
    EXPECT_EQ(triples.Counts[555], 1);
    EXPECT_EQ(triples.Counts[789], 1);
    EXPECT_EQ(triples.Sum, 2);
    EXPECT_EQ(triples.Tickets, 4);
    EXPECT_EQ(CountNumberSequences(dir / "t.Txt", 1).Counts[5], 2);

    // No ticket at all, a missing file, or no mode: no matches and shares of 0.00%.
    EXPECT_EQ(CountNumberSequences(dir / "missing.Txt", 1).Sum, 0);
    EXPECT_EQ(CountNumberSequences(dir / "missing.Txt", 1).Counts.size(), 10u);
    EXPECT_TRUE(CountNumberSequences(dir / "t.Txt", 0).Counts.empty());
    EXPECT_EQ(ShareText(0, 0), "0.00%");
    EXPECT_EQ(SequenceText(307, 3), "3 0 7");
    EXPECT_EQ(SequenceText(0, 2), "0 0");
}

TEST(NumberSequencesTest, FullPick3RowsInDigitOrder) {
    Database d;
    TempDir dir;
    WriteFileAtomically(dir / "t.Txt", Encode(FullPick3()));
    const TNumberSequenceCounts digits = CountNumberSequences(dir / "t.Txt", 1);
    for (int64_t c : digits.Counts) EXPECT_EQ(c, 271);
    int steps = 0;
    WriteNumberStatistics(d.db, digits, [&steps] { ++steps; });
    EXPECT_EQ(steps, 10);
    const auto rows = d.Rows("nsStat");
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"1", "0", "271", "10.00%"}));
    EXPECT_EQ(rows[9], (std::vector<std::string>{"10", "9", "271", "10.00%"}));

    WriteNumberStatistics(d.db, CountNumberSequences(dir / "t.Txt", 2));
    const auto pairs = d.Rows("nsStat");
    ASSERT_EQ(pairs.size(), 100u);
    EXPECT_EQ(pairs[0][1], "0 0");
    EXPECT_EQ(pairs[99][0], "100");
    EXPECT_EQ(pairs[99][1], "9 9");
}

TEST(TicketPrintTest, EntriesInColumnsAndBlocks) {
    TempDir dir;
    std::vector<std::vector<int>> seven;
    for (int i = 0; i < 7; ++i) seven.push_back({i, 1, 2});
    WriteFileAtomically(dir / "t.Txt", Encode(seven));
    TPrintLayout plain{3, false, 5, false, "", false, ""};
    EXPECT_EQ(PrintLines(dir / "t.Txt", plain),
              (std::vector<std::string>{"",
                                        "    1. 0 1 2       2. 1 1 2       3. 2 1 2   ",
                                        "    4. 3 1 2       5. 4 1 2       6. 5 1 2   ",
                                        "    7. 6 1 2   "}));
    EXPECT_EQ(PrintEntry(12, {1, 2}), "   12. 1 2   ");
    EXPECT_EQ(PrintEntry(10000, {1}), "10000. 1   ");
    EXPECT_EQ(PrintEntry(123456, {}), "123456.    ");

    // Ten rows in blocks of five: an empty line after row 5 and after row 10, at the end.
    std::vector<std::vector<int>> ten(10, {1, 2, 3});
    WriteFileAtomically(dir / "t.Txt", Encode(ten));
    TPrintLayout blocks{1, true, 5, true, "", true, "1/2/2026 10:00:00"};
    const std::vector<std::string> lines = PrintLines(dir / "t.Txt", blocks);
    ASSERT_EQ(lines.size(), 3u + 1 + 1 + 10 + 2);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], std::string(11, ' '));  // an empty title: the blanks alone
    EXPECT_EQ(lines[3], std::string(24, ' ') + "Print datetime\xEF\xBC\x9A" + "1/2/2026 10:00:00");
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[10], "");
    EXPECT_EQ(lines[11], "    6. 1 2 3   ");
    EXPECT_EQ(lines.back(), "");

    EXPECT_THROW(PrintLines(dir / "missing.Txt", blocks), Exception);
}

TEST(TicketPrintTest, WideLinesContinueIndentedAndLoseNothing) {
    const std::string row = "    1. 0 1 2       2. 1 1 2       3. 2 1 2   ";
    const std::string in8(8, ' ');
    struct Case {
        std::string line;
        size_t width;
        std::vector<std::string> printed;
    };
    const Case cases[] = {
        {row, 45, {row}},
        {row, 42, {row}},  // the closing blanks may run past the paper
        {row, 41, {"    1. 0 1 2       2. 1 1 2", in8 + "3. 2 1 2"}},
        {row, 16, {"    1. 0 1 2", in8 + "2. 1 1 2", in8 + "3. 2 1 2"}},
        // An entry wider than the paper breaks at its blanks, a word wider than that anywhere.
        {"   12. 1 2 3 4 5 6   ", 12, {"   12. 1 2", "      3 4 5", "      6"}},
        {"123456789012345", 10, {"1234567890", "     12345"}},
        {"", 10, {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(WrapPrintLines({c.line}, c.width), c.printed) << c.line << " / " << c.width;
}
