// The tickets file at full size: building, paging, counting, rewriting, the whole drawing
// history as tickets, bonus numbers and the formatted export.
#include "platform/Dataset.h"
#include "platform/SafeFile.h"
#include "lottery/DrawingHistory.h"
#include "tickets/BonusNumbers.h"
#include "tickets/FormattedExport.h"
#include "tickets/TicketCommands.h"
#include "tickets/TicketsFile.h"
#include "tickets/U_buildtickets.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {

// This is the size of BigTicketsFile; the item counts and the middle-ticket delete position are
// derived from it.
constexpr int kBigTickets = 1000000;

// A folder for the benchmark's files, removed at exit.
struct BenchDir {
    // The path ends in '/', so callers append a bare file name.
    std::string path;
    // mkdtemp replaces XXXXXX in place and creates the folder. On failure the process aborts,
    // because no benchmark could write its files.
    BenchDir() {
        std::string pattern = (fs::temp_directory_path() / "corvane-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern + "/";
    }
    // Removal errors go into ec and are ignored, so the destructor does not throw.
    ~BenchDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// The folder is a function-local static: it is created on first use, shared by every benchmark
// here, and removed at program exit.
BenchDir& Dir() {
    static BenchDir dir;
    return dir;
}

// 1,000,000 Pick-4 tickets, every fifth one failed, written once and copied for each use.
const std::string& BigTicketsFile() {
    // The file is built once, on the first call; later calls return the same path. Ticket i holds
    // i's last four decimal digits, lowest first, so the 1,000,000 tickets cover the 10,000 Pick-4
    // combinations 100 times. i % 5 == 0 marks tickets 0, 5, 10 and so on as Fail.
    static const std::string file = [] {
        std::string f = Dir().path + "big.Txt";
        TicketsFileWriter out(f);
        for (int i = 0; i < kBigTickets; ++i)
            out.WriteTicket({i % 10, (i / 10) % 10, (i / 100) % 10, (i / 1000) % 10},
                            i % 5 == 0 ? TicketMark::Fail : TicketMark::Pass);
        out.Commit();
        return f;
    }();
    return file;
}

// Each of the four positions gets the digits 0-9, so one build makes the 10,000 combinations that
// the item count assumes.
void BM_BuildAllCombinationsPick4(benchmark::State& state) {
    TicketBuildSpec spec;
    spec.DigitCount = 4;
    for (int d = 0; d <= 9; ++d) spec.Digits1.push_back(std::to_string(d));
    spec.Digits2 = spec.Digits3 = spec.Digits4 = spec.Digits1;
    spec.FileName = Dir().path + "build.Txt";
    for (auto _ : state) BuildAllCombinations(spec);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_BuildAllCombinationsPick4)->Unit(benchmark::kMillisecond);

void BM_CountTickets1M(benchmark::State& state) {
    const std::string& file = BigTicketsFile();
    for (auto _ : state) benchmark::DoNotOptimize(CountTickets(file));
    state.SetItemsProcessed(state.iterations() * kBigTickets);
}
BENCHMARK(BM_CountTickets1M)->Unit(benchmark::kMillisecond);

// The Tickets table is emptied inside the timed loop before each load, so the delete's cost is
// part of the measured time.
void BM_LoadLastTicketPage1M(benchmark::State& state) {
    const std::string& file = BigTicketsFile();
    const std::string db = Dir().path + "pages.mdb";
    // Any database left by an earlier run is removed before it is created anew.
    fs::remove(db);
    CreateDatabaseFromScript(db, "CREATE TABLE Tickets (ID INTEGER, Tickets TEXT, Tag TEXT);");
    TADOConnection conn;
    conn.Open(db);
    TADOQuery query(&conn, "QueTickets");
    // This uses integer division; the check after the loop expects exactly kTicketsPerPage records
    // from this page.
    const int lastPage = kBigTickets / kTicketsPerPage;
    for (auto _ : state) {
        conn.Execute("delete from Tickets");
        LoadTicketPage({lastPage, &query, file, "Tickets"});
    }
    // This is checked once, after the loop, against the last iteration's query.
    if (query.RecordCount() != kTicketsPerPage) state.SkipWithError("last page not loaded");
}
BENCHMARK(BM_LoadLastTicketPage1M)->Unit(benchmark::kMillisecond);

// Each rewrite runs on a fresh copy of the big file (copied outside the timing).
void RunRewrite(benchmark::State& state, const std::function<void(const std::string&)>& rewrite) {
    const std::string work = Dir().path + "rewrite.Txt";
    for (auto _ : state) {
        state.PauseTiming();
        fs::copy_file(BigTicketsFile(), work, fs::copy_options::overwrite_existing);
        state.ResumeTiming();
        rewrite(work);
    }
    // Items are counted as the whole big file per iteration, whatever the rewrite changes.
    state.SetItemsProcessed(state.iterations() * kBigTickets);
}

void BM_AppendTicket1M(benchmark::State& state) {
    RunRewrite(state, [](const std::string& f) { AppendTicket(f, {1, 2, 3, 4}); });
}
void BM_DeleteTicket1M(benchmark::State& state) {
    // This deletes at position 500,000, the middle of the file.
    RunRewrite(state, [](const std::string& f) { DeleteTicket(f, kBigTickets / 2); });
}
// These functions already take only the path, so they are passed to RunRewrite directly.
void BM_SortTicketNumbers1M(benchmark::State& state) { RunRewrite(state, SortTicketNumbers); }
void BM_DeleteTaggedTickets1M(benchmark::State& state) { RunRewrite(state, DeleteTaggedTickets); }
void BM_DeleteUntaggedTickets1M(benchmark::State& state) { RunRewrite(state, DeleteUntaggedTickets); }
BENCHMARK(BM_AppendTicket1M)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteTicket1M)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortTicketNumbers1M)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteTaggedTickets1M)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteUntaggedTickets1M)->Unit(benchmark::kMillisecond);

