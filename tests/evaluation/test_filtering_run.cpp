// The filtering run over real tickets files: marks, page marks, the logic of the Logical
// Condition, the report, and that a stop or a failure leaves the tickets file as it was.
#include "common/CaseNames.h"
#include "common/TestAppDir.h"
#include "evaluation/FilterEvaluation.h"
#include "evaluation/U_ThreadFiltering.h"
#include "platform/Dataset.h"
#include "platform/SafeFile.h"
#include "tickets/TicketsFile.h"
#include "tickets/TicketsTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using tickets_test::Encode;

namespace {

using Tickets = std::vector<std::vector<int>>;

// A hold record on the first number of a ticket.
TFilters_Structure FirstNumberIn(std::vector<int> values, const std::string& caption = "First", bool hold = true) {
    TFilters_Structure r;
    // Kind 41 and Type 1 are left as given; the KindWithoutTest case shows that changing Kind to
    // 40 alone makes the record never met.
    r.Kind = 41;
    r.Type = 1;
    r.Caption = caption;
    r.Values = std::move(values);
    // With Hold false the marks flip. In RemoveRecord, ticket 1 0 0 0 meets the record and fails,
    // while 2 0 0 0 and 3 0 0 0 pass.
    r.Hold = hold;
    return r;
}

// Only the filters, logic, tickets file and report database are set; every other snapshot field
// keeps its default. RunFiltering runs on the calling thread, so the returned state is final. Done
// must be set whatever the Result is.
std::unique_ptr<TFilteringState> RunOver(const std::string& ticketsFile, std::vector<TFilters_Structure> records,
                                     const std::string& logic = "AND", const std::string& database = "") {
    TFilteringSnapshot snapshot;
    snapshot.FiltersList = std::move(records);
    snapshot.LogicalCondition = logic;
    snapshot.TicketsFile = ticketsFile;
    snapshot.ReportDatabase = database;
    auto state = std::make_unique<TFilteringState>();
    RunFiltering(snapshot, *state);
    EXPECT_TRUE(state->Done);
    return state;
}

// Every file in the folder: a run leaves no temporary file behind, whatever its end.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    // directory_iterator gives no fixed order, so the names are sorted to make two listings
    // comparable with ==.
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Opens its own connection so it reads what the run left in the FilterReport table. The flag is
// true when the first column is not null, which is how the "Total" rows (false, "") are told
// apart.
std::vector<TFilterReportRow> ReportTable(const std::string& database) {
    TADOConnection conn;
    conn.Open(database);
    TADOQuery q(&conn);
    q.SetSQL("select * from FilterReport");
    q.Open();
    std::vector<TFilterReportRow> rows;
    for (q.First(); !q.Eof(); q.Next())
        rows.push_back({!q.Fields(0).IsNull(), q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString()});
    return rows;
}

// Tickets 1 0 0 0, 2 0 0 0, 3 0 0 0 meet "first is 1" and "first is 1 or 2" 2, 1 and 0 times.
struct LogicCase {
    const char* name;
    std::vector<TFilters_Structure> records;
    std::string logic;
    // passes[i] is the expected mark of ticket i+1 0 0 0: true for pass, false for fail.
    std::vector<bool> passes;
    // gtest prints the parameter with this in failure messages, instead of dumping its bytes.
    friend void PrintTo(const LogicCase& c, std::ostream* os) {
        *os << c.records.size() << " conditions, logic \"" << c.logic << '"';
    }
};

class LogicalCondition : public ::testing::TestWithParam<LogicCase> {};

TEST_P(LogicalCondition, DecidesEveryTicketsMark) {
    const LogicCase& c = GetParam();
    TempDir dir;
    const std::string file = dir / "Tickets.Txt";
    // Old marks opposite to the expected ones, so every mark must be renewed.
    Tickets before, expected;
    for (int i = 0; i < 3; ++i) {
        std::vector<int> t{i + 1, 0, 0, 0};
        // In Encode's tickets a leading -1 is the fail mark; every expected failed ticket in these
        // tests has that form.
        std::vector<int> failed{-1, i + 1, 0, 0, 0};
        // Each ticket starts with the opposite of its expected mark, so a run that kept old marks
        // would fail the comparison.
        before.push_back(c.passes[i] ? failed : t);
        expected.push_back(c.passes[i] ? t : failed);
    }
    WriteFileAtomically(file, Encode(before));

    auto state = RunOver(file, c.records, c.logic);
    ASSERT_EQ(state->Result, TFilteringResult::Finished) << state->Error;
    EXPECT_EQ(ReadAll(file), Encode(expected));
    // Total counts every ticket read, passed or failed.
    EXPECT_EQ(state->Total, 3);
}

const TFilters_Structure kIsOne = FirstNumberIn({1}, "One");
const TFilters_Structure kIsOneOrTwo = FirstNumberIn({1, 2}, "One or two");

// A number or range as logic names how many conditions a ticket may meet. "0" passes only ticket
// 3, which meets none. "1-2" passes tickets 1 and 2. Spaces and tabs around "AND" are ignored, and
// empty logic acts as AND. With no records, AND passes all three tickets and OR passes none.
INSTANTIATE_TEST_SUITE_P(
    Logics, LogicalCondition,
    ::testing::Values(LogicCase{"And", {kIsOne, kIsOneOrTwo}, "AND", {true, false, false}},
                      LogicCase{"AndTrimmed", {kIsOne, kIsOneOrTwo}, " AND\t", {true, false, false}},
                      LogicCase{"EmptyIsAnd", {kIsOne, kIsOneOrTwo}, "", {true, false, false}},
                      LogicCase{"Or", {kIsOne, kIsOneOrTwo}, "OR", {true, true, false}},
                      LogicCase{"NoneMet", {kIsOne, kIsOneOrTwo}, "0", {false, false, true}},
                      LogicCase{"OneOrTwoMet", {kIsOne, kIsOneOrTwo}, "1-2", {true, true, false}},
                      LogicCase{"NoRecordsAnd", {}, "AND", {true, true, true}},
                      LogicCase{"NoRecordsOr", {}, "OR", {false, false, false}},
                      LogicCase{"RemoveRecord", {FirstNumberIn({1}, "One", false)}, "AND", {false, true, true}},
                      LogicCase{"KindWithoutTest", {[] {
                                                        TFilters_Structure r = FirstNumberIn({1, 2, 3});
                                                        // Kind 40 has no test, so even ticket 1, whose first
                                                        // number is in {1, 2, 3}, fails under AND.
                                                        r.Kind = 40;
                                                        return r;
                                                    }()},
                                "AND",
                                {false, false, false}}),
    CaseName());

TEST(FilteringRun, KindWithoutTestIsNeverMet) {
    TempDir dir;
    const std::string file = dir / "Tickets.Txt";
    WriteFileAtomically(file, Encode({{1, 2, 3, 4}, {5, 6, 7, 8}}));
    TFilters_Structure r = FirstNumberIn({1, 5});
    r.Kind = 40;
    auto state = RunOver(file, {r});
    ASSERT_EQ(state->Result, TFilteringResult::Finished);
    // A record's Tickets column is total tickets minus its hits. Here that is 2 - 0 = "2", since
    // kind 40 is never met.
    EXPECT_EQ(state->Report.at(0).Tickets, "2");
    EXPECT_EQ(state->Failed, 2);
}

TEST(FilteringRun, PageMarkAfterEveryHundredthTicketAndAPartialLastPage) {
    // One page mark per started hundred, (count + 99) / 100: 100 gives 1, 101 gives 2, 200 gives 2
    // and 250 gives 3.
    for (int count : {100, 101, 200, 250}) {
        TempDir dir;
        const std::string file = dir / "Tickets.Txt";
        Tickets failed, passed;
        std::string unpaged;  // the tickets without any page mark
        for (int i = 0; i < count; ++i) {
            passed.push_back({i % 10, 1, 2, 3});
            failed.push_back({-1, i % 10, 1, 2, 3});
            // Every ticket ends in 'y' and no page mark is written. With no records and AND every
            // ticket passes, so each end must become 't' and the page marks must be added.
            unpaged += std::to_string(i % 10) + "k1k2k3kyw";
        }
        WriteFileAtomically(file, unpaged);
        auto state = RunOver(file, {});
        ASSERT_EQ(state->Result, TFilteringResult::Finished);
        const std::string out = ReadAll(file);
        EXPECT_EQ(out, Encode(passed)) << count;
        EXPECT_EQ(CountByte(out, 'p'), (count + 99) / 100) << count;
        if (count == 101) {
            // Ticket 100 (i = 99, first number 9) closes the first page. Ticket 101 (first number
            // 0) alone makes the partial last page, which still gets its own mark.
            EXPECT_TRUE(out.ends_with("9k1k2k3ktwp0k1k2k3ktwp"));
        }
    }
}

TEST(FilteringRun, NoTicketsNoPageMark) {
    TempDir dir;
    const std::string file = dir / "Tickets.Txt";

    WriteFileAtomically(file, "");
    auto empty = RunOver(file, {kIsOne, kIsOneOrTwo});
    ASSERT_EQ(empty->Result, TFilteringResult::Finished);
    EXPECT_EQ(ReadAll(file), "");
    const std::vector<TFilterReportRow> zeros = FilterReportRows({kIsOne, kIsOneOrTwo}, 0, 0);
    EXPECT_EQ(empty->Report, zeros);
    // Index 3 is the "Total Selected" row. It counts the two records even when no ticket was read.
    EXPECT_EQ(zeros[3].Tickets, "2") << "Total Selected";

    // A ticket that never ended is kept as it is, without a mark or a page mark.
    WriteFileAtomically(file, "1k2ky");
    auto unended = RunOver(file, {});
    ASSERT_EQ(unended->Result, TFilteringResult::Finished);
    // The stray 'y' goes as an old mark while the numbers stay. The unended ticket is not counted,
    // so Total is 0.
    EXPECT_EQ(ReadAll(file), "1k2k");
    EXPECT_EQ(unended->Total, 0);
}

TEST(FilteringRun, FixturesAreRewrittenWithNewMarks) {
    TFilters_Structure sum;  // number sum of positions 1 and 2 is 6 or 7
    sum.Kind = 6;
    sum.Type = 1;
    sum.Values = {6, 7};
    sum.Positions = {1, 2};
    sum.Hold = true;
    struct Case {
        const char* fixture;
        std::vector<TFilters_Structure> records;
        std::string written;
    };
    const std::vector<Case> cases{
        // Old pass and fail marks and stray page marks dropped, new ones written.
        {"old_marks.Txt", {}, "1k2k3ktw2k2k2ktw3k3k3ktwp"},
        // 01 05 and then 3 4: read as 1 5 and 3 4 (both tickets meet both records), kept as
        // they were written.
        {"two_digits.Txt", {FirstNumberIn({1, 3}), sum}, "01k05ktw3k4ktwp"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string file = dir / "Tickets.Txt";
        // The fixture is copied into the temporary folder so the run rewrites only the copy.
        fs::copy_file(FixturePath(std::string("filtering/") + c.fixture), file);
        auto state = RunOver(file, c.records);
        ASSERT_EQ(state->Result, TFilteringResult::Finished) << c.fixture;
        EXPECT_EQ(ReadAll(file), c.written) << c.fixture;
    }
}

TEST(FilteringRun, ReportOf250TicketsGoesIntoFilterReport) {
    TestAppDir app;
    const std::string file = app / "Data/Tickets.Txt";
    const std::string database = app / "Data/Quintara_data.mdb";
    Tickets tickets;
    for (int i = 0; i < 250; ++i) tickets.push_back({i % 10, 1, 2, 3});
    WriteFileAtomically(file, Encode(tickets));

    // Met by 200 tickets (first number 0 to 7) and by 25 (first number 0).
    auto state = RunOver(file, {FirstNumberIn({0, 1, 2, 3, 4, 5, 6, 7}, "Low first"), FirstNumberIn({0}, "Zero first")},
                     "AND", database);
    ASSERT_EQ(state->Result, TFilteringResult::Finished) << state->Error;
    // Tickets columns are 250 - 200 = 50 and 250 - 25 = 225. Only the 25 tickets with first number
    // 0 meet both records under AND, so 25 pass and 225 fail.
    const std::vector<TFilterReportRow> expected{
        {true, "1", "Low first", "50"},
        {true, "2", "Zero first", "225"},
        {true, "======", std::string(42, '='), std::string(18, '=')},
        {false, "", "Total Selected", "2"},
        {false, "", "Total Tickets", "250"},
        {false, "", "Total Passed", "25"},
        {false, "", "Total Faild", "225"},
    };
    EXPECT_EQ(state->Report, expected);
    // The same rows must also be stored in the FilterReport table of the database.
    EXPECT_EQ(ReportTable(database), expected);
}

// What a stopped or failed run must leave: the tickets file byte for byte, the previous
// report, and no file of its own.
struct Untouched {
    TestAppDir app;
    std::string file = app / "Data/Tickets.Txt";
    std::string database = app / "Data/Quintara_data.mdb";
    std::string bytes;
    std::vector<std::string> files;
    std::vector<TFilterReportRow> report{{true, "1", "Previous run", "7"}, {false, "", "Total Tickets", "9"}};

    explicit Untouched(int tickets) {
        Tickets t;
        // Every ticket whose index is a multiple of 3 starts failed and the rest passed, so the
        // file holds both marks.
        for (int i = 0; i < tickets; ++i) t.push_back(i % 3 ? std::vector<int>{i % 10, 2, 3, 4} : std::vector<int>{-1, i % 10, 2, 3, 4});
        bytes = Encode(t);
        WriteFileAtomically(file, bytes);
        TADOConnection conn;
        conn.Open(database);
        // This earlier report must still be in the table after a stopped or failed run.
        WriteFilterReport(conn, report);
        // The folder is listed after setup, so Check catches any file the run leaves behind.
        files = FilesIn(app / "Data");
    }
    void Check(const TFilteringState& state, TFilteringResult result) const {
        EXPECT_TRUE(state.Done);
        EXPECT_EQ(state.Result, result) << state.Error;
        EXPECT_EQ(ReadAll(file), bytes);
        EXPECT_EQ(ReportTable(database), report);
        EXPECT_EQ(FilesIn(app / "Data"), files);
    }
};

TEST(FilteringRun, StopRequestLeavesTheTicketsFileAsItWas) {
    Untouched before(150);
    TFilteringSnapshot snapshot{{kIsOne}, "AND", 4, 9, {}, before.file, before.database};
    TFilteringState state;
    // The stop is set before the run starts. The run ends Stopped with an empty report and touches
    // neither file nor table.
    state.StopFiltering = true;
    RunFiltering(snapshot, state);
    before.Check(state, TFilteringResult::Stopped);
    EXPECT_TRUE(state.Report.empty());
}

TEST(FilteringRun, AStopWhileConditionsOfAMillionValuesAreMadeReadyEndsTheRun) {
    Untouched before(150);
    // Forty records of a million values each give the condition preparation a large amount of
    // work, so Stop is issued while the run may still be in that phase.
    std::vector<int> all(1'000'000);
    for (int i = 0; i < 1'000'000; ++i) all[static_cast<size_t>(i)] = i;
    std::shared_ptr<TFilteringState> state;
    {
        TBeginFiltering run({std::vector<TFilters_Structure>(40, FirstNumberIn(all, "0-999999")), "AND", 4, 9, {},
                             before.file, before.database});
        // The state is shared, so it stays readable after run is destroyed at the end of the
        // block.
        state = run.State();
        run.Stop();
        run.WaitFor();
    }
    before.Check(*state, TFilteringResult::Stopped);

    std::atomic<bool> stop{true};
    // With the stop flag already set, PrepareFilters gives back no prepared filters.
    EXPECT_TRUE(PrepareFilters({FirstNumberIn(all)}, &stop).empty());
}

TEST(FilteringRun, StoppingTheThreadJoinsAtOnceAndDoneOutlivesIt) {
    Untouched before(300000);
    std::shared_ptr<TFilteringState> state;
    {
        TBeginFiltering run({{kIsOne, kIsOneOrTwo}, "OR", 4, 9, {}, before.file, before.database});
        state = run.State();
        run.Stop();
        run.WaitFor();
        // Done must already be true once WaitFor returns after Stop.
        ASSERT_TRUE(run.Done());
    }
    before.Check(*state, TFilteringResult::Stopped);
}

TEST(FilteringRun, ThreadThatIsDroppedWhileRunningIsStoppedAndJoined) {
    Untouched before(300000);
    std::shared_ptr<TFilteringState> state;
    { state = TBeginFiltering({{kIsOne}, "AND", 4, 9, {}, before.file, before.database}).State(); }
    before.Check(*state, TFilteringResult::Stopped);
}

TEST(FilteringRun, ThreadRunsToTheEnd) {
    TempDir dir;
    const std::string file = dir / "Tickets.Txt";
    WriteFileAtomically(file, Encode({{1, 0, 0, 0}, {2, 0, 0, 0}}));
    TBeginFiltering run({{kIsOne}, "AND", 4, 9, {}, file, ""});
    run.WaitFor();
    EXPECT_TRUE(run.Done());
    EXPECT_EQ(run.State()->Result, TFilteringResult::Finished);
    // Under AND with kIsOne, ticket 2 0 0 0 fails and gains the leading -1.
    EXPECT_EQ(ReadAll(file), Encode({{1, 0, 0, 0}, {-1, 2, 0, 0, 0}}));
}

TEST(FilteringRun, TicketsFileThatCannotBeWrittenFailsTheRun) {
    // A read-only tickets file is refused by its permission bits, whoever runs the test.
    Untouched before(0);
    const std::string readOnly = before.app / "Data/ReadOnly.Txt";
    std::ofstream(readOnly, std::ios::binary) << Encode({{1, 2, 3, 4}});
    // Only the owner may read, so opening the file for writing is refused by its permission bits.
    fs::permissions(readOnly, fs::perms::owner_read);
    // ReadOnly.Txt was added after the constructor's listing, so the listing is taken again.
    before.files = FilesIn(before.app / "Data");
    auto state = RunOver(readOnly, {kIsOne}, "AND", before.database);
    before.Check(*state, TFilteringResult::Failed);
    EXPECT_NE(state->Error.find("read-only"), std::string::npos) << state->Error;
    EXPECT_EQ(ReadAll(readOnly), Encode({{1, 2, 3, 4}}));
    EXPECT_TRUE(state->Report.empty());
}

TEST(FilteringRun, FailuresLeaveTheTicketsFileAndTheReport) {
    {
        Untouched before(120);
        // "x" is not readable as a Logical Condition, so the run fails before anything is written.
        before.Check(*RunOver(before.file, {kIsOne}, "x", before.database), TFilteringResult::Failed);
    }
    {
        Untouched before(120);
        before.Check(*RunOver(before.file, {kIsOne}, "AND", before.app / "Data/NoSuchDatabase.mdb"),
                     TFilteringResult::Failed);
    }
    {
        // A tickets file that cannot be read.
        TestAppDir app;
        // A directory at the tickets path makes reading fail, and the error text must name the
        // path and the cause.
        fs::create_directories(app / "Data/Tickets.Txt");
        auto state = RunOver(app / "Data/Tickets.Txt", {kIsOne});
        EXPECT_EQ(state->Result, TFilteringResult::Failed);
        EXPECT_EQ(state->Error, "Cannot read file:  " + app / "Data/Tickets.Txt" + " (Is a directory)");
    }
}

}  // namespace
