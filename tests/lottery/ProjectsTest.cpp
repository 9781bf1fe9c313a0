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

}  // namespace
