// The parsers of outside text over the fuzz test's random texts: the slowest single input of
// each, which a quadratic step or a runaway range would make long. Goal: every input under 2 s,
// far above what any input takes.
#include "evaluation/ConditionParsers.h"
#include "lottery/DrawingsFile.h"
#include "lottery/U_generalunit.h"
#include "tests/common/RandomParserTexts.h"
#include "tickets/TicketsFile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace {

// This is only reported as the goal_ms counter beside the measured slowest time; nothing here
// fails a run that goes over it.
constexpr double kGoalMs = 2000;

// Each iteration runs parse on all the texts and times each text on its own. slowest keeps the
// maximum over every iteration, not just the last, so one slow call in any pass sets the counter.
void BM_RandomTexts(benchmark::State& state, const std::function<void(const std::string&)>& parse) {
    // The texts are built outside the timed loop, so making them is not part of the measured time.
    const std::vector<std::string> texts = RandomParserTexts(3000);
    double slowest = 0;
    for (auto _ : state) {
        for (const std::string& text : texts) {
            const auto start = std::chrono::steady_clock::now();
            // A parser that throws on a bad text still has its time recorded. Exceptions derived
            // from std::exception are swallowed so the next text runs.
            try {
                parse(text);
            } catch (const std::exception&) {}
            slowest = std::max(
                slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    // Items are texts parsed; for example, 5 iterations over 3000 texts report 15,000.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
    // The value is in milliseconds, taken from duration<double, std::milli>.
    state.counters["slowest_input_ms"] = slowest;
    state.counters["goal_ms"] = kGoalMs;
}

// A condition-list parser on a record of its own.
std::function<void(const std::string&)> OnRecord(void (*parse)(const std::string&, TFilters_Structure&)) {
    // The lambda holds the function pointer by value and builds a fresh default TFilters_Structure
    // for each text, so no record state carries from one text to the next.
    return [parse](const std::string& t) {
        TFilters_Structure r;
        parse(t, r);
    };
}

// Each capture registers its own benchmark named after its second argument. DoNotOptimize keeps
// the parser's result from being discarded as unused.
BENCHMARK_CAPTURE(BM_RandomTexts, ParseNumberList,
                  [](const std::string& t) { benchmark::DoNotOptimize(ParseNumberList(t)); });
BENCHMARK_CAPTURE(BM_RandomTexts, LogicFromText,
                  [](const std::string& t) { benchmark::DoNotOptimize(LogicFromText(t)); });
BENCHMARK_CAPTURE(BM_RandomTexts, DrawingNumbers,
                  [](const std::string& t) { benchmark::DoNotOptimize(DrawingNumbers(t)); });
// ParseCompositeCondition takes an extra leading argument, so it gets its own lambda instead of
// OnRecord, again with a fresh record for each text.
BENCHMARK_CAPTURE(BM_RandomTexts, ParseCompositeCondition, [](const std::string& t) {
    TFilters_Structure r;
    ParseCompositeCondition(22, t, r);
});
BENCHMARK_CAPTURE(BM_RandomTexts, ParseGroupCondition, OnRecord(&ParseGroupCondition));
BENCHMARK_CAPTURE(BM_RandomTexts, ParseMustContainCondition, OnRecord(&ParseMustContainCondition));
BENCHMARK_CAPTURE(BM_RandomTexts, ParseLockedCondition, OnRecord(&ParseLockedCondition));
BENCHMARK_CAPTURE(BM_RandomTexts, ParseHistoryCondition, OnRecord(&ParseHistoryCondition));
// The reader is drained through every ticket it yields, so the time covers reading the whole text
// and not just constructing the reader.
BENCHMARK_CAPTURE(BM_RandomTexts, TicketsFileReader, [](const std::string& t) {
    TicketsFileReader in(t);
    while (in.Next()) benchmark::DoNotOptimize(in.Numbers());
});
// The line is split first and then its Numbers part is parsed by DrawingNumbers, so both steps are
// timed together.
BENCHMARK_CAPTURE(BM_RandomTexts, SplitDrawingLine,
                  [](const std::string& t) { benchmark::DoNotOptimize(DrawingNumbers(SplitDrawingLine(t).Numbers)); });

}  // namespace
