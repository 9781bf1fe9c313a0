// Every kind of save at the file system's edges: a name that is a symbolic link (written
// through, the link kept), a link that leads nowhere and a read-only file (refused by name,
// nothing changed), and names as long as the file system takes, in any script. Each case runs
// through every save; a case or a save is one more row.
#include "common/FileSizeLimit.h"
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
#include "lottery/WorkingState.h"
#include "platform/Dataset.h"
#include "platform/Exceptions.h"
#include "platform/IniFile.h"
#include "platform/SafeFile.h"
#include "tickets/FormattedExport.h"
#include "tickets/SelectionPicks.h"
#include "tickets/TicketCommands.h"
#include "tickets/U_buildtickets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What a file held before the save; an INI file's shape, so a settings save keeps it.
const std::string kOld = "[Old]\r\nkept=1\r\n";
const fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

// One save: writes the file named `file` (its name ends in `ending`); a failure is thrown.
struct Save {
    std::string name;
    std::string ending;
    std::function<void(const std::string& file)> write;
    bool sameBytesEachTime = true;  // a workbook carries the time it was made
};

// Where a case lays its files out: the folder the save's file is named in, and another folder
// links may lead to. Both end with "/".
struct Place {
    std::string folder, elsewhere;
    std::string file;  // the name handed to the save: folder + a name ending in the save's ending
};

// What a check is given after the save.
struct Outcome {
    const Save& save;
    const Place& at;
    std::string error;                               // the message of the failure, "" when none
    std::function<std::string(bool overOld)> plain;  // what the save writes into a plain file (over kOld)
};

struct Edge {
    std::string name;
    std::function<std::string(const Save&)> fileName;  // the name of the save's file
    std::function<void(const Place&)> lay;
    std::function<void(const Outcome&)> check;
};

std::string Bytes(const std::string& path) {
    std::string bytes;
    EXPECT_TRUE(ReadFileBytes(path, bytes)) << path;
    return bytes;
}

std::string LinkText(const std::string& path) {
    std::error_code ec;
    return fs::read_symlink(path, ec).string();
}

fs::perms Permissions(const std::string& path) { return fs::status(path).permissions(); }

// Lays the old file down as the player left it, not through the program's writer.
void PlantOld(const std::string& path) { std::ofstream(path, std::ios::binary) << kOld; }

void ExpectWritten(const Outcome& o, const std::string& path, bool overOld) {
    const std::string now = Bytes(path);
    if (o.save.sameBytesEachTime) {
        EXPECT_EQ(now, o.plain(overOld)) << path;
    } else {
        EXPECT_EQ(now.substr(0, 4), std::string("PK\x03\x04", 4)) << path;
    }
}

void ExpectRefused(const Outcome& o, const std::string& says) {
    EXPECT_NE(o.error.find(o.at.file), std::string::npos) << o.error;
    EXPECT_NE(o.error.find(says), std::string::npos) << o.error;
}

// A name of exactly `bytes` bytes ending in the save's ending: Chinese characters (three bytes
// each) or ASCII letters, filled up with letters.
std::function<std::string(const Save&)> NameOf(size_t bytes, bool chinese) {
    return [=](const Save& s) {
        const size_t room = bytes - s.ending.size();
        std::string name;
        if (chinese)
            while (name.size() + 3 <= room) name += "\xE4\xB8\xAD";
        name.append(room - name.size(), 'a');
        return name + s.ending;
    };
}

std::string SavedName(const Save& s) { return "saved" + s.ending; }

