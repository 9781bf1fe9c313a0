// A file's path says what it may include. The cores (a folder's root) lie in layers, lowest
// first: a core includes its own and lower cores, never Qt, a window, the window kit or the
// main window. A subsystem's windows (its ui/) include its own core, lower cores, the window
// kit and its own windows; the window kit includes cores and itself; only app/ includes other
// subsystems' windows and the main window's header. So no two folders include each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::map<std::string, int> kCoreLayers{{"platform", 0},    {"lottery", 1},    {"tickets", 2},   {"evaluation", 3},
                                             {"calculators", 4}, {"conditions", 5}, {"statistics", 6}};

enum class TRole { Core, Ui, Widgets, App, Outside };

struct TPlace {
    TRole Role = TRole::Outside;
    std::string Folder;  // the top folder

    // A subsystem's windows are a folder of their own: they include its core, never the reverse.
    std::string Unit() const { return Role == TRole::Ui ? Folder + "/ui" : Folder; }
};

// What the file at `relative` (to the source root) is.
TPlace PlaceOf(const fs::path& relative) {
    auto part = relative.begin();
    if (part == relative.end()) return {};
    const std::string folder = part->string();
    if (folder == "widgets") return {TRole::Widgets, folder};
    if (folder == "app") return {TRole::App, folder};
    if (!kCoreLayers.contains(folder)) return {};
    ++part;
    const bool window = part != relative.end() && std::next(part) != relative.end() && part->string() == "ui";
    return {window ? TRole::Ui : TRole::Core, folder};
}

bool IsProjectFolder(const std::string& folder) {
    return kCoreLayers.contains(folder) || folder == "widgets" || folder == "app";
}

// Why `from` may not include `to`; empty when it may.
std::string BrokenRule(const TPlace& from, const TPlace& to) {
    using enum TRole;
    if (from.Role == App || from.Role == Outside || to.Role == Outside) return {};
    if (to.Role == App) return "only app/ includes the main window's files";
    switch (from.Role) {
    case Core:
        if (to.Role != Core) return "a core includes no window, window kit or main window";
        break;
    case Widgets:
        if (to.Role == Ui) return "the window kit includes no subsystem's windows";
        return {};
    case Ui:
        if (to.Role == Widgets) return {};
        if (to.Role == Ui && to.Folder != from.Folder)
            return "a subsystem's windows include no other subsystem's windows";
        break;
    case App:
    case Outside: break;
    }
    if (kCoreLayers.at(to.Folder) > kCoreLayers.at(from.Folder)) return "includes a higher layer";
    return {};
}

// Every include of the files (relative to `root`) that breaks the rules, as "file:line <include>: why",
// and every pair of folders that include each other.
std::vector<std::string> LayerViolations(const fs::path& root, const std::vector<fs::path>& files) {
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    static const std::regex qt(R"(^Q[A-Za-z]|^Qt)");
    std::vector<std::string> out;
    std::set<std::pair<std::string, std::string>> folderEdges;
    for (const fs::path& file : files) {
        const TPlace from = PlaceOf(file);
        std::ifstream in(root / file);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string named = m[2];
            const std::string where = file.generic_string() + ":" + std::to_string(n) + " <" + named + ">: ";
            const fs::path path(named);
            if (!IsProjectFolder(path.begin()->string())) {
                if (m[1] == "<") {
                    if (from.Role == TRole::Core && std::regex_search(named, qt))
                        out.push_back(where + "a core includes no Qt header");
                    continue;
                }
                // A quoted name that names no folder lies beside the file.
            }
            const fs::path target =
                IsProjectFolder(path.begin()->string()) ? path : (file.parent_path() / path).lexically_normal();
            const TPlace to = PlaceOf(target);
            if (const std::string rule = BrokenRule(from, to); !rule.empty()) out.push_back(where + rule);
            if (from.Role != TRole::Outside && to.Role != TRole::Outside && from.Unit() != to.Unit())
                folderEdges.emplace(from.Unit(), to.Unit());
        }
    }
    for (const auto& [a, b] : folderEdges)
        if (a < b && folderEdges.contains({b, a})) out.push_back(a + "/ and " + b + "/ include each other");
    return out;
}

