#include "common/TestAppDir.h"
#include "platform/Exceptions.h"
#include "platform/LineReader.h"
#include "platform/SafeFile.h"

#include <gtest/gtest.h>

#include <filesystem>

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
