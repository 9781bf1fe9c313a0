// The ticket list's file commands, bonus numbers and the formatted export, without windows.
#include "TicketsTestSupport.h"
#include "common/TestAppDir.h"
#include "platform/Exceptions.h"
#include "platform/SafeFile.h"
#include "lottery/DrawingHistory.h"
#include "tickets/BonusNumbers.h"
#include "tickets/FormattedExport.h"
#include "tickets/TicketCommands.h"
#include "tickets/U_buildtickets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

using namespace tickets_test;

namespace {

// Builds `count` drawings, all dated 1/1/2000, whose three numbers are the units, tens and
// hundreds digits of the index in that order, with `extra` appended. For example, index 480 gives
// "0 8 4". The drawings are stored oldest first under the name "t.dat".
TDrawingHistory History(int count, const std::string& extra = "") {
    std::vector<TDrawing> drawings;
    for (int i = 0; i < count; ++i)
        drawings.push_back({"1/1/2000", std::to_string(i % 10) + " " + std::to_string(i / 10 % 10) + " " +
                                            std::to_string(i / 100 % 10) + extra});
    return TDrawingHistory(drawings, "t.dat");
}

// Gives ticket i the numbers {hundreds, tens, units} of i, so 123 becomes {1, 2, 3}. A count of
// 1000 yields every Pick-3 ticket exactly once, in ascending order.
std::vector<std::vector<int>> Numbered(int count) {
    std::vector<std::vector<int>> out;
    for (int i = 0; i < count; ++i) out.push_back({i / 100 % 10, i / 10 % 10, i % 10});
    return out;
}

// Counts the entries in the temporary directory, so a test can show that a command left no extra
// files behind.
size_t FilesIn(const TempDir& dir) {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir.Path()),
                                             std::filesystem::directory_iterator()));
}

}  // namespace

TEST(TicketsFileCopies, SavedCopyLoadsBackTheSamePages) {
    TempDir dir;
    const std::string tickets = dir / "Tickets.Txt";
    // The first ticket has bonus-style leading zeros. The second uses a blank and a CR as number
    // ends and carries the fail mark. The 150 numbered tickets that follow make 152 tickets in
    // all.
    const std::string original = "05k07k3ktw1 2\r3kywp" + Encode(Numbered(150));
    WriteFileAtomically(tickets, original);
    // A name ending in ".tck" still gets ".Tck" appended, so the ending is matched by exact case.
    EXPECT_EQ(WithEnding(dir / "copy", ".Tck"), dir / "copy.Tck");
    EXPECT_EQ(WithEnding(dir / "copy.tck", ".Tck"), dir / "copy.tck.Tck");
    // The saved copy keeps the tickets file's bytes unchanged, page marks included.
    SaveTicketsFileAs(tickets, dir / "copy.Tck");
    EXPECT_EQ(ReadAll(dir / "copy.Tck"), original);

    // Emptying the tickets file first shows that what the next check reads came from the copy.
    WriteFileAtomically(tickets, "");
    LoadTicketsFileChecked(dir / "copy.Tck", tickets);
    // Every ticket as written; the page marks laid anew after every 100th ticket.
    EXPECT_EQ(ReadAll(tickets).substr(0, 18), "05k07k3ktw1 2\r3kyw");
    EXPECT_EQ(CountTickets(tickets), 152);
    EXPECT_EQ(CountTicketPages(tickets), 2);

    // A file without page marks, or with them in the wrong places, gets them where they belong.
    WriteFileAtomically(dir / "marks.Tck", "1k2ktwppp3ktyw4ktw");
    // The repeated page marks are dropped, and with only three tickets, one 'p' closes the single
    // partial page.
    LoadTicketsFileChecked(dir / "marks.Tck", tickets);
    EXPECT_EQ(ReadAll(tickets), "1k2ktw3kyw4ktwp");
    WriteFileAtomically(dir / "empty.Tck", "");
    // An empty copy is still a tickets file: it loads as an empty file, with no page mark added.
    LoadTicketsFileChecked(dir / "empty.Tck", tickets);
    EXPECT_EQ(ReadAll(tickets), "");

    std::filesystem::remove(tickets);
    // The source no longer exists, so the save throws before it creates the target.
    EXPECT_THROW(SaveTicketsFileAs(tickets, dir / "none.Tck"), EFileError);
    EXPECT_FALSE(FileExists(dir / "none.Tck"));
}

