// The drawings editor's work on a decades-long history (New Jersey Pick-3, 17,872 drawings):
// reading the file for the list with every list text made, and one edit that rewrites it.
#include "platform/SafeFile.h"
#include "lottery/DrawingsEditor.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::string kHistory = std::string(CORVANE_SHARED_DATA) + "/NJ_Evening_Pick-3.dat";

// The list refresh's file work, with every row's text made (the view makes only the rows on show).
void BM_ReadForListAllTexts(benchmark::State& state) {
    if (!FileExists(kHistory)) return state.SkipWithError("the shared histories are absent");
    for (auto _ : state) {
        std::vector<std::string> lines;
        ReadDrawingLines(kHistory, lines);
        size_t chars = 0;
        for (const std::string& line : lines) chars += DrawingListText(line).size();
        benchmark::DoNotOptimize(chars);
    }
}
BENCHMARK(BM_ReadForListAllTexts)->Unit(benchmark::kMillisecond);

// Add then Delete of one drawing: each reads, checks and rewrites the whole file.
void BM_AddAndDeleteDrawing(benchmark::State& state) {
    if (!FileExists(kHistory)) return state.SkipWithError("the shared histories are absent");
    const std::string path = (std::filesystem::temp_directory_path() / "corvane-bench-drawings.dat").string();
    CopyFileAtomically(kHistory, path);
    for (auto _ : state) {
        AppendDrawing(path, "8/22/2026 1 2 3", {3, 9});
        DeleteDrawing(path, 17872);
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_AddAndDeleteDrawing)->Unit(benchmark::kMillisecond);

// A downloaded history checked line by line before it may replace the file.
void BM_CheckDownloadedHistory(benchmark::State& state) {
    std::string body;
    if (!ReadFileBytes(kHistory, body)) return state.SkipWithError("the shared histories are absent");
    for (auto _ : state) {
        int count = 0;
        benchmark::DoNotOptimize(DrawingsTextFault(body, "NJ_Evening_Pick-3.dat", 3, 9, count));
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_CheckDownloadedHistory)->Unit(benchmark::kMillisecond);

}  // namespace
