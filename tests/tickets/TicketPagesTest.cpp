// Reading the tickets file: counting, paging into table Tickets, text import and export.
#include "TicketsTestSupport.h"
#include "common/CaseNames.h"
#include "common/TestAppDir.h"
#include "lottery/LotterySettings.h"
#include "lottery/U_DataMod.h"
#include "platform/Dataset.h"
#include "platform/Exceptions.h"
#include "tickets/BonusNumbers.h"
#include "tickets/CheckWinning.h"
#include "tickets/FormattedExport.h"
#include "tickets/NumberSequences.h"
#include "tickets/TicketCommands.h"
#include "tickets/TicketPaging.h"
#include "tickets/TicketPrint.h"
#include "tickets/TicketsFile.h"
#include "tickets/U_buildtickets.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>

using namespace tickets_test;
using namespace std::string_literals;

namespace {

// One row of the page table, holding its ID, ticket text and tag columns as strings.
struct Row {
    std::string ID, Tickets, Tag;
    bool operator==(const Row&) const = default;
};

// Lets gtest print a Row in failure messages.
void PrintTo(const Row& r, std::ostream* os) { *os << "{" << r.ID << ", '" << r.Tickets << "', '" << r.Tag << "'}"; }

// A page table over a copy of the shipped lottery database.
class TicketsTable {
public:
    // Opens the lottery database inside the test's app directory. `app` is declared before `conn`
    // and `query`, so it is built first, and `query` can hold `conn`'s address.
    TicketsTable() { conn.Open(TDataMod::LotteryDatabasePath(app.Path())); }
    // Empties the table first, so the rows returned come only from the requested page.
    std::vector<Row> Load(const std::string& file, int page) {
        EmptyTicketsTable(query);
        LoadTicketPage({page, &query, file, "Tickets"});
        return Rows();
    }
    std::vector<Row> Rows() {
        // Walks the query from its first record, whatever the current record was before.
        std::vector<Row> rows;
        for (query.First(); !query.Eof(); query.Next())
            rows.push_back({query.Fields(0).AsString(), query.Fields(1).AsString(), query.Fields(2).AsString()});
        return rows;
    }
    TestAppDir app;
    TADOConnection conn;
    TADOQuery query{&conn, "QueTickets"};
};

using Maker = std::function<void(const std::string& file)>;

// Writes the given bytes unchanged as the tickets file.
Maker Raw(std::string bytes) {
    return [bytes](const std::string& file) { WriteFileAtomically(file, bytes); };
}
// Writes the text to a ".src" file beside the target, then imports it, so the target ends up
// holding the import's encoding.
Maker Import(std::string text) {
    return [text](const std::string& file) {
        WriteFileAtomically(file + ".src", text);
        ImportTextTickets({file + ".src", file});
    };
}
// A build with digits 0..n-1 in each position.
Maker Build(int digitCount, std::vector<int> sizes) {
    // Position p gets the digits "0" up to sizes[p]-1. For example, {7, 1, 1} builds the 7 tickets
    // 0 0 0 through 6 0 0.
    return [=](const std::string& file) {
        TicketBuildSpec spec;
        spec.DigitCount = digitCount;
        // Only four digit lists exist, so `sizes` may have at most four entries.
        std::vector<std::string>* lists[] = {&spec.Digits1, &spec.Digits2, &spec.Digits3, &spec.Digits4};
        for (size_t p = 0; p < sizes.size(); ++p)
            for (int d = 0; d < sizes[p]; ++d) lists[p]->push_back(std::to_string(d));
        spec.FileName = file;
        BuildAllCombinations(spec);
    };
}
Maker None() {
    // Leaves the file absent, because the test removes it before calling the maker.
    return [](const std::string&) {};
}

// `piece` `count` times; `count` ones as a row shows them.
std::string Repeated(const std::string& piece, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += piece;
    return out;
}
// Writes `count` ones separated by blanks with no trailing blank, so 3 gives "1 1 1", which is 2 ×
// count − 1 characters.
std::string OnesText(int count) { return Repeated("1 ", count - 1) + "1"; }

std::string ExportOf250() {
    // This is the text export of Build(3, {10, 5, 5}), in build order with the first position
    // outermost. Each number is followed by a blank and each ticket ends with CR LF, giving 250
    // lines.
    std::string text;
    for (int a = 0; a < 10; ++a)
        for (int b = 0; b < 5; ++b)
            for (int c = 0; c < 5; ++c) text += std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + " \r\n";
    return text;
}

// Describes one case: the page to load, the expected page and ticket counts, the number of rows
// loaded, and chosen rows checked by their ID.
struct PageCase {
    const char* name;
    Maker make;
    // The page is 1-based, and its first row has ID (page − 1) × 100 + 1.
    int page;
    // `pages` comes from page marks and `tickets` from complete tickets, so the two can disagree,
    // as when the last page is not closed.
    int pages, tickets;
    size_t rowCount;
    std::vector<Row> rows;  // each must be loaded (compared by position of its ID on the page)
    std::string bytes = {};     // when set: the whole file
    std::string exported = {};  // when set: what the text export writes
    friend void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name << ", page " << c.page; }
};