// The load takes what the readers read as tickets (the same file in the tickets file's place is
// counted) and names as foreign what they cannot; a taken file keeps its tickets as read, with
// no byte a reader skips.
TEST(TicketsFileCopies, LoadTakesWhatTheReadersRead) {
    // Each case is a file's content together with what the load should leave in the tickets file;
    // nullopt means the load must refuse the file.
    struct Case {
        const char* name;
        std::string content;
        std::optional<std::string> loaded;  // none: not a tickets file
    };
    // LF line ends are skipped by the readers, but CR LF after each ticket makes the file foreign,
    // and so does anything left after the last complete ticket.
    const std::vector<Case> cases = {
        {"final line feed an editor adds", "1k2k3ktw4k5k6kywp\n", "1k2k3ktw4k5k6kywp"},
        {"final CR LF", "1k2k3ktwp\r\n", "1k2k3ktwp"},
        {"empty last line", "1k2k3ktwp\n\n", "1k2k3ktwp"},
        {"empty last line after CR LF", "1k2k3ktwp\r\n\r\n", "1k2k3ktwp"},
        {"a ticket a line, LF", "1k2k3ktw\n4k5k6ktw\n", "1k2k3ktw4k5k6ktwp"},
        {"NUL inside a ticket", std::string("1k\0tw", 5), "1ktwp"},
        {"a text line's letters, as the import writes them", "akbktw", "akbktwp"},
        {"a ticket a line, CR LF", "1k2k3ktw\r\n4k5k6ktw\r\n", std::nullopt},
        {"ticket cut short", "1k2ktw3k4k", std::nullopt},
        {"ticket cut short before a page mark", "1k2ktw3k4kp\n", std::nullopt},
        {"text after the last ticket", "1k2ktwx", std::nullopt},
        {"web page", "<html>", std::nullopt},
        {"text export", "0 0 0 \r\n0 0 1 \r\n", std::nullopt},
        {"line feed alone", "\n", std::nullopt},
    };
    TempDir dir;
    const std::string tickets = dir / "Tickets.Txt";
    // The same content is written both as the source and as the tickets file, so CountTickets on
    // the tickets file shows whether the readers take that content.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFileAtomically(dir / "in.Tck", c.content);
        WriteFileAtomically(tickets, c.content);
        if (c.loaded) {
            const int count = CountTickets(tickets);
            // Exporting the raw content as text gives the reference that the loaded file's export
            // must match, which shows no ticket changed in the load.
            ExportTextTickets({tickets, dir / "read.Txt"});
            EXPECT_NO_THROW(LoadTicketsFileChecked(dir / "in.Tck", tickets));
            EXPECT_EQ(ReadAll(tickets), *c.loaded);
            EXPECT_EQ(CountTickets(tickets), count);
            ExportTextTickets({tickets, dir / "loaded.Txt"});
            EXPECT_EQ(ReadAll(dir / "loaded.Txt"), ReadAll(dir / "read.Txt"));
            continue;
        }
        // Content that the load refuses must also make the counter throw, so that the load and the
        // readers agree on what a tickets file is.
        EXPECT_THROW(CountTickets(tickets), EFileError);
        // A known good file is put in place so the check below can show that a refused load leaves
        // it untouched.
        WriteFileAtomically(tickets, "1k2k3ktwp");
        try {
            LoadTicketsFileChecked(dir / "in.Tck", tickets);
            ADD_FAILURE() << "loaded";
        } catch (const EFileError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + dir / "in.Tck" + "' is not a tickets file.");
        }
        EXPECT_EQ(ReadAll(tickets), "1k2k3ktwp");
    }
    // A source that does not exist is refused with the same error type.
    EXPECT_THROW(LoadTicketsFileChecked(dir / "none.Tck", tickets), EFileError);
    std::filesystem::remove(dir / "read.Txt");
    std::filesystem::remove(dir / "loaded.Txt");
    // Only in.Tck and Tickets.Txt may remain, so neither a refused load nor a successful one may
    // leave a temporary file behind.
    EXPECT_EQ(FilesIn(dir), 2u);
}

