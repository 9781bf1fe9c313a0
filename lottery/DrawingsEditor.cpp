/*
 * Edits, checks, imports, exports and downloads the drawings file as plain lines. Each editor
 * command checks its new line first, then reads the whole file through ReadDrawingLines, changes
 * the vector and writes it all back through WriteFileAtomically. So a rejected line or a bad index
 * leaves the file untouched. Import and download check the full text with DrawingsTextFault before
 * writing any byte, and they write the accepted bytes unchanged. A download is also refused when
 * it is too large, holds no drawings or holds fewer drawings than the local file, so the local
 * history never shrinks.
 */
#include "lottery/DrawingsEditor.h"

#include "platform/Exceptions.h"
#include "platform/LineReader.h"
#include "platform/SafeFile.h"
#include "lottery/DrawingsFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

// A line that trims to nothing, whether spaces or control characters, counts as blank.
bool IsBlank(std::string_view line) { return TrimText(line).empty(); }

// Download faults name only the file name, not its folder.
std::string FileNameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

bool ReadDrawingLines(const std::string& path, std::vector<std::string>& lines) {
    lines.clear();
    std::string bytes;
    // The vector is cleared first, so a failed read leaves it empty.
    if (!ReadFileBytes(path, bytes)) return false;
    ForEachTextLine(bytes, [&](std::string_view line) {
        if (!IsBlank(line)) lines.emplace_back(line);
    });
    return true;
}

void WriteDrawingLines(const std::string& path, const std::vector<std::string>& lines) {
    WriteFileAtomically(path, JoinLines(lines, "\r\n"));
}

std::string DrawingsTextFault(std::string_view text, const std::string& fileName, int digitCount, int maxNumber,
                              int& count) {
    // Blank lines still advance lineNumber, so a fault reports the file's real line number. After
    // the first fault the rest is skipped, and count then holds only the drawings found before it.
    count = 0;
    int lineNumber = 0;
    std::string fault;
    std::string_view label, numbersText;
    std::vector<int> numbers;
    ForEachTextLine(text, [&](std::string_view line) {
        ++lineNumber;
        if (!fault.empty() || IsBlank(line)) return;
        std::string why;
        // The digit count and the highest number together form the lottery's rule for
        // ReadDrawingLine.
        if (ReadDrawingLine(line, {digitCount, maxNumber}, label, numbersText, numbers, why))
            ++count;
        else
            fault = fileName + ", line " + std::to_string(lineNumber) + " " + QuotedInput(line) + ": " + why;
    });
    return fault;
}

std::string DrawingDateLabel(int year, int month, int day) {
    return std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year);
}

std::string DrawingListText(std::string_view line) {
    std::string_view label, numbers;
    SplitDrawingText(line, label, numbers);
    std::string item = " " + ShownText(label);
    // Labels of length 8 get four spaces and labels of length 9 get two, so shorter labels line up
    // with 10-character ones; other lengths get none.
    if (label.size() == 8)
        item += "    ";
    else if (label.size() == 9)
        item += "  ";
    return item + " ----  [" + ShownText(numbers) + "]";
}

std::string ExportDestination(const std::string& chosen) {
    std::string base = chosen;
    // The length check keeps substr in range. Example: "draws.TXT" becomes "draws.Txt", "draws"
    // becomes "draws.Txt", and "draws.tXt" becomes "draws.tXt.Txt".
    if (base.size() >= 4) {
        const std::string end = base.substr(base.size() - 4);
        if (end == ".txt" || end == ".Txt" || end == ".TXT") base.resize(base.size() - 4);
    }
    return base + ".Txt";
}

namespace {

void CheckLine(const std::string& line, const TDrawingsLottery& lottery) {
    // An empty reason means the line is a valid drawing.
    std::string why = DrawingLineFault(line, lottery.DigitCount, lottery.MaxNumber);
    if (!why.empty()) throw Exception(why);
}

bool InRange(const std::vector<std::string>& lines, int index) {
    // An index equal to the size is out of range, so InsertDrawing cannot append; AppendDrawing
    // does that.
    return index >= 0 && index < static_cast<int>(lines.size());
}

}  // namespace

void AppendDrawing(const std::string& path, const std::string& line, const TDrawingsLottery& lottery) {
    // The line is checked before the file is read, so a bad line throws with the file untouched.
    CheckLine(line, lottery);
    std::vector<std::string> lines;
    ReadDrawingLines(path, lines);  // a missing file starts an empty list
    lines.push_back(line);
    WriteDrawingLines(path, lines);
}

bool InsertDrawing(const std::string& path, int index, const std::string& line, const TDrawingsLottery& lottery) {
    CheckLine(line, lottery);
    std::vector<std::string> lines;
    ReadDrawingLines(path, lines);
    if (!InRange(lines, index)) return false;
    // The new line goes in front of the line now at index.
    lines.insert(lines.begin() + index, line);
    WriteDrawingLines(path, lines);
    return true;
}

bool ModifyDrawing(const std::string& path, int index, const std::string& line, const TDrawingsLottery& lottery) {
    CheckLine(line, lottery);
    std::vector<std::string> lines;
    ReadDrawingLines(path, lines);
    if (!InRange(lines, index)) return false;
    lines[static_cast<size_t>(index)] = line;
    WriteDrawingLines(path, lines);
    return true;
}

