// Whole filtering runs: every condition kind over all 10,000 four-digit tickets, and 20
// conditions over 1,000,000 tickets. The run streams the file: its memory is one ticket and
// the output buffer, whatever the number of tickets.
#include "bench/FilterRecordsOfEveryKind.h"
#include "conditions/DrawingsConditions.h"
#include "evaluation/ConditionParsers.h"
#include "evaluation/U_ThreadFiltering.h"
#include "shell/DrawingHistory.h"
#include "tickets/TicketsFile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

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

void RunOnce(benchmark::State& state, const TFilteringSnapshot& snapshot, int tickets) {
    for (auto _ : state) {
        TFilteringState run;
        RunFiltering(snapshot, run);
        if (run.Result != TFilteringResult::Finished || run.Total != tickets) {
            state.SkipWithError(run.Error.c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * tickets);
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
    TFilteringSnapshot snapshot;
    // The base statistics, each keeping some tickets and removing others.
    for (int kind = 1; kind <= 20; ++kind) {
        TFilters_Structure r = RecordOf(kind);
        r.Values = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
        snapshot.FiltersList.push_back(r);
    }
    snapshot.LogicalCondition = "15-20";
    snapshot.LastDrawn = {3, 1, 4, 1, 5};
    snapshot.TicketsFile = WriteTickets("million.Txt", kTickets);
    RunOnce(state, snapshot, kTickets);
}
BENCHMARK(BM_Filtering1MTickets20Conditions)->Unit(benchmark::kMillisecond);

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
    const TDrawingHistory history = TDrawingHistory::Read(CORVANE_SHARED_DATA "/NJ_Evening_Pick-3.dat");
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
    const TDrawingHistory history = TDrawingHistory::Read(CORVANE_SHARED_DATA "/NJ_Evening_Pick-3.dat");
    if (history.Empty()) return state.SkipWithError("the shared drawing histories are absent");
    for (auto _ : state) {
        const std::vector<std::string> listed = history.Range(0, history.Count() - 1).NumbersTexts();
        benchmark::DoNotOptimize(HistoryConditionMemo(listed, {1, 2, 3}));
    }
}
BENCHMARK(BM_HistoryMemoOfTheWholeHistory)->Unit(benchmark::kMillisecond);

}  // namespace