// The same hits vector is handed to every call.
void BM_CountNumberHits1M(benchmark::State& state) {
    const std::string& file = BigTicketsFile();
    std::vector<CountPair> hits;
    for (auto _ : state) CountNumberHits(file, hits);
    state.SetItemsProcessed(state.iterations() * kBigTickets);
}
BENCHMARK(BM_CountNumberHits1M)->Unit(benchmark::kMillisecond);

// "All Drawings" of the real history: the file read once, every drawing a ticket.
void BM_AllDrawingsAsTickets(benchmark::State& state) {
    const std::string history = std::string(CORVANE_SHARED_DATA) + "/NJ_Evening_Pick-3.dat";
    if (!FileExists(history)) return state.SkipWithError("the shared drawing histories are absent");
    const std::string tickets = Dir().path + "drawings.Txt";
    // The history read with {3, 9} happens inside the loop, so reading is timed together with
    // writing the tickets.
    for (auto _ : state) WriteLastDrawingsAsTickets(TDrawingHistory::Read(history, {3, 9}), kAllDrawings, tickets);
    // The ticket count is taken after the loop, outside the timing.
    state.counters["tickets"] = CountTickets(tickets);
}
BENCHMARK(BM_AllDrawingsAsTickets)->Unit(benchmark::kMillisecond);

// ru_maxrss is the process's peak resident size so far, in kilobytes on Linux; it never decreases.
long PeakMemoryKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Every Pick-4 ticket with each 5-number subset of 1-10: 2,520,000 tickets written as they are
// made, so the peak memory grows by the output buffer at most.
void BM_BonusExpansion252M(benchmark::State& state) {
    // The source holds each Pick-4 combination once: 10,000 tickets times 252 five-number subsets
    // of 1-10 gives 2,520,000.
    const std::string source = Dir().path + "pick4.Txt";
    {
        TicketsFileWriter out(source);
        for (int i = 0; i < 10000; ++i) out.WriteTicket({i % 10, (i / 10) % 10, (i / 100) % 10, (i / 1000) % 10});
        out.Commit();
    }
    const std::string tickets = Dir().path + "bonus.Txt";
    // Because the peak only grows, the difference measured after the loop covers every iteration's
    // expansion.
    const long before = PeakMemoryKiB();
    for (auto _ : state) {
        state.PauseTiming();
        // Copying the source back before each run makes every expansion start from the same 10,000
        // tickets.
        CopyFileAtomically(source, tickets);
        state.ResumeTiming();
        AddBonusToTickets(tickets, {ParseNumberList("1-10"), 5, false});
    }
    state.counters["tickets"] = CountTickets(tickets);
    state.counters["peak_growth_KiB"] = static_cast<double>(PeakMemoryKiB() - before);
}
BENCHMARK(BM_BonusExpansion252M)->Unit(benchmark::kMillisecond);

void BM_FormattedExport1M(benchmark::State& state) {
    const std::string& tickets = BigTicketsFile();
    const std::string out = Dir().path + "export.txt";
    // range(0) is cast to LineFormat, so the two registered runs differ only in line format, 0 and
    // 3.
    for (auto _ : state) ExportFormattedTickets(tickets, out, static_cast<LineFormat>(state.range(0)));
    state.SetItemsProcessed(state.iterations() * kBigTickets);
}
BENCHMARK(BM_FormattedExport1M)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
