/*
 * Splits, checks and reads drawing lines by one rule shared by every reader and writer.
 * SplitDrawingText trims a line and splits it at its first blank, and ReadDrawingLine walks the
 * numbers text once, checking each number against the lottery's ranges. DrawingLineFault and
 * DrawingNumbers wrap ReadDrawingLine for a single line or a bare numbers text. ReadDrawingsFile
 * runs it over every line of a file and keeps faulty lines with their message, and CheckDrawings
 * later throws the first such message.
 */
#include "lottery/DrawingsFile.h"

#include "platform/LineReader.h"
#include "platform/SafeFile.h"

#include <algorithm>
#include <string_view>

// Cuts by bytes, then backs up over UTF-8 continuation bytes (10xxxxxx). If byte 200 continues a
// two-byte character that starts at byte 199, cut becomes 199, so 199 bytes are kept before "...".
std::string ShownText(std::string_view text) {
    if (text.size() <= kShownTextLength) return std::string(text);
    std::size_t cut = kShownTextLength;
    // Never end inside a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "...";
}

void SplitDrawingText(std::string_view line, std::string_view& label, std::string_view& numbers) {
    const auto blankOrControl = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    size_t first = 0, last = line.size();
    while (first < last && blankOrControl(line[first])) ++first;
    while (last > first && blankOrControl(line[last - 1])) --last;
    // The search runs from the trimmed start and may find a blank past `last`, that is, only a
    // trailing one. min(blank, last) then keeps the whole label and the numbers come out empty.
    const size_t blank = line.find(' ', first);
    if (blank == std::string_view::npos) {
        label = {};
        numbers = line.substr(first, last - first);
    } else {
        label = line.substr(first, std::min(blank, last) - first);
        // Only the first blank is dropped: "a  1" gives the numbers " 1", which ReadDrawingLine
        // refuses as an empty number.
        numbers = line.substr(blank + 1, last > blank + 1 ? last - blank - 1 : 0);
    }
}

bool ReadDrawingLine(std::string_view line, const TDrawingsLottery& lottery, std::string_view& label,
                     std::string_view& numbersText, std::vector<int>& numbers, std::string& why) {
    numbers.clear();
    SplitDrawingText(line, label, numbersText);
    if (label.empty() || numbersText.empty()) {
        why = "a drawing is its label (such as 8/22/2026), one blank and its numbers";
        return false;
    }
    bool control = false;
    // Trimming has already removed control characters at the ends, so this catches inner ones such
    // as a tab.
    for (char c : label) control |= static_cast<unsigned char>(c) < ' ';
    if (control) {
        why = "a label holds no control characters";
        return false;
    }
    // One pass over the characters, messages only for a fault: the start-up reads every line
    // of a long history here.
    const char* p = numbersText.data();
    const char* const end = p + numbersText.size();
    while (true) {
        const char* const start = p;
        int value = 0;
        // The unsigned cast makes characters below '0' wrap to large values, so one comparison
        // tests for a digit. Leading zeros are accepted ("007" is 7).
        for (; p != end && static_cast<unsigned>(*p - '0') <= 9u; ++p)
            value = std::min(value * 10 + (*p - '0'), 1000);  // far enough out of range, no overflow
        if (p != end && *p != ' ') {
            why = QuotedInput(std::string_view(start, static_cast<size_t>(std::find(p, end, ' ') - start))) +
                  " is not a valid drawing number";
            return false;
        }
        // An empty token comes from two blanks in a row.
        if (p == start) {
            why = "one blank stands between two numbers";
            return false;
        }
        // A line of millions of numbers stops here, not in the lists its numbers would fill.
        const int most = std::max(lottery.DigitCount, 0) + kMostBonusNumbers;
        // This is checked before the push, so `most` numbers pass and the next one fails. With
        // DigitCount 4, at most 14 numbers are allowed.
        if (static_cast<int>(numbers.size()) == most) {
            why = "a drawing holds at most " + std::to_string(most) + " numbers";
            return false;
        }
        // For example, with DigitCount 4 and MaxNumber 9, "8/22/2026 1 2 3 4 55" passes: the first
        // four numbers are in 0..9 and 55 is a bonus number in 0..80.
        const int highest =
            static_cast<int>(numbers.size()) < lottery.DigitCount ? lottery.MaxNumber : kHighestDrawnNumber;
        if (value > highest) {
            why = "the number " + QuotedInput(std::string_view(start, static_cast<size_t>(p - start))) +
                  " is not in 0.." + std::to_string(highest);
            return false;
        }
        numbers.push_back(value);
        if (p == end) break;
        ++p;
    }
    // On any failure, `numbers` keeps the values read before the fault.
    if (static_cast<int>(numbers.size()) < lottery.DigitCount) {
        why = "a drawing needs " + std::to_string(lottery.DigitCount) + " numbers";
        return false;
    }
    return true;
}

