// The logic is layered: platform, shell, tickets, evaluation (with the condition-kind table),
// calculators, conditions, statistics. A logic file includes only its own folder and the ones
// below it, so a lower layer never depends on a higher one. (Windows are no logic files: a
// logic file that included one would not build, as the core has no Qt.)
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
    std::ifstream list(CORVANE_CORE_SOURCES);
    ASSERT_TRUE(list) << CORVANE_CORE_SOURCES;
    const fs::path root = fs::weakly_canonical(CORVANE_SOURCE_ROOT);
    int checked = 0;
    std::string source;
    while (std::getline(list, source)) {
        if (source.empty()) continue;
        const fs::path cpp = fs::weakly_canonical(source);
        const std::string folder = cpp.lexically_relative(root).begin()->string();
        auto own = kLayers.find(folder);
        if (own == kLayers.end()) continue;
        for (const fs::path& file : {cpp, fs::path(cpp).replace_extension(".h")}) {
            if (!fs::exists(file)) continue;
            ++checked;
            for (const auto& [line, included] : IncludedFolders(file)) {
                auto layer = kLayers.find(included);
                if (layer != kLayers.end())
                    EXPECT_LE(layer->second, own->second)
                        << file.lexically_relative(root).string() << ":" << line << " includes " << included << "/";
            }
        }
    }
    EXPECT_GT(checked, 20);  // the list was read
}

}  // namespace
