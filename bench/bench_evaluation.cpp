// The per-ticket filter test of a filtering run: every condition kind over all 10,000
// four-digit tickets, and "Delete History Drawings" against 10,000 listed drawings.
#include "evaluation/ConditionParsers.h"
#include "evaluation/FilterEvaluation.h"
#include "evaluation/U_filters.h"
#include "shell/U_generalunit.h"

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

// 10,000 drawings of four digits and a bonus number, the same in every run.
const std::vector<std::vector<int>>& TenThousandDrawings() {
    static const std::vector<std::vector<int>> drawings = [] {
        TRandomSequence random;
        std::vector<std::vector<int>> out(10000);
        for (auto& d : out)
            for (int i = 0; i < 5; ++i) d.push_back(random.Next() % 10);
        return out;
    }();
    return drawings;
}

const TFilterSnapshot kSnapshot{9, 4, {3, 1, 4, 1, 5}};

// A record of the kind as a player would set it up.
TFilters_Structure RecordOf(int kind) {
    auto list = [kind](const std::string& caption, const std::string& memo) {
        return *BuildFilterRecord(TFilterRow{"3", std::to_string(kind), caption, "......", "", memo, "1"});
    };
    auto composite = [kind](const std::string& memo) {
        return *BuildFilterRecord(TFilterRow{"2", std::to_string(kind), "", "......", "", memo, "1"});
    };
    switch (kind) {
    case 22: return composite("Odd[1 2 3 4 ][1-2]|High[1 2 3 4 ][2]|Prime[1 2 ][0 1]|$12 3");
    case 23: return composite("Number Sum[1 2 3 4 ][10-26]|Low Numbers Sum[1 2 3 4 ][0-8]|$1AND");
    case 24: return composite("Successive[1 2 3 4 ][0-2]|Successive 2[1 2 3 4 ][0]|$1OR");
    case 25: return list("Range Filter", "0-4[1 2 3 4 ][1-3]|5-9[1 2 3 4 ][1-3]|$1AND");
    case 26: return list("Number Groups Filter", "1 3 5[1 2 3 4 ][1]|2 4 6 8[1 2 ][0-1]|$1AND");
    case 27: return list("Must Contain the Numbers", "1 3[1 2 3 4 ]|7[1 2 3 4 ]|$1OR");
    case 28: return list("Locked Numbers", "03[1 5][1 2 3 4 ][1-2]|07[2 4][1 2 ][0-1]|$1AND");
    case 38: {
        TFilters_Structure r;
        r.Kind = 38;
        r.Type = 3;
        r.ItemNumbers = TenThousandDrawings();
        r.Positions = {1, 2, 3, 4};
        return r;
    }
    case 39: return list("Hot-Cold Filter", "1 2 3[1 2 3 4 ][1-2]|7 8 9[1 2 3 4 ][0-1]|$1AND");
    default:
        if (kind >= 29 && kind <= 37) return list("Divided by 3", "0 3 6 9[1 2 3 4 ][1-2]|$1AND");
        TFilters_Structure r;
        r.Kind = kind;
        r.Type = 1;
        r.Values = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        r.Positions = {1, 2, 3, 4};
        return r;
    }
}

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
    for (int kind = 1; kind <= 56; ++kind)
        if (HasFilterTest(kind)) b->Arg(kind);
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
