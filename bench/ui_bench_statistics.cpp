// The statistics window over the whole 17,872-drawing New Jersey evening Pick-3 history,
// driven as the player drives it: each page's refresh after a new "From" drawing, and the
// switch to a page right after the whole history was chosen on the Base page, each until the
// grid and the chart hold the new rows and are painted. Goal: under 100 ms each.
#include "bench/BenchProgram.h"
#include "bench/UiBenchMain.h"
#include "statistics/StatisticPages.h"
#include "statistics/ui/U_StatisticForm.h"

#include <QApplication>
#include <QComboBox>

#include <benchmark/benchmark.h>

namespace {

constexpr double kGoalMs = 100;

// The window open on `page` with the whole history chosen; null (benchmark skipped) without it.
TstatisticForm* OpenOnWholeHistory(BenchProgram& program, benchmark::State& state, int page) {
    if (!program.UseHistory(state, "NJ_Evening_Pick-3.dat")) return nullptr;
    TstatisticForm* form = OpenStatisticForm(nullptr, page);
    form->fromComboBox->setCurrentIndex(0);
    QApplication::processEvents();
    state.SetLabel(StatisticPageInfo(page).Caption);
    state.counters["goal_ms"] = kGoalMs;
    return form;
}

// The whole history, or all of it but its first drawing: a new range at every call.
void ChooseOtherRange(TstatisticForm* form) {
    form->fromComboBox->setCurrentIndex(form->fromComboBox->currentIndex() == 0 ? 1 : 0);
}

void BM_PageRefresh(benchmark::State& state) {
    BenchProgram program;
    const int page = static_cast<int>(state.range(0));
    TstatisticForm* form = OpenOnWholeHistory(program, state, page);
    if (!form) return;
    for (auto _ : state) {
        ChooseOtherRange(form);
        QApplication::processEvents();
    }
    CloseStatisticForm();
}
BENCHMARK(BM_PageRefresh)->DenseRange(0, kStatisticPageCount - 1)->Unit(benchmark::kMillisecond);

void BM_PageSwitch(benchmark::State& state) {
    BenchProgram program;
    const int page = static_cast<int>(state.range(0));
    TstatisticForm* form = OpenOnWholeHistory(program, state, 0);
    if (!form) return;
    state.SetLabel(StatisticPageInfo(page).Caption);
    for (auto _ : state) {
        state.PauseTiming();
        form->RzPageControl->SetActivePageIndex(0);
        ChooseOtherRange(form);
        QApplication::processEvents();
        state.ResumeTiming();
        form->RzPageControl->SetActivePageIndex(page);
        QApplication::processEvents();
    }
    CloseStatisticForm();
}
BENCHMARK(BM_PageSwitch)->DenseRange(1, kStatisticPageCount - 1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