// With the tickets {1,2,3}, {3,4,5} and {0,0,81}, the numbers 0 and 3 each appear twice and 1, 2,
// 4 and 5 once. Ties are listed in ascending order.
TEST(NumberHits, HotToColdWithZeroCounted) {
    TempDir dir;
    WriteFileAtomically(dir / "t.Txt", Encode({{1, 2, 3}, {3, 4, 5}, {0, 0, 81}}));
    const std::vector<std::string> lines = NumberHitsLines(dir / "t.Txt");
    // There are four heading lines (title, blank, the hot-to-cold list and a rule), then one line
    // per number listed.
    ASSERT_EQ(lines.size(), 4u + 6u);
    EXPECT_EQ(lines[0], "Tickets Store Numbers Hits: ");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "Numbers (Hot->Cold): 0 3 1 2 4 5 ");
    EXPECT_EQ(lines[3], std::string(77, '='));
    EXPECT_EQ(lines[4], " 0: 2  ");
    EXPECT_EQ(lines[5], " 3: 2  ");
    // A missing file gives only the four heading lines and does not throw.
    EXPECT_EQ(NumberHitsLines(dir / "none.Txt").size(), 4u);  // no tickets, no numbers
}

TEST(LastDrawingsAsTickets, NewestDrawingsOldestFirst) {
    TempDir dir;
    const std::string tickets = dir / "Tickets.Txt";
    // Asking for 10 of 7 drawings writes all 7. The first ticket comes from drawing 0 and the
    // second from drawing 1, so they are written oldest first.
    WriteLastDrawingsAsTickets(History(7), 10, tickets);
    EXPECT_EQ(CountTickets(tickets), 7);
    EXPECT_EQ(ReadAll(tickets).substr(0, 16), "0k0k0ktw1k0k0ktw");

    const TDrawingHistory five100 = History(500);
    for (const auto& [count, expected] : std::vector<std::pair<int, int>>{{20, 20}, {200, 200}, {30, 30},
                                                                          {500, 500}, {kAllDrawings, 500}}) {
        WriteLastDrawingsAsTickets(five100, count, tickets);
        EXPECT_EQ(CountTickets(tickets), expected) << count;
    }
    WriteLastDrawingsAsTickets(five100, 20, tickets);
    // The last 20 of 500 drawings begin at index 480, whose digits in History's order are 0, 8, 4.
    EXPECT_EQ(ReadAll(tickets).substr(0, 8), "0k8k4ktw");  // drawing 480

    // Every character one number: a bonus 12 becomes 1 and 2.
    WriteLastDrawingsAsTickets(History(1, " 12"), 1, tickets);
    // The drawing "0 0 0 12" gives five numbers, because each character of the bonus becomes a
    // number of its own.
    EXPECT_EQ(ReadAll(tickets), "0k0k0k1k2ktwp");
    WriteLastDrawingsAsTickets(History(0), 10, tickets);
    // With no drawings, no page mark is written, so the file has zero pages.
    EXPECT_EQ(CountTicketPages(tickets), 0);
}

