// The prediction window over the whole 17,872-drawing New Jersey evening Pick-3 history,
// driven as the player drives it: the trend map rebuilt after a new "From" drawing and the
// verification of every drawing from its Verification button (goals under 100 ms each, on a
// display too), each until the window has painted what it shows. Beside the statistics window:
// the prediction's opening costs no more with that window on its longest page than on Base
// (within 1.2x), and the page's refresh no more with the trend map open (within 1.2x).
//
// The windows run offscreen, or on the platform QT_QPA_PLATFORM names (xcb on a display, where
// a window that gains or loses activation repaints). Counters *_paint_ms: the time the other
// window spends painting per command, the part of the cost it adds. The machine is shared:
// compare cases run interleaved (--benchmark_repetitions with
// --benchmark_enable_random_interleaving), not one run of each.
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

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>
#include <QWindow>

namespace {

// Times the paint events of a window's widgets: each is handed on from inside the filter.
class PaintTimer : public QObject {
public:
    explicit PaintTimer(QWidget* window) {
        if (!window) return;
        window->installEventFilter(this);
        for (QWidget* w : window->findChildren<QWidget*>()) w->installEventFilter(this);
    }
    double Milliseconds() const { return static_cast<double>(ns_) / 1e6; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || inside_) return false;
        inside_ = true;
        QElapsedTimer timer;
        timer.start();
        QCoreApplication::sendEvent(watched, event);
        ns_ += timer.nsecsElapsed();
        inside_ = false;
        return true;
    }

private:
    qint64 ns_ = 0;
    bool inside_ = false;
};

// Returns once the window system has exposed the shown `window` and it has painted what it
// shows: on a display that takes a round trip to the window manager.
void AwaitPainted(QWidget* window) {
    const QDeadlineTimer deadline(2000);
    QApplication::processEvents();
    while (window->windowHandle() && !window->windowHandle()->isExposed() && !deadline.hasExpired()) {
        QThread::usleep(100);
        QApplication::processEvents();
    }
    QApplication::processEvents();
}

void ShowPainted(QWidget* window) {
    window->show();
    AwaitPainted(window);
}

double HeapInUseMb() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }

// The statistics window over the whole history on `page`; closed again when `close`.
void StatisticsOnWholeHistory(TStatisticPage page, bool close) {
    TstatisticForm* form = OpenStatisticForm(nullptr, static_cast<int>(page));
    form->fromComboBox->setCurrentIndex(0);
    AwaitPainted(form);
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
    const PaintTimer statisticsPaints(beside == 2 ? nullptr : statisticForm.data());
    for (auto _ : state) {
        const double before = HeapInUseMb();
        {
            TPredictionForm form;
            ShowPainted(&form);
            added = std::max(added, HeapInUseMb() - before);
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["heap_MB"] = added;
    state.counters["statistics_paint_ms"] = statisticsPaints.Milliseconds() / static_cast<double>(state.iterations());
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
        ShowPainted(map.get());
        map->fromComboBox->setCurrentIndex(0);  // the whole history too
        QApplication::processEvents();
    }
    state.SetLabel(map ? "trend map open" : "alone");
    const PaintTimer mapPaints(map.get());
    const double before = HeapInUseMb();
    for (auto _ : state) {
        statisticForm->fromComboBox->setCurrentIndex(statisticForm->fromComboBox->currentIndex() == 0 ? 1 : 0);
        QApplication::processEvents();
    }
    state.counters["heap_MB"] = HeapInUseMb() - before;
    state.counters["map_paint_ms"] = mapPaints.Milliseconds() / static_cast<double>(state.iterations());
    map.reset();
    CloseStatisticForm();
}
BENCHMARK(BM_DistributingRefreshBesideTheMap)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

void BM_TrendMapWindow(benchmark::State& state) {
    BenchProgram program;
    if (!program.UseHistory(state, "NJ_Evening_Pick-3.dat")) return;
    TPredictionForm form;
    ShowPainted(&form);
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
    ShowPainted(&form);
    form.formulaComboBox->setCurrentIndex(4);  // a window of fifty drawings
    form.fromComboBox->setCurrentIndex(50);    // the first drawing with fifty before it
    form.RzPageControl->setCurrentIndex(2);
    QApplication::processEvents();
    for (auto _ : state) {
        form.BitBtnBuild->click();
        QApplication::processEvents();
    }
    state.counters["goal_ms"] = 100;
}
BENCHMARK(BM_VerificationWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
