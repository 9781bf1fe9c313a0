/*
 * Tests how TRzRegIniFile reads and writes settings files. A missing file or key reads as the
 * default the caller passes, and lookups ignore case. Writes edit the existing text in place, so
 * comments, key order and CR LF line ends are kept. BeginUpdate and EndUpdate hold writes in
 * memory until one file replacement. A file that could not be read whole is copied aside as
 * ".unreadable" before it is rewritten, and a notice goes through the static SetSetAsideNotice
 * hook.
 */
#include "common/TestAppDir.h"
#include "platform/IniFile.h"
#include "platform/SafeFile.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(IniFile, MissingFileAndKeysReadDefaults) {
    // The folder does not exist, yet constructing the object does not throw, each read gives back
    // its passed default, and SectionExists reports false.
    TRzRegIniFile ini("/nonexistent/Lottery_Set.ini");
    EXPECT_EQ(ini.ReadString("PlayLottery", "LotteryName", "Delaware Midday Pick-4"), "Delaware Midday Pick-4");
    EXPECT_EQ(ini.ReadInteger("PlayLottery", "From", 9), 9);
    EXPECT_TRUE(ini.ReadBool("X", "Y", true));
    EXPECT_FALSE(ini.SectionExists("PlayLottery"));
}

TEST(IniFile, HandEditedFileSurvivesAWrite) {
    TempDir dir;
    const std::string path = dir / "Current_Set.ini";
    WriteFileAtomically(path,
                        "; kept comment\r\n"
                        "[LotteryParam]\r\n"
                        "ProgramName=Corvane\r\n"
                        "Run=3\r\n"
                        "[Other]\r\n"
                        "Keep=me\r\n"
                        "Bad=12x\r\n");
    TRzRegIniFile ini(path);
    // Lookup ignores the case of sections and keys.
    EXPECT_EQ(ini.ReadString("lotteryparam", "PROGRAMNAME", ""), "Corvane");
    EXPECT_EQ(ini.ReadInteger("LotteryParam", "run", 0), 3);
    // "12x" is not wholly a number, so the read gives the default 7 rather than 12.
    EXPECT_EQ(ini.ReadInteger("Other", "Bad", 7), 7);  // not a number: the default

    // The upper-case section name still finds the existing [LotteryParam], so Run=3 is replaced on
    // its own line and no second section is added.
    ini.WriteInteger("LOTTERYPARAM", "Run", 4);
    // A section not in the file is added after the last section, after [Other], as checked below.
    ini.WriteString("NewSection", "Key", "v a l");
    ini.WriteBool("LotteryParam", "Flag", true);

    std::string text;
    ASSERT_TRUE(ReadFileBytes(path, text));
    EXPECT_NE(text.find("; kept comment"), std::string::npos);
    EXPECT_NE(text.find("Keep=me"), std::string::npos);
    EXPECT_LT(text.find("ProgramName"), text.find("Run=4"));  // order kept, value replaced in place
    EXPECT_EQ(text.find("Run=3"), std::string::npos);
    EXPECT_LT(text.find("[Other]"), text.find("[NewSection]"));
    // The file's CR LF line ends are kept.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), std::count(text.begin(), text.end(), '\n'));

    TRzRegIniFile again(path);
    EXPECT_EQ(again.ReadInteger("LotteryParam", "Run", 0), 4);
    EXPECT_EQ(again.ReadString("NewSection", "Key", ""), "v a l");
    EXPECT_TRUE(again.ReadBool("LotteryParam", "Flag", false));
    // ReadSection lists the keys in file order, and the newly written Flag comes after the two
    // keys that were already there.
    EXPECT_EQ(again.ReadSection("LotteryParam"), (std::vector<std::string>{"ProgramName", "Run", "Flag"}));
}

TEST(IniFile, BatchedWritesReplaceTheFileOnce) {
    TempDir dir;
    const std::string path = dir / "a.ini";
    TRzRegIniFile ini(path);
    // Until EndUpdate, writes only change the in-memory copy: reads see "1", but the file does not
    // yet exist.
    ini.BeginUpdate();
    ini.WriteString("S", "A", "1");
    ini.WriteString("S", "B", "2");
    EXPECT_FALSE(FileExists(path));  // nothing written until the batch ends
    EXPECT_EQ(ini.ReadString("S", "A", ""), "1");
    ini.EndUpdate();
    TRzRegIniFile again(path);
    EXPECT_EQ(again.ReadString("S", "B", ""), "2");
}

}  // namespace

namespace {

TEST(IniFile, AFileNotReadWholeIsKeptAsideBeforeARewrite) {
    TempDir dir;
    const std::string path = dir / "Current_Set.ini";
    // The explicit length 55 keeps the embedded NUL and the bytes after it, which a plain literal
    // would cut off: 16 + 7 + 10 + 22 = 55.
    const std::string held = std::string("[LotteryParam]\r\nRun=3\r\nBlog=b\0x\r\nWebsiteurl=https://w\r\n", 55);
    WriteFileAtomically(path, held);
    std::vector<std::string> notices;
    // The hook is static, so it is cleared again after the write, before anything else can run and
    // reach this lambda.
    TRzRegIniFile::SetSetAsideNotice([&](const std::string& m) { notices.push_back(m); });
    TRzRegIniFile ini(path);
    ini.WriteInteger("LotteryParam", "Run", 4);
    TRzRegIniFile::SetSetAsideNotice(nullptr);

    std::string aside;
    ASSERT_TRUE(ReadFileBytes(path + ".unreadable", aside));
    EXPECT_EQ(aside, held);  // every byte it held, NUL and all
    EXPECT_EQ(ini.ReadInteger("LotteryParam", "Run", 0), 4);
    std::string anew;
    ASSERT_TRUE(ReadFileBytes(path, anew));
    // Only what was read before the NUL survives: Blog keeps "b", while the NUL, the "x" and the
    // whole Websiteurl line are gone.
    EXPECT_EQ(anew, "[LotteryParam]\r\nRun=4\r\nBlog=b\r\n");  // the old file's line ends
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], path + " could not be read whole. It was kept as " + path +
                              ".unreadable and written anew with the settings that could be read.");

    // The new file is whole: later writes keep no more copies.
    ini.WriteInteger("LotteryParam", "Run", 5);
    // The rewritten file reads whole, so this write keeps no second copy.
    EXPECT_FALSE(FileExists(path + ".unreadable1"));

    // A second damaged file does not replace the first one kept aside.
    WriteFileAtomically(path, held);
    // The damaged bytes are back, and ".unreadable" already exists, so this copy goes to
    // ".unreadable1" and the first one kept is left as it was.
    ini.WriteInteger("LotteryParam", "Run", 6);
    EXPECT_TRUE(FileExists(path + ".unreadable1"));
}

}  // namespace
