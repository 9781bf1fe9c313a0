// Whole filtering runs: every condition kind over all 10,000 four-digit tickets, and 20
// conditions over 1,000,000 tickets, beside the floor of any run: reading, writing, syncing and
// renaming the same file. The goal: a run costs at most twice that floor (run_per_rewrite). The
// run streams the file: its memory is one read block, the output buffer and the remembered
// answers, whatever the number of tickets.
#include "bench/FilterRecordsOfEveryKind.h"
#include "conditions/DrawingsConditions.h"
#include "evaluation/ConditionParsers.h"
#include "evaluation/U_ThreadFiltering.h"
#include "platform/FileView.h"
#include "platform/HeapSettings.h"
#include "platform/SafeFile.h"
#include "lottery/DrawingHistory.h"
#include "tickets/TicketsFile.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Freed memory is kept for the next run, as the program sets it at start-up.
[[maybe_unused]] const bool kHeapKept = (KeepFreedHeapForReuse(), true);

const std::string& Folder() {
    static const std::string folder = [] {
        std::string pattern = (fs::temp_directory_path() / "corvane-filtering-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(Folder(), ec);
        });
        return pattern + "/";
    }();
    return folder;
}

// Pick-4 tickets counting up from 0000 and wrapping, all passed.
std::string WriteTickets(const std::string& name, int count) {
    const std::string file = Folder() + name;
    TicketsFileWriter out(file);
    for (int i = 0; i < count; ++i) {
        const int n = i % 10000;
        out.WriteTicket({n / 1000, n / 100 % 10, n / 10 % 10, n % 10});
    }
    out.Commit();
    return file;
}

// The heap in use, and its highest mark since the last reset: every allocation of the program
// goes through these, so a run's peak is exact, whatever the heap held before.
std::atomic<std::int64_t> heapInUse{0};
std::atomic<std::int64_t> heapPeak{0};

}  // namespace

void* operator new(std::size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    const std::int64_t inUse = heapInUse += static_cast<std::int64_t>(malloc_usable_size(p));
    std::int64_t peak = heapPeak.load(std::memory_order_relaxed);
    while (inUse > peak && !heapPeak.compare_exchange_weak(peak, inUse)) {}
    return p;
}
void* operator new[](std::size_t size) { return operator new(size); }
// The replaced operator new takes its memory from malloc, so free is its match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    if (!p) return;
    heapInUse -= static_cast<std::int64_t>(malloc_usable_size(p));
    std::free(p);
}
#pragma GCC diagnostic pop
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }

namespace {

// A line "Key:   1234 kB" of /proc/self/status, in kB; 0 where there is none.
double StatusKilobytes(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0) return std::atof(line.c_str() + prefix.size());
    return 0;
}

// How far the heap in use and the process's resident memory rose at their peak above what they
// held before the runs. The heap's is exact; the resident memory's also counts mappings (a file
// mapped whole would show), but moves a little with what earlier benchmarks left in the heap.
// Its peak is reset first where the system allows, so an earlier benchmark's peak does not count.
class PeakGrowth {
public:
    PeakGrowth() {
        heapBefore_ = heapInUse.load();
        heapPeak.store(heapBefore_);
        // Memory freed before is handed back first, so the run's own blocks count in full.
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        residentBefore_ = StatusKilobytes("VmRSS");
    }
    double HeapKilobytes() const { return static_cast<double>(heapPeak.load() - heapBefore_) / 1024; }
    double ResidentKilobytes() const { return std::max(0.0, StatusKilobytes("VmHWM") - residentBefore_); }

private:
    std::int64_t heapBefore_ = 0;
    double residentBefore_ = 0;
};

void RunOnce(benchmark::State& state, const TFilteringSnapshot& snapshot, int tickets) {
    int64_t failed = 0;
    const PeakGrowth peak;
    for (auto _ : state) {
        TFilteringState run;
        RunFiltering(snapshot, run);
        if (run.Result != TFilteringResult::Finished || run.Total != tickets) {
            state.SkipWithError(run.Error.c_str());
            break;
        }
        failed = run.Failed;
    }
    state.counters["passed"] = static_cast<double>(tickets - failed) / tickets;
    state.counters["peak_heap_kB"] = peak.HeapKilobytes();
    state.counters["peak_rss_growth_kB"] = peak.ResidentKilobytes();
    state.SetItemsProcessed(state.iterations() * tickets);
}

// The 20 base statistics, each keeping some tickets and removing others; the logic lets about
// a tenth of the tickets pass.
TFilteringSnapshot TwentyConditions(const std::string& file) {
    TFilteringSnapshot snapshot;
    for (int kind = 1; kind <= 20; ++kind) {
        TFilters_Structure r = RecordOf(kind);
        r.Values = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
        snapshot.FiltersList.push_back(r);
    }
    snapshot.LogicalCondition = "7-20";
    snapshot.LastDrawn = {3, 1, 4, 1, 5};
    snapshot.TicketsFile = file;
    return snapshot;
}

