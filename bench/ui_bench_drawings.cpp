// The drawings editor opened over the 17,872-drawing New Jersey Pick-3 history, and its list
// refilled from the file as after every command.
#include "bench/UiBenchMain.h"
#include "lottery/LotterySettings.h"
#include "lottery/ui/U_EditDrawings.h"

#include <QApplication>
#include <QFileInfo>

#include <benchmark/benchmark.h>

namespace {

const QString kHistory = QString(CORVANE_SHARED_DATA) + "/NJ_Evening_Pick-3.dat";

bool UseHistory(benchmark::State& state) {
    if (!QFileInfo::exists(kHistory)) {
        state.SkipWithError("the shared histories are absent");
        return false;
    }
    Lottery().DrawingsFile = kHistory.toStdString();
    Lottery().DigitCount = 3;
    return true;
}

void BM_OpenEditor(benchmark::State& state) {
    if (!UseHistory(state)) return;
    for (auto _ : state) {
        TDrawingsForm form;
        form.show();
        QApplication::processEvents();  // laid out and painted
        if (form.ItemCount() != 17872) state.SkipWithError("the editor does not list 17872 drawings");
    }
}
BENCHMARK(BM_OpenEditor)->Unit(benchmark::kMillisecond);

void BM_RefillList(benchmark::State& state) {
    if (!UseHistory(state)) return;
    TDrawingsForm form;
    form.show();
    QApplication::processEvents();
    for (auto _ : state) {
        form.FormShow();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_RefillList)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
