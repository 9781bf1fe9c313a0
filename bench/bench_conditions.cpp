// Default conditions from the last 50 drawings of the New Jersey evening Pick-3 history
// (17,872 drawings): reading the file, computing every kind and writing the Filters rows of a
// copy of the shipped lottery database, as a lottery load or a menu command runs it.
#include "conditions/DefaultConditions.h"
#include "bench/BenchDatabaseCopy.h"
#include "platform/Dataset.h"
#include "lottery/DrawingsFile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

const std::string kHistory = std::string(CORVANE_SHARED_DATA) + "/NJ_Evening_Pick-3.dat";

void BuildDefaultConditions50(benchmark::State& state) {
    std::vector<TDrawing> drawings;
    if (!ReadDrawingsFile(kHistory, drawings, {3, 9}) || drawings.empty()) {
        state.SkipWithError("NJ_Evening_Pick-3.dat absent");
        return;
    }
    DatabaseCopy copy;
    TADOQuery filters(&copy.db, "QueFilters");
    filters.SetSQL("Select * from Filters where Condition_Type = '1'");
    filters.Open();
    const TDefaultConditionsRequest request{kHistory, static_cast<int>(drawings.size()) - 1, 50, 3, nullptr, 9};
    for (auto _ : state) benchmark::DoNotOptimize(BuildDefaultConditionRows(filters, request));
}
BENCHMARK(BuildDefaultConditions50)->Unit(benchmark::kMillisecond);

// The computing alone: the window and every kind's value, without the file and the table.
void DefaultConditionValues50(benchmark::State& state) {
    std::vector<TDrawing> drawings;
    if (!ReadDrawingsFile(kHistory, drawings, {3, 9}) || drawings.empty()) {
        state.SkipWithError("NJ_Evening_Pick-3.dat absent");
        return;
    }
    const int chosen = static_cast<int>(drawings.size()) - 1;
    for (auto _ : state) {
        TDefaultConditions conditions(ChooseDefaultConditionWindow(drawings, chosen, 50), 3);
        benchmark::DoNotOptimize(conditions.ConditionOf(6));
    }
}
BENCHMARK(DefaultConditionValues50)->Unit(benchmark::kMicrosecond);

}  // namespace