std::string DrawingLineFault(std::string_view line, int digitCount, int maxNumber) {
    std::string_view label, numbersText;
    std::vector<int> numbers;
    std::string why;
    if (ReadDrawingLine(line, {digitCount, maxNumber}, label, numbersText, numbers, why)) return {};
    return "No drawing " + QuotedInput(line) + ": " + why + ".";
}

TDrawing SplitDrawingLine(const std::string& line) {
    std::string_view label, numbers;
    SplitDrawingText(line, label, numbers);
    return {std::string(label), std::string(numbers)};
}

std::vector<int> DrawingNumbers(const std::string& numbersText) {
    // The numbers of a line are checked as the line "- <numbers>" would be.
    if (TrimText(numbersText).empty()) throw EConvertError("the line holds no numbers");
    std::string_view label, text;
    std::vector<int> numbers;
    std::string why;
    // The "- " label satisfies the label check. kAnyLottery requires no digits, so every number is
    // a bonus number in 0..80, at most 10 of them. An empty text is refused above because it would
    // otherwise get the label-and-blank message.
    if (!ReadDrawingLine("- " + std::string(TrimText(numbersText)), kAnyLottery, label, text, numbers, why))
        throw EConvertError(QuotedInput(TrimText(numbersText)) + ": " + why);
    return numbers;
}

bool ReadDrawingsFile(const std::string& path, std::vector<TDrawing>& drawings, const TDrawingsLottery& lottery) {
    // This clear makes `drawings` empty when the file cannot be read.
    drawings.clear();
    std::string bytes;
    if (!ReadFileBytes(path, bytes)) return false;
    int lineNumber = 0;
    std::vector<TDrawing> read;
    // One slot per newline plus one, so kept lines do not force reallocation.
    read.reserve(static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
    std::vector<int> drawn;
    // These are reused across lines, so a line allocates only for the strings it keeps.
    std::string_view label, text;
    std::string why;
    ForEachTextLine(bytes, [&](std::string_view line) {
        ++lineNumber;
        const bool isDrawing = ReadDrawingLine(line, lottery, label, text, drawn, why);
        // Only a line that trims to nothing yields a failure with both parts empty.
        if (!isDrawing && label.empty() && text.empty()) return;  // a blank line
        TDrawing& drawing = read.emplace_back();
        if (label.size() <= kShownTextLength)
            drawing.Label.assign(label);
        else
            drawing.Label = ShownText(label);
        drawing.Numbers.assign(text);
        if (isDrawing)
            drawing.Drawn.assign(drawn.begin(), drawn.end());  // one allocation of the exact size
        else
            drawing.Fault =
                path + ", line " + std::to_string(lineNumber) + " " + QuotedInput(TrimText(line)) + ": " + why;
    });
    // `drawings` receives the list in one step once every line has been read.
    drawings = std::move(read);
    return true;
}

void CheckDrawings(const std::vector<TDrawing>& drawings) {
    for (const TDrawing& d : drawings)
        if (!d.Fault.empty()) throw EDrawingsFileError(d.Fault);
}