const std::vector<PageCase>& PageCases() {
    static const std::vector<PageCase> cases = {
        {"Pick3AllDigits", Build(3, {10, 10, 10}), 1, 10, 1000, 100, {{"1", "0 0 0", " "}, {"100", "0 9 9", " "}}},
        {"Pick3AllDigitsLastPage", Build(3, {10, 10, 10}), 10, 10, 1000, 100, {{"901", "9 0 0", " "}, {"1000", "9 9 9", " "}}},
        {"Build125SecondPage", Build(3, {5, 5, 5}), 2, 2, 125, 25, {{"101", "4 0 0", " "}, {"125", "4 4 4", " "}}},
        {"Build7", Build(3, {7, 1, 1}), 1, 1, 7, 7, {{"1", "0 0 0", " "}, {"7", "6 0 0", " "}},
         "0k0k0ktw1k0k0ktw2k0k0ktw3k0k0ktw4k0k0ktw5k0k0ktw6k0k0ktwp"},
        {"OtherDigitCountWritesNothing", Build(5, {2, 2, 2, 2}), 1, 0, 0, 0, {}, ""},
        {"EmptyFile", Raw(""), 1, 0, 0, 0, {}},
        {"MissingFile", None(), 1, 0, 0, 0, {}},
        {"PagePastTheEnd", Build(3, {5, 5, 5}), 3, 2, 125, 0, {}},
        {"ImportDigits", Import("3 5 9\r\n"), 1, 1, 1, 1, {{"1", "3 5 9", " "}}, "3k5k9ktwp"},
        {"ImportTwoDigitNumberSplits", Import("12 7"), 1, 1, 1, 1, {{"1", "1 2 7", " "}}, "1k2k7ktwp"},
        {"ImportEmptyLine", Import("1 2\n\n3\n"), 1, 1, 3, 3, {{"1", "1 2", " "}, {"2", "", " "}, {"3", "3", " "}},
         "1k2ktwtw3ktwp"},
        {"ImportLetters", Import("a b"), 1, 1, 1, 1, {{"1", "0 0", " "}}, "akbktwp"},
        {"ImportMarkLettersStayOneTicket", Import("1 w 2\rp"), 1, 1, 2, 2, {{"1", "1 0 2", " "}, {"2", "0", " "}}},
        {"BonusLeadingZeros", Raw("05k07k3ktwp"), 1, 1, 1, 1, {{"1", "5 7 3", " "}}, "", "5 7 3 \r\n"},
        {"TwelveThenThree", Raw("1k12ktw3k4ktwp"), 1, 1, 2, 2, {{"1", "1 12", " "}, {"2", "3 4", " "}}, "", "1 12 \r\n3 4 \r\n"},
        {"BlankAndCrEndNumbers", Raw("1 2\r3ktwp"), 1, 1, 1, 1, {{"1", "1 2 3", " "}}},
        {"FailMarkTags", Raw("0k5k9kyw1k1k1ktwp"), 1, 1, 2, 2, {{"1", "0 5 9", "x"}, {"2", "1 1 1", " "}}},
        {"UnendedDigitsAreDropped", Raw("1k2tw3ktwp"), 1, 1, 2, 2, {{"1", "1", " "}, {"2", "3", " "}}},
        {"LineFeedAndNulSkipped", Raw("1k\n2k\0tw\np"s), 1, 1, 1, 1, {{"1", "1 2", " "}}},
        {"PageMarkInsideTicket", Raw("1kp2ktw3ktwp"), 2, 2, 2, 2, {{"101", "1 2", " "}, {"102", "3", " "}}},
        {"UnclosedLastPage", Raw("1ktwp2ktw"), 2, 1, 2, 1, {{"101", "2", " "}}},
        {"Export250", Build(3, {10, 5, 5}), 3, 3, 250, 50, {{"201", "8 0 0", " "}}, "", ExportOf250()},
        // The table holds a ticket as the grid shows it: up to 200 characters whole, a longer one
        // cut and "..."; the file and its export keep it whole. Marks and page marks past the
        // part shown still count.
        {"TwoHundredCharactersWhole", Raw("10k" + Repeated("1k", 99) + "twp"), 1, 1, 1, 1,
         {{"1", "10 " + OnesText(99), " "}}},
        {"LongerTicketCut", Raw(Repeated("1k", 101) + "tw2ktwp"), 1, 1, 2, 2,
         {{"1", OnesText(100) + " ...", " "}, {"2", "2", " "}}},
        {"MillionCharacterTicket", Raw("5k" + Repeated("1k", 499999) + "yw2ktwp"), 1, 1, 2, 2,
         {{"1", "5 " + OnesText(99) + " ...", "x"}, {"2", "2", " "}}, "",
         "5 " + Repeated("1 ", 499999) + "\r\n2 \r\n"},
        {"PageMarkInsideLongTicket", Raw(Repeated("1k", 150) + "p1ktw2ktwp"), 2, 2, 2, 2,
         {{"101", OnesText(100) + " ...", " "}, {"102", "2", " "}}},
    };
    return cases;
}

