// The prediction window over the whole 17,872-drawing New Jersey evening Pick-3 history,
// driven as the player drives it: the trend map rebuilt after a new "From" drawing (goal under
// 100 ms) and the verification of every drawing from its Verification button (goal under
// 200 ms), each until the window has painted what it shows. Beside the statistics window: the
// prediction's opening costs no more with that window on its longest page than on Base, open or
// closed, and the page's refresh no more with the trend map open.
#include "bench/BenchProgram.h"
#include "bench/UiBenchMain.h"
#include "statistics/StatisticPages.h"
#include "statistics/ui/U_PredictionForm.h"
#include "statistics/ui/U_StatisticForm.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <memory>

namespace {

double HeapInUseMb() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }

// The statistics window over the whole history on `page`; closed again when `close`.
void StatisticsOnWholeHistory(TStatisticPage page, bool close) {
    TstatisticForm* form = OpenStatisticForm(nullptr, static_cast<int>(page));
    form->fromComboBox->setCurrentIndex(0);
    QApplication::processEvents();
    if (close) {
        form->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The prediction window opened (its map of the last twenty drawings built and painted) and
// closed, with the statistics window on Base (0), on Drawings Distributing (1), or closed on
// it (2). Counter heap_MB: the heap the open prediction window adds.
void BM_PredictionOpening(benchmark::State& state) {
    BenchProgram program;
    if (!program.UseHistory(state, "NJ_Evening_Pick-3.dat")) return;
    const int beside = static_cast<int>(state.range(0));
    StatisticsOnWholeHistory(beside == 0 ? TStatisticPage::Base : TStatisticPage::DrawingsDistributing, beside == 2);
    state.SetLabel(beside == 0 ? "statistics on Base" : beside == 1 ? "statistics on Drawings Distributing"
                                                                    : "statistics closed on Drawings Distributing");
    double added = 0;
    for (auto _ : state) {
        const double before = HeapInUseMb();
        {
            TPredictionForm form;
            form.show();
            QApplication::processEvents();
            added = std::max(added, HeapInUseMb() - before);
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["heap_MB"] = added;
    CloseStatisticForm();
}
BENCHMARK(BM_PredictionOpening)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The statistics window's Drawings Distributing page refreshed over the whole history (or all
// but its first drawing), without (0) and with (1) the prediction window's map open beside it.
void BM_DistributingRefreshBesideTheMap(benchmark::State& state) {
    BenchProgram program;
    if (!program.UseHistory(state, "NJ_Evening_Pick-3.dat")) return;
    StatisticsOnWholeHistory(TStatisticPage::DrawingsDistributing, false);
    std::unique_ptr<TPredictionForm> map;
    if (state.range(0)) {
        map = std::make_unique<TPredictionForm>();
        map->show();
        map->fromComboBox->setCurrentIndex(0);  // the whole history too
        QApplication::processEvents();
    }
    state.SetLabel(map ? "trend map open" : "alone");
    const double before = HeapInUseMb();
    for (auto _ : state) {
        statisticForm->fromComboBox->setCurrentIndex(statisticForm->fromComboBox->currentIndex() == 0 ? 1 : 0);
        QApplication::processEvents();
    }
    state.counters["heap_MB"] = HeapInUseMb() - before;
    map.reset();
    CloseStatisticForm();
}
BENCHMARK(BM_DistributingRefreshBesideTheMap)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

void BM_TrendMapWindow(benchmark::State& state) {
    BenchProgram program;
    if (!program.UseHistory(state, "NJ_Evening_Pick-3.dat")) return;
    TPredictionForm form;
    form.show();
    QApplication::processEvents();
    for (auto _ : state) {
        // The whole history, or all of it but its first drawing: a new range each time.
        form.fromComboBox->setCurrentIndex(form.fromComboBox->currentIndex() == 0 ? 1 : 0);
        QApplication::processEvents();
    }
    state.counters["goal_ms"] = 100;
}
BENCHMARK(BM_TrendMapWindow)->Unit(benchmark::kMillisecond);

void BM_VerificationWindow(benchmark::State& state) {
    BenchProgram program;
    if (!program.UseHistory(state, "NJ_Evening_Pick-3.dat")) return;
    TPredictionForm form;
    form.show();
    QApplication::processEvents();
    form.formulaComboBox->setCurrentIndex(4);  // a window of fifty drawings
    form.fromComboBox->setCurrentIndex(50);    // the first drawing with fifty before it
    form.RzPageControl->setCurrentIndex(2);
    QApplication::processEvents();
    for (auto _ : state) {
        form.BitBtnBuild->click();
        QApplication::processEvents();
    }
    state.counters["goal_ms"] = 200;
}
BENCHMARK(BM_VerificationWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
