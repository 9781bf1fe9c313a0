// The main window's tickets grid over a tickets file of two pages, the first of which holds a
// ticket of ordinary length or one of 1,000,000 characters: the page shown again from the page
// buttons (goal under 5 ms) and the grid repainted (goal under 5 ms), whatever the ticket's
// length. The program starts in-process on a copy of the pristine program folder.
#include "app/U_Main.h"
#include "app/U_Main_startup.h"
#include "bench/UiBenchMain.h"
#include "lottery/LotterySettings.h"
#include "widgets/TDataSource.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr double kGoalMs = 5;

// A copy of the pristine program folder whose tickets file has two pages of three-number
// tickets, the first page's last ticket `longTicket` characters long (0: like the others).
class TicketsFolder {
public:
    explicit TicketsFolder(size_t longTicket) {
        std::string pattern = (fs::temp_directory_path() / "corvane-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        dir_ = pattern;
        fs::copy(CORVANE_PRISTINE_APPDIR, dir_, fs::copy_options::recursive);
        std::ofstream out(dir_ / "Data" / "Tickets.Txt", std::ios::binary);
        for (int t = 0; t < 200; ++t) {
            if (t == 99 && longTicket > 0)
                for (size_t n = 0; n < longTicket / 2; ++n) out << "7k";
            else
                out << t % 10 << 'k' << (t / 10) % 10 << 'k' << (t / 100) % 10 << 'k';
            out << "tw";
            if (t % 100 == 99) out << 'p';
        }
    }
    ~TicketsFolder() {
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }
    TicketsFolder(const TicketsFolder&) = delete;
    TicketsFolder& operator=(const TicketsFolder&) = delete;

    bool Ready() const { return !dir_.empty(); }
    std::string Path() const { return dir_.string() + "/"; }

private:
    fs::path dir_;
};

// The program started on a folder whose first tickets page holds a ticket of `state.range(0)`
// characters, its main window shown on that page.
template <typename Timed>
void WithFirstPage(benchmark::State& state, Timed timed) {
    TicketsFolder folder(static_cast<size_t>(state.range(0)));
    if (!folder.Ready()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    SetFixedPauses(false);
    Lottery() = TLotterySettings();
    std::unique_ptr<TProgramWindows> windows = StartProgram(folder.Path());
    if (!windows) {
        state.SkipWithError("start-up failed");
        return;
    }
    TfrmMaim& main = *windows->main;
    main.show();
    while (main.windowHandle() && !main.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
    if (main.TicketsSource->rowCount() != 100) state.SkipWithError("the grid does not show a page of 100 tickets");
    state.counters["goal_ms"] = kGoalMs;
    timed(main);
    main.close();
    windows.reset();
    QCoreApplication::processEvents();
    SetFixedPauses(true);
}

void BM_ShowTicketsPage(benchmark::State& state) {
    WithFirstPage(state, [&state](TfrmMaim& main) {
        for (auto _ : state) {
            state.PauseTiming();
            main.BitBtnNext->click();
            QCoreApplication::processEvents();
            state.ResumeTiming();
            main.BitBtnPrior->click();
            QCoreApplication::processEvents();
        }
    });
}
BENCHMARK(BM_ShowTicketsPage)->Arg(0)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_RepaintTicketsPage(benchmark::State& state) {
    WithFirstPage(state, [&state](TfrmMaim& main) {
        main.DBGridEhTickets->scrollToBottom();  // the long ticket in view
        QCoreApplication::processEvents();
        for (auto _ : state) main.DBGridEhTickets->viewport()->repaint();
    });
}
BENCHMARK(BM_RepaintTicketsPage)->Arg(0)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
