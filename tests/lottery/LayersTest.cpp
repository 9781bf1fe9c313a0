// The logic is layered: platform, shell, tickets, evaluation (with the condition-kind table),
// calculators, conditions, statistics. A logic file includes only its own folder and the ones
// below it, so a lower layer never depends on a higher one. (Windows are no logic files: a
// logic file that included one would not build, as the core has no Qt.) The main window's
// header belongs to the main window's own files: no other window includes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::map<std::string, int> kLayers{{"platform", 0},    {"shell", 1},      {"tickets", 2},   {"evaluation", 3},
                                         {"calculators", 4}, {"conditions", 5}, {"statistics", 6}};

std::vector<fs::path> SourcesOf(const char* listFile) {
    std::vector<fs::path> out;
    std::ifstream list(listFile);
    std::string source;
    while (std::getline(list, source))
        if (!source.empty()) out.push_back(fs::weakly_canonical(source));
    return out;
}

// The folders a file's own includes name, by line.
std::vector<std::pair<int, std::string>> IncludedFolders(const fs::path& file) {
    static const std::regex include(R"(^\s*#\s*include\s*"([A-Za-z_]+)/)");
    std::vector<std::pair<int, std::string>> out;
    std::ifstream in(file);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        std::smatch m;
        if (std::regex_search(line, m, include)) out.emplace_back(n, m[1]);
    }
    return out;
}

TEST(Layers, LogicIncludesOnlyItsOwnLayerAndTheOnesBelow) {
    const fs::path root = fs::weakly_canonical(CORVANE_SOURCE_ROOT);
    int checked = 0;
    for (const fs::path& cpp : SourcesOf(CORVANE_CORE_SOURCES)) {
        const std::string folder = cpp.lexically_relative(root).begin()->string();
        auto own = kLayers.find(folder);
        if (own == kLayers.end()) continue;
        for (const fs::path& file : {cpp, fs::path(cpp).replace_extension(".h")}) {
            if (!fs::exists(file)) continue;
            ++checked;
            for (const auto& [line, included] : IncludedFolders(file)) {
                auto layer = kLayers.find(included);
                if (layer != kLayers.end()) {
                    EXPECT_LE(layer->second, own->second)
                        << file.lexically_relative(root).string() << ":" << line << " includes " << included << "/";
                }
            }
        }
    }
    EXPECT_GT(checked, 20);  // the list was read
}

TEST(Layers, OnlyTheMainWindowsOwnFilesIncludeItsHeader) {
    const fs::path root = fs::weakly_canonical(CORVANE_SOURCE_ROOT);
    const std::vector<fs::path> windows = SourcesOf(CORVANE_UI_SOURCES);
    ASSERT_GT(windows.size(), 10u);
    for (const fs::path& cpp : windows)
        for (const fs::path& file : {cpp, fs::path(cpp).replace_extension(".h")}) {
            if (!fs::exists(file)) continue;
            const std::string name = file.filename().string();
            if (name.starts_with("U_Main")) continue;
            std::ifstream in(file);
            std::string line;
            for (int n = 1; std::getline(in, line); ++n)
                EXPECT_EQ(line.find("\"shell/U_Main.h\""), std::string::npos)
                    << file.lexically_relative(root).string() << ":" << n;
        }
}

}  // namespace
