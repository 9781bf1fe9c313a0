// Every kind of save into a player's folder: the player's own dot-files stay byte for byte,
// however much they look like a temporary file; only the marked temporary files of writers
// that no longer run go.
#include "common/LookAlikeNames.h"
#include "common/TestAppDir.h"
#include "conditions/ConditionLists.h"
#include "conditions/FilterSets.h"
#include "conditions/ProgramFolderWithWork.h"
#include "lottery/DrawingsEditor.h"
#include "lottery/FiltersCopy.h"
#include "lottery/GridExport.h"
#include "lottery/LotteryLoad.h"
#include "lottery/Projects.h"
#include "lottery/U_DataMod.h"
#include "platform/Dataset.h"
#include "platform/IniFile.h"
#include "platform/SafeFile.h"
#include "tickets/FormattedExport.h"
#include "tickets/SelectionPicks.h"
#include "tickets/TicketBuilds.h"
#include "tickets/TicketCommands.h"
#include "tickets/U_buildtickets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

namespace fs = std::filesystem;

namespace {

// A folder of the player's with dot-files of every kind beside the file a save writes.
struct PlayersFolder {
    std::string path;
    std::map<std::string, std::string> kept;  // name -> bytes
    std::vector<std::string> stale;
    std::string folder;  // a folder of the mark's shape is nothing a writer leaves

    explicit PlayersFolder(std::string where) : path(std::move(where)) {
        fs::create_directories(path);
        const pid_t ended = EndedProcessId();
        std::vector<std::string> names = PlayersLookAlikeNames(ended, getppid());
        // An earlier build's unmarked temporary name cannot be told from a player's copy of a
        // program file: it stays too.
        for (const std::string& name : UnmarkedProgramNames(ended)) names.push_back(name);
        for (const std::string& name : names) {
            kept[name] = "the player's " + name;
            PlantFile(path + name, kept[name]);
        }
        folder = ".y" + std::string(kTemporaryFileMark) + std::to_string(ended) + ".abcdef";
        fs::create_directory(path + folder);
        stale = StaleMarkedNames(ended);
        for (const std::string& name : stale) PlantFile(path + name, "half");
    }

    void Check() const {
        for (const auto& [name, bytes] : kept) {
            std::string now;
            EXPECT_TRUE(ReadFileBytes(path + name, now)) << path << name;
            EXPECT_EQ(now, bytes) << path << name;
        }
        for (const std::string& name : stale) EXPECT_FALSE(fs::exists(path + name)) << path << name;
        EXPECT_TRUE(DirectoryExists(path + folder)) << path << folder;
    }
};

using SavesKeepPlayersFiles = ProgramFolderWithWork;

TEST_F(SavesKeepPlayersFiles, EveryKindOfSave) {
    const TGridTable grid{{"A", "B"}, {{"1", "2"}}};
    // Each save, and the folders below the player's folder it writes into.
    const struct {
        const char* name;
        std::function<void(const std::string& folder)> save;
        std::vector<std::string> subfolders = {};
    } saves[] = {
        {"number list",
         [](const std::string& f) {
             SaveSelectionFile(f + "sel.Num", {{{"1", "2"}, {"3"}, {}, {}}});
         }},
        {"condition list",
         [](const std::string& f) {
             SaveFflFile(f + "c.Ffl", TFflLayout::ConditionList, {{1, 2}, {{"1 2"}}});
         }},
        {"filter set", [&](const std::string& f) { SaveFilterSet(db, app.Path(), f + "set"); }, {"set/"}},
        {"project",
         [&](const std::string& f) {
             EXPECT_TRUE(SaveProjectFiles(db, lottery, app / "randomlines.txt", f + "week12.pr2").empty());
         },
         {"week12/"}},
        {"grid text", [&](const std::string& f) { WriteGridFile(f + "g.txt", grid, kExportText); }},
        {"grid excel", [&](const std::string& f) { WriteGridFile(f + "g.xls", grid, kExportExcel); }},
        {"grid html", [&](const std::string& f) { WriteGridFile(f + "g.htm", grid, kExportHtml); }},
        {"tickets save as", [&](const std::string& f) { SaveTicketsFileAs(lottery.TicketsFile, f + "t.Tck"); }},
        {"tickets as text",
         [&](const std::string& f) {
             ExportTextTickets({lottery.TicketsFile, f + "t.Txt"});
         }},
        {"formatted tickets",
         [&](const std::string& f) { ExportFormattedTickets(lottery.TicketsFile, f + "f.txt", LineFormat::Dashes); }},
        {"settings",
         [](const std::string& f) { TRzRegIniFile(f + "Print_Set.ini").WriteString("Print_Set", "a", "b"); }},
        {"drawings file", [](const std::string& f) { WriteDrawingLines(f + "d.dat", {"1/2/2014 1 2 3"}); }},
        {"drawings export", [&](const std::string& f) { ExportDrawings(app / "Drawings/d.dat", f + "d.Txt"); }},
    };
    for (const auto& s : saves) {
        SCOPED_TRACE(s.name);
        const std::string folder = players / (std::string(s.name) + "/");
        std::vector<PlayersFolder> folders{PlayersFolder(folder)};
        for (const std::string& sub : s.subfolders) folders.emplace_back(folder + sub);
        s.save(folder);
        for (const PlayersFolder& f : folders) f.Check();
    }
}

}  // namespace
