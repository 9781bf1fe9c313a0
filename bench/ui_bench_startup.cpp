// Start-up to the shown main window over a copy of the pristine program folder that plays the
// 17,872-drawing New Jersey Pick-3 history, the fixed pauses off. The goal pair starts a new
// process each time, as the player does, and times it until its window is painted: the
// program's start-up beside a bare QMainWindow. A third benchmark times the program's own
// start-up in a process whose Qt is already warm. Every start ends as the player ends the
// program (the main window closed), outside the timing. The first start in a new folder,
// which lays out the lottery's folder and working state once, is not timed: every timed
// start is the player's daily one, finding them in place.
#include "platform/HeapSettings.h"
#include "lottery/LotterySettings.h"
#include "widgets/U_Application.h"
#include "app/U_Main.h"
#include "app/U_Main_startup.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path kHistory = fs::path(CORVANE_SHARED_DATA) / "NJ_Evening_Pick-3.dat";

// A copy of the pristine program folder playing the real history; removed afterwards.
class ProgramFolder {
public:
    ProgramFolder() {
        std::string pattern = (fs::temp_directory_path() / "corvane-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        dir_ = pattern;
        fs::copy(CORVANE_PRISTINE_APPDIR, dir_, fs::copy_options::recursive);
        fs::copy_file(kHistory, dir_ / "Drawings" / kHistory.filename());
        std::ofstream(dir_ / "Lottery_Set.ini", std::ios::binary)
            << "[PlayLottery]\r\nLotteryName=NJ Evening Pick-3\r\nFrom=9\r\nMatch=3\r\nBouns=0\r\nLotteryFile="
            << kHistory.filename().string() << "\r\n";
    }
    ~ProgramFolder() {
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    bool Ready() const { return !dir_.empty(); }
    std::string Path() const { return dir_.string() + "/"; }

private:
    fs::path dir_;
};

// The program folder of a benchmark; null, the benchmark skipped, without one.
std::unique_ptr<ProgramFolder> FolderFor(benchmark::State& state) {
    if (!fs::exists(kHistory)) {
        state.SkipWithError("the shared histories are absent");
        return nullptr;
    }
    auto folder = std::make_unique<ProgramFolder>();
    if (folder->Ready()) return folder;
    state.SkipWithError("no temporary folder");
    return nullptr;
}

// Shows `window` and returns once it is on screen and painted.
void ShowAndPaint(QWidget& window) {
    window.show();
    QWindow* handle = window.windowHandle();
    while (handle && !handle->isExposed()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
}

void BM_StartupInWarmProcess(benchmark::State& state) {
    const std::unique_ptr<ProgramFolder> folder = FolderFor(state);
    if (!folder) return;
    SetFixedPauses(false);
    Lottery() = TLotterySettings();
    if (std::unique_ptr<TProgramWindows> first = StartProgram(folder->Path())) {
        ShowAndPaint(*first->main);
        first->main->close();
    }
    QCoreApplication::processEvents();
    for (auto _ : state) {
        Lottery() = TLotterySettings();  // as a new process starts
        QElapsedTimer clock;
        clock.start();
        std::unique_ptr<TProgramWindows> windows = StartProgram(folder->Path());
        if (!windows) {
            state.SkipWithError("start-up failed");
            break;
        }
        ShowAndPaint(*windows->main);
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) * 1e-9);
        if (windows->main->ComboDrawndata->count() != 17872) {
            state.SkipWithError("the main window does not list 17872 drawings");
            break;
        }
        windows->main->close();
        windows.reset();
        QCoreApplication::processEvents();
    }
    SetFixedPauses(true);
}
BENCHMARK(BM_StartupInWarmProcess)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---- From a new process on ------------------------------------------------------------------
// What the player waits for: the process started, Qt set up, the window painted. The benchmark
// runs itself as the child and times it until the child reports its window painted.

const char* const kBareChild = "--bare-window-child";
const char* const kProgramChild = "--program-child";

// Tells the parent the window is on screen.
void ReportShown() {
    const char shown = '1';
    if (write(STDOUT_FILENO, &shown, 1) != 1) std::_Exit(2);
}

int RunBareChild(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(895, 646);
    ShowAndPaint(window);
    ReportShown();
    return 0;
}

int RunProgramChild(int argc, char** argv, const std::string& appDir) {
    KeepFreedHeapForReuse();  // as the program's entry point
    BackHeapWithLargePages();
    TApplication app(argc, argv);
    SetApplicationTitle("Corvane");
    SetFixedPauses(false);
    std::unique_ptr<TProgramWindows> windows = StartProgram(appDir);
    if (!windows) return 1;
    app.SetMainForm(windows->main.get());
    ShowAndPaint(*windows->main);
    ReportShown();
    windows->main->close();
    return 0;
}

std::string self;  // this executable

// Runs this executable with `args` and returns the seconds until it reported its window
// shown, or a negative value when it ended without.
double TimeChild(const std::vector<std::string>& args) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::vector<char*> argv{self.data()};
    std::vector<std::string> copies = args;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    QElapsedTimer clock;
    clock.start();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    char shown = 0;
    const bool reported = spawned == 0 && read(pipeEnds[0], &shown, 1) == 1;
    const double seconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
    close(pipeEnds[0]);
    int status = 0;
    if (spawned == 0) waitpid(child, &status, 0);
    return reported && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

void BM_NewProcessToBareMainWindow(benchmark::State& state) {
    for (auto _ : state) {
        const double seconds = TimeChild({kBareChild});
        if (seconds < 0) {
            state.SkipWithError("the child did not show its window");
            break;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_NewProcessToBareMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_NewProcessToProgramMainWindow(benchmark::State& state) {
    const std::unique_ptr<ProgramFolder> folder = FolderFor(state);
    if (!folder) return;
    if (TimeChild({kProgramChild, folder->Path()}) < 0) {
        state.SkipWithError("the first start did not show its window");
        return;
    }
    for (auto _ : state) {
        const double seconds = TimeChild({kProgramChild, folder->Path()});
        if (seconds < 0) {
            state.SkipWithError("the child did not show its window");
            break;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_NewProcessToProgramMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 2 && std::string(argv[1]) == kBareChild) return RunBareChild(argc, argv);
    if (argc >= 3 && std::string(argv[1]) == kProgramChild) return RunProgramChild(argc, argv, argv[2]);
    self = fs::canonical("/proc/self/exe").string();
    TApplication app(argc, argv);
    SetApplicationTitle("Corvane");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
