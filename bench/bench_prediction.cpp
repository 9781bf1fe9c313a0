// The prediction window over the whole New Jersey evening Pick-3 history (17,872 drawings):
// the trend map of every drawing with its next-drawing row, written into DrawingsDistributing
// (the grid shows the rows built; goal under 100 ms), and the verification of every drawing with
// a window of 50, its Validation rows, the Correct Count statistics and table tmp (goal under
// 200 ms). Both read the drawings file as the window does.
#include "bench/BenchDatabaseCopy.h"
#include "platform/Dataset.h"
#include "platform/HeapSettings.h"
#include "lottery/DrawingHistory.h"
#include "statistics/ColumnChart.h"
#include "statistics/Prediction.h"
#include "lottery/WorkTables.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

// Freed memory is kept for the next refresh, as the program sets it at start-up.
[[maybe_unused]] const bool kHeapKept = (KeepFreedHeapForReuse(), BackHeapWithLargePages(), true);

const std::string kHistory = std::string(CORVANE_SHARED_DATA) + "/NJ_Evening_Pick-3.dat";

void BM_TrendMap(benchmark::State& state) {
    if (!std::filesystem::exists(kHistory)) {
        state.SkipWithError("NJ_Evening_Pick-3.dat absent");
        return;
    }
    DatabaseCopy copy;
    for (auto _ : state) {
        TTrendOptions options;
        options.Positions = {1, 2, 3};
        options.DigitCount = 3;
        auto rows = BuildTrendRows(TDrawingHistory::Read(kHistory, {3, 9}).Range(0, 0), options);
        rows.push_back(NextDrawingRow(NextDrawingCells(nullptr, TrendDigitColumns(3))));
        ReplaceWorkTableRows(copy.db, "DrawingsDistributing", rows);
        benchmark::DoNotOptimize(rows.size());
    }
}
BENCHMARK(BM_TrendMap)->Unit(benchmark::kMillisecond);

void BM_VerifyWholeHistory(benchmark::State& state) {
    if (!std::filesystem::exists(kHistory)) {
        state.SkipWithError("NJ_Evening_Pick-3.dat absent");
        return;
    }
    DatabaseCopy copy;
    for (auto _ : state) {
        const TDrawingHistory history = TDrawingHistory::Read(kHistory, {3, 9});
        TVerificationOptions options;
        options.Window = FormulaWindow(4);
        options.From = options.Window;
        options.To = history.Count() - 1;
        options.Count = 6;
        options.DigitCount = 3;
        const TVerification result = VerifyPredictions(history, options);
        ReplaceWorkTableRows(copy.db, "Validation", result.Rows);
        std::vector<std::vector<std::string>> shown;
        for (const auto& row : result.Rows) shown.push_back(ValidationShown(row, 3));
        const TColumnChart chart = ColumnChartOf(shown, CorrectCountField(3));
        ReplaceWorkTableRows(copy.db, "tmp", chart.Frequency);
        benchmark::DoNotOptimize(chart.Points.size());
    }
}
BENCHMARK(BM_VerifyWholeHistory)->Unit(benchmark::kMillisecond);

}  // namespace
