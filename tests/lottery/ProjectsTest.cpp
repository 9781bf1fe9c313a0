// Projects: the .pr2 file and its folder, saved from and loaded into the current lottery.
#include "common/TestAppDir.h"
#include "platform/Dataset.h"
#include "platform/Exceptions.h"
#include "platform/SafeFile.h"
#include "lottery/FiltersCopy.h"
#include "lottery/LotteryLoad.h"
#include "lottery/Projects.h"
#include "lottery/U_DataMod.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

TEST(ProjectNames, EndingAndFolder) {
    const struct {
        std::string chosen, file, folder;
    } cases[] = {
        {"/p/week12", "/p/week12.pr2", "/p/week12"},
        {"/p/week12.pr2", "/p/week12.pr2", "/p/week12"},
        {"/p/week12.PR2", "/p/week12.PR2", "/p/week12"},
        // Only the two spellings count as the ending.
        {"/p/week12.Pr2", "/p/week12.Pr2.pr2", "/p/week12.Pr2"},
        // A dot earlier in the path is part of the name.
        {"/p/v1.2/w.pr2", "/p/v1.2/w.pr2", "/p/v1.2/w"},
        {"/p/v1.2/w", "/p/v1.2/w.pr2", "/p/v1.2/w"},
        {"/p/week.12", "/p/week.12.pr2", "/p/week.12"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProjectFileName(c.chosen), c.file) << c.chosen;
        EXPECT_EQ(ProjectFolder(ProjectFileName(c.chosen)), c.folder) << c.chosen;
    }
}

class Projects : public ::testing::Test {
protected:
    TestAppDir app;
    TADOConnection db;
    TLotterySettings lottery;
    TempDir work;

    void SetUp() override {
        db.Open(TDataMod::LotteryDatabasePath(app.Path()));
        lottery.AppDir = app.Path();
        lottery.LotteryDir = app / "Lottery A/";
        lottery.TicketsFile = app / "Data/Tickets.Txt";
        fs::create_directories(lottery.LotteryDir);
        WriteFileAtomically(lottery.LotteryDir + "Current_Set.ini", "[LotteryParam]\r\nPageIndex=1\r\n");
        WriteFileAtomically(lottery.TicketsFile, "1k2k3ktwp");
        WriteFileAtomically(app / "randomlines.txt", "123\r\n456\r\n");
        db.Execute("update Filters set Checked='1', \"Condition\"='1' where ID=1");
    }
    std::string Lines() const { return app / "randomlines.txt"; }
    std::string Read(const std::string& path) {
        std::string bytes;
        EXPECT_TRUE(ReadFileBytes(path, bytes)) << path;
        return bytes;
    }
    std::string FiltersState() {
        TADOQuery q(&db);
        q.SetSQL("select group_concat(ID || ':' || Checked || ':' || \"Condition\", ',') from Filters");
        q.Open();
        return q.Fields(0).AsString();
    }
    // The lottery's files and filters as they stand.
    std::string Snapshot() {
        return Read(lottery.LotteryDir + "Current_Set.ini") + "#" + Read(lottery.TicketsFile) + "#" +
               Read(app / "randomlines.txt") + "#" + FiltersState();
    }
};

TEST_F(Projects, SaveThenLoadRestoresEveryPart) {
    const std::string file = work / "v1.2/week12.pr2";
    fs::create_directories(work / "v1.2");
    ASSERT_TRUE(SaveProjectFiles(db, lottery, Lines(), file).empty());
    EXPECT_EQ(Read(file), Read(lottery.LotteryDir + "Current_Set.ini"));
    EXPECT_EQ(Read(work / "v1.2/week12/Tickets.Txt"), "1k2k3ktwp");
    EXPECT_EQ(Read(work / "v1.2/week12/randomlines.txt"), "123\r\n456\r\n");
    EXPECT_TRUE(FileExists(work / "v1.2/week12/Filters_Data.mdb"));
    const std::string saved = Snapshot();

    WriteFileAtomically(lottery.LotteryDir + "Current_Set.ini", "[LotteryParam]\r\n");
    WriteFileAtomically(lottery.TicketsFile, "");
    WriteFileAtomically(app / "randomlines.txt", "999\r\n");
    db.Execute("update Filters set Checked='0', \"Condition\"=''");
    ASSERT_NE(Snapshot(), saved);

    LoadProjectFiles(db, lottery, Lines(), file);
    EXPECT_EQ(Snapshot(), saved);
}

TEST_F(Projects, SaveWithoutTicketsOrRandomLines) {
    fs::remove(lottery.TicketsFile);
    fs::remove(app / "randomlines.txt");
    const std::string file = work / "empty.pr2";
    // A stale random-lines file of an earlier save under the same name goes.
    fs::create_directories(work / "empty");
    WriteFileAtomically(work / "empty/randomlines.txt", "old\r\n");
    ASSERT_TRUE(SaveProjectFiles(db, lottery, Lines(), file).empty());
    EXPECT_EQ(Read(work / "empty/Tickets.Txt"), "");
    EXPECT_FALSE(fs::exists(work / "empty/randomlines.txt"));
}