// The same run as it was made before: the file mapped whole, each ticket decoded, tested record
// by record, and its body copied in a second scan. Kept to measure the run against.
void TicketByTicketRun(const TFilteringSnapshot& snapshot) {
    const LogicList logic = LogicalConditionFromText(snapshot.LogicalCondition);
    std::vector<TPreparedFilter> filters = PrepareFilters(snapshot.FiltersList);
    const TFilterSnapshot tests{snapshot.MaxNumber, snapshot.DigitCount, snapshot.LastDrawn};
    FileView view(snapshot.TicketsFile);
    TicketsFileWriter out(snapshot.TicketsFile);
    TicketsFileReader in(view.Bytes());
    while (in.Next()) {
        int met = 0;
        for (TPreparedFilter& f : filters)
            if (ConditionMet(f, in.Numbers(), tests)) {
                ++f.Record.Hits;
                ++met;
            }
        out.PutBody(in);
        out.EndTicket(LogicAccepts(logic, met, static_cast<int>(filters.size())) ? TicketMark::Pass
                                                                                 : TicketMark::Fail);
    }
    std::string trailing;
    AppendWithoutMarks(in.Trailing(), trailing);
    out.PutRaw(trailing);
    out.Commit();
}

void BM_FilteringAllPick4EveryKind(benchmark::State& state) {
    TFilteringSnapshot snapshot;
    for (int kind : KindsWithTest()) snapshot.FiltersList.push_back(RecordOf(kind));
    snapshot.LogicalCondition = "AND";
    snapshot.LastDrawn = {3, 1, 4, 1, 5};
    snapshot.TicketsFile = WriteTickets("all.Txt", 10000);
    RunOnce(state, snapshot, 10000);
}
BENCHMARK(BM_FilteringAllPick4EveryKind)->Unit(benchmark::kMillisecond);

void BM_Filtering1MTickets20Conditions(benchmark::State& state) {
    constexpr int kTickets = 1000000;
    RunOnce(state, TwentyConditions(WriteTickets("million.Txt", kTickets)), kTickets);
}
BENCHMARK(BM_Filtering1MTickets20Conditions)->Unit(benchmark::kMillisecond);

// The same run over 100,000 tickets: its peak memory is that of the 1,000,000-ticket run.
void BM_Filtering100kTickets20Conditions(benchmark::State& state) {
    constexpr int kTickets = 100000;
    RunOnce(state, TwentyConditions(WriteTickets("100k.Txt", kTickets)), kTickets);
}
BENCHMARK(BM_Filtering100kTickets20Conditions)->Unit(benchmark::kMillisecond);

// Tickets of four digits and two bonus numbers, no two alike: no answer is ever asked again, so
// every ticket is decided condition by condition.
void BM_Filtering1MBonusTickets20Conditions(benchmark::State& state) {
    constexpr int kTickets = 1000000;
    const std::string file = Folder() + "bonus.Txt";
    {
        TicketsFileWriter out(file);
        for (int i = 0; i < kTickets; ++i) {
            const int n = i % 10000;
            out.WriteTicket({n / 1000, n / 100 % 10, n / 10 % 10, n % 10, i / 10000 % 10 + 1, i / 100000 + 1});
        }
        out.Commit();
    }
    RunOnce(state, TwentyConditions(file), kTickets);
}
BENCHMARK(BM_Filtering1MBonusTickets20Conditions)->Unit(benchmark::kMillisecond);

void BM_Filtering1MTickets20ConditionsTicketByTicket(benchmark::State& state) {
    constexpr int kTickets = 1000000;
    const TFilteringSnapshot snapshot = TwentyConditions(WriteTickets("million-old.Txt", kTickets));
    for (auto _ : state) TicketByTicketRun(snapshot);
    state.SetItemsProcessed(state.iterations() * kTickets);
}
BENCHMARK(BM_Filtering1MTickets20ConditionsTicketByTicket)->Unit(benchmark::kMillisecond);

// The floor of any run over the same file: read it in blocks, write it beside itself, sync and
// rename it over the old one.
void RewriteUnchanged(const std::string& file) {
    FileBlockReader in(file);
    SafeFileWriter out(file);
    std::string_view block;
    while (in.Next(block)) out.Write(block);
    out.Commit();
}

void BM_CopyFloor1MTickets(benchmark::State& state) {
    constexpr int kTickets = 1000000;
    const std::string file = WriteTickets("floor.Txt", kTickets);
    for (auto _ : state) RewriteUnchanged(file);
    state.SetItemsProcessed(state.iterations() * kTickets);
}
BENCHMARK(BM_CopyFloor1MTickets)->Unit(benchmark::kMillisecond);

