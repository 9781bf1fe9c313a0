// Statistics Print of the Base grid over the whole 17,872-drawing New Jersey evening Pick-3
// history, as the player prints it: Print, the preview's first page on screen, then the
// preview's Print of every page (into a PDF file). The preview paints a page as it comes into
// view, so its first page does not wait for the others. A process of its own, so its peak resident
// memory is the print's. Goals: first page under 1 s, all pages under 10 s, peak under 300 MB.
#include "bench/BenchProgram.h"
#include "bench/UiBenchMain.h"
#include "statistics/ui/U_StatisticForm.h"
#include "widgets/U_PagedPreview.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPrinter>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

double PeakResidentMB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_PrintBaseGrid(benchmark::State& state) {
    BenchProgram program;
    if (!program.UseHistory(state, "NJ_Evening_Pick-3.dat")) return;
    TstatisticForm* form = OpenStatisticForm(nullptr, 0);
    form->fromComboBox->setCurrentIndex(0);
    QApplication::processEvents();
    const QString pdf = QString::fromStdString((program.Dir() / "print.pdf").string());
    double firstMs = 0, allMs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        form->Printer()->setOutputFormat(QPrinter::PdfFormat);
        form->Printer()->setOutputFileName(pdf);
        // Polled: the wait window before the preview runs the event loop while it maps.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, form, [&] {
            auto* preview = form->findChild<TPagedPreview*>("PrintPreviewDialog");
            if (!preview || !preview->isVisible()) return;
            poll.stop();
            QApplication::processEvents();  // the first page painted
            if (preview->Pages()->PaintedPages() < 1) state.SkipWithError("the preview painted no page");
            const double first = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            state.SetIterationTime(first / 1e3);
            firstMs += first;
            QElapsedTimer all;
            all.start();
            preview->PrintDocument();  // what the preview's Print does once the print dialog is answered
            allMs += static_cast<double>(all.nsecsElapsed()) / 1e6;
            preview->reject();
        });
        poll.start(0);
        clock.start();
        form->BtnPrintClick();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["first_page_ms"] = firstMs / n;
    state.counters["first_page_goal_ms"] = 1000;
    state.counters["all_pages_ms"] = allMs / n;
    state.counters["all_pages_goal_ms"] = 10000;
    state.counters["peak_MB"] = PeakResidentMB();
    state.counters["peak_goal_MB"] = 300;
    CloseStatisticForm();
}
BENCHMARK(BM_PrintBaseGrid)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