class TicketPages : public testing::TestWithParam<PageCase> {};

TEST_P(TicketPages, CountsLoadsAndExports) {
    const PageCase& c = GetParam();
    TicketsTable table;
    // The file sits in the app directory's Data folder, where the shipped data lives. It is
    // removed first, so each maker starts from no file.
    const std::string file = table.app / "Data/Tickets.Txt";
    std::filesystem::remove(file);
    c.make(file);

    if (!c.bytes.empty()) {
        EXPECT_EQ(ReadAll(file), c.bytes);
    }
    EXPECT_EQ(CountTicketPages(file), c.pages);
    EXPECT_EQ(CountTickets(file), c.tickets);
    const std::vector<Row> rows = table.Load(file, c.page);
    ASSERT_EQ(rows.size(), c.rowCount);
    // Page 3 starts at ID 201, so a wanted row's index on the page is its ID minus that value.
    const int firstId = (c.page - 1) * 100 + 1;
    for (const Row& want : c.rows) {
        const size_t at = static_cast<size_t>(std::stoi(want.ID) - firstId);
        ASSERT_LT(at, rows.size()) << want.ID;
        EXPECT_EQ(rows[at], want);
    }
    if (!c.exported.empty()) {
        ExportTextTickets({file, table.app / "out.Txt"});
        EXPECT_EQ(ReadAll(table.app / "out.Txt"), c.exported);
    }
}

INSTANTIATE_TEST_SUITE_P(TicketsFiles, TicketPages, testing::ValuesIn(PageCases()), CaseName());