std::vector<Edge> Edges() {
    std::vector<Edge> edges = {
        {"a link to a file", SavedName,
         [](const Place& p) {
             PlantOld(p.elsewhere + "real");
             fs::create_symlink(p.elsewhere + "real", p.file);
         },
         [](const Outcome& o) {
             EXPECT_EQ(o.error, "");
             EXPECT_EQ(LinkText(o.at.file), o.at.elsewhere + "real");
             ExpectWritten(o, o.at.elsewhere + "real", true);
         }},
        {"a chain of links", SavedName,
         [](const Place& p) {
             PlantOld(p.elsewhere + "real");
             fs::create_symlink("hop", p.file);
             fs::create_symlink("../elsewhere/real", p.folder + "hop");
         },
         [](const Outcome& o) {
             EXPECT_EQ(o.error, "");
             EXPECT_EQ(LinkText(o.at.file), "hop");
             EXPECT_EQ(LinkText(o.at.folder + "hop"), "../elsewhere/real");
             ExpectWritten(o, o.at.elsewhere + "real", true);
         }},
        {"a dangling link", SavedName, [](const Place& p) { fs::create_symlink(p.elsewhere + "missing", p.file); },
         [](const Outcome& o) {
             ExpectRefused(o, "symbolic link");
             EXPECT_EQ(LinkText(o.at.file), o.at.elsewhere + "missing");
             EXPECT_FALSE(fs::exists(fs::symlink_status(o.at.elsewhere + "missing")));
         }},
        {"a link loop", SavedName,
         [](const Place& p) {
             fs::create_symlink("loop", p.file);
             fs::create_symlink(fs::path(p.file).filename(), p.folder + "loop");
         },
         [](const Outcome& o) {
             ExpectRefused(o, "symbolic link");
             EXPECT_EQ(LinkText(o.at.file), "loop");
             EXPECT_EQ(LinkText(o.at.folder + "loop"), fs::path(o.at.file).filename().string());
         }},
        {"a read-only file", SavedName,
         [](const Place& p) {
             PlantOld(p.file);
             fs::permissions(p.file, kReadOnly);
         },
         [](const Outcome& o) {
             ExpectRefused(o, "read-only");
             EXPECT_EQ(Bytes(o.at.file), kOld);
             EXPECT_EQ(Permissions(o.at.file), kReadOnly);
         }},
        {"a link to a read-only file", SavedName,
         [](const Place& p) {
             PlantOld(p.elsewhere + "real");
             fs::permissions(p.elsewhere + "real", kReadOnly);
             fs::create_symlink(p.elsewhere + "real", p.file);
         },
         [](const Outcome& o) {
             ExpectRefused(o, "read-only");
             EXPECT_EQ(LinkText(o.at.file), o.at.elsewhere + "real");
             EXPECT_EQ(Bytes(o.at.elsewhere + "real"), kOld);
             EXPECT_EQ(Permissions(o.at.elsewhere + "real"), kReadOnly);
         }},
    };
    for (bool chinese : {false, true})
        for (size_t bytes : {200, 227, 232, 255})
            edges.push_back(
                {std::string(chinese ? "a Chinese" : "an ASCII") + " name of " + std::to_string(bytes) + " bytes",
                 NameOf(bytes, chinese), [](const Place&) {},
                 [](const Outcome& o) {
                     EXPECT_EQ(o.error, "");
                     ExpectWritten(o, o.at.file, false);
                 }});
    edges.push_back({"a name of 256 bytes", NameOf(256, true), [](const Place&) {},
                     [](const Outcome& o) {
                         EXPECT_NE(o.error.find("too long"), std::string::npos) << o.error;
                         EXPECT_TRUE(fs::is_empty(o.at.folder)) << "nothing is written";
                     }});
    return edges;
}

class SavesAtFileSystemEdges : public ProgramFolderWithWork {
protected:
    void SetUp() override {
        ProgramFolderWithWork::SetUp();
        app.WriteFile("tickets.Tck", "7k8k9ktw");
    }

    std::vector<Save> Saves() {
        const TGridTable grid{{"A", "B"}, {{"1", "2"}}};
        return {
            {"tickets file", ".Txt", [&](const std::string& f) { LoadTicketsFileChecked(app / "tickets.Tck", f); }},
            {"tickets save as", ".Tck", [&](const std::string& f) { SaveTicketsFileAs(lottery.TicketsFile, f); }},
            {"tickets as text", ".Txt",
             [&](const std::string& f) {
                 ExportTextTickets({lottery.TicketsFile, f});
             }},
            {"formatted tickets", ".txt",
             [&](const std::string& f) { ExportFormattedTickets(lottery.TicketsFile, f, LineFormat::Dashes); }},
            {"number list", ".Num",
             [](const std::string& f) {
                 SaveSelectionFile(f, {{{"1", "2"}, {"3"}, {}, {}}});
             }},
            {"condition list", ".Ffl",
             [](const std::string& f) {
                 SaveFflFile(f, TFflLayout::ConditionList, {{1, 2}, {{"1 2"}}});
             }},
            {"filter set", ".FLT", [&](const std::string& f) { SaveFilterSet(db, app.Path(), f); }},
            {"project", ".pr2",
             [&](const std::string& f) {
                 std::string failures;
                 for (const std::string& m : SaveProjectFiles(db, lottery, app / "randomlines.txt", f))
                     failures += m + "\n";
                 if (!failures.empty()) throw EFileError(failures);
             }},
            {"grid text", ".txt", [=](const std::string& f) { WriteGridFile(f, grid, kExportText); }},
            {"grid html", ".html", [=](const std::string& f) { WriteGridFile(f, grid, kExportHtml); }},
            {"grid excel", ".xlsx", [=](const std::string& f) { WriteGridFile(f, grid, kExportExcel); }, false},
            {"settings", ".ini", [](const std::string& f) { TRzRegIniFile(f).WriteString("Print_Set", "a", "b"); }},
            {"working state", ".ini",
             [](const std::string& f) {
                 TRzRegIniFile ini(f);
                 WriteWorkingState(ini, TWorkingState());
             }},
            {"drawings file", ".dat", [](const std::string& f) { WriteDrawingLines(f, {"1/2/2014 1 2 3"}); }},
            {"drawings export", ".Txt", [&](const std::string& f) { ExportDrawings(app / "Drawings/d.dat", f); }},
        };
    }
};