// Lines 2, 5, 8 and 10 of a Pick-3 file are no drawing. A load takes the newest drawings, not
// lines, and names the bad lines from its first drawing on: none between an older drawing and it.
TEST(LastDrawingsAsTickets, LinesThatAreNoDrawingArePassedOverAndNamed) {
    TempDir dir;
    const std::string file = dir / "Pick3.dat";
    WriteFileAtomically(file,
                        "1/1/2020 1 2 3\r\n1/2/2020 1 12\r\n1/3/2020 2 3 4\r\n1/4/2020 3 4 5\r\n1/5/2020 1 x 3\r\n"
                        "1/6/2020 4 5 6\r\n1/7/2020 5 6 7\r\n1/8/2020 1 2  3\r\n1/9/2020 6 7 8\r\n1/10/2020 7 12\r\n");
    // The Read call is passed {3, 9}; the four bad lines become the history's faults, in file
    // order.
    const TDrawingHistory history = TDrawingHistory::Read(file, {3, 9});
    const std::vector<std::string> faults = history.Faults();
    ASSERT_EQ(faults.size(), 4u);
    const std::vector<std::vector<int>> drawings{{1, 2, 3}, {2, 3, 4}, {3, 4, 5}, {4, 5, 6}, {5, 6, 7}, {6, 7, 8}};
    struct Case {
        int count;
        size_t drawings;         // the newest ones taken
        std::vector<int> named;  // indexes into faults
    };
    for (const Case& c : std::vector<Case>{{1, 1, {3}},
                                           {2, 2, {2, 3}},
                                           {3, 3, {2, 3}},
                                           {4, 4, {1, 2, 3}},
                                           {6, 6, {0, 1, 2, 3}},
                                           {100, 6, {0, 1, 2, 3}},
                                           {kAllDrawings, 6, {0, 1, 2, 3}},
                                           {0, 0, {}}}) {
        const std::string tickets = dir / "Tickets.Txt";
        const std::vector<std::string> named = WriteLastDrawingsAsTickets(history, c.count, tickets);
        std::vector<std::string> expected;
        for (int i : c.named) expected.push_back(faults[static_cast<size_t>(i)]);
        EXPECT_EQ(named, expected) << c.count;
        // The expected tickets are the last `c.drawings` entries of the good drawings, still
        // oldest first.
        const std::vector<std::vector<int>> newest(drawings.end() - static_cast<std::ptrdiff_t>(c.drawings),
                                                   drawings.end());
        EXPECT_EQ(ReadAll(tickets), Encode(newest)) << c.count;
    }
    // A file of nothing but bad lines: no tickets, every line named.
    WriteFileAtomically(file, "1/1/2020 1 12\r\n1/2/2020 x\r\n");
    // Both lines are bad, so both are named and the file gets no tickets.
    EXPECT_EQ(WriteLastDrawingsAsTickets(TDrawingHistory::Read(file, {3, 9}), 20, dir / "Tickets.Txt").size(), 2u);
    EXPECT_EQ(CountTickets(dir / "Tickets.Txt"), 0);
}

TEST(BonusNumbers, SubsetsByListPosition) {
    // Subsets follow list position, not value order: from {3, 1, 2} the pairs are {3,1}, {3,2},
    // {1,2}.
    EXPECT_EQ(BuildCombinations({3, 1, 2}, 2), (std::vector<std::vector<int>>{{3, 1}, {3, 2}, {1, 2}}));
    // Duplicate values count as separate positions, so {4, 7} appears twice.
    EXPECT_EQ(BuildCombinations({4, 4, 7}, 2), (std::vector<std::vector<int>>{{4, 4}, {4, 7}, {4, 7}}));
    EXPECT_EQ(BuildCombinations({5, 6, 7}, 1), (std::vector<std::vector<int>>{{5}, {6}, {7}}));
    EXPECT_EQ(BuildCombinations({5, 6, 7}, 3), (std::vector<std::vector<int>>{{5, 6, 7}}));
    // Asking for more numbers than the list holds gives no subsets.
    EXPECT_TRUE(BuildCombinations({5, 6}, 3).empty());
    EXPECT_EQ(BuildCombinations(ParseNumberList("1-10"), 5).size(), 252u);
    EXPECT_EQ(CombinationCount(10, 5), 252);
    // The true count, C(80, 40), is larger than INT64_MAX, so the result is held at that maximum.
    EXPECT_EQ(CombinationCount(80, 40), INT64_MAX);
}

