// Projects: the .pr2 file and its folder, saved from and loaded into the current lottery.
#include "common/ReadOnlyPath.h"
#include "common/TestAppDir.h"
#include "lottery/FiltersCopy.h"
#include "lottery/LotteryLoad.h"
#include "lottery/Projects.h"
#include "lottery/U_DataMod.h"
#include "platform/Dataset.h"
#include "platform/Exceptions.h"
#include "platform/SafeFile.h"
#include "platform/SaveTogether.h"
#include "platform/SealedRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include <csignal>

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

// Runs `save` in a child process that is killed at the first step (counted from 0, and named) for
// which `dies` holds (its name in `reached`); true when it was, false when the save ran past its
// last step.
bool SaveKilledAt(const std::function<bool(int, const std::string&)>& dies, const std::function<bool()>& save,
                  std::string& reached) {
    int pipe_[2];
    EXPECT_EQ(pipe(pipe_), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(pipe_[0]);
        int step = 0;
        SetSaveTogetherStepHook([&](const std::string& name) {
            if (!dies(step++, name)) return;
            (void)!write(pipe_[1], name.data(), name.size());
            kill(getpid(), SIGKILL);  // as a crash or a power cut ends it: nothing more runs
        });
        _exit(save() ? 0 : 4);
    }
    close(pipe_[1]);
    char name[4096];
    const ssize_t got = read(pipe_[0], name, sizeof name);
    close(pipe_[0]);
    reached = got > 0 ? std::string(name, static_cast<size_t>(got)) : "";
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 4) << "the save failed";
    return WIFSIGNALED(status);
}

std::function<bool(int, const std::string&)> AtStep(int stop) {
    return [stop](int step, const std::string&) { return step == stop; };
}
std::function<bool(int, const std::string&)> AtStep(const std::string& name) {
    return [name](int, const std::string& step) { return step == name; };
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
    // The work as it stands saved as the project `file` by a program killed as it reaches the step
    // named `name`.
    void KillSaveAt(const std::string& name, const std::string& file) {
        db.Close();
        std::string reached;
        EXPECT_TRUE(SaveKilledAt(
            AtStep(name),
            [&] {
                TADOConnection own;
                own.Open(TDataMod::LotteryDatabasePath(app.Path()));
                return SaveProjectFiles(own, lottery, Lines(), file).empty();
            },
            reached));
        db.Open(TDataMod::LotteryDatabasePath(app.Path()));
    }
    std::string Read(const std::string& path) {
        std::string bytes;
        EXPECT_TRUE(ReadFileBytes(path, bytes)) << path;
        return bytes;
    }
    static std::string FiltersState(TADOConnection& at) {
        TADOQuery q(&at);
        q.SetSQL("select group_concat(ID || ':' || Checked || ':' || \"Condition\", ',') from Filters");
        q.Open();
        return q.Fields(0).AsString();
    }
    std::string FiltersState() { return FiltersState(db); }
    // The lottery's files and filters as they stand (in the program folder `root`, when given:
    // the same folder moved or copied).
    std::string Snapshot(const std::string& root = {}) {
        if (root.empty())
            return Read(lottery.LotteryDir + "Current_Set.ini") + "#" + Read(lottery.TicketsFile) + "#" +
                   Read(app / "randomlines.txt") + "#" + FiltersState();
        TADOConnection at;
        at.Open(TDataMod::LotteryDatabasePath(root));
        return Read(root + "Lottery A/Current_Set.ini") + "#" + Read(root + "Data/Tickets.Txt") + "#" +
               Read(root + "randomlines.txt") + "#" + FiltersState(at);
    }
};

TEST_F(Projects, SaveThenLoadRestoresEveryPart) {
    const std::string file = work / "v1.2/week12.pr2";
    fs::create_directories(work / "v1.2");
    ASSERT_TRUE(SaveProjectFiles(db, lottery, Lines(), file).empty());
    // The working state, then the sums of the folder's files saved with it.
    const std::string state = Read(lottery.LotteryDir + "Current_Set.ini");
    EXPECT_EQ(Read(file).substr(0, state.size()), state);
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
    const std::string file = work / "empty.pr2";
    // The random lines of an earlier save under the same name go.
    ASSERT_TRUE(SaveProjectFiles(db, lottery, Lines(), file).empty());
    ASSERT_TRUE(fs::exists(work / "empty/randomlines.txt"));
    fs::remove(lottery.TicketsFile);
    fs::remove(app / "randomlines.txt");
    ASSERT_TRUE(SaveProjectFiles(db, lottery, Lines(), file).empty());
    EXPECT_EQ(Read(work / "empty/Tickets.Txt"), "");
    EXPECT_FALSE(fs::exists(work / "empty/randomlines.txt"));
}

// A file at the random lines' place that the project's file tells as another than its save's, a
// link, or a folder without a project is never deleted, the player's word or not: the save is
// refused and writes nothing.
TEST_F(Projects, SaveWithoutRandomLinesKeepsAFileItDidNotWrite) {
    const struct {
        const char* what;
        std::function<void()> lay;
    } cases[] = {
        {"a folder of the player's, no project", [&] { WriteFileAtomically(work / "p/randomlines.txt", "mine\r\n"); }},
        {"a project whose lines were replaced since",
         [&] {
             ASSERT_TRUE(SaveProjectFiles(db, lottery, Lines(), work / "p.pr2").empty());
             WriteFileAtomically(work / "p/randomlines.txt", "mine\r\n");
         }},
        {"a project saved without lines",
         [&] {
             fs::remove(Lines());
             ASSERT_TRUE(SaveProjectFiles(db, lottery, Lines(), work / "p.pr2").empty());
             WriteFileAtomically(work / "p/randomlines.txt", "mine\r\n");
         }},
        {"a link of the player's",
         [&] {
             WriteFileAtomically(work / "mine.txt", "mine\r\n");
             fs::create_symlink(work / "mine.txt", work / "p/randomlines.txt");
         }},
        {"a link in an earlier version's project",
         [&] {
             WriteFileAtomically(work / "p.pr2", "[LotteryParam]\r\n");
             WriteFileAtomically(work / "mine.txt", "mine\r\n");
             fs::create_symlink(work / "mine.txt", work / "p/randomlines.txt");
         }},
    };
    for (const auto& c : cases)
        for (const TUntoldRandomLines untold : {TUntoldRandomLines::Refuse, TUntoldRandomLines::Delete}) {
            SCOPED_TRACE(c.what);
            fs::remove_all(work / "p");
            fs::remove(work / "p.pr2");
            fs::create_directories(work / "p");
            WriteFileAtomically(Lines(), "1 2 3\r\n");
            c.lay();
            fs::remove(Lines());
            const std::map<std::string, std::string> before = FilesUnder(work.Path());
            EXPECT_EQ(UntoldRandomLinesQuestion(Lines(), work / "p.pr2"), "");
            try {
                SaveProjectFiles(db, lottery, Lines(), work / "p.pr2", untold);
                ADD_FAILURE() << "no error";
            } catch (const EFileError& e) {
                EXPECT_EQ(std::string(e.what()), "Cannot delete file:  " + work / "p/randomlines.txt" +
                                                     " (it was not saved with the project " + work / "p.pr2" + ")");
            }
            EXPECT_EQ(FilesUnder(work.Path()), before);
            EXPECT_TRUE(fs::is_symlink(work / "p/randomlines.txt") || Read(work / "p/randomlines.txt") == "mine\r\n");
        }
}

