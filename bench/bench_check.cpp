// Checking a million tickets against a drawing, every ticket a row of CheckWinning, and the
// tickets numbers statistics of a million tickets in one pass each.
#include "BenchDatabaseCopy.h"
#include "tickets/CheckWinning.h"
#include "tickets/NumberSequences.h"
#include "tickets/TicketPrint.h"
#include "tickets/TicketsFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

// Sets the file's size, the items count and the number of rows the check expects.
constexpr int kTickets = 1000000;

// 1,000,000 Pick-4 tickets, written once, removed at exit.
struct MillionTickets {
    std::string path;
    // mkstemp makes a file with a unique name, and the descriptor is closed at once. The writer
    // then fills that path.
    MillionTickets() {
        char name[] = "/tmp/corvane-bench-check-XXXXXX";
        const int fd = mkstemp(name);
        if (fd >= 0) close(fd);
        path = name;
        TicketsFileWriter out(path);
        // The digits are those of i, lowest first, so i = 1234 gives {4, 3, 2, 1}. Only i mod
        // 10,000 matters, so each of the 10,000 four-digit tickets appears 100 times.
        for (int i = 0; i < kTickets; ++i) out.WriteTicket({i % 10, (i / 10) % 10, (i / 100) % 10, (i / 1000) % 10});
        out.Commit();
    }
    ~MillionTickets() { std::remove(path.c_str()); }
};

const std::string& TicketsFile() {
    // A function-local static: the file is written on the first call from any benchmark and
    // removed by its destructor at exit.
    static MillionTickets file;
    return file.path;
}

void BM_CheckWinningEveryTicketARow1M(benchmark::State& state) {
    DatabaseCopy copy;
    TCheckWinningArgs args{TicketsFile(), {7, 9, 3, 1}, THitComparison::GreaterEqual, 0, 4, 0, {}};
    for (auto _ : state) {
        const TCheckWinningResult r = CheckWinningTickets(args, copy.db);
        if (r.Matches != kTickets) state.SkipWithError("not every ticket listed");
    }
    state.SetItemsProcessed(state.iterations() * kTickets);
}
BENCHMARK(BM_CheckWinningEveryTicketARow1M)->Unit(benchmark::kMillisecond);

void BM_NumberSequences1M(benchmark::State& state) {
    DatabaseCopy copy;
    // The sequence length comes from the Arg registrations: 1, 2 and 3.
    const int length = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const TNumberSequenceCounts counts = CountNumberSequences(TicketsFile(), length);
        // Writing the statistics into the database copy is part of the timed work.
        WriteNumberStatistics(copy.db, counts);
        benchmark::DoNotOptimize(counts.Sum);
    }
    state.SetItemsProcessed(state.iterations() * kTickets);
}
BENCHMARK(BM_NumberSequences1M)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_PrintText1M(benchmark::State& state) {
    const TPrintLayout layout{4, true, 5, true, "Tickets", true, "1/1/2026 12:00:00"};
    // Only the number of lines is kept, so the printed text cannot be optimised away.
    for (auto _ : state) benchmark::DoNotOptimize(PrintLines(TicketsFile(), layout).size());
    state.SetItemsProcessed(state.iterations() * kTickets);
}
BENCHMARK(BM_PrintText1M)->Unit(benchmark::kMillisecond);

}  // namespace
