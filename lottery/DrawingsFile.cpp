#include "lottery/DrawingsFile.h"

#include "lottery/DrawingsEditor.h"
#include "platform/LineReader.h"
#include "platform/SafeFile.h"

#include <algorithm>
#include <string_view>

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
    const size_t blank = line.find(' ', first);
    if (blank == std::string_view::npos) {
        label = {};
        numbers = line.substr(first, last - first);
    } else {
        label = line.substr(first, std::min(blank, last) - first);
        numbers = line.substr(blank + 1, last > blank + 1 ? last - blank - 1 : 0);
    }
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
    if (!ReadDrawingLine("- " + std::string(TrimText(numbersText)), kAnyLottery, label, text, numbers, why))
        throw EConvertError(QuotedInput(TrimText(numbersText)) + ": " + why);
    return numbers;
}

bool ReadDrawingsFile(const std::string& path, std::vector<TDrawing>& drawings, std::vector<std::vector<int>>* numbers,
                      const TDrawingsLottery& lottery) {
    drawings.clear();
    if (numbers) numbers->clear();
    std::string bytes;
    if (!ReadFileBytes(path, bytes)) return false;
    int lineNumber = 0;
    std::vector<TDrawing> read;
    std::vector<std::vector<int>> values;
    const auto lines = static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    read.reserve(lines);
    if (numbers) values.reserve(lines);
    std::vector<int> drawn;
    std::string_view label, text;
    std::string why;
    ForEachTextLine(bytes, [&](std::string_view line) {
        ++lineNumber;
        const bool isDrawing = ReadDrawingLine(line, lottery, label, text, drawn, why);
        if (!isDrawing && label.empty() && text.empty()) return;  // a blank line
        TDrawing& drawing = read.emplace_back();
        if (label.size() <= kShownTextLength)
            drawing.Label.assign(label);
        else
            drawing.Label = ShownText(label);
        drawing.Numbers.assign(text);
        if (!isDrawing) {
            drawing.Fault =
                path + ", line " + std::to_string(lineNumber) + " " + QuotedInput(TrimText(line)) + ": " + why;
            drawn.clear();
        }
        if (numbers) values.push_back(drawn);
    });
    drawings = std::move(read);
    if (numbers) *numbers = std::move(values);
    return true;
}

void CheckDrawings(const std::vector<TDrawing>& drawings) {
    for (const TDrawing& d : drawings)
        if (!d.Fault.empty()) throw EDrawingsFileError(d.Fault);
}
