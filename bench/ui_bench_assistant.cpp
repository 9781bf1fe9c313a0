// The Filters Assistant over the whole 17,872-drawing New Jersey Pick-3 history: one recompute
// (statistic, frequency table written to table tmp, chart filled) for a base kind, an advanced
// kind, a huge typed group and a digit place, in the bar and the line view.
#include "bench/UiBenchMain.h"
#include "conditions/ui/U_AssistantFilter.h"
#include "evaluation/FilterKinds.h"
#include "lottery/LotterySettings.h"
#include "lottery/U_DataMod.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;

const QString kHistory = QString(CORVANE_SHARED_DATA) + "/NJ_Evening_Pick-3.dat";

// A program folder of its own with a copy of the shipped lottery database.
class BenchProgram {
public:
    BenchProgram() {
        std::string pattern = (fs::temp_directory_path() / "corvane-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        dir_ = pattern;
        fs::create_directories(dir_ / "Data");
        fs::copy_file(fs::path(CORVANE_PRISTINE_APPDIR) / "Data/Quintara_data.mdb", dir_ / "Data/Quintara_data.mdb");
        mod_ = std::make_unique<TDataMod>(dir_.string() + "/");
        mod_->DataModuleCreate();
        DataMod = mod_.get();
    }
    ~BenchProgram() {
        DataMod = nullptr;
        mod_.reset();
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }

private:
    fs::path dir_;
    std::unique_ptr<TDataMod> mod_;
};

void Recompute(benchmark::State& state, const TAssistantOpening& opening, bool line) {
    if (!QFileInfo::exists(kHistory)) {
        state.SkipWithError("the shared histories are absent");
        return;
    }
    BenchProgram program;
    Lottery().DrawingsFile = kHistory.toStdString();
    Lottery().DigitCount = 3;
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
