// The rewrites of the tickets file and the number-hits count.
#include "TicketsTestSupport.h"
#include "common/CaseNames.h"
#include "common/TestAppDir.h"
#include "platform/Exceptions.h"
#include "tickets/U_buildtickets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <csignal>
#include <sys/resource.h>

using namespace tickets_test;
namespace fs = std::filesystem;

namespace {

using Tickets = std::vector<std::vector<int>>;

// n tickets 1..n; ticket i holds the digits of i and fails when failed(i).
Tickets Numbered(int n, const std::function<bool(int)>& failed = [](int) { return false; }) {
    // A failed ticket carries a leading -1 before its three digits; for example, a failed ticket
    // 42 is {-1, 0, 4, 2}.
    Tickets out;
    for (int i = 1; i <= n; ++i) {
        std::vector<int> t;
        if (failed(i)) t.push_back(-1);
        t.insert(t.end(), {i / 100, (i / 10) % 10, i % 10});
        out.push_back(t);
    }
    return out;
}

// i % 5 of 0 or 1 fails, so tickets 1, 5, 6, 10, 11 and so on carry the mark.
bool FailsTwoOfFive(int i) { return i % 5 < 2; }  // 60 of 150

// Takes the tickets by value, so the caller's list is untouched, and returns those that drop does
// not match.
Tickets Without(Tickets t, const std::function<bool(const std::vector<int>&)>& drop) {
    std::erase_if(t, drop);
    return t;
}

// Strips the -1 mark, the form the tagged tickets are expected to take once the untagged ones are
// deleted.
Tickets Passed(Tickets t) {
    for (auto& x : t)
        if (!x.empty() && x[0] == -1) x.erase(x.begin());
    return t;
}

// Matches the -1 mark that Numbered puts first.
bool IsFailed(const std::vector<int>& t) { return !t.empty() && t[0] == -1; }

struct RewriteCase {
    const char* name;
    std::string before;  // the file bytes
    // The operation run on the file's path.
    std::function<void(const std::string&)> rewrite;
    std::string after;
    friend void PrintTo(const RewriteCase& c, std::ostream* os) { *os << c.name << " (" << c.before.size() << " bytes)"; }
};

// Ordinal 0 and an ordinal past the last delete nothing, yet "05k07k3ktw1k1ktw" is still written
// back with plain numbers and a closing "p"; DeleteMiddle shows ordinals count from 1; sorting
// orders numbers by value (9 before 10) and keeps the "yw" ending; an empty appended ticket is a
// bare "tw".
std::vector<RewriteCase> RewriteCases() {
    const Tickets t150 = Numbered(150, FailsTwoOfFive);
    // Wraps AppendTicket and DeleteTicket with fixed arguments into the one-path form each case
    // runs.
    auto append = [](std::vector<int> n) { return [n](const std::string& f) { AppendTicket(f, n); }; };
    auto remove = [](int ordinal) { return [ordinal](const std::string& f) { DeleteTicket(f, ordinal); }; };
    auto plus = [](Tickets t, std::vector<int> n) {
        t.push_back(n);
        return t;
    };
    return {
        {"Append99", Encode(Numbered(99)), append({1, 2, 3}), Encode(plus(Numbered(99), {1, 2, 3}))},
        {"Append100", Encode(Numbered(100)), append({1, 2, 3}), Encode(plus(Numbered(100), {1, 2, 3}))},
        {"Append150KeepsMarks", Encode(t150), append({1, 2, 3}), Encode(plus(t150, {1, 2, 3}))},
        {"AppendList", "1k2k3ktwp", append({4, 7, 13}), "1k2k3ktw4k7k13ktwp"},
        {"AppendEmptyTicket", "1k2k3kywp", append({}), "1k2k3kywtwp"},
        {"DeleteOrdinalZero", "05k07k3ktw1k1ktw", remove(0), "5k7k3ktw1k1ktwp"},
        {"DeleteBeyondLast", Encode(Numbered(3)), remove(4), Encode(Numbered(3))},
        {"Delete101Of101", Encode(Numbered(101)), remove(101), Encode(Numbered(100))},
        {"DeleteMiddle", "1ktw2kyw3ktwp", remove(2), "1ktw3ktwp"},
        {"SortKeepsFailMark", "5k1k3kyw9k10k2ktwp", SortTicketNumbers, "1k3k5kyw2k9k10ktwp"},
        {"DeleteTagged", Encode(t150), DeleteTaggedTickets, Encode(Without(t150, IsFailed))},
        {"DeleteUntagged", Encode(t150), DeleteUntaggedTickets,
         Encode(Passed(Without(t150, [](const std::vector<int>& t) { return !IsFailed(t); })))},
    };
}

class Rewrites : public testing::TestWithParam<RewriteCase> {};

TEST_P(Rewrites, WriteTheExpectedFile) {
    const RewriteCase& c = GetParam();
    TempDir dir;
    const std::string file = dir / "Tickets.Txt";
    WriteFileAtomically(file, c.before);
    // The rewrite replaces the file in place; the folder count below shows no work file is left
    // beside it.
    c.rewrite(file);
    EXPECT_EQ(ReadAll(file), c.after);
    // Nothing left beside the tickets file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

// CaseName gives each parameter row its own test name.
INSTANTIATE_TEST_SUITE_P(TicketsFiles, Rewrites, testing::ValuesIn(RewriteCases()), CaseName());

TEST(RewriteFailures, NoTicketsFileIsReportedAndLeftAlone) {
    // Each rewrite paired with the first line of the message it must raise.
    const std::vector<std::pair<std::function<void(const std::string&)>, std::string>> rewrites = {
        {[](const std::string& f) { DeleteTicket(f, 1); }, "Read File Error!"},
        {SortTicketNumbers, "Read File Error!"},
        {DeleteTaggedTickets, "Read File Error!"},
        {DeleteUntaggedTickets, "Read FileError!"},
    };
    TempDir dir;
    WriteFileAtomically(dir / "empty.Txt", "");
    for (const auto& [rewrite, message] : rewrites) {
        // A missing and an empty file are both refused; the message adds a newline, the path and
        // the cause in parentheses.
        for (const std::string& file : {dir / "none.Txt", dir / "empty.Txt"}) {
            try {
                rewrite(file);
                ADD_FAILURE() << "no exception for " << file;
            } catch (const Exception& e) {
                const std::string why = file == dir / "none.Txt" ? "No such file or directory" : "the file is empty";
                EXPECT_EQ(e.what(), message + "\n" + file + " (" + why + ")");
            }
        }
    }
    // Refusing a missing file does not create it.
    EXPECT_FALSE(FileExists(dir / "none.Txt"));
    EXPECT_EQ(ReadAll(dir / "empty.Txt"), "");
    // The empty file is the only entry left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

// The first ticket can always be added: a missing or empty file becomes a file of that ticket.
TEST(RewriteFailures, AppendTicketMakesTheFirstTicket) {
    TempDir dir;
    WriteFileAtomically(dir / "empty.Txt", "");
    for (const std::string& file : {dir / "none.Txt", dir / "empty.Txt"}) {
        // Both the missing and the empty file end up holding the single ticket and the closing
        // "p".
        AppendTicket(file, {1, 2, 3});
        EXPECT_EQ(ReadAll(file), "1k2k3ktwp");
        EXPECT_EQ(CountTicketPages(file), 1);
    }
}

// A full disk in the middle of a rewrite: files may not grow beyond 1 KiB meanwhile.
TEST(RewriteFailures, FailedWriteIsReportedAndLeavesTheTickets) {
    TempDir dir;
    const std::string file = dir / "Tickets.Txt";
    // Each of the 300 tickets encodes to 8 bytes such as "0k0k1ktw", so any full rewrite passes
    // the 1024-byte cap below.
    const std::string before = Encode(Numbered(300));
    WriteFileAtomically(file, before);
    {
        // Lowers the RLIMIT_FSIZE soft limit to 1024 bytes for this scope and restores the saved
        // limit on exit; ignoring SIGXFSZ makes an over-limit write fail with an error instead of
        // ending the process.
        struct FileSizeLimit {
            rlimit old{};
            FileSizeLimit() {
                std::signal(SIGXFSZ, SIG_IGN);
                getrlimit(RLIMIT_FSIZE, &old);
                rlimit small = old;
                small.rlim_cur = 1024;
                setrlimit(RLIMIT_FSIZE, &small);
            }
            ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old); }
        } limit;
        // Both rewrites must report the short write as EFileError.
        EXPECT_THROW(AppendTicket(file, {3}), EFileError);
        EXPECT_THROW(SortTicketNumbers(file), EFileError);
    }
    // Neither failed rewrite touched the original bytes.
    EXPECT_EQ(ReadAll(file), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

TEST(NumberHits, CountsEveryNumberFromZeroTo80HottestFirst) {
    TempDir dir;
    const std::string file = dir / "Tickets.Txt";
    // The failed ticket 3 4 5 counts like any other, while 81 lies beyond the 0 to 80 range.
    WriteFileAtomically(file, "1k2k3ktw3k4k5kyw0k81k0ktwp");
    std::vector<CountPair> hits;
    // hits is filled as an output parameter with one entry for each number from 0 to 80.
    CountNumberHits(file, hits);
    ASSERT_EQ(hits.size(), 81u);
    std::vector<int> order;
    for (const auto& h : hits) order.push_back(h.Number);
    // 0 and 3 twice, then 1, 2, 4, 5 once, then the rest in number order; 81 is not counted.
    std::vector<int> want = {0, 3, 1, 2, 4, 5};
    for (int n = 6; n <= 80; ++n) want.push_back(n);
    EXPECT_EQ(order, want);
    EXPECT_EQ(hits[0].Count, 2);
    EXPECT_EQ(hits[2].Count, 1);
    // hits[6] is number 6, the first number never drawn.
    EXPECT_EQ(hits[6].Count, 0);

    // The second call leaves 81 entries rather than appending to the first call's, so the vector
    // is refilled.
    CountNumberHits(dir / "none.Txt", hits);  // no file: no hits, numbers in order
    ASSERT_EQ(hits.size(), 81u);
    EXPECT_EQ(hits[5].Number, 5);
    EXPECT_EQ(hits[5].Count, 0);
}

TEST(NumberHits, SortCountPairsKeepsTheOrderOfEqualCounts) {
    // Braces give the count first, then the number: counts 1, 3, 3, 0 for numbers 1 to 4;
    // descending by count with ties kept in place gives 2, 3, 1, 4.
    std::vector<CountPair> pairs = {{1, 1}, {3, 2}, {3, 3}, {0, 4}};
    SortCountPairs(pairs);
    std::vector<int> numbers;
    for (const auto& p : pairs) numbers.push_back(p.Number);
    EXPECT_EQ(numbers, (std::vector<int>{2, 3, 1, 4}));
}

}  // namespace