// The sources and headers of the project's folders, relative to `root`.
std::vector<fs::path> ProjectFiles(const fs::path& root) {
    std::vector<fs::path> out;
    for (const fs::directory_entry& top : fs::directory_iterator(root)) {
        if (!top.is_directory() || !IsProjectFolder(top.path().filename().string())) continue;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(top.path())) {
            const std::string ext = e.path().extension().string();
            if (e.is_regular_file() && (ext == ".cpp" || ext == ".h")) out.push_back(e.path().lexically_relative(root));
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

TEST(Layers, TheRulesCatchEachKindOfWrongInclude) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> files;  // path, its one line
        std::vector<const char*> broken;                         // what each violation says, in order
    };
    const std::vector<Case> cases{
        {"Qt in a core", {{"statistics/StatisticPages.cpp", "#include <QString>"}}, {"no Qt header"}},
        {"Qt module path in a core", {{"platform/Dataset.h", "#include <QtCore/QString>"}}, {"no Qt header"}},
        {"another subsystem's windows",
         {{"conditions/ui/U_adv2Form.cpp", "#include \"statistics/ui/U_StatisticForm.h\""}},
         {"no other subsystem's windows"}},
        {"the main window in a window",
         {{"statistics/ui/U_StatisticForm.cpp", "#include \"app/U_Main.h\""}},
         {"only app/"}},
        {"the main window in the kit", {{"widgets/U_FormBase.h", "#include \"app/U_Main.h\""}}, {"only app/"}},
        {"the main window in a core", {{"evaluation/FilterKinds.h", "#include \"app/U_Main.h\""}}, {"only app/"}},
        {"the kit in a core",
         {{"lottery/WorkTables.cpp", "#include \"widgets/U_Application.h\""}},
         {"no window, window kit"}},
        {"its own windows in a core",
         {{"tickets/TicketsFile.cpp", "#include \"tickets/ui/U_TicketsForm.h\""}},
         {"no window, window kit"}},
        {"a window beside a core, by a relative name",
         {{"conditions/ConditionLists.cpp", "#include \"ui/U_adv2Form.h\""}},
         {"no window, window kit"}},
        {"a higher core in a core",
         {{"tickets/TicketsFile.cpp", "#include \"conditions/ConditionLists.h\""}},
         {"higher layer"}},
        {"a higher core in a window",
         {{"conditions/ui/U_adv2Form.cpp", "#include \"statistics/StatisticPages.h\""}},
         {"higher layer"}},
        {"windows in the kit",
         {{"widgets/U_ChartPage.h", "#include \"tickets/ui/U_TicketsForm.h\""}},
         {"no subsystem's"}},
        {"two folders both ways",
         {{"tickets/TicketsFile.cpp", "#include \"evaluation/FilterKinds.h\""},
          {"evaluation/FilterKinds.h", "#include \"tickets/TicketsFile.h\""}},
         {"higher layer", "include each other"}},
        {"a lower core, the kit, Qt and own windows in a window",
         {{"statistics/ui/U_StatisticForm.cpp", "#include \"evaluation/FilterKinds.h\""},
          {"conditions/ui/U_adv2Form.cpp", "#include \"widgets/U_Application.h\""},
          {"conditions/ui/U_adv2Form.h", "#include <QCheckBox>"},
          {"conditions/ui/U_adv2Form.cpp", "#include \"U_ConditionListForm.h\""}},
         {}},
        {"the standard library and lower cores in a core",
         {{"conditions/ConditionLists.cpp", "#include <queue>"},
          {"conditions/ConditionLists.h", "#include \"evaluation/FilterKinds.h\""}},
         {}},
        {"any core in the kit", {{"widgets/U_ChartPage.h", "#include \"statistics/ColumnChart.h\""}}, {}},
        {"windows of every subsystem in the main window",
         {{"app/U_Main_statistics.cpp", "#include \"statistics/ui/U_StatisticForm.h\""},
          {"app/U_Main.cpp", "#include <QMainWindow>"}},
         {}},
    };
    const fs::path base = fs::path(testing::TempDir()) / "layers";
    for (const Case& c : cases) {
        fs::remove_all(base);
        std::vector<fs::path> files;
        std::map<std::string, std::string> texts;
        for (const auto& [path, line] : c.files) texts[path] += std::string(line) + "\n";
        for (const auto& [path, text] : texts) {
            fs::create_directories((base / path).parent_path());
            std::ofstream(base / path) << text;
            files.push_back(path);
        }
        const std::vector<std::string> found = LayerViolations(base, files);
        ASSERT_EQ(found.size(), c.broken.size()) << c.what << "\n" << Joined(found);
        for (std::size_t i = 0; i < found.size(); ++i)
            EXPECT_NE(found[i].find(c.broken[i]), std::string::npos) << c.what << ": " << found[i];
    }
    fs::remove_all(base);
}

TEST(Layers, TheTreeKeepsTheRules) {
    const fs::path root = fs::weakly_canonical(CORVANE_SOURCE_ROOT);
    const std::vector<fs::path> files = ProjectFiles(root);
    ASSERT_GT(files.size(), 100u);  // the tree was read
    EXPECT_EQ(Joined(LayerViolations(root, files)), "");
}

// The build takes a file into the core or the windows by its path alone.
TEST(Layers, TheBuildTakesEachFileByItsPath) {
    const fs::path root = fs::weakly_canonical(CORVANE_SOURCE_ROOT);
    for (const auto& [list, core] : {std::pair{CORVANE_CORE_SOURCES, true}, std::pair{CORVANE_UI_SOURCES, false}}) {
        std::ifstream in(list);
        int read = 0;
        for (std::string source; std::getline(in, source);) {
            if (source.empty()) continue;
            ++read;
            const fs::path relative = fs::weakly_canonical(source).lexically_relative(root);
            const TRole role = PlaceOf(relative).Role;
            if (role == TRole::Outside) continue;  // generated by the build
            EXPECT_EQ(role == TRole::Core, core) << relative.generic_string();
        }
        EXPECT_GT(read, 10) << list;
    }
}

}  // namespace
