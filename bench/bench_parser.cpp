/*
 * Times ParseNumberList on one 100,000-token text built before the timed loop, where every tenth
 * token is the range 1-3 and the rest are i % 100.
 */
#include "lottery/U_generalunit.h"

#include <benchmark/benchmark.h>

#include <string>

static void BM_ParseNumberList100k(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < 100000; ++i) {
        if (i) text += ' ';
        text += (i % 10 == 0) ? "1-3" : std::to_string(i % 100);
    }
    for (auto _ : state) benchmark::DoNotOptimize(ParseNumberList(text));
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_ParseNumberList100k);