TEST(BonusNumbers, AddedToEveryTicket) {
    TempDir dir;
    const std::string tickets = dir / "Tickets.Txt";
    struct Case {
        const char* list;
        int count;
        bool random;
        std::string before, after;
    } cases[] = {
        {"3 1 2", 2, false, "1k2k3ktwp", "01k02k03k03k01ktw01k02k03k03k02ktw01k02k03k01k02ktwp"},
        {"12 5", 2, true, "1k2k3kywp", "01k02k03k05k12ktwp"},  // the fail mark does not stay
        {"11 100", 2, true, "1k2k3ktwp", "01k02k03k100k11ktwp"},
        {"01 02 10-12", 5, false, "7ktwp", "07k01k02k10k11k12ktwp"},
        {"4", 1, true, "05k07k3ktwp", "05k07k03k04ktwp"},  // earlier bonus numbers read back
    };
    for (const Case& c : cases) {
        WriteFileAtomically(tickets, c.before);
        AddBonusToTickets(tickets, {ParseNumberList(c.list), c.count, c.random});
        EXPECT_EQ(ReadAll(tickets), c.after) << c.list;
    }
    // 150 and 200 tickets written: a page mark after every 100th and after a partial last page.
    WriteFileAtomically(tickets, Encode(Numbered(75)));
    // 75 tickets times 2 subsets gives 150 tickets: a page mark after the 100th, and a closing one
    // after the partial second page.
    AddBonusToTickets(tickets, {{1, 2}, 1, false});
    EXPECT_EQ(CountTicketPages(tickets), 2);
    EXPECT_EQ(ReadAll(tickets).back(), 'p');
    WriteFileAtomically(tickets, Encode(Numbered(100)));
    // 100 tickets times 2 subsets gives 200 tickets, which fill exactly two pages.
    AddBonusToTickets(tickets, {{1, 2}, 1, false});
    EXPECT_EQ(CountTicketPages(tickets), 2);
    EXPECT_EQ(CountTickets(tickets), 200);
}

TEST(BonusNumbers, ExpansionOfAllPick3Tickets) {
    TempDir dir;
    const std::string tickets = dir / "Tickets.Txt";
    WriteFileAtomically(tickets, Encode(Numbered(1000)));
    // 1000 tickets times C(10,5) = 252 subsets gives 252000 tickets, which is 2520 full pages of
    // 100.
    AddBonusToTickets(tickets, {ParseNumberList("1-10"), 5, false});
    EXPECT_EQ(CountTickets(tickets), 252000);
    EXPECT_EQ(CountTicketPages(tickets), 2520);
}

