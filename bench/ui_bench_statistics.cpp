// The statistics window over the whole 17,872-drawing New Jersey evening Pick-3 history, driven
// as the player drives it and timed from the input event to the last pixel drawn (OnScreen.h):
// Zoom In, Zoom Out and Undo over the whole history and over the last 20 drawings; each page's
// refresh after a new "From" drawing, the first computation over the whole history first; the
// change to each page right after a new range on the Base page, in a window that showed the
// page before and in a new one (its first visit). Each tells its first run and its median
// against the goal of 100 ms, and a zoom over the whole history costs at most three times its
// cost over 20 drawings. Beside them each page's rows and its work table alone, the part of a refresh
// that is not the window's.
#include "bench/BenchProgram.h"
#include "bench/OnScreen.h"
#include "lottery/DrawingHistory.h"
#include "lottery/WorkTables.h"
#include "statistics/StatisticPages.h"
#include "statistics/ui/U_StatisticForm.h"
#include "widgets/U_PageControl.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>

#include <benchmark/benchmark.h>

namespace {

// The window open on `page` over its last 20 drawings (as it opens), or the whole history,
// drawn; null (benchmark skipped) without the history.
TstatisticForm* Open(BenchProgram& program, benchmark::State& state, int page, bool whole = true) {
    if (!program.UseHistory(state, "NJ_Evening_Pick-3.dat")) return nullptr;
    TstatisticForm* form = OpenStatisticForm(nullptr, page);
    if (whole) form->fromComboBox->setCurrentIndex(0);
    AwaitDrawn();
    return form;
}

void Close() {
    CloseStatisticForm();
    AwaitDrawn();
}

// The player picks the whole history, or all of it but its first drawing, in the From list: a
// new range at every call; the first call on a window as it opened is the whole history.
void PickOtherFrom(TstatisticForm* form) {
    PostKey(form->fromComboBox, form->fromComboBox->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Home);
}

// The player selects `page`: its tab, or from code for the pages whose tab is hidden.
void SelectPage(TstatisticForm* form, int page) {
    QTabBar* tabs = form->RzPageControl->Tabs();
    const QString caption = StatisticPageInfo(page).Caption;
    for (int t = 0; t < tabs->count(); ++t)
        if (form->RzPageControl->TabVisible(page) && tabs->tabText(t) == caption)
            return PostClick(tabs, tabs->tabRect(t).center());
    form->RzPageControl->SetActivePageIndex(page);
}

enum TZoom { ZoomIn, ZoomOut, Undo };

// Zoom In, Zoom Out or Undo on the Base page, each from the design font (Undo from one Zoom In).
void BM_Zoom(benchmark::State& state) {
    BenchProgram program;
    const auto command = static_cast<TZoom>(state.range(0));
    const bool whole = state.range(1) != 0;
    TstatisticForm* form = Open(program, state, 0, whole);
    if (!form) return;
    const char* names[] = {"Zoom In", "Zoom Out", "Undo"};
    QPushButton* buttons[] = {form->BtnInsertRecord, form->BtnDeleteRecord, form->BtnUndo};
    TCommandTimes times(state);
    for (auto _ : state) {
        PostClick(command == Undo ? form->BtnInsertRecord : form->BtnUndo);
        AwaitDrawn();
        times.Time([&] {
            PostClick(buttons[command]);
            AwaitDrawn();
        });
    }
    times.Report(std::string(names[command]) + (whole ? ", whole history" : ", 20 drawings"));
    Close();
}
BENCHMARK(BM_Zoom)
    ->ArgsProduct({{ZoomIn, ZoomOut, Undo}, {1, 0}})
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A run of refreshes of `page` in a window as it opened: the first is the first computation
// over the whole history, the others alternate between it and all of it but its first drawing.
void BM_PageRefresh(benchmark::State& state) {
    BenchProgram program;
    const int page = static_cast<int>(state.range(0));
    TstatisticForm* form = Open(program, state, page, false);
    if (!form) return;
    TCommandTimes times(state);
    for (auto _ : state)
        times.Time([&] {
            PickOtherFrom(form);
            AwaitDrawn();
        });
    times.Report(StatisticPageInfo(page).Caption);
    Close();
}
BENCHMARK(BM_PageRefresh)
    ->DenseRange(0, kStatisticPageCount - 1)
    ->Iterations(15)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The change to `page` right after a new range on Base, in a window that has shown the page
// before, or in a new window: the page's first visit.
void BM_PageChange(benchmark::State& state) {
    BenchProgram program;
    const int page = static_cast<int>(state.range(0));
    const bool first = state.range(1) != 0;
    TstatisticForm* form = Open(program, state, 0);
    if (!form) return;
    TCommandTimes times(state);
    for (auto _ : state) {
        if (first) {
            Close();
            form = Open(program, state, 0);
        } else {
            SelectPage(form, 0);
            AwaitDrawn();
            PickOtherFrom(form);
            AwaitDrawn();
        }
        times.Time([&] {
            SelectPage(form, page);
            AwaitDrawn();
        });
    }
    times.Report(std::string(StatisticPageInfo(page).Caption) + (first ? ", first visit" : ""));
    Close();
}
BENCHMARK(BM_PageChange)
    ->ArgsProduct({benchmark::CreateDenseRange(1, kStatisticPageCount - 1, 1), {0}})
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// A new window a visit: a few visits each.
BENCHMARK(BM_PageChange)
    ->ArgsProduct({benchmark::CreateDenseRange(1, kStatisticPageCount - 1, 1), {1}})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The yardstick of the window's own work: a page's rows over the whole history as the window
// computes them (its default positions and options), then their work table written, as a
// refresh does both.
void BM_PageData(benchmark::State& state) {
    BenchProgram program;
    if (!program.UseHistory(state, "NJ_Evening_Pick-3.dat")) return;
    const auto page = static_cast<TStatisticPage>(state.range(0));
    const bool table = state.range(1) != 0;
    state.SetLabel(std::string(StatisticPageInfo(static_cast<int>(page)).Caption) + (table ? ", table" : ", rows"));
    TStatisticInput input;
    input.Drawings = TDrawingHistory::Read(Lottery().DrawingsFile, {Lottery().DigitCount, Lottery().MaxNumber});
    input.Positions = {1, 2, 3};
    input.DigitCount = Lottery().DigitCount;
    input.RangeGroups = 2;
    input.Divisor = 3;
    const TStatisticRows rows = BuildStatisticPage(page, input);
    for (auto _ : state) {
        if (table)
            ReplaceWorkTableRows(DataMod->daConnect, StatisticPageInfo(static_cast<int>(page)).WorkTable, rows.Rows);
        else
            benchmark::DoNotOptimize(BuildStatisticPage(page, input).Rows.size());
    }
}
BENCHMARK(BM_PageData)
    ->ArgsProduct({benchmark::CreateDenseRange(0, kStatisticPageCount - 1, 1), {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunWindowBenchmarksOffscreenAndOnX(argc, argv); }
