// Refreshing each statistics page over the whole New Jersey evening Pick-3 history (17,872
// drawings), as the statistics window does it: reading the drawings file, computing the
// page's rows and replacing its work table in a copy of the shipped lottery database (the
// grid shows the rows computed). Goal: under 100 ms a page.
#include "bench/BenchDatabaseCopy.h"
#include "platform/Dataset.h"
#include "platform/HeapSettings.h"
#include "lottery/DrawingHistory.h"
#include "statistics/ColumnChart.h"
#include "statistics/StatisticPages.h"
#include "lottery/WorkTables.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Freed memory is kept for the next refresh, as the program sets it at start-up.
[[maybe_unused]] const bool kHeapKept = (KeepFreedHeapForReuse(), BackHeapWithLargePages(), true);

namespace fs = std::filesystem;

const std::string kHistory = std::string(CORVANE_SHARED_DATA) + "/NJ_Evening_Pick-3.dat";

// The whole history, as the window reads it for a refresh.
TStatisticInput WholeHistory() {
    TStatisticInput in;
    in.Drawings = TDrawingHistory::Read(kHistory, {3, 9}).Range(0, 0);
    in.Positions = {1, 2, 3};
    in.DigitCount = 3;
    in.RangeGroups = 3;
    in.Divisor = 5;
    return in;
}

void BM_RefreshPage(benchmark::State& state) {
    if (!fs::exists(kHistory)) {
        state.SkipWithError("NJ_Evening_Pick-3.dat absent");
        return;
    }
    const auto page = static_cast<TStatisticPage>(state.range(0));
    state.SetLabel(StatisticPageInfo(static_cast<int>(page)).Caption);
    DatabaseCopy copy;
    for (auto _ : state) {
        const TStatisticInput in = WholeHistory();
        const TStatisticRows rows = BuildStatisticPage(page, in);
        const TFieldList fields = StatisticPageFields(page, in);
        ReplaceWorkTableRows(copy.db, fields, rows.Rows);
        benchmark::DoNotOptimize(fields.Fields.size());
    }
}
BENCHMARK(BM_RefreshPage)->DenseRange(0, kStatisticPageCount - 1)->Unit(benchmark::kMillisecond);

// The two steps of a refresh apart (rows computed, table written), to see where a page's time
// goes. The grids show the rows computed; nothing is read back.
void BM_RefreshStep(benchmark::State& state) {
    if (!fs::exists(kHistory)) {
        state.SkipWithError("NJ_Evening_Pick-3.dat absent");
        return;
    }
    const auto page = static_cast<TStatisticPage>(state.range(0));
    const int step = static_cast<int>(state.range(1));
    state.SetLabel(std::string(StatisticPageInfo(static_cast<int>(page)).Caption) + (step == 0 ? ": rows" : ": write"));
    DatabaseCopy copy;
    const std::string table = StatisticPageInfo(static_cast<int>(page)).WorkTable;
    const TStatisticInput in = WholeHistory();
    const TStatisticRows rows = BuildStatisticPage(page, in);
    for (auto _ : state) {
        if (step == 0) benchmark::DoNotOptimize(BuildStatisticPage(page, in).Rows.size());
        if (step == 1) ReplaceWorkTableRows(copy.db, table, rows.Rows);
    }
}
BENCHMARK(BM_RefreshStep)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

// A click in the Sum page's sum column over the whole history: the column's points and its
// frequency rows, written into table tmp.
void BM_ColumnChart(benchmark::State& state) {
    if (!fs::exists(kHistory)) {
        state.SkipWithError("NJ_Evening_Pick-3.dat absent");
        return;
    }
    DatabaseCopy copy;
    TStatisticInput in;
    in.Drawings = TDrawingHistory::Read(kHistory, {3, 9}).Range(0, 0);
    in.Positions = {1, 2, 3};
    const TStatisticRows page = BuildStatisticPage(TStatisticPage::Sum, in);
    for (auto _ : state) {
        const TColumnChart chart = ColumnChartOf(page.Rows, 2);
        ReplaceWorkTableRows(copy.db, "tmp", chart.Frequency);
        benchmark::DoNotOptimize(chart.Points.size());
    }
}
BENCHMARK(BM_ColumnChart)->Unit(benchmark::kMillisecond);

}  // namespace
