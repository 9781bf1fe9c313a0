// Saves of several files together: each file replaced in one rename, the one it replaces kept
// until all are in place, and a save cut short settled from its record.
#include "common/TestAppDir.h"
#include "platform/Crc32.h"
#include "platform/Exceptions.h"
#include "platform/SafeFile.h"
#include "platform/SaveTogether.h"
#include "platform/SealedRecord.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <map>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

TEST(Crc32, IsTheSumStoredFilesHold) {
    // The projects of earlier builds hold these sums: the same bytes must give the same text.
    EXPECT_EQ(Crc32Hex(""), "00000000");
    EXPECT_EQ(Crc32Hex("123456789"), "cbf43926");
    EXPECT_EQ(Crc32Hex(std::string(1 << 20, 'x')), Crc32Hex(std::string(1 << 20, 'x')));
    EXPECT_NE(Crc32Hex(std::string(1 << 20, 'x')), Crc32Hex(std::string((1 << 20) - 1, 'x') + "y"));
}

TEST(SealedRecord, ValuesComeBackAsWritten) {
    for (const std::string& value :
         std::vector<std::string>{"", "plain", "/a b/c.pr2", "line\nbreak", "cr\rlf\r\n", "back\\slash\\n", "\\",
                                  std::string("nul\0inside", 10), "\xC3\xA9t\xC3\xA9"}) {
        const std::string written = RecordValue(value);
        EXPECT_EQ(written.find('\n'), std::string::npos) << written;
        std::string read;
        ASSERT_TRUE(ReadRecordValue(written, read)) << written;
        EXPECT_EQ(read, value);
    }
    std::string read;
    for (const char* bad : {"ends\\", "\\x", "a\\tb"}) EXPECT_FALSE(ReadRecordValue(bad, read)) << bad;
    const std::string body = "phase=x\nfile=y\n";
    std::string back;
    EXPECT_TRUE(UnsealedRecordBody(body + RecordSeal(body), back));
    EXPECT_EQ(back, body);
    EXPECT_FALSE(UnsealedRecordBody(body, back));
    EXPECT_FALSE(UnsealedRecordBody("phase=y\nfile=y\n" + RecordSeal(body), back));
}

class SaveTogether : public ::testing::Test {
protected:
    TempDir app, work;
    std::string Record() const { return SaveRecordPath(app.Path()); }
    void TearDown() override { SetSaveTogetherStepHook(nullptr); }

    // A save of `names` (in the work folder) with `content` each; the file named `gone` is taken away.
    TSaveTogether Save(const std::vector<std::string>& names, const std::string& content,
                       const std::string& gone = {}) {
        TSaveTogether save{Record(), "the test files", "", "", {}};
        for (const std::string& name : names)
            save.Files.push_back(
                {work / name, [content](const std::string& path) { WriteFileAtomically(path, content); }});
        if (!gone.empty()) save.Files.push_back({work / gone, nullptr});
        return save;
    }
    std::map<std::string, std::string> Files() const { return FilesUnder(work.Path()); }
};

// At every step of a save over earlier files, each name holds a whole file: the earlier one or
// the new one, never nothing; the earlier one is kept by a second name of the same file.
TEST_F(SaveTogether, ANameNeverHoldsNothingWhileTheSaveRuns) {
    const std::vector<std::string> names = {"Tickets.Txt", "Filters_Data.mdb", "p.pr2"};
    for (const std::string& name : names) WriteFileAtomically(work / name, "earlier");
    WriteFileAtomically(work / "randomlines.txt", "earlier lines");
    struct stat earlier {};
    ASSERT_EQ(::stat((work / "Tickets.Txt").c_str(), &earlier), 0);
    std::vector<std::string> steps;
    bool keptByLink = false;
    SetSaveTogetherStepHook([&](const std::string& step) {
        steps.push_back(step);
        for (const std::string& name : names) {
            std::string bytes;
            EXPECT_TRUE(ReadFileBytes(work / name, bytes)) << name << " holds nothing at \"" << step << "\"";
            EXPECT_TRUE(bytes == "earlier" || bytes == "new") << name << " at \"" << step << "\"";
        }
        for (const auto& entry : fs::directory_iterator(work.Path())) {
            struct stat st {};
            if (entry.path().filename().string().find("save-old") != std::string::npos &&
                ::stat(entry.path().c_str(), &st) == 0 && st.st_ino == earlier.st_ino)
                keptByLink = true;
        }
    });
    EXPECT_TRUE(SaveFilesTogether(Save(names, "new", "randomlines.txt")).empty());
    EXPECT_TRUE(keptByLink);
    EXPECT_GT(steps.size(), names.size() * 3);
    EXPECT_TRUE(Files() ==
                (std::map<std::string, std::string>{
                    {work / "Tickets.Txt", "new"}, {work / "Filters_Data.mdb", "new"}, {work / "p.pr2", "new"}}));
    EXPECT_FALSE(SaveLeftUnfinished(Record()));
}

// Names that hold line breaks and backslashes are followed by the record as they are.
TEST_F(SaveTogether, ASaveOfAnyNamesCutShortIsSettled) {
    const std::vector<std::string> names = {"two\nlines.pr2", "back\\slash\\n.Txt", "plain.mdb"};
    for (const std::string& name : names) WriteFileAtomically(work / name, "earlier");
    const std::map<std::string, std::string> earlier = Files();
    for (int stop = 0;; ++stop) {
        const pid_t child = fork();
        if (child == 0) {
            int step = 0;
            SetSaveTogetherStepHook([&](const std::string&) {
                if (step++ == stop) kill(getpid(), SIGKILL);
            });
            _exit(SaveFilesTogether(Save(names, "new")).empty() ? 0 : 4);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 4);
        const TSaveSettled settled = SettleUnfinishedSave(Record());
        SCOPED_TRACE(settled.Notice);
        const std::map<std::string, std::string> now = Files();
        std::map<std::string, std::string> saved = earlier;
        for (auto& [path, bytes] : saved) bytes = "new";
        EXPECT_TRUE(now == earlier || now == saved) << "a mix at step " << stop;
        EXPECT_FALSE(SaveLeftUnfinished(Record()));
        for (const std::string& name : names) WriteFileAtomically(work / name, "earlier");
        if (WIFEXITED(status)) break;
        ASSERT_LT(stop, 30);
    }
}

// A save cut short that the start could not settle is settled by the next save before it begins.
TEST_F(SaveTogether, TheNextSaveSettlesOneCutShortFirst) {
    WriteFileAtomically(work / "a.Txt", "earlier");
    const pid_t child = fork();
    if (child == 0) {
        SetSaveTogetherStepHook([&](const std::string& step) {
            if (step == "placed " + work / "a.Txt") kill(getpid(), SIGKILL);
        });
        _exit(SaveFilesTogether(Save({"a.Txt", "b.Txt"}, "cut")).empty() ? 0 : 4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(SaveLeftUnfinished(Record()));
    EXPECT_TRUE(SaveFilesTogether(Save({"c.Txt"}, "next")).empty());
    EXPECT_TRUE(Files() == (std::map<std::string, std::string>{{work / "a.Txt", "earlier"}, {work / "c.Txt", "next"}}));
    EXPECT_FALSE(SaveLeftUnfinished(Record()));
}

}  // namespace
