// Every condition calculator over the New Jersey evening Pick-3 history (17,872 drawings),
// all positions, as the statistics window runs them; plus the parse they can share.
#include "calculators/U_statistic.h"
#include "lottery/DrawingsFile.h"
#include "calculators/CalculatorRegistry.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// Reads the history once, on the first call, and keeps one numbers text per drawing; when the file
// is missing or unreadable the list stays empty, which HistoryPresent turns into a skip.
const std::vector<std::string>& History() {
    static const std::vector<std::string> numbers = [] {
        std::vector<std::string> out;
        std::vector<TDrawing> drawings;
        if (ReadDrawingsFile(std::string(CORVANE_SHARED_DATA) + "/NJ_Evening_Pick-3.dat", drawings, {3, 9}))
            for (const auto& d : drawings) out.push_back(d.Numbers);
        return out;
    }();
    return numbers;
}

// Positions are counted from 1, so these are the three digits of a Pick-3 drawing.
const std::vector<int> kAllPositions{1, 2, 3};

// Every benchmark here returns at once when this is false, so its timing loop never runs over an
// empty history.
bool HistoryPresent(benchmark::State& state) {
    if (!History().empty()) return true;
    state.SkipWithError("NJ_Evening_Pick-3.dat absent");
    return false;
}

// The lottery of the history, and a group for the group count.
const TCalculatorArgs kArgs{9, 3, 3, 2, {3, 7, 0, 3}};

// Parse included: what one call over the texts costs.
void FromTexts(benchmark::State& state, const TCalculator& calc) {
    if (!HistoryPresent(state)) return;
    // The parse happens inside each call, so the time covers the parse and the calculation
    // together.
    for (auto _ : state) benchmark::DoNotOptimize(calc.FromTexts(History(), kAllPositions, kArgs));
    // Items are drawings, so the reported rate is drawings per second: iterations times 17,872.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(History().size()));
}

// Parsed once beforehand, as a caller running many calculators does.
void FromParsed(benchmark::State& state, const TCalculator& calc) {
    if (!HistoryPresent(state)) return;
    // Parsed outside the loop, so only the calculator's own work is timed.
    const TParsedDrawings parsed = ParseDrawings(History());
    for (auto _ : state) benchmark::DoNotOptimize(calc.FromParsed(parsed, kAllPositions, kArgs));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(History().size()));
}

void BM_ParseDrawings(benchmark::State& state) {
    if (!HistoryPresent(state)) return;
    for (auto _ : state) benchmark::DoNotOptimize(ParseDrawings(History()));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(History().size()));
}
BENCHMARK(BM_ParseDrawings)->Unit(benchmark::kMillisecond);

void BM_AllCalculatorsParsedOnce(benchmark::State& state) {
    if (!HistoryPresent(state)) return;
    for (auto _ : state) {
        // Here the parse is inside the loop, paid once per iteration and shared by every
        // registered calculator.
        const TParsedDrawings parsed = ParseDrawings(History());
        for (const TCalculator& calc : CalculatorRegistry())
            benchmark::DoNotOptimize(calc.FromParsed(parsed, kAllPositions, kArgs));
    }
}
BENCHMARK(BM_AllCalculatorsParsedOnce)->Unit(benchmark::kMillisecond);

void BM_HotColdOrder(benchmark::State& state) {
    if (!HistoryPresent(state)) return;
    const TParsedDrawings parsed = ParseDrawings(History());
    for (auto _ : state) benchmark::DoNotOptimize(HotColdOrder(parsed.Numbers, kAllPositions, 9));
}
BENCHMARK(BM_HotColdOrder)->Unit(benchmark::kMillisecond);

// Runs during static initialisation, before the benchmarks are started, and registers two
// benchmarks per calculator. For a calculator named "Sum" these would be "BM_Sum" with the parse
// included and "BM_Sum/parsed" without it.
const bool kRegistered = [] {
    for (const TCalculator& calc : CalculatorRegistry()) {
        const std::string name = "BM_" + std::string(calc.Name);
        benchmark::RegisterBenchmark(name.c_str(), FromTexts, calc)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((name + "/parsed").c_str(), FromParsed, calc)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