// A project of an earlier version keeps no sums: whether its random lines are its own cannot be
// told. A save without random lines asks, and deletes them only on the player's word.
TEST_F(Projects, SaveWithoutRandomLinesOverAnEarlierVersionsProjectAsksFirst) {
    const std::string file = work / "p.pr2", lines = work / "p/randomlines.txt";
    ASSERT_TRUE(SaveProjectFiles(db, lottery, Lines(), file).empty());
    const std::string saved = Read(file);
    WriteFileAtomically(file, saved.substr(0, saved.find("[Project_Parts]")));
    // With random lines of its own the save replaces that file: nothing to ask.
    EXPECT_EQ(UntoldRandomLinesQuestion(Lines(), file), "");
    fs::remove(Lines());
    const std::string question = UntoldRandomLinesQuestion(Lines(), file);
    EXPECT_NE(question.find("cannot tell whether the random lines file \"" + lines + "\" was saved with it"),
              std::string::npos)
        << question;

    const std::map<std::string, std::string> before = FilesUnder(work.Path());
    try {
        SaveProjectFiles(db, lottery, Lines(), file);
        ADD_FAILURE() << "no error";
    } catch (const EFileError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot delete file:  " + lines +
                                             " (the program cannot tell whether it was saved with the project " + file +
                                             ": an earlier version of the program saved that project and kept no "
                                             "record of its files)");
    }
    EXPECT_EQ(FilesUnder(work.Path()), before);

    ASSERT_TRUE(SaveProjectFiles(db, lottery, Lines(), file, TUntoldRandomLines::Delete).empty());
    EXPECT_FALSE(AnythingAt(lines));
    // Saved now, the project tells its files: nothing more to ask, and it loads without lines.
    EXPECT_EQ(UntoldRandomLinesQuestion(Lines(), file), "");
    EXPECT_EQ(ChangedProjectPartsQuestion(file), "");
    WriteFileAtomically(Lines(), "999\r\n");
    LoadProjectFiles(db, lottery, Lines(), file);
    EXPECT_EQ(Read(Lines()), "999\r\n");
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
    EXPECT_EQ(failures[0], "Cannot find file:  " + FiltersStagingPath(app.Path()));
    EXPECT_EQ(failures[1], "Cannot find file:  " + lottery.LotteryDir + "Current_Set.ini");
    // All or nothing: the parts that could be written are not kept, nor the folder made for them.
    EXPECT_FALSE(fs::exists(work / "p"));
    EXPECT_FALSE(fs::exists(work / "p.pr2"));
}

// Every file of a folder, and no temporary file of a writer among them.
std::map<std::string, std::string> SavedFiles(const std::string& root) {
    std::map<std::string, std::string> files = FilesUnder(root);
    for (const auto& [path, bytes] : files)
        EXPECT_EQ(path.find(kTemporaryFileMark), std::string::npos) << path << " was left";
    return files;
}