// The 20-condition run and the floor in turn, so that both meet the same machine: the time is
// the run's, run_per_rewrite the run's time over the floor's (goal: at most 2).
void BM_Filtering1MTickets20ConditionsBesideTheFloor(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int kTickets = 1000000;
    const TFilteringSnapshot snapshot = TwentyConditions(WriteTickets("beside.Txt", kTickets));
    const std::string floor = WriteTickets("beside-floor.Txt", kTickets);
    Clock::duration run{}, rewrite{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        TFilteringState result;
        RunFiltering(snapshot, result);
        const Clock::time_point ran = Clock::now();
        RewriteUnchanged(floor);
        rewrite += Clock::now() - ran;
        run += ran - start;
        if (result.Result != TFilteringResult::Finished) {
            state.SkipWithError(result.Error.c_str());
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(ran - start).count());
    }
    const double iterations = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["floor_ms"] = std::chrono::duration<double, std::milli>(rewrite).count() / iterations;
    state.counters["run_per_rewrite"] = rewrite.count() > 0 ? static_cast<double>(run.count()) / rewrite.count() : 0;
    state.counters["goal"] = 2;
}
BENCHMARK(BM_Filtering1MTickets20ConditionsBesideTheFloor)->UseManualTime()->Unit(benchmark::kMillisecond);

// One Number Sum condition over 1,000,000 tickets, read from its Condition text as Start
// Filtering reads it: a run with a legal list of a million values ("0-999999") must cost about
// what one with a list of ten does (the run makes its set in linear time).
void FilteringOneSumCondition(benchmark::State& state, const std::string& condition) {
    constexpr int kTickets = 1000000;
    TFilteringSnapshot snapshot;
    snapshot.FiltersList.push_back(*BuildFilterRecord({"1", "6", "Number Sum", condition, "1 2 3 4", "", "1"}));
    snapshot.LogicalCondition = "AND";
    snapshot.TicketsFile = WriteTickets("sum-" + std::to_string(condition.size()) + ".Txt", kTickets);
    RunOnce(state, snapshot, kTickets);
}

void BM_Filtering1MTicketsSumOf10Values(benchmark::State& state) {
    FilteringOneSumCondition(state, "10-19");
}
BENCHMARK(BM_Filtering1MTicketsSumOf10Values)->Unit(benchmark::kMillisecond);

void BM_Filtering1MTicketsSumOfAMillionValues(benchmark::State& state) {
    FilteringOneSumCondition(state, "0-999999");
}
BENCHMARK(BM_Filtering1MTicketsSumOfAMillionValues)->Unit(benchmark::kMillisecond);

// "Delete History Drawings" over every drawing of the New Jersey Pick-3 history (17,872), as its
// editor writes the row, against 1,000,000 tickets: one lookup per ticket however long the list.
void BM_Filtering1MTicketsAgainstTheWholeHistory(benchmark::State& state) {
    const TDrawingHistory history = TDrawingHistory::Read(CORVANE_SHARED_DATA "/NJ_Evening_Pick-3.dat", {3, 9});
    if (history.Empty()) return state.SkipWithError("the shared drawing histories are absent");
    constexpr int kTickets = 1000000;
    const std::string memo = HistoryConditionMemo(history.NumbersTexts(), {1, 2, 3});
    TFilteringSnapshot snapshot;
    snapshot.FiltersList.push_back(
        *BuildFilterRecord({"3", "38", "Delete History Drawings", "......", "", memo, "1"}));
    snapshot.LogicalCondition = "AND";
    snapshot.TicketsFile = WriteTickets("history.Txt", kTickets);
    state.counters["drawings"] = history.Count();
    RunOnce(state, snapshot, kTickets);
}
BENCHMARK(BM_Filtering1MTicketsAgainstTheWholeHistory)->Unit(benchmark::kMillisecond);

// The editor's side of the same row: the whole history listed and written as its memo.
void BM_HistoryMemoOfTheWholeHistory(benchmark::State& state) {
    const TDrawingHistory history = TDrawingHistory::Read(CORVANE_SHARED_DATA "/NJ_Evening_Pick-3.dat", {3, 9});
    if (history.Empty()) return state.SkipWithError("the shared drawing histories are absent");
    for (auto _ : state) {
        const std::vector<std::string> listed = history.Range(0, history.Count() - 1).NumbersTexts();
        benchmark::DoNotOptimize(HistoryConditionMemo(listed, {1, 2, 3}));
    }
}
BENCHMARK(BM_HistoryMemoOfTheWholeHistory)->Unit(benchmark::kMillisecond);

}  // namespace