TEST(BonusNumbers, RefusedBeforeAnyWork) {
    TempDir dir;
    const std::string tickets = dir / "Tickets.Txt";
    // The second argument is the current ticket count. Asking for 3 of 2 numbers is refused
    // whether or not the picks are random.
    EXPECT_EQ(CheckBonusSpec({{1, 2}, 3, false}, 1), BonusCheck::TooFewNumbers);
    EXPECT_EQ(CheckBonusSpec({{}, 1, true}, 1), BonusCheck::TooFewNumbers);
    // A random pick of 3 from only two distinct values is refused. Picking by position is allowed,
    // since {4,4,7} is one valid subset.
    EXPECT_EQ(CheckBonusSpec({{4, 4, 7}, 3, true}, 1), BonusCheck::TooFewDistinct);  // the draw would never end
    EXPECT_EQ(CheckBonusSpec({{4, 4, 7}, 3, false}, 1), BonusCheck::Ok);
    EXPECT_EQ(CheckBonusSpec({ParseNumberList("1-10"), 5, false}, 39682), BonusCheck::Ok);
    // The limit is on tickets times subsets: 39682 × 252 = 9,999,864 passes, and 39683 × 252 =
    // 10,000,116 is refused.
    EXPECT_EQ(CheckBonusSpec({ParseNumberList("1-10"), 5, false}, 39683), BonusCheck::TooManyTickets);
    // Random picks write one ticket per ticket, so a large ticket count does not multiply.
    EXPECT_EQ(CheckBonusSpec({ParseNumberList("1-10"), 5, true}, 50000000), BonusCheck::Ok);

    WriteFileAtomically(tickets, "1k2ktwp");
    // The spec is refused before the file is rewritten, so its bytes stay as they were.
    EXPECT_THROW(AddBonusToTickets(tickets, {{4, 4}, 2, true}), Exception);
    EXPECT_EQ(ReadAll(tickets), "1k2ktwp");
    WriteFileAtomically(tickets, "");
    // Both an empty tickets file and a missing one fail with a read error that names the file and
    // the reason.
    for (const std::string& file : {tickets, dir / "none.Txt"}) {
        try {
            AddBonusToTickets(file, {{1}, 1, true});
            ADD_FAILURE();
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Read File Error: " + file +
                          (file == tickets ? " (the file is empty)" : " (No such file or directory)"));
        }
    }
    // The failed runs leave only the tickets file, and none.Txt is not created.
    EXPECT_EQ(FilesIn(dir), 1u);
}

TEST(FormattedExport, FourLineFormats) {
    TempDir dir;
    const std::string tickets = dir / "Tickets.Txt";
    // The three tickets are 3 0 3 7; 3 0 3 7 05 with the fail mark; and an empty ticket. The
    // export writes 05 as 5, leaves out the mark, and writes the empty ticket as an empty line or
    // a bare number.
    WriteFileAtomically(tickets, "3k0k3k7ktw3k0k3k7k05kywtwp");
    const std::pair<LineFormat, std::string> formats[] = {
        {LineFormat::Blanks, "3 0 3 7\r\n3 0 3 7 5\r\n\r\n"},
        {LineFormat::Dashes, "3-0-3-7\r\n3-0-3-7-5\r\n\r\n"},
        {LineFormat::NumberedBlanks, "1. 3 0 3 7\r\n2. 3 0 3 7 5\r\n3.\r\n"},
        {LineFormat::NumberedDashes, "1. 3-0-3-7\r\n2. 3-0-3-7-5\r\n3.\r\n"},
    };
    for (const auto& [format, expected] : formats) {
        ExportFormattedTickets(tickets, dir / "out.txt", format);
        EXPECT_EQ(ReadAll(dir / "out.txt"), expected);
    }
    // An empty tickets file exports as an empty file rather than throwing.
    WriteFileAtomically(tickets, "");
    ExportFormattedTickets(tickets, dir / "out.txt", LineFormat::Blanks);
    EXPECT_EQ(ReadAll(dir / "out.txt"), "");
    // A missing source throws before any output file exists.
    EXPECT_THROW(ExportFormattedTickets(dir / "none.Txt", dir / "out2.txt", LineFormat::Blanks), Exception);
    EXPECT_FALSE(FileExists(dir / "out2.txt"));

    EXPECT_EQ(FormattedExportFileName("tickets"), "tickets.txt");
    // ".txt" is appended unless the name already ends in ".txt" or ".Txt", so ".TXT" gets it
    // appended.
    EXPECT_EQ(FormattedExportFileName("tickets.txt"), "tickets.txt");
    EXPECT_EQ(FormattedExportFileName("tickets.Txt"), "tickets.Txt");
    EXPECT_EQ(FormattedExportFileName("tickets.TXT"), "tickets.TXT.txt");
}
