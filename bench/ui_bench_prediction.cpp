// The prediction window over the whole 17,872-drawing New Jersey evening Pick-3 history,
// driven as the player drives it: the trend map rebuilt after a new "From" drawing, the
// verification of every drawing from its Verification button, and the opening right after a
// refresh of each statistics page (goals under 100 ms each, first run and median, offscreen and
// on a display at 100 % and 150 %), each until the window has painted what it shows. Beside the
// statistics window the page's refresh costs no more with the trend map open (within 1.2x).
//
// The windows run offscreen, or on the platform QT_QPA_PLATFORM names (xcb on a display, where
// a window that gains or loses activation repaints). Counters *_paint_ms: the time the other
// window spends painting per command, the part of the cost it adds. The machine is shared:
// compare cases run interleaved (--benchmark_repetitions with
// --benchmark_enable_random_interleaving), not one run of each.
#include "bench/BenchProgram.h"
#include "bench/OnScreen.h"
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
// closed, right after each refresh of the statistics window's page `page` over the whole
// history (or all of it but its first drawing), as the player opens it; or with the statistics
// window closed on Drawings Distributing. Counter heap_MB: the heap the open prediction window
// adds.
void BM_PredictionOpening(benchmark::State& state) {
    BenchProgram program;
    if (!program.UseHistory(state, "NJ_Evening_Pick-3.dat")) return;
    const auto page = static_cast<TStatisticPage>(state.range(0));
    const bool closed = state.range(1) != 0;
    StatisticsOnWholeHistory(page, closed);
    double added = 0;
    const PaintTimer statisticsPaints(closed ? nullptr : statisticForm.data());
    TCommandTimes times(state);
    for (auto _ : state) {
        if (!closed) {
            QComboBox* from = statisticForm->fromComboBox;
            PostKey(from, from->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Home);
            AwaitDrawn();
        }
        const double before = HeapInUseMb();
        {
            TPredictionForm form;
            times.Time([&] {
                ShowPainted(&form);
                AwaitDrawn();
            });
            added = std::max(added, HeapInUseMb() - before);
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["heap_MB"] = added;
    state.counters["statistics_paint_ms"] = statisticsPaints.Milliseconds() / static_cast<double>(state.iterations());
    times.Report(std::string(closed ? "statistics closed on " : "right after statistics on ") +
                 StatisticPageInfo(static_cast<int>(page)).Caption);
    CloseStatisticForm();
}
BENCHMARK(BM_PredictionOpening)
    ->ArgsProduct({benchmark::CreateDenseRange(0, kStatisticPageCount - 1, 1), {0}})
    ->Args({static_cast<int>(TStatisticPage::DrawingsDistributing), 1})
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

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
    TCommandTimes times(state);
    for (auto _ : state)
        times.Time([&] {
            // The whole history, or all of it but its first drawing: a new range each time.
            PostKey(form.fromComboBox, form.fromComboBox->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Home);
            AwaitDrawn();
        });
    times.Report("trend map");
}
BENCHMARK(BM_TrendMapWindow)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_VerificationWindow(benchmark::State& state) {
    BenchProgram program;
    if (!program.UseHistory(state, "NJ_Evening_Pick-3.dat")) return;
    TPredictionForm form;
    ShowPainted(&form);
    form.formulaComboBox->setCurrentIndex(4);  // a window of fifty drawings
    form.fromComboBox->setCurrentIndex(50);    // the first drawing with fifty before it
    form.RzPageControl->setCurrentIndex(2);
    AwaitDrawn();
    TCommandTimes times(state);
    for (auto _ : state)
        times.Time([&] {
            PostClick(form.BitBtnBuild);
            AwaitDrawn();
        });
    times.Report("verification");
}
BENCHMARK(BM_VerificationWindow)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunWindowBenchmarksOffscreenAndOnX(argc, argv); }