TEST_F(Projects, ASaveThatFailsLeavesTheEarlierProjectWhole) {
    const std::string file = work / "p.pr2";
    ASSERT_TRUE(SaveProjectFiles(db, lottery, Lines(), file).empty());
    // The work changes in every part: many tickets, other conditions, another working state.
    std::string tickets;
    for (int i = 0; i < 1000; ++i) tickets += "1k2k3ktw";
    WriteFileAtomically(lottery.TicketsFile, tickets + "p");
    WriteFileAtomically(lottery.LotteryDir + "Current_Set.ini", "[LotteryParam]\r\nPageIndex=3\r\n");
    db.Execute("update Filters set Checked='0', \"Condition\"='7'");
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

    const struct {
        const char* what;
        std::string name;  // of the project saved again
        std::function<void()> lay;
        rlim_t fileSize = RLIM_INFINITY;  // a full disk: no file grows past it
        std::string told;
    } cases[] = {
        {"a full disk", "p.pr2", [] {}, 4096, "Tickets.Txt (File too large)"},
        {"a full disk, a new project", "new.pr2", [] {}, 4096, "new/Tickets.Txt (File too large)"},
        {"a read-only part", "p.pr2", [&] { fs::permissions(work / "p/Filters_Data.mdb", readOnly); }, RLIM_INFINITY,
         "p/Filters_Data.mdb (the file is read-only)"},
        {"a dangling link for the random lines", "p.pr2",
         [&] {
             fs::remove(work / "p/randomlines.txt");
             fs::create_symlink(work / "missing", work / "p/randomlines.txt");
         },
         RLIM_INFINITY, "p/randomlines.txt (the symbolic link cannot be followed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.lay();
        const std::map<std::string, std::string> earlier = SavedFiles(work.Path());
        std::vector<std::string> failures;
        {
            const FileSizeLimit disk(c.fileSize);
            failures = SaveProjectFiles(db, lottery, Lines(), work / c.name);
        }
        std::string told;
        for (const std::string& failure : failures) told += failure + "\n";
        EXPECT_NE(told.find(c.told), std::string::npos) << told;
        // The earlier project as it was, nothing new beside it.
        EXPECT_TRUE(SavedFiles(work.Path()) == earlier);
        EXPECT_EQ(fs::exists(work / "new"), false);
        // And it loads as it was saved.
        fs::permissions(work / "p/Filters_Data.mdb", fs::perms::owner_write, fs::perm_options::add);
    }
    fs::remove(work / "p/randomlines.txt");
    WriteFileAtomically(work / "p/randomlines.txt", "123\r\n456\r\n");
    const std::string now = Snapshot();
    LoadProjectFiles(db, lottery, Lines(), file);
    EXPECT_NE(Snapshot(), now);
    EXPECT_EQ(Read(lottery.TicketsFile), "1k2k3ktwp");
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The text between `from` and `to` in `text`.
std::string Between(const std::string& text, const std::string& from, const std::string& to) {
    const size_t start = text.find(from);
    if (start == std::string::npos) return {};
    const size_t end = text.find(to, start + from.size());
    return text.substr(start + from.size(), end == std::string::npos ? std::string::npos : end - start - from.size());
}

// A text signed as a whole record.
std::string Signed(const std::string& body) { return body + RecordSeal(body); }

// The next start of the program: what killed writers left in the program folder goes, then the
// save and the load a crash cut short are settled. What the save's settle told.
std::string NextStart(TADOConnection& db, const TLotterySettings& lottery) {
    RemoveStaleTemporaryFiles(lottery);
    const TSaveSettled settled = SettleUnfinishedSave(SaveRecordPath(lottery.AppDir));
    RecoverProjectLoad(db, lottery.AppDir);
    return settled.Notice;
}

TEST_F(Projects, ASaveKilledAtAnyStepIsSettledAtTheNextStartAndTheProjectLoadsWhole) {
    const auto setWork = [&](const std::string& state, const std::string& tickets, const char* lines,
                             const char* condition) {
        WriteFileAtomically(lottery.LotteryDir + "Current_Set.ini", "[LotteryParam]\r\nPageIndex=" + state + "\r\n");
        WriteFileAtomically(Lines(), lines);
        WriteFileAtomically(lottery.TicketsFile, tickets);
        db.Execute("update Filters set \"Condition\"=?", {std::string(condition)});
        return Snapshot();
    };
    const struct {
        const char* what;
        bool overAnEarlierProject;
        bool withLines;  // without, the earlier save's random lines go
    } cases[] = {
        {"over an earlier project", true, true},
        {"over an earlier project, its random lines taken away", true, false},
        {"under a new name", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = work / "p.pr2";
        std::set<std::string> outcomes;
        for (int stop = 0;; ++stop) {
            fs::remove_all(work / "p");
            fs::remove(file);
            const std::string earlier = setWork("1", "1k2k3ktwp", "123\r\n", "1");
            if (c.overAnEarlierProject) {
                ASSERT_TRUE(SaveProjectFiles(db, lottery, Lines(), file).empty());
            }
            // Saved without random lines, the project leaves the program's own as they are at its load.
            const std::string saved = setWork("2", "4k5k6ktwp", c.withLines ? "456\r\n" : "789\r\n", "2");
            if (!c.withLines) fs::remove(Lines());
            db.Close();
            std::string reached;
            const bool killed = SaveKilledAt(
                AtStep(stop),
                [&] {
                    TADOConnection own;
                    own.Open(TDataMod::LotteryDatabasePath(app.Path()));
                    return SaveProjectFiles(own, lottery, Lines(), file).empty();
                },
                reached);
            SCOPED_TRACE("killed at \"" + reached + "\"");
            // Every part of the earlier project is there as the crash left it, before anything is settled.
            for (const std::string& part : {file, work / "p/Tickets.Txt", work / "p/Filters_Data.mdb"}) {
                EXPECT_TRUE(!c.overAnEarlierProject || IsPlainFile(part)) << part << " holds nothing";
            }
            db.Open(TDataMod::LotteryDatabasePath(app.Path()));
            // Other work, so that what the load brings shows.
            const std::string other = setWork("3", "7k8k9ktwp", "789\r\n", "3");
            const std::string notice = NextStart(db, lottery);
            EXPECT_EQ(notice.empty(), !killed || reached == "done") << notice;
            if (!notice.empty()) {
                EXPECT_EQ(notice.find("The last save of the project \"" + file + "\" was cut short"), 0u) << notice;
            }
            // Nothing of the program's is left beside the project or in the program folder.
            SavedFiles(work.Path());
            SavedFiles(app.Path());
            EXPECT_FALSE(SaveLeftUnfinished(SaveRecordPath(app.Path())));
            if (!c.overAnEarlierProject && !FileExists(file)) {
                // Undone: nothing of a project that was never saved is left.
                EXPECT_FALSE(fs::exists(work / "p"));
                outcomes.insert("none");
            } else {
                ASSERT_EQ(ChangedProjectPartsQuestion(file), "") << "a mix";
                LoadProjectFiles(db, lottery, Lines(), file);
                const std::string now = Snapshot();
                EXPECT_TRUE(now == earlier || now == saved) << "a mix: " << now;
                outcomes.insert(now == earlier ? "earlier" : "saved");
            }
            if (!killed) break;  // the save ran past its last step
            ASSERT_LT(stop, 60);
        }
        EXPECT_EQ(outcomes, (std::set<std::string>{c.overAnEarlierProject ? "earlier" : "none", "saved"}));
    }
}

// A settle cut short is settled again by the start after it, to the same end.
TEST_F(Projects, ASettleKilledAtAnyStepEndsAsOneThatRanThrough) {
    const std::string file = work / "p.pr2";
    ASSERT_TRUE(SaveProjectFiles(db, lottery, Lines(), file).empty());
    const std::string earlier = Snapshot();
    WriteFileAtomically(lottery.TicketsFile, "4k5k6ktwp");
    db.Execute("update Filters set \"Condition\"='2'");
    db.Close();
    const auto save = [&] {
        TADOConnection own;
        own.Open(TDataMod::LotteryDatabasePath(app.Path()));
        return SaveProjectFiles(own, lottery, Lines(), file).empty();
    };
    const auto settle = [&] { return SettleUnfinishedSave(SaveRecordPath(app.Path())).Found; };
    for (int stop = 0;; ++stop) {
        std::string reached;
        // Cut once two of its files were in place.
        ASSERT_TRUE(SaveKilledAt(AtStep("placed " + work / "p/Filters_Data.mdb"), save, reached));
        const bool killed = SaveKilledAt(AtStep(stop), settle, reached);
        SCOPED_TRACE("the settle killed at \"" + reached + "\"");
        SettleUnfinishedSave(SaveRecordPath(app.Path()));
        SavedFiles(work.Path());
        EXPECT_EQ(ChangedProjectPartsQuestion(file), "");
        db.Open(TDataMod::LotteryDatabasePath(app.Path()));
        WriteFileAtomically(lottery.TicketsFile, "4k5k6ktwp");
        LoadProjectFiles(db, lottery, Lines(), file);
        EXPECT_EQ(Snapshot(), earlier);
        WriteFileAtomically(lottery.TicketsFile, "4k5k6ktwp");
        db.Execute("update Filters set \"Condition\"='2'");
        db.Close();
        if (!killed) break;
        ASSERT_LT(stop, 30);
    }
    db.Open(TDataMod::LotteryDatabasePath(app.Path()));
}

// The settle proves every file it takes away or replaces its own: a file the player put in place
// since the crash stays, and so do the copies of another save of the same files.
TEST_F(Projects, ASettleLeavesWhatItDidNotWrite) {
    const std::string file = work / "p.pr2";
    ASSERT_TRUE(SaveProjectFiles(db, lottery, Lines(), file).empty());
    const std::string earlierTickets = Read(work / "p/Tickets.Txt");
    WriteFileAtomically(lottery.TicketsFile, "4k5k6ktwp");
    // The copy another program folder's save of this project was making when it ended.
    const std::string others = work / "p/.Tickets.Txt.corvane-tmp.save-old.Zz9Zz9";
    WriteFileAtomically(others, "another save's");
    KillSaveAt("placed " + work / "p/Tickets.Txt", file);
    // The player writes his own tickets there before the next start.
    WriteFileAtomically(work / "p/Tickets.Txt", "mine");
    const TSaveSettled settled = SettleUnfinishedSave(SaveRecordPath(app.Path()));
    EXPECT_EQ(Read(work / "p/Tickets.Txt"), "mine");
    EXPECT_EQ(Read(others), "another save's");
    // The file it replaced is kept beside it, and the player told where.
    const std::string kept = Between(settled.Notice, "the file it replaced is kept as \"", "\"");
    EXPECT_EQ(Read(kept), earlierTickets) << settled.Notice;
    EXPECT_NE(settled.Notice.find(work / "p/Tickets.Txt was changed after the save was cut short"), std::string::npos)
        << settled.Notice;
    EXPECT_FALSE(SaveLeftUnfinished(SaveRecordPath(app.Path())));
}

TEST_F(Projects, ARecordThatCannotBeFollowedIsKeptAndNothingIsTouched) {
    const std::string record = SaveRecordPath(app.Path());
    const std::string file = work / "p.pr2";
    ASSERT_TRUE(SaveProjectFiles(db, lottery, Lines(), file).empty());
    const std::string copy = work / "p/.Tickets.Txt.corvane-tmp.save-old.Ab12Cd";
    WriteFileAtomically(copy, "1k2k3ktwp");
    const std::map<std::string, std::string> before = FilesUnder(work.Path());
    const std::string body = "phase=placing\nwhat=the project \"" + file +
                             "\"\ntoken=Ab12Cd\nfile=" + work / "p/Tickets.Txt" + "\ntarget=" + work / "p/Tickets.Txt" +
                             "\nexisted=1\nnew=1:00000000\n";
    const struct {
        const char* what;
        std::function<void()> lay;
    } cases[] = {
        {"cut short", [&] { WriteFileAtomically(record, body); }},
        {"changed after it was written", [&] { WriteFileAtomically(record, Replaced(Signed(body), "=1\n", "=0\n")); }},
        {"naming a file by a relative path",
         [&] { WriteFileAtomically(record, Signed(Replaced(body, "file=/", "file="))); }},
        {"a folder", [&] { fs::create_directory(record); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.lay();
        const TSaveSettled settled = SettleUnfinishedSave(record);
        EXPECT_TRUE(settled.Found);
        EXPECT_NE(settled.Notice.find("so it was not followed. It was kept as \"" + record + ".damaged"),
                  std::string::npos)
            << settled.Notice;
        EXPECT_TRUE(FilesUnder(work.Path()) == before);
        EXPECT_FALSE(SaveLeftUnfinished(record));
        fs::remove_all(record + ".damaged");
    }
}

// A file of the project that its save did not write: a tickets file edited by hand, a file restored
// from a copy. The player is asked, and may load the project as it is.
TEST_F(Projects, AProjectChangedByHandLoadsAsItIsOnceThePlayerSaysSo) {
    const std::string file = work / "p.pr2";
    ASSERT_TRUE(SaveProjectFiles(db, lottery, Lines(), file).empty());
    fs::copy_file(work / "p/Filters_Data.mdb", work / "earlier filters.mdb");
    const struct {
        const char* what;
        std::function<void()> lay;
        std::string told;
    } cases[] = {
        {"a tickets file edited by hand", [&] { WriteFileAtomically(work / "p/Tickets.Txt", "1k2k3ktw9k9k9ktwp"); },
         work / "p/Tickets.Txt is not the file saved with it"},
        {"a filters file restored from a copy",
         [&] {
             db.Execute("update Filters set \"Condition\"='6'");
             ASSERT_TRUE(SaveProjectFiles(db, lottery, Lines(), file).empty());
             CopyFileAtomically(work / "earlier filters.mdb", work / "p/Filters_Data.mdb");
         },
         work / "p/Filters_Data.mdb is not the file saved with it"},
        {"random lines taken away", [&] { fs::remove(work / "p/randomlines.txt"); },
         work / "p/randomlines.txt was saved with it and is not there"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        db.Execute("update Filters set \"Condition\"='1'");
        ASSERT_TRUE(SaveProjectFiles(db, lottery, Lines(), file).empty());
        c.lay();
        const std::map<std::string, std::string> project = FilesUnder(work / "p");
        const std::string question = ChangedProjectPartsQuestion(file);
        EXPECT_EQ(question, "The project \"" + file + "\" holds files other than those saved with it:\n" + c.told +
                                ".\nThey may have been edited or restored from a copy since. Load the project as it "
                                "is now?");
        // Not asked, nothing changes.
        WriteFileAtomically(lottery.TicketsFile, "7k7k7ktwp");
        const std::string now = Snapshot();
        EXPECT_THROW(LoadProjectFiles(db, lottery, Lines(), file), EFileError);
        EXPECT_EQ(Snapshot(), now);
        // Taken as it is: the files as they are now.
        LoadProjectFiles(db, lottery, Lines(), file, TChangedParts::Load);
        EXPECT_EQ(Read(lottery.TicketsFile), project.at(work / "p/Tickets.Txt"));
        EXPECT_EQ(FiltersState(), [&] {
            TADOConnection saved;
            saved.Open(work / "p/Filters_Data.mdb");
            return FiltersState(saved);
        }());
        EXPECT_TRUE(FilesUnder(work / "p") == project);
        // Its next save tells the files as they are then.
        ASSERT_TRUE(SaveProjectFiles(db, lottery, Lines(), file).empty());
        EXPECT_EQ(ChangedProjectPartsQuestion(file), "");
    }
}

// Parts of two saves with the program's files from a save cut short beside them: refused by name,
// whatever the player says, with what to do; settled, the project loads.
TEST_F(Projects, AProjectWhoseSaveWasCutShortIsRefusedByName) {
    const std::string file = work / "p.pr2";
    ASSERT_TRUE(SaveProjectFiles(db, lottery, Lines(), file).empty());
    const std::string earlier = Snapshot();
    WriteFileAtomically(lottery.TicketsFile, "4k5k6ktwp");
    KillSaveAt("placed " + work / "p/Tickets.Txt", file);
    const std::string now = Snapshot();
    for (const TChangedParts changed : {TChangedParts::Refuse, TChangedParts::Load}) {
        try {
            if (changed == TChangedParts::Refuse) ChangedProjectPartsQuestion(file);
            LoadProjectFiles(db, lottery, Lines(), file, changed);
            ADD_FAILURE() << "a mix loaded";
        } catch (const EFileError& e) {
            const std::string what = e.what();
            EXPECT_EQ(what.find("The project \"" + file + "\" cannot be loaded: its parts do not belong together. " +
                                work / "p/Tickets.Txt is not the file saved with it"),
                      0u)
                << what;
            EXPECT_NE(what.find("a save of the project was cut short"), std::string::npos) << what;
            EXPECT_NE(what.find(work / "p/.Tickets.Txt.corvane-tmp.save-old."), std::string::npos) << what;
            EXPECT_NE(what.find("To make the project whole, save it again"), std::string::npos) << what;
        }
        EXPECT_EQ(Snapshot(), now);
    }
    EXPECT_NE(NextStart(db, lottery), "");
    EXPECT_EQ(ChangedProjectPartsQuestion(file), "");
    LoadProjectFiles(db, lottery, Lines(), file);
    EXPECT_EQ(Snapshot(), earlier);
}

TEST_F(Projects, ALoadRefusesAProjectWhosePartsDoNotBelongTogether) {
    const std::string file = work / "p.pr2";
    ASSERT_TRUE(SaveProjectFiles(db, lottery, Lines(), file).empty());
    // The parts of the earlier save, as a save cut short between its files would leave them.
    const std::map<std::string, std::string> earlier = FilesUnder(work / "p");
    WriteFileAtomically(lottery.TicketsFile, "4k5k6ktwp");
    db.Execute("update Filters set Checked='0', \"Condition\"='7'");
    const auto lay = [&](const std::string& name, const char* how, const std::string& lines) {
        ASSERT_TRUE(SaveProjectFiles(db, lottery, lines, file).empty());
        const std::string path = work / ("p/" + name);
        if (std::string(how) == "earlier") {
            WriteFileAtomically(path, earlier.at(path));
        } else if (std::string(how) == "gone") {
            fs::remove(path);
        } else {
            WriteFileAtomically(path, "123\r\n");
        }
    };
    const struct {
        const char* name;
        const char* how;  // the earlier save's file, or none where one was saved, or one where none was
        bool withoutRandomLines = false;
    } cases[] = {
        {"Tickets.Txt", "earlier"},
        {"Filters_Data.mdb", "earlier"},
        {"randomlines.txt", "gone"},
        {"randomlines.txt", "there", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.how);
        lay(c.name, c.how, c.withoutRandomLines ? work / "no lines.txt" : Lines());
        const std::string before = Snapshot();
        try {
            LoadProjectFiles(db, lottery, Lines(), file);
            ADD_FAILURE() << "a mix loaded";
        } catch (const EFileError& e) {
            EXPECT_NE(std::string(e.what()).find("do not belong together"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(work / ("p/" + std::string(c.name))), std::string::npos) << e.what();
        }
        EXPECT_EQ(Snapshot(), before);
        EXPECT_FALSE(ProjectLoadLeftUnfinished(app.Path()));
    }
    // Saved whole again, it loads.
    ASSERT_TRUE(SaveProjectFiles(db, lottery, Lines(), file).empty());
    EXPECT_NO_THROW(LoadProjectFiles(db, lottery, Lines(), file));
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
        for (const auto& [name, bytes] : players) std::ofstream(app / name, std::ios::binary) << bytes;
    }
    void TearDown() override { SetProjectLoadStepHook(nullptr); }
    // Files of the player's under the names earlier builds gave a load's copies: no load and no
    // settle may touch them.
    std::map<std::string, std::string> players = {
        {"Data/Tickets.Txt.project-old", "the player's old tickets"},
        {"Data/Tickets.Txt.project-new", "the player's new tickets"},
        {"Lottery A/Current_Set.ini.project-old", "[LotteryParam]\r\nPageIndex=7\r\n"},
        {"Lottery A/Current_Set.ini.project-new", "[LotteryParam]\r\nPageIndex=8\r\n"},
        {"randomlines.txt.project-old", "the player's lines"},
        {"Data/ProjectLoad_Filters.mdb", "the player's filters"}};
    // No journal, staged file or copy aside is left in the folders the load touched, and the
    // player's files are as they were.
    void ExpectNoLeftovers(const std::string& root = {}) {
        const std::string at = root.empty() ? app.Path() : root;
        EXPECT_FALSE(FileExists(ProjectLoadJournalPath(at)));
        for (const std::string& folder : {at, at + "Data", at + "Lottery A"})
            for (const auto& entry : fs::directory_iterator(folder)) {
                const std::string name = entry.path().filename().string();
                EXPECT_EQ(name.find(kTemporaryFileMark), std::string::npos) << entry.path();
                if (name.find(".project-") != std::string::npos || name.rfind("ProjectLoad_", 0) == 0) {
                    EXPECT_EQ(players.count(entry.path().lexically_relative(at).string()), 1u) << entry.path();
                }
            }
        for (const auto& [name, bytes] : players) EXPECT_EQ(Read(at + name), bytes) << name;
    }
    // Puts the old work back, then runs a load in a child process that dies at the first step
    // (counted from 0, and named) for which `dies` holds; the child's exit status: 3 when it
    // died, 0 when the load ran past its last step. `db` is closed on return.
    int KilledLoad(const std::function<bool(int, const std::string&)>& dies) {
        WriteFileAtomically(lottery.LotteryDir + "Current_Set.ini", "[LotteryParam]\r\nPageIndex=1\r\n");
        WriteFileAtomically(lottery.TicketsFile, "1k2k3ktwp");
        WriteFileAtomically(app / "randomlines.txt", "123\r\n456\r\n");
        LoadFiltersFromFile(db, work / "before.mdb");
        EXPECT_EQ(Snapshot(), before);
        db.Close();
        const pid_t child = fork();
        if (child == 0) {
            int reached = 0;
            SetProjectLoadStepHook([&](const std::string& step) {
                if (dies(reached++, step)) _exit(3);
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
        EXPECT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_NE(WEXITSTATUS(status), 4) << "the load failed";
        return WEXITSTATUS(status);
    }
    static std::function<bool(int, const std::string&)> At(const std::string& name) {
        return [name](int, const std::string& step) { return step == name; };
    }
    std::string Sibling(const std::string& name) const {
        return fs::path(app.Path()).parent_path().string() + "-" + name + "/";
    }
    // Copies the program folder beside it; `original` gets the original's files.
    std::string CopyTheFolder(std::map<std::string, std::string>& original) {
        const std::string copy = Sibling("copy");
        fs::copy(fs::path(app.Path()).parent_path(), fs::path(copy).parent_path(), fs::copy_options::recursive);
        original = FilesUnder(app.Path());
        return copy;
    }
    // The next start of the program in the folder `root`.
    static TProjectLoadRecovery StartIn(const std::string& root) {
        TADOConnection next;
        next.Open(TDataMod::LotteryDatabasePath(root));
        return RecoverProjectLoad(next, root);
    }
    // Checks that the copy's start left the original as it was, removes the copy and starts the
    // original; its work as it then stands.
    std::string StartTheOriginal(const std::string& copy, const std::map<std::string, std::string>& original) {
        EXPECT_TRUE(FilesUnder(app.Path()) == original) << "the original folder changed";
        fs::remove_all(copy);
        db.Open(TDataMod::LotteryDatabasePath(app.Path()));
        RecoverProjectLoad(db, app.Path());
        return Snapshot();
    }
};

TEST_F(ProjectLoad, AProcessKilledAnywhereInALoadLeavesTheOldWorkOrTheWholeProject) {
    LoadProjectFiles(db, lottery, Lines(), file);
    const std::string loaded = Snapshot();
    ASSERT_EQ(loaded.substr(0, project.size()), project);
    ASSERT_NE(loaded, before);

    // What the player does with the program folder before the next start.
    enum class Then { StartHere, MoveTheFolder, StartACopy };
    const std::string moved = Sibling("moved");
    std::set<std::string> outcomes;
    for (int stop = 0;; ++stop) {
        int exit = 0;
        for (const Then then : {Then::StartHere, Then::MoveTheFolder, Then::StartACopy}) {
            SCOPED_TRACE("a stop at step " + std::to_string(stop) + ", then " + std::to_string(static_cast<int>(then)));
            exit = KilledLoad([stop](int reached, const std::string&) { return reached == stop; });
            ASSERT_NE(exit, 4);
            std::string root = app.Path();
            std::map<std::string, std::string> original;
            if (then == Then::MoveTheFolder) {
                fs::rename(fs::path(app.Path()).parent_path(), fs::path(moved).parent_path());
                root = moved;
            } else if (then == Then::StartACopy) {
                root = CopyTheFolder(original);
            }
            // The next start, in the folder as it now is; its clean-up of what killed writers left
            // leaves the load's copies to the settle.
            TLotterySettings next;
            next.AppDir = root;
            RemoveStaleTemporaryFiles(next);
            const TProjectLoadRecovery recovery = StartIn(root);
            EXPECT_EQ(recovery.Found, exit == 3);
            const std::string now = Snapshot(root);
            EXPECT_TRUE(now == before || now == loaded) << "a mix: " << now;
            outcomes.insert(now == before ? "old" : "project");
            if (recovery.Found) {
                const std::string outcome = now == loaded ? "now come from the project \"" + file + "\""
                                                          : "are as they were before the project \"" + file + "\"";
                EXPECT_NE(
                    recovery.Notice.find("The working state, the tickets, the random lines and the filters " + outcome),
                    std::string::npos)
                    << recovery.Notice;
            }
            ExpectNoLeftovers(root);
            if (then == Then::MoveTheFolder) {
                fs::rename(fs::path(moved).parent_path(), fs::path(app.Path()).parent_path());
            } else if (then == Then::StartACopy) {
                const std::string here = StartTheOriginal(root, original);
                EXPECT_TRUE(here == before || here == loaded) << "a mix in the original: " << here;
                ExpectNoLeftovers();
            }
            db.Open(TDataMod::LotteryDatabasePath(app.Path()));
        }
        if (exit == 0) break;  // the load ran past its last step
        ASSERT_LT(stop, 50);
    }
    EXPECT_EQ(outcomes, (std::set<std::string>{"old", "project"}));
}

TEST(ProjectLoadSetAside, NamesCarryTheMarkAndFitBesideAnyTarget) {
    TempDir dir;
    std::string accented;  // 254 bytes of two-byte characters
    for (int i = 0; i < 127; ++i) accented += "\xC3\xA9";
    const std::string names[] = {"Tickets.Txt", std::string(255, 'n'), std::string(254, 'n') + "m", accented + "n",
                                 accented + "m"};
    std::set<std::string> paths;
    for (const std::string& name : names)
        for (const TSetAside copy : {TSetAside::New, TSetAside::Old}) {
            const std::string path = ProjectLoadSetAsidePath(dir / name, copy);
            const std::string own = fs::path(path).filename().string();
            SCOPED_TRACE(own);
            EXPECT_EQ(fs::path(path).parent_path(), fs::path(dir / name).parent_path());
            EXPECT_NE(own.find(kTemporaryFileMark), std::string::npos);
            EXPECT_LE(own.size(), size_t{NAME_MAX});
            // Cut between characters, never inside one.
            EXPECT_EQ(std::count(own.begin(), own.end(), '\xC3'), std::count(own.begin(), own.end(), '\xA9'));
            std::ofstream(path, std::ios::binary) << name;
            EXPECT_TRUE(FileExists(path));
            paths.insert(path);
        }
    EXPECT_EQ(paths.size(), std::size(names) * 2);
    // No writer's clean-up takes them for a killed writer's file.
    EXPECT_EQ(RemoveStaleTemporaryFiles(dir.Path()), 0);
}

// The journal as a build that named files by their full paths wrote it.
std::string JournalWithFullPaths(const std::string& journal, const std::string& root) {
    std::string text;
    size_t at = 0;
    while (at < journal.size()) {
        const size_t end = journal.find('\n', at);
        const std::string line = journal.substr(at, end - at);
        at = end + 1;
        const size_t eq = line.find('=');
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        if (key == "filters")
            text += "filters=" + root + value + "\n";
        else if (key == "target")
            text += "target=" + root + value + "\nstaged=" + root + value + ".project-new\nold=" + root + value +
                    ".project-old\n";
        else
            text += line + "\n";
    }
    return text;
}

TEST_F(ProjectLoad, AJournalNamingFilesOutsideTheFolderIsNeverFollowed) {
    const std::string journal = ProjectLoadJournalPath(app.Path());
    const std::string outside = work / "outside.txt";
    const struct {
        const char* what;
        std::function<std::string(const std::string&)> rewrite;  // of the journal's text
        bool startACopy;
    } cases[] = {
        {"an older build's journal, the folder copied", [&](auto& t) { return JournalWithFullPaths(t, app.Path()); },
         true},
        {"an older build's journal, the folder in place", [&](auto& t) { return JournalWithFullPaths(t, app.Path()); },
         false},
        {"a hand-edited journal naming a file beside the folder",
         [&](auto& t) { return t + "target=../" + fs::relative(outside, app.Path()).string() + "\nexisted=0\n"; },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFileAtomically(outside, "the player's own");
        // Killed once the project's filters were committed, the journal still saying "staged".
        ASSERT_EQ(KilledLoad(At("committed")), 3);
        std::string text;
        ASSERT_TRUE(ReadFileBytes(journal, text));
        WriteFileAtomically(journal, c.rewrite(text));
        std::map<std::string, std::string> original;
        const std::string root = c.startACopy ? CopyTheFolder(original) : app.Path();
        const TProjectLoadRecovery recovery = StartIn(root);
        EXPECT_TRUE(recovery.Found);
        EXPECT_NE(recovery.Notice.find("names files outside this program folder"), std::string::npos)
            << recovery.Notice;
        EXPECT_NE(recovery.Notice.find(work / "p.pr2"), std::string::npos) << recovery.Notice;
        // Settled with the copies set aside in the folder itself; the record is kept.
        EXPECT_EQ(Snapshot(root), before);
        ExpectNoLeftovers(root);
        EXPECT_TRUE(FileExists(ProjectLoadJournalPath(root) + ".damaged"));
        EXPECT_EQ(Read(outside), "the player's own");
        if (c.startACopy) {
            EXPECT_EQ(StartTheOriginal(root, original), before);
        }
        fs::remove(ProjectLoadJournalPath(app.Path()) + ".damaged");
        db.Open(TDataMod::LotteryDatabasePath(app.Path()));
    }
}

// The filters' copy as the record names it.
std::string FiltersCopyIn(const std::string& journal) {
    const std::string key = "\nfilters=";
    const size_t at = journal.find(key) + key.size();
    return journal.substr(at, journal.find('\n', at) - at);
}

// The record without its end mark.
std::string Body(const std::string& journal) { return journal.substr(0, journal.rfind("end=")); }

TEST_F(ProjectLoad, AJournalNotWholeOrNamingOtherFilesIsSettledFromTheCopiesSetAside) {
    LoadProjectFiles(db, lottery, Lines(), file);
    const std::string loaded = Snapshot();
    const std::string journal = ProjectLoadJournalPath(app.Path());
    const std::string outside = work / "outside/Current_Set.ini";
    fs::create_directories(work / "outside");
    WriteFileAtomically(outside, "the player's own");
    const std::string tickets = "target=Data/Tickets.Txt\nexisted=";
    const struct {
        const char* what;
        std::string stopAt;                                     // where the load is killed first; "" for none
        std::function<void(const std::string& written)> write;  // the record the next start finds
        std::string told;
    } cases[] = {
        // Killed with the project's filters committed, the journal still saying "staged".
        {"cut inside the end mark", "committed",
         [&](auto& t) { WriteFileAtomically(journal, t.substr(0, t.size() - 3)); }, "so it was not followed"},
        {"cut before the end mark", "committed", [&](auto& t) { WriteFileAtomically(journal, Body(t)); },
         "so it was not followed"},
        {"cut dropping the tickets' existed=1", "committed",
         [&](auto& t) { WriteFileAtomically(journal, t.substr(0, t.find(tickets) + tickets.size())); },
         "so it was not followed"},
        {"cut after its first line", "committed",
         [&](auto& t) { WriteFileAtomically(journal, t.substr(0, t.find('\n') + 1)); }, "so it was not followed"},
        {"the lottery database named as the filters' copy", "committed",
         [&](auto& t) {
             WriteFileAtomically(
                 journal, Signed(Replaced(Body(t), "filters=" + FiltersCopyIn(t), "filters=Data/Quintara_data.mdb")));
         },
         "names \"Data/Quintara_data.mdb\" as the filters' copy"},
        {"the tickets told new, still the old ones", "committed",
         [&](auto& t) { WriteFileAtomically(journal, Signed(Replaced(Body(t), tickets + "1", tickets + "0"))); },
         "it has been undone"},
        {"the tickets told new once the project's were in place", "renamed 2",
         [&](auto& t) {
             const std::string undo = Replaced(Body(t), "phase=committed", "phase=undo");
             WriteFileAtomically(journal, Signed(Replaced(undo, tickets + "1", tickets + "0")));
         },
         "it has been undone"},
        {"a target through a symbolic link to a folder outside", "committed",
         [&](auto& t) {
             fs::create_directory_symlink(work / "outside", app / "Linked");
             WriteFileAtomically(journal, Signed(Replaced(Body(t), "phase=staged", "phase=undo") +
                                                 "target=Linked/Current_Set.ini\nexisted=0\n"));
         },
         "reached through a symbolic link"},
        {"phase=committed alone in a clean folder", "",
         [&](auto&) { WriteFileAtomically(journal, "phase=committed\n"); }, "Nothing was changed"},
        {"phase=committed alone, the load killed before its filters were committed", "staged",
         [&](auto&) { WriteFileAtomically(journal, "phase=committed\n"); }, "so it was not followed"},
        {"a folder by the journal's name", "",
         [&](auto&) {
             fs::create_directory(journal);
             WriteFileAtomically(journal + "/notes.txt", "mine");
         },
         "was moved to"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string expected, written;
        if (c.stopAt.empty()) {
            expected = Snapshot();
            db.Close();
        } else {
            ASSERT_EQ(KilledLoad(At(c.stopAt)), 3);
            expected = before;
            ASSERT_TRUE(ReadFileBytes(journal, written));
        }
        c.write(written);
        const TProjectLoadRecovery recovery = StartIn(app.Path());
        EXPECT_TRUE(recovery.Found);
        EXPECT_NE(recovery.Notice.find(c.told), std::string::npos) << recovery.Notice;
        // What it says of the work is what the files hold.
        const bool nothingChanged = recovery.Notice.find("Nothing was changed") != std::string::npos;
        EXPECT_EQ(recovery.Notice.find("now come"), std::string::npos) << recovery.Notice;
        EXPECT_EQ(recovery.Notice.find("left as"), std::string::npos) << recovery.Notice;
        if (!nothingChanged) {
            EXPECT_NE(recovery.Notice.find("The working state, the tickets, the random lines and the filters are as "
                                           "they were before"),
                      std::string::npos)
                << recovery.Notice;
        }
        ASSERT_NO_THROW(db.Open(TDataMod::LotteryDatabasePath(app.Path())));
        EXPECT_EQ(Snapshot(), expected);
        EXPECT_EQ(Read(outside), "the player's own");
        ExpectNoLeftovers();
        const bool followed = c.told == "it has been undone";
        EXPECT_EQ(fs::exists(journal + ".damaged"), !followed);
        if (fs::is_directory(journal + ".damaged")) {
            EXPECT_EQ(Read(journal + ".damaged/notes.txt"), "mine");
        }
        fs::remove_all(journal + ".damaged");
        fs::remove(app / "Linked");
        // Loads work again.
        EXPECT_EQ(LoadProjectFiles(db, lottery, Lines(), file), "");
        EXPECT_EQ(Snapshot(), loaded);
        ExpectNoLeftovers();
    }
}

TEST_F(ProjectLoad, AnEarlierBuildsLoadIsSettledAsItsWholeRecordTellsAndItsUnmarkedCopiesStay) {
    // Here the names are the earlier build's copies.
    for (const auto& [name, bytes] : players) fs::remove(app / name);
    players.clear();
    LoadProjectFiles(db, lottery, Lines(), file);
    const std::string loaded = Snapshot();
    const std::string journal = ProjectLoadJournalPath(app.Path());
    const std::string targets[] = {lottery.LotteryDir + "Current_Set.ini", lottery.TicketsFile, Lines()};
    std::set<std::string> outcomes;
    for (int stop = 0;; ++stop) {
        SCOPED_TRACE("a stop at step " + std::to_string(stop));
        if (KilledLoad([stop](int reached, const std::string&) { return reached == stop; }) == 0) break;
        // What the earlier build left: its copies under unmarked names, and its whole record
        // naming its filters' copy so.
        std::string text;
        ASSERT_TRUE(ReadFileBytes(journal, text));
        const std::string filters = app / FiltersCopyIn(text);
        WriteFileAtomically(journal, Signed(Replaced(Body(text), "filters=" + FiltersCopyIn(text),
                                                     "filters=Data/ProjectLoad_Filters.mdb")));
        std::map<std::string, std::string> copies;
        auto unmark = [&](const std::string& marked, const std::string& unmarked) {
            if (!fs::exists(marked)) return;
            fs::rename(marked, unmarked);
            copies[unmarked] = Read(unmarked);
        };
        for (const std::string& target : targets) {
            unmark(ProjectLoadSetAsidePath(target, TSetAside::New), target + ".project-new");
            unmark(ProjectLoadSetAsidePath(target, TSetAside::Old), target + ".project-old");
        }
        for (const std::string ending : {"", "-journal", ".part", ".part-journal"})
            unmark(filters + ending, app / "Data/ProjectLoad_Filters.mdb" + ending);

        const TProjectLoadRecovery recovery = StartIn(app.Path());
        EXPECT_TRUE(recovery.Found);
        ASSERT_NO_THROW(db.Open(TDataMod::LotteryDatabasePath(app.Path())));
        const std::string now = Snapshot();
        EXPECT_TRUE(now == before || now == loaded) << "a mix: " << now;
        outcomes.insert(now == before ? "old" : "project");
        // An unmarked copy is never removed or changed: it was put in its target's place, or it
        // stays where it was and the player is told of it.
        for (const auto& [path, bytes] : copies) {
            if (fs::exists(path)) {
                EXPECT_EQ(Read(path), bytes) << path;
                EXPECT_NE(recovery.Notice.find("\"" + path + "\""), std::string::npos) << recovery.Notice;
            } else {
                const size_t ending = path.rfind(".project-");
                ASSERT_NE(ending, std::string::npos) << path << " is gone";
                EXPECT_EQ(Read(path.substr(0, ending)), bytes) << path;
            }
            fs::remove(path);
        }
        ExpectNoLeftovers();
    }
    EXPECT_EQ(outcomes, (std::set<std::string>{"old", "project"}));
}

TEST_F(ProjectLoad, ALoadRefusesATargetReachedThroughASymbolicLink) {
    // The lottery's folder is a link to a folder elsewhere: a cut load could not be settled there.
    const std::string elsewhere = work / "elsewhere";
    fs::rename(fs::path(lottery.LotteryDir).parent_path(), elsewhere);
    fs::create_directory_symlink(elsewhere, fs::path(lottery.LotteryDir).parent_path());
    const auto outside = FilesUnder(elsewhere);
    try {
        LoadProjectFiles(db, lottery, Lines(), file);
        ADD_FAILURE() << "no error";
    } catch (const EFileError& e) {
        EXPECT_NE(std::string(e.what()).find("symbolic link"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(FilesUnder(elsewhere) == outside);
    EXPECT_EQ(Snapshot(), before);
    ExpectNoLeftovers();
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

TEST_F(ProjectLoad, ALoadRefusesAReadOnlyTargetAndKeepsEveryFilesMode) {
    const std::string state = lottery.LotteryDir + "Current_Set.ini";
    const auto mode = [](unsigned bits) { return static_cast<fs::perms>(bits); };
    const struct {
        const char* what;
        std::map<std::string, fs::perms> modes;
        std::string refused;  // "" when the load goes through
    } cases[] = {
        {"read-only tickets", {{lottery.TicketsFile, mode(0444)}}, lottery.TicketsFile},
        {"a read-only working state", {{state, mode(0444)}}, state},
        {"read-only random lines", {{Lines(), mode(0400)}}, Lines()},
        // Last: it loads the project.
        {"files only their owner reads", {{lottery.TicketsFile, mode(0600)}, {state, mode(0640)}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [path, perms] : c.modes) fs::permissions(path, perms);
        try {
            LoadProjectFiles(db, lottery, Lines(), file);
            EXPECT_EQ(c.refused, "") << "loaded";
            EXPECT_EQ(Snapshot().substr(0, project.size()), project);
        } catch (const EFileError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot write file:  " + c.refused + " (the file is read-only)");
            EXPECT_EQ(Snapshot(), before);
        }
        for (const auto& [path, perms] : c.modes) {
            EXPECT_EQ(fs::status(path).permissions(), perms) << path;
            fs::permissions(path, mode(0644));
        }
        ExpectNoLeftovers();
    }
}

TEST_F(ProjectLoad, AnUndoFindingTheOldBytesUnderAMountedFileHasNothingToPutBack) {
    // The tickets file is a file of another file system mounted over it: a rename onto it fails.
    const std::string mountedFrom = work / "mounted tickets";
    auto mount = [&] {
        WriteFileAtomically(mountedFrom, Read(lottery.TicketsFile));
        return std::make_unique<MountedFile>(mountedFrom, lottery.TicketsFile);
    };
    // A load killed once its filters were committed, settled at the next start.
    ASSERT_EQ(KilledLoad(At("committed")), 3);
    {
        const auto mounted = mount();
        if (!mounted->Failure().empty()) GTEST_SKIP() << mounted->Failure();
        const TProjectLoadRecovery recovery = StartIn(app.Path());
        EXPECT_NE(recovery.Notice.find("it has been undone"), std::string::npos) << recovery.Notice;
        db.Open(TDataMod::LotteryDatabasePath(app.Path()));
        EXPECT_EQ(Snapshot(), before);
        ExpectNoLeftovers();
    }
    // A load that cannot put the project's tickets in place is undone, and says why.
    const auto mounted = mount();
    try {
        LoadProjectFiles(db, lottery, Lines(), file);
        ADD_FAILURE() << "loaded";
    } catch (const EFileError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot write file:  " + lottery.TicketsFile +
                                             " (Device or resource busy: another file system is mounted there)");
    }
    EXPECT_EQ(Snapshot(), before);
    ExpectNoLeftovers();
    EXPECT_FALSE(RecoverProjectLoad(db, app.Path()).Found);
}

TEST_F(ProjectLoad, AFileThatCannotBePutInPlaceBringsBackTheOldOnes) {
    // The second file's staged copy vanishes once the first file is in place.
    SetProjectLoadStepHook([&](const std::string& step) {
        if (step == "renamed 1") fs::remove(ProjectLoadSetAsidePath(lottery.TicketsFile, TSetAside::New));
    });
    EXPECT_THROW(LoadProjectFiles(db, lottery, Lines(), file), EFileError);
    EXPECT_EQ(Snapshot(), before);
    ExpectNoLeftovers();
}

}  // namespace