bool DeleteDrawing(const std::string& path, int index) {
    std::vector<std::string> lines;
    ReadDrawingLines(path, lines);
    if (!InRange(lines, index)) return false;
    lines.erase(lines.begin() + index);
    WriteDrawingLines(path, lines);
    return true;
}

void ImportDrawings(const std::string& source, const std::string& path, const TDrawingsLottery& lottery) {
    std::string bytes;
    // errno from the failed read supplies the reason text.
    if (!ReadFileBytes(source, bytes))
        throw EFileError("Cannot read file:  " + source + " (" + std::strerror(errno) + ")");
    int count = 0;
    // The whole source is checked before anything is written; the count is not needed here.
    std::string fault = DrawingsTextFault(bytes, source, lottery.DigitCount, lottery.MaxNumber, count);
    if (!fault.empty()) throw Exception(fault + "\nNothing was imported.");
    // The accepted bytes are written exactly as read, with their blank lines and line endings.
    WriteFileAtomically(path, bytes);
}

void ExportDrawings(const std::string& path, const std::string& destination) {
    std::vector<std::string> lines;
    if (!ReadDrawingLines(path, lines)) throw EFileError("Cannot find file:  " + path);
    // The rewrite drops blank lines and ends each line with CR LF before the copy is made.
    WriteDrawingLines(path, lines);
    CopyFileAtomically(path, destination);
}

// ---- Download ----------------------------------------------------------------------------

std::string DrawingsDownloadAddress(std::string_view host, std::string_view fileName, std::string& fault) {
    fault.clear();
    std::string base(TrimText(host));
    std::string lower;
    // A lower-case copy is used only to test the scheme; base keeps the original case.
    for (char c : base) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    size_t schemeEnd = 0;
    if (lower.rfind("http://", 0) == 0)
        schemeEnd = 7;
    else if (lower.rfind("https://", 0) == 0)
        schemeEnd = 8;
    const bool plain = std::all_of(base.begin(), base.end(), [](char c) {
        // A plain host has no spaces or control characters and no '?', '#' or '\\'.
        return static_cast<unsigned char>(c) > ' ' && c != '?' && c != '#' && c != '\\';
    });
    // This refuses a host without a scheme, a scheme with nothing after it, or a host part that
    // starts with '/'.
    if (schemeEnd == 0 || base.size() == schemeEnd || base[schemeEnd] == '/' || !plain) {
        fault = "The download server must be an http or https address, such as http://example.com: " +
                QuotedInput(base) + ".";
        return {};
    }
    while (base.size() > schemeEnd && base.back() == '/') base.pop_back();
    static const char* hex = "0123456789ABCDEF";
    std::string name;
    // Letters, digits and "-_.~" are kept; every other byte becomes %XX with upper-case hex, so a
    // space becomes "%20".
    for (unsigned char c : fileName) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            name += static_cast<char>(c);
        } else {
            name += '%';
            name += hex[c >> 4];
            name += hex[c & 15];
        }
    }
    return base + "/download2/drawingsdownload/" + name;
}

TDownloadResult ApplyDownloadedDrawings(std::string_view body, const std::string& path,
                                        const TDrawingsLottery& lottery) {
    TDownloadResult r;
    std::vector<std::string> local;
    ReadDrawingLines(path, local);
    // Before counts the local non-blank lines without checking them; a missing file counts 0.
    r.Before = static_cast<int>(local.size());
    // Until a check passes, the result keeps the "File Error" title and the Refused outcome.
    r.Title = "File Error";
    if (body.size() > kMaxDownloadBytes) {
        // The limit is 16 MiB, and shifting it right by 20 prints it as 16 MB.
        r.Message = "The downloaded drawings file is larger than " + std::to_string(kMaxDownloadBytes >> 20) +
                    " MB. Your drawings file was not changed.";
        return r;
    }
    // On a fault, After holds only the drawings before the faulty line.
    std::string fault = DrawingsTextFault(body, FileNameOf(path), lottery.DigitCount, lottery.MaxNumber, r.After);
    if (!fault.empty()) {
        r.Message = "The downloaded file is not a drawings file of this lottery (" + fault +
                    "). Your drawings file was not changed.";
        return r;
    }
    if (r.After == 0) {
        r.Message = "The downloaded drawings file holds no drawings. Your drawings file was not changed.";
        return r;
    }
    r.Title = "Tip!";
    // A server file with fewer drawings is refused, so a download never trims local drawings.
    if (r.After < r.Before) {
        r.Outcome = TDownloadOutcome::Fewer;
        r.Message = "The server's drawings file holds " + std::to_string(r.After) + " drawings, fewer than the " +
                    std::to_string(r.Before) +
                    " of your drawings file. Your drawings file was not changed, so none of your drawings is lost.";
        return r;
    }
    // The body is written byte for byte, and only after every check has passed; an equal count
    // still replaces the file.
    WriteFileAtomically(path, body);
    if (r.After > r.Before) {
        r.Outcome = TDownloadOutcome::Added;
        r.Message = "Total added: " + std::to_string(r.After - r.Before) + " drawings.";
    } else {
        r.Outcome = TDownloadOutcome::Same;
        r.Message =
            "You will need either enter past drawings manually or import \npast drawings to bring the lottery "
            "database up-to-date.";
    }
    return r;
}
