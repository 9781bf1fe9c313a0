// Loading the current lottery without a window: Lottery_Set.ini, paths, the lottery folder
// and the drawing chosen as the latest.
#include "common/LookAlikeNames.h"
#include "common/TestAppDir.h"
#include "platform/IniFile.h"
#include "platform/SafeFile.h"
#include "lottery/LotteryLoad.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Only AppDir is set; the other fields keep their defaults, and the refusal test contrasts this
// with settings that already hold a lottery.
TLotterySettings FreshSettings(const std::string& appDir) {
    TLotterySettings s;
    s.AppDir = appDir;
    return s;
}

TEST(LotteryLoad, WithoutLotterySetEveryKeyTakesItsDefault) {
    TempDir app;
    TLotterySettings s = FreshSettings(app.Path());
    // A TRzRegIniFile built without a path reads no file, so every key falls back to its default.
    TRzRegIniFile ini;
    TPlayLotteryLoad load = LoadPlayLotterySettings(s, ini);
    EXPECT_TRUE(load.Loaded);
    EXPECT_EQ(load.Refusal, "");
    EXPECT_EQ(s.LotteryName, "Delaware Midday Pick-4");
    EXPECT_EQ(s.MaxNumber, 9);
    EXPECT_EQ(s.DigitCount, 4);
    EXPECT_EQ(s.BonusCount, 1);
    // The lottery folder is AppDir plus the lottery name and "/", and the drawings file is AppDir
    // plus "Drawings/" plus the LotteryFile value.
    EXPECT_EQ(s.LotteryDir, app.Path() + "Delaware Midday Pick-4/");
    EXPECT_EQ(s.DrawingsFile, app.Path() + "Drawings/Delaware_Midday_Pick-4.dat");
    EXPECT_EQ(s.TicketsFile, app.Path() + "Data/Tickets.Txt");
    // Reading the settings must not write a Lottery_Set.ini.
    EXPECT_FALSE(std::filesystem::exists(app / "Lottery_Set.ini"));  // never created
}

TEST(LotteryLoad, ReadsSectionPlayLottery) {
    TempDir app;
    TRzRegIniFile ini(app / "Lottery_Set.ini");
    // The writes are grouped between BeginUpdate and EndUpdate.
    ini.BeginUpdate();
    ini.WriteString("PlayLottery", "LotteryName", "NJ Evening Pick-3");
    ini.WriteInteger("PlayLottery", "From", 9);
    // The keys From, Match and Bouns feed MaxNumber, DigitCount and BonusCount.
    ini.WriteInteger("PlayLottery", "Match", 3);
    ini.WriteInteger("PlayLottery", "Bouns", 0);
    ini.WriteString("PlayLottery", "LotteryFile", "NJ_Evening_Pick-3.dat");
    ini.EndUpdate();
    TLotterySettings s = FreshSettings(app.Path());
    ASSERT_TRUE(LoadPlayLotterySettings(s, ini).Loaded);
    EXPECT_EQ(s.LotteryName, "NJ Evening Pick-3");
    EXPECT_EQ(s.DigitCount, 3);
    EXPECT_EQ(s.BonusCount, 0);
    EXPECT_EQ(s.LotteryDir, app.Path() + "NJ Evening Pick-3/");
    EXPECT_EQ(s.DrawingsFile, app.Path() + "Drawings/NJ_Evening_Pick-3.dat");
}

