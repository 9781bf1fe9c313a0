#include "common/ReadOnlyPath.h"
#include "common/TestAppDir.h"
#include "platform/Exceptions.h"
#include "platform/LineReader.h"
#include "platform/SafeFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(LineReader, AcceptsEveryLineEnd) {
    using V = std::vector<std::string>;
    EXPECT_EQ(SplitLines("a\nb\n"), (V{"a", "b"}));
    EXPECT_EQ(SplitLines("a\r\nb\r\n"), (V{"a", "b"}));
    EXPECT_EQ(SplitLines("a\rb\r"), (V{"a", "b"}));
    EXPECT_EQ(SplitLines("a\r\n\r\nb"), (V{"a", "", "b"}));  // an empty line in the middle stays
    EXPECT_EQ(SplitLines("a\n\rb"), (V{"a", "", "b"}));      // LF then CR: two line ends
    EXPECT_EQ(SplitLines(""), V{});
    // Trimming drops blanks and control characters at both ends only.
    EXPECT_EQ(TrimText("\t 1 2  3 \r"), "1 2  3");
    EXPECT_EQ(TrimText(" \n "), "");
}

TEST(LineReader, MissingFileReadsNothing) {
    std::vector<std::string> lines{"old"};
    EXPECT_FALSE(ReadTextLines("/nonexistent/x.dat", lines));
    EXPECT_TRUE(lines.empty());
}

TEST(SafeFile, TargetUntouchedUntilCommit) {
    TempDir dir;
    const std::string target = dir / "Tickets.Txt";
    WriteFileAtomically(target, "old");
    {
        SafeFileWriter w(target);
        w.Write("new content");
        std::string now;
        ASSERT_TRUE(ReadFileBytes(target, now));
        EXPECT_EQ(now, "old");
        // not committed: discarded with the writer
    }
    std::string after;
    ASSERT_TRUE(ReadFileBytes(target, after));
    EXPECT_EQ(after, "old");
    // Nothing is left behind in the folder.
    int files = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.Path())) ++files;
    EXPECT_EQ(files, 1);

    WriteFileAtomically(target, "new");
    ASSERT_TRUE(ReadFileBytes(target, after));
    EXPECT_EQ(after, "new");
}

TEST(SafeFile, AWriterStopsAtItsFirstWriteError) {
    // A file size limit stands in for a full disk.
    TempDir dir;
    WriteFileAtomically(dir / "T.txt", "old");
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit limit = old;
    limit.rlim_cur = 1 << 20;
    setrlimit(RLIMIT_FSIZE, &limit);
    int writes = 0;
    bool failed = false;
    {
        SafeFileWriter w(dir / "T.txt");
        const std::string chunk(1 << 16, 'x');
        try {
            for (; writes < 1000; ++writes) w.Write(chunk);
        } catch (const EFileError& e) {
            failed = true;
            EXPECT_NE(std::string(e.what()).find("Cannot write file:  " + dir / "T.txt"), std::string::npos);
        }
    }
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_TRUE(failed);
    EXPECT_LE(writes, 20);  // 1 MB of 64 KB chunks, and the buffer's worth
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(dir / "T.txt", bytes));
    EXPECT_EQ(bytes, "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(SafeFile, StaleTemporaryFilesOfEndedWritersAreRemoved) {
    TempDir dir;
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    const std::string mark(kTemporaryFileMark);
    const std::string stale = ".Tickets.Txt" + mark + std::to_string(ended) + ".a1B2c3";
    const std::string unmarked = ".Tickets.Txt." + std::to_string(ended) + ".a1B2c3";
    const std::string running = ".Tickets.Txt" + mark + std::to_string(getppid()) + ".a1B2c3";
    const std::vector<std::string> kept{"Tickets.Txt", ".hidden", ".Tickets.Txt.a1B2c3", ".x.12.a1B2c", running,
                                        unmarked, ".notes." + std::to_string(ended) + ".backup"};
    for (const auto& name : kept) WriteFileAtomically(dir / name, "x");
    WriteFileAtomically(dir / stale, "x");
    EXPECT_EQ(RemoveStaleTemporaryFiles(dir.Path()), 1);
    EXPECT_FALSE(FileExists(dir / stale));
    for (const auto& name : kept) EXPECT_TRUE(FileExists(dir / name)) << name;
    // Every temporary file of a writer carries the mark and names its process.
    SafeFileWriter w(dir / "Tickets.Txt");
    EXPECT_NE(w.TempPath().find(".Tickets.Txt" + mark + std::to_string(getpid()) + "."), std::string::npos);
    EXPECT_EQ(RemoveStaleTemporaryFiles(dir.Path()), 0);
}