TEST_F(Projects, SaveIntoAFolderThatCannotBeMade) {
    const std::string file = work / "missing/deeper/p.pr2";
    try {
        SaveProjectFiles(db, lottery, Lines(), file);
        ADD_FAILURE() << "no error";
    } catch (const EFileError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create:" + work / "missing/deeper/p" + " directory.");
    }
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(Projects, SaveReportsEveryFailedPart) {
    fs::remove(FiltersStagingPath(app.Path()));
    fs::remove(lottery.LotteryDir + "Current_Set.ini");
    const std::vector<std::string> failures = SaveProjectFiles(db, lottery, Lines(), work / "p.pr2");
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0], "Cannot find file:  " + lottery.LotteryDir + "Current_Set.ini");
    EXPECT_EQ(failures[1], "Cannot find file:  " + FiltersStagingPath(app.Path()));
    EXPECT_EQ(Read(work / "p/Tickets.Txt"), "1k2k3ktwp");  // the parts that could be saved are
}

TEST_F(Projects, LoadChecksEveryFileFirstAndAppliesAllOrNone) {
    const std::string file = work / "p.pr2";
    ASSERT_TRUE(SaveProjectFiles(db, lottery, Lines(), file).empty());
    WriteFileAtomically(file, "[LotteryParam]\r\nPageIndex=2\r\n");
    WriteFileAtomically(work / "p/Tickets.Txt", "9k9k9ktwp");
    db.Execute("update Filters set Checked='0'");
    const std::string before = Snapshot();

    for (const std::string part : {"p.pr2", "p/Tickets.Txt", "p/Filters_Data.mdb"}) {
        const std::string path = work / part;
        const std::string kept = path + ".kept";
        fs::rename(path, kept);
        try {
            LoadProjectFiles(db, lottery, Lines(), file);
            ADD_FAILURE() << "no error without " << part;
        } catch (const EFileError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot find file:  " + path);
        }
        EXPECT_EQ(Snapshot(), before) << part;
        fs::rename(kept, path);
    }

    // A damaged filters file fails in the copy: the other files are not applied either.
    fs::copy_file(work / "p/Filters_Data.mdb", work / "good.mdb");
    WriteFileAtomically(work / "p/Filters_Data.mdb", std::string(4096, 'Z'));
    EXPECT_THROW(LoadProjectFiles(db, lottery, Lines(), file), EDatabaseError);
    EXPECT_EQ(Snapshot(), before);

    // Random lines are optional; without them the program's own stay.
    fs::rename(work / "good.mdb", work / "p/Filters_Data.mdb");
    fs::remove(work / "p/randomlines.txt");
    WriteFileAtomically(app / "randomlines.txt", "777\r\n");
    LoadProjectFiles(db, lottery, Lines(), file);
    EXPECT_EQ(Read(lottery.LotteryDir + "Current_Set.ini"), "[LotteryParam]\r\nPageIndex=2\r\n");
    EXPECT_EQ(Read(lottery.TicketsFile), "9k9k9ktwp");
    EXPECT_EQ(Read(app / "randomlines.txt"), "777\r\n");
}

TEST_F(Projects, ANameWhoseFolderIsNotOneFolderNameIsRefused) {
    // "...pr2" names the folder "..": the parts would replace the files of the parent folder.
    fs::create_directories(work / "inner");
    WriteFileAtomically(work / "Tickets.Txt", "mine");
    for (const std::string name : {"inner/...pr2", "inner/.pr2", "inner/..PR2"}) {
        const std::string file = work / name;
        try {
            SaveProjectFiles(db, lottery, Lines(), file);
            ADD_FAILURE() << name;
        } catch (const EFileError& e) {
            EXPECT_EQ(std::string(e.what()), ProjectNameRefusal(file)) << name;
            EXPECT_NE(std::string(e.what()).find("cannot be used"), std::string::npos);
        }
        EXPECT_THROW(LoadProjectFiles(db, lottery, Lines(), file), EFileError) << name;
    }
    EXPECT_EQ(Read(work / "Tickets.Txt"), "mine");
    EXPECT_EQ(fs::directory_iterator(work / "inner"), fs::directory_iterator());
    EXPECT_FALSE(fs::exists(work / "Filters_Data.mdb"));
    EXPECT_EQ(ProjectNameRefusal(work / "v1.2/w.pr2"), "");
}

// A project that differs from the lottery's work in every part.
class ProjectLoad : public Projects {
protected:
    std::string file;
    std::string before, project;

