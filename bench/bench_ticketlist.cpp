// The ticket list's commands at full size: the whole drawing history as tickets, bonus numbers
// expanding every Pick-4 ticket, and the formatted export of a million tickets.
#include "platform/SafeFile.h"
#include "shell/DrawingHistory.h"
#include "tickets/BonusNumbers.h"
#include "tickets/FormattedExport.h"
#include "tickets/TicketCommands.h"
#include "tickets/TicketsFile.h"
#include "tickets/U_buildtickets.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {

const std::string kHistory = std::string(CORVANE_SHARED_DATA) + "/NJ_Evening_Pick-3.dat";

struct BenchDir {
    std::string path;
    BenchDir() {
        std::string pattern = (fs::temp_directory_path() / "corvane-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern + "/";
    }
    ~BenchDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

BenchDir& Dir() {
    static BenchDir dir;
    return dir;
}

std::string WriteTickets(const std::string& name, int count) {
    const std::string file = Dir().path + name;
    TicketsFileWriter out(file);
    for (int i = 0; i < count; ++i) out.WriteTicket({i % 10, (i / 10) % 10, (i / 100) % 10, (i / 1000) % 10});
    out.Commit();
    return file;
}

long PeakMemoryKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// "All Drawings" of the real history: the file read once, every drawing a ticket.
void BM_AllDrawingsAsTickets(benchmark::State& state) {
    if (!FileExists(kHistory)) return state.SkipWithError("the shared drawing histories are absent");
    const std::string tickets = Dir().path + "drawings.Txt";
    for (auto _ : state) WriteLastDrawingsAsTickets(TDrawingHistory::Read(kHistory), kAllDrawings, tickets);
    state.counters["tickets"] = CountTickets(tickets);
}
BENCHMARK(BM_AllDrawingsAsTickets)->Unit(benchmark::kMillisecond);

// Every Pick-4 ticket with each 5-number subset of 1-10: 2,520,000 tickets written as they are
// made; the peak memory grows by the output buffer only.
void BM_BonusExpansion252M(benchmark::State& state) {
    const std::string source = WriteTickets("pick4.Txt", 10000);
    const std::string tickets = Dir().path + "bonus.Txt";
    const long before = PeakMemoryKiB();
    for (auto _ : state) {
        state.PauseTiming();
        CopyFileAtomically(source, tickets);
        state.ResumeTiming();
        AddBonusToTickets(tickets, {ParseNumberList("1-10"), 5, false});
    }
    state.counters["tickets"] = CountTickets(tickets);
    state.counters["peak_growth_KiB"] = static_cast<double>(PeakMemoryKiB() - before);
}
BENCHMARK(BM_BonusExpansion252M)->Unit(benchmark::kMillisecond);

void BM_FormattedExport1M(benchmark::State& state) {
    const std::string tickets = WriteTickets("million.Txt", 1000000);
    const std::string out = Dir().path + "export.txt";
    for (auto _ : state) ExportFormattedTickets(tickets, out, static_cast<LineFormat>(state.range(0)));
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_FormattedExport1M)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