// A target's name as long as the file system takes: the temporary name cuts its copy of it (never
// inside a character) and keeps the mark and the writer's id, so the clean-up still tells a
// running writer's file from a stale one.
TEST(SafeFile, ALongNameIsCutInTheTemporaryNameOnly) {
    TempDir dir;
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    const std::string mark(kTemporaryFileMark);
    std::string chinese;
    while (chinese.size() < 252) chinese += "\xE4\xB8\xAD";  // 84 characters of three bytes
    for (const std::string& name : {std::string(255, 'a'), chinese + "a.t", "a" + chinese + "t"}) {
        SCOPED_TRACE(name.size());
        SafeFileWriter w(dir / name);
        const std::string temp = std::filesystem::path(w.TempPath()).filename().string();
        EXPECT_LE(temp.size(), 255u);
        const std::string tail = mark + std::to_string(getpid()) + ".";
        const size_t cut = temp.find(tail);
        ASSERT_NE(cut, std::string::npos) << temp;
        EXPECT_EQ(temp.size(), cut + tail.size() + 6);
        const std::string copy = temp.substr(1, cut - 1);
        EXPECT_EQ(name.compare(0, copy.size(), copy), 0) << temp;
        EXPECT_NE(static_cast<unsigned char>(name[copy.size()]) & 0xC0, 0x80) << "a character cut in half";
        // The same shape from a writer that ended goes; one of a writer that runs stays.
        auto shaped = [&](pid_t pid) {
            const std::string end = mark + std::to_string(pid) + ".a1B2c3";
            return "." + name.substr(0, 255 - 1 - end.size()) + end;
        };
        // Laid down as a killed writer left it, not through a writer, whose clean-up would take it.
        for (pid_t pid : {ended, getppid()}) std::ofstream(dir / shaped(pid)) << "x";
        EXPECT_EQ(RemoveStaleTemporaryFiles(dir.Path()), 1);
        EXPECT_FALSE(FileExists(dir / shaped(ended)));
        EXPECT_TRUE(FileExists(dir / shaped(getppid())));
        EXPECT_TRUE(FileExists(w.TempPath()));
        std::filesystem::remove(dir / shaped(getppid()));
        w.Write("x");
        w.Commit();
        std::string bytes;
        ASSERT_TRUE(ReadFileBytes(dir / name, bytes));
        EXPECT_EQ(bytes, "x");
    }
}

// A save whose temporary file cannot be made beside its target (a folder that takes no new file)
// names what failed: a file that is there, reached by a link or not, cannot be written; a file
// that is not there cannot be created.
TEST(SafeFile, AFolderThatTakesNoNewFileIsToldByWhatFailed) {
    TempDir dir;
    std::filesystem::create_directories(dir / "kept");
    WriteFileAtomically(dir / "kept/Lottery_Set.ini", "[PlayLottery]\r\n");
    std::filesystem::create_symlink(dir / "kept/Lottery_Set.ini", dir / "link.ini");
    const ReadOnlyPath readOnly(dir / "kept");
    if (!readOnly.Failure().empty()) GTEST_SKIP() << readOnly.Failure();
    const struct {
        std::string target;
        std::string told;
    } cases[] = {
        {dir / "kept/Lottery_Set.ini", "Cannot write file:  "},
        {dir / "link.ini", "Cannot write file:  "},
        {dir / "kept/new.ini", "Cannot create file:  "},
    };
    for (const auto& c : cases) {
        const std::function<void()> saves[] = {
            [&] { SafeFileWriter writer(c.target); },
            [&] { CreateTemporaryBeside(SaveDestination(c.target), c.target); },
        };
        for (const auto& save : saves) {
            try {
                save();
                ADD_FAILURE() << c.target << ": no error";
            } catch (const EFileError& e) {
                const std::string said = e.what();
                EXPECT_EQ(said.rfind(c.told + c.target + " (", 0), 0u) << said;
            }
        }
    }
}

TEST(SafeFile, UnwritableFolderFailsWithoutTouchingAnything) {
    EXPECT_THROW(WriteFileAtomically("/nonexistent-folder/x.txt", "x"), EFileError);
    EXPECT_THROW(CopyFileAtomically("/nonexistent/a", "/tmp/never-made"), EFileError);
    EXPECT_FALSE(FileExists("/tmp/never-made"));
}

// Files replaced together (a project's working state and tickets) are written side by side;
// each writer keeps its own bytes.
TEST(SafeFile, WritersOpenAtTheSameTimeKeepTheirOwnContent) {
    TempDir dir;
    const std::string a(100000, 'a'), b(70000, 'b');
    SafeFileWriter first(dir / "first.txt");
    SafeFileWriter second(dir / "second.txt");
    first.Write(a);
    second.Write(b);
    first.Commit();
    second.Commit();
    std::string read;
    ASSERT_TRUE(ReadFileBytes(dir / "first.txt", read));
    EXPECT_EQ(read, a);
    ASSERT_TRUE(ReadFileBytes(dir / "second.txt", read));
    EXPECT_EQ(read, b);
}

}  // namespace
