#pragma once
// A program folder of its own for a window benchmark: a copy of the shipped lottery database
// behind DataMod, and the lottery set to a history of the shared data when it is there.
#include "lottery/LotterySettings.h"
#include "lottery/U_DataMod.h"

#include <QFileInfo>
#include <QString>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

class BenchProgram {
public:
    BenchProgram() {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "corvane-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        dir_ = pattern;
        fs::create_directories(dir_ / "Data");
        fs::copy_file(fs::path(CORVANE_PRISTINE_APPDIR) / "Data/Quintara_data.mdb", dir_ / "Data/Quintara_data.mdb");
        Lottery() = TLotterySettings();
        Lottery().AppDir = dir_.string() + "/";
        mod_ = std::make_unique<TDataMod>(dir_.string() + "/");
        mod_->DataModuleCreate();
        DataMod = mod_.get();
    }
    ~BenchProgram() {
        DataMod = nullptr;
        mod_.reset();
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    BenchProgram(const BenchProgram&) = delete;
    BenchProgram& operator=(const BenchProgram&) = delete;

    const std::filesystem::path& Dir() const { return dir_; }

    // The lottery, with a folder of its own here, on `history` of the shared data (a Pick-3 or
    // Pick-4 file); false, with the benchmark skipped, when the shared histories are absent.
    bool UseHistory(benchmark::State& state, const char* history, int digits = 3) {
        const QString path = QString(CORVANE_SHARED_DATA) + "/" + history;
        if (!QFileInfo::exists(path)) {
            state.SkipWithError("the shared histories are absent");
            return false;
        }
        Lottery().DrawingsFile = path.toStdString();
        Lottery().DigitCount = digits;
        Lottery().MaxNumber = 9;
        Lottery().LotteryName = "NJ Pick";
        Lottery().LotteryDir = (dir_ / "NJ Pick").string() + "/";
        std::filesystem::create_directories(dir_ / "NJ Pick");
        return true;
    }

private:
    std::filesystem::path dir_;
    std::unique_ptr<TDataMod> mod_;
};
