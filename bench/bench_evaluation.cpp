// The per-ticket filter test of a filtering run: every condition kind over all 10,000
// four-digit tickets, and "Delete History Drawings" against 10,000 listed drawings.
#include "bench/FilterRecordsOfEveryKind.h"
#include "evaluation/ConditionParsers.h"
#include "evaluation/FilterEvaluation.h"
#include "evaluation/U_filters.h"
#include "lottery/U_generalunit.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

const std::vector<std::vector<int>>& AllPick4Tickets() {
    static const std::vector<std::vector<int>> tickets = [] {
        std::vector<std::vector<int>> out;
        for (int n = 0; n < 10000; ++n) out.push_back({n / 1000, n / 100 % 10, n / 10 % 10, n % 10});
        return out;
    }();
    return tickets;
}

const TFilterSnapshot kSnapshot{9, 4, {3, 1, 4, 1, 5}};

void BM_FilterHoldsAllTickets(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    const TPreparedFilter filter(RecordOf(kind));
    const auto& tickets = AllPick4Tickets();
    for (auto _ : state) {
        int holding = 0;
        for (const auto& ticket : tickets) holding += FilterHolds(filter, ticket, kSnapshot);
        benchmark::DoNotOptimize(holding);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(tickets.size()));
}

void EveryKind(benchmark::internal::Benchmark* b) {
    for (int kind : KindsWithTest()) b->Arg(kind);
}
BENCHMARK(BM_FilterHoldsAllTickets)->Apply(EveryKind)->ArgName("kind")->Unit(benchmark::kMicrosecond);

// Once per run: hashing the 10,000 listed drawings.
void BM_HistoryIndexBuild(benchmark::State& state) {
    const std::vector<int> positions{1, 2, 3, 4};
    for (auto _ : state) benchmark::DoNotOptimize(THistoryIndex(TenThousandDrawings(), positions));
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_HistoryIndexBuild)->Unit(benchmark::kMicrosecond);

// The drawing-by-drawing rule the index replaces, for one ticket (a run pays it per ticket).
void BM_HistoryDrawingByDrawingOneTicket(benchmark::State& state) {
    const std::vector<int> positions{1, 2, 3, 4};
    const std::vector<int> ticket{9, 9, 9, 8};
    for (auto _ : state) benchmark::DoNotOptimize(CheckHistoryDrawings(ticket, TenThousandDrawings(), positions));
}
BENCHMARK(BM_HistoryDrawingByDrawingOneTicket)->Unit(benchmark::kMicrosecond);

}  // namespace