TEST(LotteryLoad, PlainPathComponents) {
    struct Case {
        std::string name;
        bool plain;
    };
    // Only the exact names "." and ".." are refused, so "..x" passes; either slash, tab, newline
    // and DEL are refused; 100 characters pass and 101 do not.
    const Case cases[] = {
        {"Delaware Midday Pick-4", true}, {"NJ_Evening_Pick-3.dat", true}, {"..x", true}, {"", false},
        {".", false}, {"..", false}, {"../evil", false}, {"a/b", false}, {"/abs", false}, {"a\\b", false},
        {"..\\evil", false}, {std::string("tab\there"), false}, {std::string("nl\n"), false}, {"del\x7F", false},
        // A name too long for a folder that still has to hold its files.
        {std::string(100, 'n'), true}, {std::string(101, 'n'), false}, {std::string(300, 'n'), false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsPlainPathComponent(c.name), c.plain) << '"' << c.name << '"';
}

TEST(LotteryLoad, RefusedNameKeepsTheLotteryOnDisplayOrFallsBackToTheDefault) {
    TempDir app;
    TRzRegIniFile ini(app / "Lottery_Set.ini");
    // Each round rewrites both keys with good values and then spoils only one, so each key alone
    // must cause the refusal.
    for (const char* key : {"LotteryName", "LotteryFile"}) {
        SCOPED_TRACE(key);
        ini.WriteString("PlayLottery", "LotteryName", "Good");
        ini.WriteString("PlayLottery", "LotteryFile", "Good.dat");
        ini.WriteString("PlayLottery", key, "../../outside");

        // Nothing loaded yet: the default lottery instead.
        TLotterySettings first = FreshSettings(app.Path());
        // With nothing loaded before, Loaded is still true, but the settings hold the default
        // lottery, and Refusal quotes the rejected value.
        TPlayLotteryLoad load = LoadPlayLotterySettings(first, ini);
        EXPECT_TRUE(load.Loaded);
        EXPECT_NE(load.Refusal.find("../../outside"), std::string::npos) << load.Refusal;
        EXPECT_EQ(first.LotteryName, "Delaware Midday Pick-4");
        EXPECT_EQ(first.DrawingsFile, app.Path() + "Drawings/Delaware_Midday_Pick-4.dat");

        // A lottery on display stays as it was.
        TLotterySettings shown = FreshSettings(app.Path());
        shown.LotteryName = "Shown";
        shown.LotteryDir = app.Path() + "Shown/";
        shown.DigitCount = 3;
        // With a lottery already on display, the load reports false and leaves every field as it
        // was.
        load = LoadPlayLotterySettings(shown, ini);
        EXPECT_FALSE(load.Loaded);
        EXPECT_FALSE(load.Refusal.empty());
        EXPECT_EQ(shown.LotteryName, "Shown");
        EXPECT_EQ(shown.LotteryDir, app.Path() + "Shown/");
        EXPECT_EQ(shown.DigitCount, 3);
    }
}

TEST(LotteryLoad, LotteryFolderIsSeededFromTheTemplateOnce) {
    TempDir app;
    TLotterySettings s = FreshSettings(app.Path());
    // A default TPlayLottery fills in the lottery name and the paths that PrepareLotteryFolder
    // works on.
    ApplyPlayLottery(s, TPlayLottery());

    // No template: the folder exists, without a working-state file, and nothing is reported.
    PrepareLotteryFolder(s);
    EXPECT_TRUE(std::filesystem::is_directory(s.LotteryDir));
    EXPECT_FALSE(std::filesystem::exists(s.LotteryDir + "Current_Set.ini"));
    EXPECT_TRUE(std::filesystem::is_directory(app / "Drawings"));  // where the drawings editor writes

    TestAppDir shipped;  // the built template
    // With the built template placed in the program folder, the next call copies it into the
    // lottery folder, which has no Current_Set.ini of its own yet.
    std::filesystem::copy_file(shipped / "Current_Set.ini", app / "Current_Set.ini");
    PrepareLotteryFolder(s);
    TRzRegIniFile copy(s.LotteryDir + "Current_Set.ini");
    EXPECT_EQ(copy.ReadString("LotteryParam", "ProgramName", "?"), "Corvane");
    for (const char* key : {"Websiteurl", "Websitehelpurl", "WatchVideoTutorialurl", "Mailtourl", "Facebook",
                            "Twritter", "Blog", "Websitemylotto", "Websiteshare"}) {
        EXPECT_TRUE(copy.ValueExists("LotteryParam", key)) << key;
        // Each of these keys must be present in the copy, with an empty value.
        EXPECT_EQ(copy.ReadString("LotteryParam", key, "?"), "") << key;
    }

    // The prediction window keeps its range in the template; a new lottery's copy starts
    // without a drawing of its own, so the newest is chosen.
    TLotterySettings other = s;
    other.LotteryDir = app.Path() + "Other/";
    // DraingsIndex is written into the template, and the copy made for a new folder must leave it
    // out.
    TRzRegIniFile(app / "Current_Set.ini").WriteInteger("LotteryParam", "DraingsIndex", 0);
    PrepareLotteryFolder(other);
    EXPECT_FALSE(TRzRegIniFile(other.LotteryDir + "Current_Set.ini").ValueExists("LotteryParam", "DraingsIndex"));
    EXPECT_EQ(TRzRegIniFile(other.LotteryDir + "Current_Set.ini").ReadString("LotteryParam", "ProgramName", "?"), "Corvane");

    // An existing working-state file is the lottery's own: never replaced.
    copy.WriteInteger("LotteryParam", "Run", 7);
    // An empty return means nothing was reported; Run=7 survives because an existing
    // Current_Set.ini is not overwritten.
    EXPECT_EQ(PrepareLotteryFolder(s), "");
    EXPECT_EQ(TRzRegIniFile(s.LotteryDir + "Current_Set.ini").ReadInteger("LotteryParam", "Run", 0), 7);
}

TEST(LotteryLoad, StaleTemporaryFilesGoFromTheProgramFolderAndItsFolders) {
    TempDir app, outside;
    // Names carrying the id of a process that has ended; only those that also carry
    // kTemporaryFileMark count as stale.
    const pid_t ended = EndedProcessId();
    const std::string dead = "." + std::to_string(ended) + ".Zz09yY";
    const std::string marked = ".Tickets.Txt" + std::string(kTemporaryFileMark) + std::to_string(ended) + ".Zz09yY";
    WriteFileAtomically(app / "Lottery_Set.ini", "[PlayLottery]\r\nLotteryName=Mine\r\nLotteryFile=mine.dat\r\n");
    // Stale files sit in the program folder, Data, Drawings, the folder of the lottery named in
    // Lottery_Set.ini, another lottery folder and a linked folder.
    const std::vector<std::string> stale{marked,           "Data/" + marked,  "Drawings/" + marked,
                                         "Mine/" + marked, "Other/" + marked, "Linked/" + marked};
    // Earlier builds' unmarked shape may be a player's copy of a program file, beside it or not.
    const std::vector<std::string> kept{".Lottery_Set.ini" + dead,
                                        ".Print_Set.ini" + dead,
                                        ".randomlines.txt.project-new" + dead,
                                        "Data/.Tickets.Txt" + dead,
                                        "Data/.Filters_Data.mdb" + dead,
                                        "Drawings/.mine.dat" + dead,
                                        "Mine/.Current_Set.ini" + dead,
                                        "Other/.Hot-Cold Filter.ini" + dead,
                                        "Mine/.Num_Dis_Next.nxt" + dead,
                                        ".Tickets.Txt" + dead,
                                        ".notes.2023.backup",
                                        ".week12.pr2" + dead,
                                        "Data/.Lottery_Set.ini" + dead,
                                        "Drawings/.other.dat" + dead,
                                        "Mine/.notes" + dead,
                                        "Mine/week12/.Current_Set.ini" + dead,
                                        "Linked/.Current_Set.ini" + dead,
                                        "Data/.Tickets.Txt.2024.backup"};
    // Linked points outside the program folder; the marked file reached through it is removed,
    // while the unmarked Current_Set.ini there is kept.
    fs::create_directory_symlink(outside.Path(), app / "Linked");
    for (const auto& name : stale) {
        fs::create_directories(fs::path(app / name).parent_path());
        PlantFile(app / name, "x");
    }
    for (const auto& name : kept) {
        fs::create_directories(fs::path(app / name).parent_path());
        PlantFile(app / name, "mine");
    }
    TLotterySettings s = FreshSettings(app.Path());
    // The return value is the number of files removed, here six, and no file from `kept` may go.
    EXPECT_EQ(RemoveStaleTemporaryFiles(s), static_cast<int>(stale.size()));
    for (const auto& name : stale) EXPECT_FALSE(FileExists(app / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(FileExists(app / name)) << name;
}

TEST(LotteryLoad, AFolderThatCannotBeCreatedIsReported) {
    TempDir app;
    TLotterySettings s = FreshSettings(app.Path());
    TPlayLottery play;
    play.LotteryName = "Taken";
    ApplyPlayLottery(s, play);
    // A plain file named Taken blocks the folder; the report must start with "Cannot create
    // folder:  " and the folder path, which rfind at position 0 checks.
    WriteFileAtomically(app / "Taken", "a file where the folder should go");
    EXPECT_EQ(PrepareLotteryFolder(s).rfind("Cannot create folder:  " + s.LotteryDir, 0), 0u);

    // A name too long for a folder is refused before any folder is tried, its text cut short.
    play.LotteryName = std::string(300, 'n');
    // The 300-character name is quoted by its first 60 characters followed by "...".
    EXPECT_EQ(PlayLotteryRefusal(play), "The lottery name \"" + std::string(60, 'n') + "...\" cannot be used as a folder name.");
}

TEST(LotteryLoad, ChosenDrawing) {
    TempDir app;
    WriteFileAtomically(app / "D.dat",
                        "1/2/2014 1 2 3 4\n1/3/2014 5 6 7 8 9\n1/4/2014 0 0 1 2\n1/5/2014 1 2  3\n"
                        "1/6/2014 1 2 3 \nnolabel\n");
    std::vector<TDrawing> drawings;
    // The six lines give drawings 0 to 5, including those whose numbers cannot be parsed and the
    // one without a label.
    ASSERT_TRUE(ReadDrawingsFile(app / "D.dat", drawings, {3, 9}));
    struct Case {
        int index;
        std::string status;
        std::vector<int> numbers;
        bool parsed;
    };
    // The status text is the label, " - " and the numbers as written, trailing blanks dropped; a
    // line without a label starts with " - ".
    const Case cases[] = {
        {2, "1/4/2014 - 0 0 1 2", {0, 0, 1, 2}, true},
        {1, "1/3/2014 - 5 6 7 8 9", {5, 6, 7, 8, 9}, true},  // the bonus number too
        {3, "1/5/2014 - 1 2  3", {}, false},                 // two blanks in a row
        {4, "1/6/2014 - 1 2 3", {1, 2, 3}, true},            // blanks around are no part of it
        {5, " - nolabel", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        TChosenDrawing chosen;
        // Numbers starts out holding values, so the expectations show that ChooseDrawing replaces
        // them, leaving them empty when the line does not parse.
        chosen.Numbers = {9, 9, 9};  // left from an earlier choice
        ASSERT_TRUE(ChooseDrawing(drawings, c.index, chosen));
        EXPECT_EQ(chosen.StatusText, c.status);
        EXPECT_EQ(chosen.Numbers, c.numbers);
        EXPECT_EQ(chosen.Parsed, c.parsed);
    }
    TChosenDrawing none;
    // -1, 6 (one past the last of six drawings) and an empty list all give false.
    EXPECT_FALSE(ChooseDrawing(drawings, -1, none));
    EXPECT_FALSE(ChooseDrawing(drawings, 6, none));
    EXPECT_FALSE(ChooseDrawing({}, 0, none));
}

}  // namespace
