// The prediction window over the whole 17,872-drawing New Jersey evening Pick-3 history,
// driven as the player drives it: the trend map rebuilt after a new "From" drawing (goal under
// 100 ms) and the verification of every drawing from its Verification button (goal under
// 200 ms), each until the window has painted what it shows.
#include "bench/BenchProgram.h"
#include "bench/UiBenchMain.h"
#include "statistics/ui/U_PredictionForm.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

#include <benchmark/benchmark.h>

namespace {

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