// Runs `write`, giving back the message of its failure ("" when it succeeds).
std::string ErrorOf(const std::function<void()>& write) {
    try {
        write();
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

TEST_F(SavesAtFileSystemEdges, EverySaveAtEveryEdge) {
    int row = 0;
    for (const Save& save : Saves()) {
        // What the save writes into a plain file, new or over kOld.
        const std::string reference = players / ("reference " + save.name + "/");
        fs::create_directories(reference);
        auto plain = [&](bool overOld) {
            const std::string file = reference + (overOld ? "old" : "new") + save.ending;
            fs::remove(file);
            if (overOld) PlantOld(file);
            EXPECT_EQ(ErrorOf([&] { save.write(file); }), "") << save.name;
            return Bytes(file);
        };
        for (const Edge& edge : Edges()) {
            SCOPED_TRACE(save.name + ", " + edge.name);
            const std::string root = players / (std::to_string(++row) + "/");
            Place at{root + "folder/", root + "elsewhere/", ""};
            at.file = at.folder + edge.fileName(save);
            fs::create_directories(at.folder);
            fs::create_directories(at.elsewhere);
            edge.lay(at);
            const std::string error = ErrorOf([&] { save.write(at.file); });
            edge.check({save, at, error, plain});
            // Nothing of the writer's is left behind.
            for (const auto& entry : fs::recursive_directory_iterator(root))
                EXPECT_EQ(entry.path().filename().string().find(kTemporaryFileMark), std::string::npos) << entry.path();
        }
    }
}

// The Excel export makes its workbook in a marked file beside the destination, not in the
// system's temporary folder (which may be missing or full, and which no start of the program
// cleans); when the workbook cannot be written, the error says why and the folder is as before.
TEST(ExcelExportAtFileSystemEdges, WritesBesideTheDestinationAndSaysWhyItFailed) {
    TempDir dir;
    const char* temporary = std::getenv("TMPDIR");
    const std::string saved = temporary ? temporary : "";
    ::setenv("TMPDIR", (dir / "no such folder").c_str(), 1);
    const std::string file = dir / "grid.xlsx";
    TGridTable grid{{"A", "B"}, {}};
    for (int r = 0; r < 3000; ++r) grid.Rows.push_back({std::to_string(r), "text " + std::to_string(r * 7)});
    const std::string error = ErrorOf([&] { WriteGridFile(file, grid, kExportExcel); });
    if (temporary)
        ::setenv("TMPDIR", saved.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    EXPECT_EQ(error, "");
    EXPECT_EQ(Bytes(file).substr(0, 2), "PK");

    const std::string before = Bytes(file);
    std::string failed;
    {
        const FileSizeLimit limit(4096);
        failed = ErrorOf([&] { WriteGridFile(file, grid, kExportExcel); });
    }
    EXPECT_EQ(failed, "Cannot write file:  " + file + " (File too large)");
    EXPECT_EQ(Bytes(file), before);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.Path())) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"grid.xlsx"});
}

// A settings file that cannot be read whole goes aside before it is written anew: behind a link,
// the file the link leads to goes aside and is written; a read-only one stays as it is.
TEST(SettingsAtFileSystemEdges, AFileNotReadWholeGoesAsideOnlyWhereASaveMayWrite) {
    TempDir dir;
    const std::string unreadable("[Old]\r\nkept=1\r\n\0rest", 20);
    fs::create_directories(dir / "elsewhere");
    std::ofstream(dir / "elsewhere/real.ini", std::ios::binary) << unreadable;
    fs::create_symlink(dir / "elsewhere/real.ini", dir / "Print_Set.ini");
    TRzRegIniFile(dir / "Print_Set.ini").WriteString("Print_Set", "a", "b");
    EXPECT_EQ(LinkText(dir / "Print_Set.ini"), dir / "elsewhere/real.ini");
    EXPECT_EQ(Bytes(dir / "elsewhere/real.ini.unreadable"), unreadable);
    EXPECT_EQ(TRzRegIniFile(dir / "elsewhere/real.ini").ReadString("Print_Set", "a", ""), "b");

    std::ofstream(dir / "Current_Set.ini", std::ios::binary) << unreadable;
    fs::permissions(dir / "Current_Set.ini", kReadOnly);
    const std::string error =
        ErrorOf([&] { TRzRegIniFile(dir / "Current_Set.ini").WriteString("LotteryParam", "Run", "2"); });
    EXPECT_NE(error.find(dir / "Current_Set.ini"), std::string::npos) << error;
    EXPECT_NE(error.find("read-only"), std::string::npos) << error;
    EXPECT_EQ(Bytes(dir / "Current_Set.ini"), unreadable);
    EXPECT_FALSE(fs::exists(dir / "Current_Set.ini.unreadable"));
}

}  // namespace
