// The selection commands at full size: the SUM page's counts on Pick-4 and the picks from a
// decades-long drawing history.
#include "lottery/DrawingHistory.h"
#include "tickets/SelectionPicks.h"
#include "tickets/TicketBuilds.h"

#include <benchmark/benchmark.h>

#include <numeric>
#include <string>

namespace {

const std::string kAppDir = std::string(CORVANE_PRISTINE_APPDIR) + "/";
const std::string kHistory = std::string(CORVANE_SHARED_DATA) + "/NJ_Evening_Pick-3.dat";

// "Cheked All" on Pick-4: the combination file counted once per sum, then 37 recounts of the
// ticked sums, one per box that changes.
void BM_CheckedAllPick4(benchmark::State& state) {
    for (auto _ : state) {
        const std::vector<int64_t> bySum = CountCombinationsBySum(CombinationFile(kAppDir, 4));
        std::vector<int> ticked;
        int64_t total = 0;
        for (int s = 0; s <= 36; ++s) {
            ticked.push_back(s);
            total = CountCombinationsWithSums(bySum, ticked);
        }
        if (total != 10000) state.SkipWithError("Cheked All does not count 10000");
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_CheckedAllPick4)->Unit(benchmark::kMillisecond);

// "The Last 30 Drawings SUM Value" on Pick-4 with the counts already made: the drawings read
// once, then a recount per box that changes.
void BM_LastDrawingsSumsPick4(benchmark::State& state) {
    const std::vector<int64_t> bySum = CountCombinationsBySum(CombinationFile(kAppDir, 4));
    std::vector<TDrawing> drawings;
    for (int i = 0; i < 18000; ++i)
        drawings.push_back({"1/1/2000", std::to_string(i % 10) + " " + std::to_string(i / 10 % 10) + " " +
                                            std::to_string(i / 100 % 10) + " " + std::to_string(i / 1000 % 10)});
    const TDrawingHistory history(drawings);
    for (auto _ : state) {
        const std::vector<int> sums = LastDrawingsSums(history, static_cast<int>(state.range(0)), 4);
        std::vector<int> ticked;
        for (int s : sums) {
            ticked.push_back(s);
            benchmark::DoNotOptimize(CountCombinationsWithSums(bySum, ticked));
        }
    }
}
BENCHMARK(BM_LastDrawingsSumsPick4)->Arg(1)->Arg(30)->Unit(benchmark::kMicrosecond);

// Hot picks of the last 50 drawings of the real history: the file read once, then ranked.
void BM_HotPicksRealHistory(benchmark::State& state) {
    if (!TDrawingHistory::Read(kHistory, {3, 9}).Readable())
        return state.SkipWithError("the shared drawing histories are absent");
    for (auto _ : state) {
        const TDrawingHistory history = TDrawingHistory::Read(kHistory, {3, 9});
        benchmark::DoNotOptimize(GetHotColdDigits(history, HotCold::Hot, 50, history.Count() - 1, 3, 9, kHistory));
    }
}
BENCHMARK(BM_HotPicksRealHistory)->Unit(benchmark::kMillisecond);

}  // namespace