    void SetUp() override {
        Projects::SetUp();
        file = work / "p.pr2";
        ASSERT_TRUE(SaveProjectFiles(db, lottery, Lines(), file).empty());
        WriteFileAtomically(file, "[LotteryParam]\r\nPageIndex=2\r\n");
        WriteFileAtomically(work / "p/Tickets.Txt", "9k9k9ktwp");
        WriteFileAtomically(work / "p/randomlines.txt", "888\r\n");
        db.Execute("update Filters set Checked='0', \"Condition\"='5' where ID=1");
        SaveFiltersToFile(db, FiltersStagingPath(app.Path()), work / "p/Filters_Data.mdb");
        db.Execute("update Filters set Checked='1', \"Condition\"='1' where ID=1");
        SaveFiltersToFile(db, FiltersStagingPath(app.Path()), work / "before.mdb");
        before = Snapshot();
        project = "[LotteryParam]\r\nPageIndex=2\r\n#9k9k9ktwp#888\r\n#";
    }
    void TearDown() override { SetProjectLoadStepHook(nullptr); }
    // No journal, staged file or copy aside is left in the folders the load touched.
    void ExpectNoLeftovers() {
        EXPECT_FALSE(FileExists(ProjectLoadJournalPath(app.Path())));
        for (const std::string& folder : {app.Path(), app / "Data", lottery.LotteryDir})
            for (const auto& entry : fs::directory_iterator(folder))
                EXPECT_EQ(entry.path().string().find(".project-"), std::string::npos) << entry.path();
        EXPECT_FALSE(FileExists(app / "Data/ProjectLoad_Filters.mdb"));
    }
};

TEST_F(ProjectLoad, AProcessKilledAnywhereInALoadLeavesTheOldWorkOrTheWholeProject) {
    LoadProjectFiles(db, lottery, Lines(), file);
    const std::string loaded = Snapshot();
    ASSERT_EQ(loaded.substr(0, project.size()), project);
    ASSERT_NE(loaded, before);

    std::set<std::string> outcomes;
    for (int stop = 0;; ++stop) {
        // Put the old work back for this round.
        WriteFileAtomically(lottery.LotteryDir + "Current_Set.ini", "[LotteryParam]\r\nPageIndex=1\r\n");
        WriteFileAtomically(lottery.TicketsFile, "1k2k3ktwp");
        WriteFileAtomically(app / "randomlines.txt", "123\r\n456\r\n");
        LoadFiltersFromFile(db, work / "before.mdb");
        ASSERT_EQ(Snapshot(), before);
        db.Close();

        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The load of a program that dies at step `stop`.
            int reached = 0;
            SetProjectLoadStepHook([&](const std::string&) {
                if (reached++ == stop) _exit(3);
            });
            try {
                TADOConnection own;
                own.Open(TDataMod::LotteryDatabasePath(app.Path()));
                LoadProjectFiles(own, lottery, Lines(), file);
            } catch (...) {
                _exit(4);
            }
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_NE(WEXITSTATUS(status), 4) << "the load failed at step " << stop;

        // The next start.
        db.Open(TDataMod::LotteryDatabasePath(app.Path()));
        EXPECT_EQ(RecoverProjectLoad(db, app.Path()), WEXITSTATUS(status) == 3) << stop;
        const std::string now = Snapshot();
        EXPECT_TRUE(now == before || now == loaded) << "a mix after a stop at step " << stop << ": " << now;
        outcomes.insert(now == before ? "old" : "project");
        ExpectNoLeftovers();
        if (WEXITSTATUS(status) == 0) break;  // the load ran past its last step
        ASSERT_LT(stop, 50);
    }
    EXPECT_EQ(outcomes, (std::set<std::string>{"old", "project"}));
}

TEST_F(ProjectLoad, ADatabaseHeldAtTheCommitFailsTheLoadAndChangesNothing) {
    TADOConnection other;
    other.Open(TDataMod::LotteryDatabasePath(app.Path()));
    db.Close();
    db.SetBusyTimeout(50);
    db.Open(TDataMod::LotteryDatabasePath(app.Path()));
    // Another program reads the database while the load commits.
    TTransaction reading(other);
    SetProjectLoadStepHook([&](const std::string& step) {
        if (step != "commit") return;
        TADOQuery q(&other);
        q.SetSQL("select count(*) from Filters");
        q.Open();
    });
    try {
        LoadProjectFiles(db, lottery, Lines(), file);
        ADD_FAILURE() << "no error";
    } catch (const EDatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("is in use by another program"), std::string::npos) << e.what();
    }
    reading.Rollback();
    EXPECT_EQ(Snapshot(), before);
    ExpectNoLeftovers();
}

TEST_F(ProjectLoad, AFileThatCannotBePutInPlaceBringsBackTheOldOnes) {
    // The second file's staged copy vanishes once the first file is in place.
    SetProjectLoadStepHook([&](const std::string& step) {
        if (step == "renamed 1") fs::remove(lottery.TicketsFile + ".project-new");
    });
    EXPECT_THROW(LoadProjectFiles(db, lottery, Lines(), file), EFileError);
    EXPECT_EQ(Snapshot(), before);
    ExpectNoLeftovers();
}

}  // namespace
