// The Filters Assistant over the whole 17,872-drawing New Jersey Pick-3 history: one recompute
// (statistic, frequency table written to table tmp, chart filled) for a base kind, an advanced
// kind, a huge typed group and a digit place, in the bar and the line view.
#include "bench/BenchProgram.h"
#include "bench/UiBenchMain.h"
#include "conditions/ui/U_AssistantFilter.h"
#include "evaluation/FilterKinds.h"

#include <QApplication>
#include <QComboBox>
#include <QToolButton>

#include <benchmark/benchmark.h>

namespace {

void Recompute(benchmark::State& state, const TAssistantOpening& opening, bool line) {
    BenchProgram program;
    if (!program.UseHistory(state, "NJ_Evening_Pick-3.dat")) return;
    TassistantfilterForm form(nullptr);
    form.Prepare(opening);
    form.show();
    QApplication::processEvents();
    form.fromComboBox->setCurrentIndex(0);  // the whole history
    form.fromComboBoxChange();
    (line ? form.RzToolButtonLine : form.RzToolButtonBar)->setChecked(true);
    for (auto _ : state) {
        form.RefreshAssistant();
        QApplication::processEvents();
    }
}

void BM_BaseKindOdd(benchmark::State& state) {
    Recompute(state, GridAssistantOpening(TagNumber(TConditionTag::Odd), "Odd", 3, 1), state.range(0) != 0);
}
BENCHMARK(BM_BaseKindOdd)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_AdvancedKindNumberSum(benchmark::State& state) {
    TAssistantEditorChoice choice;
    choice.Function = 1;  // High Numbers Sum
    Recompute(state,
              EditorAssistantOpening(TagNumber(TConditionTag::AdvNumberSum), "Adv Number Sum",
                                     {{"1", true}, {"2", true}, {"3", true}}, choice),
              state.range(0) != 0);
}
BENCHMARK(BM_AdvancedKindNumberSum)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A group typed as 0-999999: only the numbers a drawing can hold are matched.
void BM_HugeTypedGroup(benchmark::State& state) {
    TAssistantEditorChoice choice;
    choice.Numbers = "0-999999";
    Recompute(state,
              EditorAssistantOpening(TagNumber(TConditionTag::NumberGroupsFilter), "Number Groups Filter",
                                     {{"1", true}, {"2", true}, {"3", true}}, choice),
              state.range(0) != 0);
}
BENCHMARK(BM_HugeTypedGroup)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_DigitPlaceTens(benchmark::State& state) {
    Recompute(state, PlaceAssistantOpening(2, 3), state.range(0) != 0);
}
BENCHMARK(BM_DigitPlaceTens)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
