// The drawings file as the editor, Import, Export and the download change it.
#include "common/TestAppDir.h"
#include "platform/Exceptions.h"
#include "platform/SafeFile.h"
#include "lottery/DrawingsEditor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

const TDrawingsLottery kPick3{3, 9};

// Reads the whole file as raw bytes so the tests can compare line ends such as "\r\n" exactly; a
// file that cannot be opened reads as an empty string.
std::string Read(const std::string& path) {
    std::string bytes;
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each case is one line, the lottery's count of digits and largest digit, and whether
// DrawingLineFault finds no fault; the digits keep to the given largest number, while bonus
// numbers after them may reach 80.
TEST(DrawingLine, WhatIsADrawing) {
    struct Case {
        const char* line;
        int digits, max;
        bool ok;
    } cases[] = {
        {"8/22/2026 1 2 3", 3, 9, true},
        {"8/22/2026 1 2 3 4", 3, 9, true},   // a bonus number
        {"8/22/2026 1 2 3 80", 3, 9, true},  // bonus numbers go to 80
        {"8/22/2026 1 2 3 81", 3, 9, false},
        {"Evening#12 0 0 0 9", 4, 9, true},  // any label without a blank
        {"8/22/2026 1 2", 3, 9, false},      // too few numbers
        {"8/22/2026 1 2 10", 3, 9, false},   // a digit above MaxNumber
        {"8/22/2026 12 30 7", 3, 39, true},
        {"8/22/2026 1  2 3", 3, 9, false},  // two blanks make an empty item
        {"9/15/1975 9 6  3", 3, 9, false},
        {"8/22/2026  1 2 3", 3, 9, false},
        // Blanks before the label or after the last number and line ends are no fault.
        {"8/22/2026 1 2 3 ", 3, 9, true},
        {"  8/22/2026 1 2 3", 3, 9, true},
        {"8/22/2026 1 2 3\r\n", 3, 9, true},
        {"8/22/2026 1 2 3\r", 3, 9, true},
        {"8/22/2026 1 2 3\n", 3, 9, true},
        {"8/22/2026  ", 3, 9, false},    // numbers typed as blanks only
        {"8/22/2026 1-3", 3, 9, false},  // no ranges in a drawing
        {"8/22/2026 -1 2 3", 3, 9, false},
        {"8/22/2026 1 2 99999999999999999999", 3, 9, false},
        {"1 2 3", 3, 9, false},   // the label is "1": two numbers only
        {"123", 3, 9, false},     // no blank at all
        {" 1 2 3", 3, 9, false},  // the label is "1" here too
        {"<html><body>Not", 3, 9, false},
        {"8/22/2026 a b c", 3, 9, false},
    };
    // The line itself is streamed on a mismatch, so a failing case names itself.
    for (const Case& c : cases)
        EXPECT_EQ(DrawingLineFault(c.line, c.digits, c.max).empty(), c.ok) << c.line;
}

TEST(DrawingLine, FaultNamesFileAndLineAndCutsLongInput) {
    int count = -1;
    EXPECT_EQ(DrawingsTextFault("1/1/2020 1 2 3\r\n\r\n1/2/2020 4 5 6\r\n", "a.dat", 3, 9, count), "");
    EXPECT_EQ(count, 2);  // blank lines are no drawings
    const std::string fault = DrawingsTextFault("1/1/2020 1 2 3\n\n1/3/2020 4 5\n", "a.dat", 3, 9, count);
    EXPECT_EQ(fault, "a.dat, line 3 '1/3/2020 4 5': a drawing needs 3 numbers") << fault;
    const std::string longLine = "x" + std::string(10'000'000, '7');
    // A line of 10,000,001 characters must still give a message under 300 characters.
    EXPECT_LT(DrawingLineFault(longLine, 3, 9).size(), 300u);
}

// Lines ended by "\r\n", "\n" or a bare "\r" read as the same two lines, and the trailing blank
// line is dropped; the trace prints the code of the first end character, 13 or 10.
TEST(DrawingLine, LineEndsReadAlike) {
    TempDir dir;
    for (const char* eol : {"\r\n", "\n", "\r"}) {
        const std::string path = dir / "d.dat";
        WriteFileAtomically(path, std::string("1/1/2020 1 2 3") + eol + "1/2/2020 4 5 6" + eol + eol);
        std::vector<std::string> lines;
        ASSERT_TRUE(ReadDrawingLines(path, lines));
        EXPECT_EQ(lines, (std::vector<std::string>{"1/1/2020 1 2 3", "1/2/2020 4 5 6"})) << int(eol[0]);
    }
}

// Month and day carry no leading zeros. In the list text, one blank follows the label, plus two
// more for each character it is short of ten: "1/5/2014" has 8, so 1 + 2*2 = 5 blanks. A text
// without a blank has no label, so "107" goes whole into the brackets.
TEST(DrawingsList, ItemTexts) {
    EXPECT_EQ(DrawingDateLabel(2014, 1, 5), "1/5/2014");
    EXPECT_EQ(DrawingDateLabel(2014, 12, 15), "12/15/2014");
    EXPECT_EQ(DrawingListText("1/5/2014 1 0 7"), " 1/5/2014     ----  [1 0 7]");   // 8: four blanks
    EXPECT_EQ(DrawingListText("1/15/2014 1 0 7"), " 1/15/2014   ----  [1 0 7]");  // 9: two blanks
    EXPECT_EQ(DrawingListText("12/15/2014 1 0 7"), " 12/15/2014 ----  [1 0 7]");
    EXPECT_EQ(DrawingListText("107"), "  ----  [107]");
    EXPECT_EQ(DrawingListText("1/5/2014 "), " 1/5/2014     ----  []");
}

// ".txt" in all lower or all upper case, or exactly ".Txt", is rewritten to ".Txt"; any other
// ending, mixed case like ".tXt" included, keeps its name and gains ".Txt".
TEST(DrawingsList, ExportDestinations) {
    const std::pair<const char*, const char*> cases[] = {
        {"/d/history", "/d/history.Txt"},         {"/d/history.txt", "/d/history.Txt"},
        {"/d/history.TXT", "/d/history.Txt"},     {"/d/history.Txt", "/d/history.Txt"},
        {"/d/history.tXt", "/d/history.tXt.Txt"}, {"/d/history.dat", "/d/history.dat.Txt"},
    };
    for (const auto& [chosen, written] : cases) EXPECT_EQ(ExportDestination(chosen), written) << chosen;
}

TEST(DrawingsEdits, AddCreatesTheFileAndEveryEditRewritesWithCrLf) {
    TempDir dir;
    const std::string path = dir / "p3.dat";
    // Appending to a file that does not exist yet creates it, and the line gets a "\r\n" end.
    AppendDrawing(path, "1/5/2014 1 0 7", kPick3);
    EXPECT_EQ(Read(path), "1/5/2014 1 0 7\r\n");

    WriteFileAtomically(path, "a 1 1 1\nb 2 2 2\n\nc 3 3 3");
    // Indexes count drawings, not lines of the file: the blank line is skipped, so index 2 lands
    // before "c", and the rewrite drops the blank line and turns every "\n" into "\r\n".
    EXPECT_TRUE(InsertDrawing(path, 2, "new 9 9 9", kPick3));  // before the third line
    EXPECT_EQ(Read(path), "a 1 1 1\r\nb 2 2 2\r\nnew 9 9 9\r\nc 3 3 3\r\n");
    EXPECT_TRUE(ModifyDrawing(path, 0, "A 0 0 0", kPick3));
    // After the insert there are four drawings, and index 3 is "c 3 3 3".
    EXPECT_TRUE(DeleteDrawing(path, 3));
    EXPECT_EQ(Read(path), "A 0 0 0\r\nb 2 2 2\r\nnew 9 9 9\r\n");

    // No line chosen, or a line past the end: the file stays as it was.
    for (int index : {-1, 3}) {
        // With three drawings, 3 is past the end for inserts too, so an insert cannot stand in for
        // an append.
        EXPECT_FALSE(InsertDrawing(path, index, "x 1 2 3", kPick3));
        EXPECT_FALSE(ModifyDrawing(path, index, "x 1 2 3", kPick3));
        EXPECT_FALSE(DeleteDrawing(path, index));
    }
    // A missing file with no line chosen is refused, and it is not created either.
    EXPECT_FALSE(InsertDrawing(dir / "missing.dat", -1, "x 1 2 3", kPick3));
    EXPECT_FALSE(std::filesystem::exists(dir / "missing.dat"));
    EXPECT_EQ(Read(path), "A 0 0 0\r\nb 2 2 2\r\nnew 9 9 9\r\n");
}

// The line is checked before the file is touched: each bad line throws, and the file keeps its
// "\n" end, which shows it was never rewritten.
TEST(DrawingsEdits, ABadLineIsRefusedAndNothingIsWritten) {
    TempDir dir;
    const std::string path = dir / "p3.dat";
    WriteFileAtomically(path, "a 1 1 1\n");
    EXPECT_THROW(AppendDrawing(path, "8/22/2026 ", kPick3), Exception);
    EXPECT_THROW(InsertDrawing(path, 0, "8/22/2026 1 2 10", kPick3), Exception);
    EXPECT_THROW(ModifyDrawing(path, 0, "no-numbers", kPick3), Exception);
    EXPECT_EQ(Read(path), "a 1 1 1\n");
}

TEST(DrawingsEdits, ExportAndImportRoundTrip) {
    TempDir dir;
    const std::string path = dir / "p3.dat";
    WriteFileAtomically(path, "1/1/2020 1 2 3\n1/2/2020 4 5 6 12\n");
    // The bonus number 12 passes through unchanged, and both files come out with "\r\n" ends.
    ExportDrawings(path, dir / "out.Txt");
    EXPECT_EQ(Read(dir / "out.Txt"), "1/1/2020 1 2 3\r\n1/2/2020 4 5 6 12\r\n");
    EXPECT_EQ(Read(path), Read(dir / "out.Txt"));  // rewritten from its own lines first

    const std::string other = dir / "other.dat";
    // Importing into a file that does not exist yet creates it, byte for byte the same as the
    // exported text.
    ImportDrawings(dir / "out.Txt", other, kPick3);
    EXPECT_EQ(Read(other), Read(dir / "out.Txt"));

    // A missing source throws EFileError before any destination file is made.
    EXPECT_THROW(ExportDrawings(dir / "none.dat", dir / "x.Txt"), EFileError);
    EXPECT_FALSE(std::filesystem::exists(dir / "x.Txt"));
}

// A history file that cannot be read is named with the reason, and the drawings stay.
TEST(DrawingsEdits, ImportOfAnUnreadableFileSaysWhy) {
    TempDir dir;
    const std::string path = dir / "p3.dat";
    WriteFileAtomically(path, "a 1 1 1\n");
    std::filesystem::create_directory(dir / "folder.Txt");
    const std::pair<std::string, std::string> cases[] = {{"none.Txt", "No such file or directory"},
                                                         {"folder.Txt", "Is a directory"}};
    for (const auto& [name, why] : cases) {
        try {
            ImportDrawings(dir / name, path, kPick3);
            ADD_FAILURE() << name;
        } catch (const EFileError& e) {
            // The message has two blanks after the colon, then the full path and, in parentheses,
            // the system's reason.
            EXPECT_EQ(std::string(e.what()), "Cannot read file:  " + (dir / name) + " (" + why + ")");
        }
        EXPECT_EQ(Read(path), "a 1 1 1\n");
    }
}

TEST(DrawingsEdits, ImportWithABadLineImportsNothing) {
    TempDir dir;
    const std::string path = dir / "p3.dat";
    WriteFileAtomically(path, "a 1 1 1\n");
    WriteFileAtomically(dir / "bad.Txt", "b 1 2 3\nc 1 2 3\nd 1 2\n");
    try {
        ImportDrawings(dir / "bad.Txt", path, kPick3);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_NE(std::string(e.what()).find("bad.Txt, line 3"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Read(path), "a 1 1 1\n");
}

// ---- Download ----------------------------------------------------------------------------

TEST(DrawingsDownload, Address) {
    std::string fault;
    // Blanks and '#' in the file name are percent-encoded as %20 and %23, and a host that ends in
    // '/' does not get a second slash.
    EXPECT_EQ(DrawingsDownloadAddress("http://127.0.0.1:8080/", "NJ Pick-3 #1.dat", fault),
              "http://127.0.0.1:8080/download2/drawingsdownload/NJ%20Pick-3%20%231.dat");
    EXPECT_EQ(fault, "");
    // Blanks around the host are trimmed, the scheme keeps its case, and a missing '/' is added.
    EXPECT_EQ(DrawingsDownloadAddress(" HTTPS://example.com ", "a.dat", fault),
              "HTTPS://example.com/download2/drawingsdownload/a.dat");
    // Each of these is refused with an empty address and a non-empty fault: a wrong or missing
    // scheme, no host, or a blank or query in the host.
    for (const char* host : {"", "ftp://example.com", "file:///etc", "example.com", "http://", "http:///x",
                             "http://a b", "http://a?x=", "javascript:alert(1)"}) {
        EXPECT_EQ(DrawingsDownloadAddress(host, "a.dat", fault), "") << host;
        EXPECT_NE(fault, "") << host;
    }
}

// The day runs 1..28, so every date is valid; the lines depend only on their index, so Lines(32)
// starts with exactly the bytes of Lines(20).
std::string Lines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "1/" + std::to_string(i % 28 + 1) + "/2000 1 2 3\r\n";
    return text;
}

// Every case starts again from 20 local drawings. 32 downloaded drawings give "12 added" (32 -
// 20). Equal counts still replace the file, since trailing blank lines are no drawings. Fewer
// drawings, one bad line anywhere, or an oversized body leave the local file as it was.
TEST(DrawingsDownload, Outcomes) {
    TempDir dir;
    const std::string path = dir / "p3.dat";
    const std::string local = Lines(20);
    struct Case {
        std::string body;
        TDownloadOutcome outcome;
        std::string message;  // start of it
        bool replaced;
    } cases[] = {
        {Lines(32), TDownloadOutcome::Added, "Total added: 12 drawings.", true},
        {Lines(20) + "\n\n", TDownloadOutcome::Same, "You will need either enter past drawings manually or import \n"
                                                     "past drawings to bring the lottery database up-to-date.",
         true},
        {Lines(19), TDownloadOutcome::Fewer, "The server's drawings file holds 19 drawings, fewer than the 20", false},
        {"<html><body>Moved</body></html>", TDownloadOutcome::Refused, "The downloaded file is not a drawings", false},
        {Lines(25) + "1/1/2001 1 2 12\r\n", TDownloadOutcome::Refused, "The downloaded file is not a drawings", false},
        {"\r\n", TDownloadOutcome::Refused, "The downloaded drawings file holds no drawings", false},
        {std::string(kMaxDownloadBytes + 1, '\n'), TDownloadOutcome::Refused, "The downloaded drawings file is larger",
         false},
    };
    for (const Case& c : cases) {
        WriteFileAtomically(path, local);
        const TDownloadResult r = ApplyDownloadedDrawings(c.body, path, kPick3);
        EXPECT_EQ(r.Outcome, c.outcome) << c.message;
        // rfind with a start of 0 only matches at position 0, so this checks that the message
        // begins with the expected text.
        EXPECT_EQ(r.Message.rfind(c.message, 0), 0u) << r.Message;
        EXPECT_EQ(Read(path), c.replaced ? c.body : local) << c.message;
    }
}

TEST(DrawingsDownload, FirstDownloadCountsEveryLineAsAdded) {
    TempDir dir;
    // With no local file, the count before the download is zero, so all 7 lines count as added.
    const TDownloadResult r = ApplyDownloadedDrawings(Lines(7), dir / "new.dat", kPick3);
    EXPECT_EQ(r.Outcome, TDownloadOutcome::Added);
    EXPECT_EQ(r.Message, "Total added: 7 drawings.");
    EXPECT_EQ(Read(dir / "new.dat"), Lines(7));
}

}  // namespace