// A rewrite that only changes marks (the filtering run) copies each ticket's body as written.
TEST(TicketsFileReader, GivesNumbersMarkPageAndWrittenBody) {
    TempDir dir;
    // The first ticket is failed and closes page 1. The second ticket, on page 2, passes. The
    // trailing "9k" is never ended by a mark.
    const std::string bytes = "05k07k3kywp1 2\r3ktw9k";
    TicketsFileReader in(bytes);
    TicketsFileWriter out(dir / "Tickets.Txt");

    ASSERT_TRUE(in.Next());
    EXPECT_EQ(in.Numbers(), (std::vector<int>{5, 7, 3}));
    EXPECT_TRUE(in.Failed());
    EXPECT_EQ(in.Page(), 1);
    EXPECT_EQ(in.Ordinal(), 1);
    // Raw gives the ticket's bytes as written, including its number ends and its mark.
    EXPECT_EQ(in.Raw(), "05k07k3kyw");
    out.PutBody(in);
    // The body is copied and then a new mark is written, so only the mark changes.
    out.EndTicket(TicketMark::Pass);

    ASSERT_TRUE(in.Next());
    EXPECT_EQ(in.Numbers(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(in.Mark(), TicketMark::Pass);
    EXPECT_EQ(in.Page(), 2);
    out.PutBody(in);
    out.EndTicket(TicketMark::Fail);

    EXPECT_FALSE(in.Next());
    // An unended trailing piece is not a ticket and is only reported here.
    EXPECT_EQ(in.Trailing(), "9k");  // a ticket that never ended
    out.Commit();
    // The output has the swapped marks. The page mark between the tickets is gone, and the writer
    // closes the partial page with a single 'p'.
    EXPECT_EQ(ReadAll(dir / "Tickets.Txt"), "05k07k3ktw1 2\r3kywp");
}

TEST(TicketsFileErrors, ImportOfMissingSourceKeepsTheTickets) {
    TempDir dir;
    const std::string file = dir / "Tickets.Txt";
    WriteFileAtomically(file, "1k2k3ktwp");
    // Neither a missing source nor a folder gets as far as touching the existing tickets.
    EXPECT_THROW(ImportTextTickets({dir / "none.Txt", file}), EFileError);
    EXPECT_THROW(ImportTextTickets({dir.Path(), file}), EFileError);  // a folder cannot be read
    EXPECT_EQ(ReadAll(file), "1k2k3ktwp");
}

TEST(TicketsFileErrors, ExportOfNoTicketsFails) {
    TempDir dir;
    WriteFileAtomically(dir / "empty.Txt", "");
    for (const auto& [source, why] : {std::pair(dir / "none.Txt", "No such file or directory"),
                                      std::pair(dir / "empty.Txt", "the file is empty")}) {
        try {
            ExportTextTickets({source, dir / "out.Txt"});
            ADD_FAILURE() << source;
        } catch (const Exception& e) {
            // The message gives the lead, the file on its own line, and the system's reason in
            // parentheses.
            EXPECT_EQ(e.what(), "Read File Error!\n" + source + " (" + why + ")");
        }
    }
    // No failed export leaves an output file.
    EXPECT_FALSE(FileExists(dir / "out.Txt"));
}

// A folder in place of the tickets file cannot be read, by root either. Each reader says so
// in its own words, then names the file and why: never a count or a page of an empty file.
TEST(TicketsFileErrors, UnreadableFileIsReportedByEachReader) {
    TicketsTable table;
    const std::string folder = table.app / "Data/Tickets.Txt";
    std::filesystem::create_directory(folder);
    std::filesystem::create_directory(table.app / "Data/folder.Txt");  // a source in the same state
    const std::string out = table.app / "out.Txt";
    TLotterySettings lottery;
    lottery.TicketsFile = folder;
    lottery.TotalPages = 3;
    lottery.TicketCount = 250;
    // Each entry pairs a reader with the exact lead of its message. The leads differ between
    // readers, and each must stay as written.
    const std::vector<std::pair<std::string, std::function<void()>>> readers = {
        {"Failed to create a mapping file!\n", [&] { CountTicketPages(folder); }},
        {"File read error!\n", [&] { CountTickets(folder); }},
        {"Failed to create a mapping file!\n", [&] { RecountTickets(lottery); }},
        {"File error!\n", [&] { table.Load(folder, 1); }},
        {"File error!\n", [&] { ThrowIfTicketsFileUnreadable(folder, "File error!\n"); }},
        {"Read File Error!\n",
         [&] {
             ExportTextTickets({folder, out});
         }},
        {"Read File Error!\n",
         [&] {
             AppendTicket(folder, {1, 2, 3});
         }},
        {"Read File Error!\n", [&] { DeleteTicket(folder, 1); }},
        {"Read File Error!\n", [&] { SortTicketNumbers(folder); }},
        {"Read File Error!\n", [&] { DeleteTaggedTickets(folder); }},
        {"Read FileError!\n", [&] { DeleteUntaggedTickets(folder); }},
        {"File error!\n",
         [&] {
             TCheckWinningArgs args;
             args.TicketsFile = folder;
             CheckWinningTickets(args, table.conn);
         }},
        {"File error!\n", [&] { CountNumberSequences(folder, 2); }},
        {"Read File Error!\n", [&] { PrintLines(folder, {}); }},
        {"Read File Error!\n", [&] { ExportFormattedTickets(folder, out, LineFormat::Blanks); }},
        {"Read File Error: ",
         [&] {
             AddBonusToTickets(folder, {{1, 2}, 1, true});
         }},
        {"Cannot read file:  ", [&] { NumberHitsLines(folder); }},
        {"Cannot read file:  ", [&] { SaveTicketsFileAs(folder, out); }},
    };
    // Returns the text of a file error. Any other Exception is returned with a prefix, so a
    // non-file error fails the comparison.
    auto message = [](const std::function<void()>& fn) {
        try {
            fn();
        } catch (const EFileError& e) {
            return std::string(e.what());
        } catch (const Exception& e) {
            return "not a file error: "s + e.what();
        }
        return "no exception"s;
    };
    for (const auto& [lead, read] : readers) EXPECT_EQ(message(read), lead + folder + " (Is a directory)");
    // The failed recount left zero pages and zero tickets.
    EXPECT_EQ(lottery.TotalPages, 0);  // nothing left to page through
    EXPECT_EQ(lottery.TicketCount, 0);
    // With zero pages, asking to restore page 2 fails and the current page is set to 1.
    EXPECT_FALSE(RestoreTicketCounters(lottery, 2));
    EXPECT_EQ(lottery.CurrentPage, 1);
    EXPECT_FALSE(FileExists(out));

    // Files read in place of one, the same.
    const std::string source = table.app / "Data/folder.Txt";
    EXPECT_EQ(message([&] { ImportTextTickets({source, out}); }), "Cannot read file:  " + source + " (Is a directory)");
    EXPECT_EQ(message([&] { LoadTicketsFileChecked(source, out); }),
              "Cannot read file:  " + source + " (Is a directory)");
    // The table name is refused before any file is read: even with the folder as tickets file, the
    // error is the unknown table, not a file error.
    EXPECT_EQ(message([&] {
                  LoadTicketPage({1, &table.query, folder, "Tickets; drop table Tickets"});
              }),
              "not a file error: Unknown table: Tickets; drop table Tickets");
}

TEST(TicketPaging, FullReloadAndPageButtonsWalkAllPages) {
    TicketsTable table;
    TLotterySettings lottery;
    lottery.TicketsFile = table.app / "Data/Tickets.Txt";
    // 10^4 = 10000 tickets make 100 full pages.
    Build(4, {10, 10, 10, 10})(lottery.TicketsFile);

    lottery.CurrentPage = 7;
    // A full reload recounts the file and goes back to page 1, whatever page was current before.
    ReloadAllTickets(lottery, table.query);
    EXPECT_EQ(lottery.TotalPages, 100);
    EXPECT_EQ(lottery.TicketCount, 10000);
    EXPECT_EQ(lottery.CurrentPage, 1);
    EXPECT_EQ(table.query.RecNo(), 1);
    EXPECT_EQ(table.query.RecordCount(), 100);

    // There is no page before page 1, so the current page stays the same.
    EXPECT_FALSE(PriorTicketPage(lottery));
    EXPECT_EQ(lottery.CurrentPage, 1);
    while (NextTicketPage(lottery)) ReloadTicketPage(lottery, table.query);
    EXPECT_EQ(lottery.CurrentPage, 100);
    const std::vector<Row> rows = table.Rows();
    ASSERT_EQ(rows.size(), 100u);
    EXPECT_EQ(rows.front(), (Row{"9901", "9 9 0 0", " "}));
    EXPECT_EQ(rows.back(), (Row{"10000", "9 9 9 9", " "}));
    ASSERT_TRUE(PriorTicketPage(lottery));
    ReloadTicketPage(lottery, table.query);
    EXPECT_EQ(table.query.Fields(0).AsString(), "9801");

    // The selection of the grid copies row by row.
    EXPECT_EQ(CopySelectedTicketsText(table.query, {0, 2}, lottery.TicketsFile),
              "9801\t9 8 0 0\t \r\n9803\t9 8 0 2\t \r\n");

    // A page that cannot be read leaves the table empty, not showing the page before.
    const std::string ticketsFile = lottery.TicketsFile;
    // A directory in place of the file makes the page reload throw.
    lottery.TicketsFile = table.app.Path();
    EXPECT_THROW(ReloadTicketPage(lottery, table.query), Exception);
    // Reopening the query shows what the table holds after the failure: it is empty.
    table.query.Close();
    table.query.Open();
    EXPECT_TRUE(table.query.IsEmpty());
    lottery.TicketsFile = ticketsFile;

    std::filesystem::remove(lottery.TicketsFile);
    // Once the file is gone, the reload resets both counters to zero and empties the table.
    ReloadAllTickets(lottery, table.query);
    EXPECT_EQ(lottery.TotalPages, 0);
    EXPECT_EQ(lottery.TicketCount, 0);
    EXPECT_TRUE(table.query.IsEmpty());
}

// A reload that finds the page table empty and no tickets writes nothing to the database:
// every start without tickets would otherwise pay a journal and a sync.
TEST(TicketPaging, ReloadOfAnEmptyPageLeavesTheDatabaseUnwritten) {
    TicketsTable table;
    TLotterySettings lottery;
    lottery.TicketsFile = table.app / "Data/Tickets.Txt";
    std::filesystem::remove(lottery.TicketsFile);
    ReloadAllTickets(lottery, table.query);
    ASSERT_TRUE(table.query.IsEmpty());

    // Another connection's data version moves whenever a write is committed.
    sqlite3* other = nullptr;
    // This second connection only reads, so it cannot bump the data version itself.
    ASSERT_EQ(sqlite3_open_v2(TDataMod::LotteryDatabasePath(table.app.Path()).c_str(), &other, SQLITE_OPEN_READONLY,
                              nullptr),
              SQLITE_OK);
    const auto dataVersion = [other] {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(other, "pragma data_version", -1, &st, nullptr);
        const int version = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
        sqlite3_finalize(st);
        return version;
    };
    const int before = dataVersion();
    ReloadAllTickets(lottery, table.query);
    // Neither the full reload nor the page reload may commit anything while the table is empty and
    // there are no tickets.
    ReloadTicketPage(lottery, table.query);
    EXPECT_EQ(dataVersion(), before);

    // With tickets the page is written, and emptied again when they are gone.
    Build(3, {2, 2, 2})(lottery.TicketsFile);
    ReloadAllTickets(lottery, table.query);
    // With tickets, the reload writes the 8 rows, and the version changes.
    EXPECT_NE(dataVersion(), before);
    EXPECT_EQ(table.query.RecordCount(), 8);
    std::filesystem::remove(lottery.TicketsFile);
    ReloadAllTickets(lottery, table.query);
    EXPECT_TRUE(table.query.IsEmpty());
    sqlite3_close(other);
}

// A run's ticket total gives the page count without reading the file again: the writer's page
// marks and the count agree for full, partial and empty last pages.
TEST(TicketPaging, PagesOfATicketTotalAreThePageMarksWritten) {
    TempDir dir;
    const std::string file = dir / "Tickets.Txt";
    // Trace: 101 tickets give a 'p' after the 100th and another after the one on page 2, so 2
    // pages; 0 tickets give no mark and 0 pages.
    for (int tickets : {0, 1, 99, 100, 101, 250}) {
        TicketsFileWriter out(file);
        for (int t = 0; t < tickets; ++t) out.WriteTicket({t % 10, 1, 2});
        out.Commit();
        EXPECT_EQ(TicketPagesOf(tickets), CountTicketPages(file)) << tickets;
    }
}

}  // namespace
