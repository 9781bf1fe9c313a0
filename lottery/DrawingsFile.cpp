#include "lottery/DrawingsFile.h"

#include "platform/LineReader.h"
#include "platform/SafeFile.h"
#include "lottery/U_generalunit.h"

#include <algorithm>
#include <string_view>

TDrawing SplitDrawingLine(const std::string& line) {
    size_t blank = line.find(' ');
    if (blank == std::string::npos) return {std::string(), line};
    return {line.substr(0, blank), line.substr(blank + 1)};
}

std::vector<int> DrawingNumbers(const std::string& numbersText) {
    std::vector<int> numbers = ParseNumberList(std::string(TrimText(numbersText)));
    for (int n : numbers)
        if (n > kHighestDrawnNumber)
            throw EConvertError(QuotedInput(std::to_string(n)) + " is not a number of a drawing (0 to " +
                                std::to_string(kHighestDrawnNumber) + ")");
    return numbers;
}

namespace {

// The numbers of a drawing written the common way, plain numbers (at most two digits) between
// single blanks, into `out`; false for anything else, which DrawingNumbers then reads with its
// full rules and messages. Saves a string and a list per line of a long history.
bool PlainDrawingNumbers(std::string_view text, std::vector<int>& out) {
    out.clear();
    text = TrimText(text);
    if (text.empty()) return false;
    size_t i = 0;
    while (true) {
        int value = 0, digits = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
            if (digits == 2) return false;  // longer numbers take the full rules
            value = value * 10 + (text[i] - '0');
        }
        if (digits == 0 || value > kHighestDrawnNumber) return false;
        out.push_back(value);
        if (i == text.size()) return true;
        if (text[i] != ' ') return false;
        ++i;
    }
}

}  // namespace

bool ReadDrawingsFile(const std::string& path, std::vector<TDrawing>& drawings,
                      std::vector<std::vector<int>>* numbers) {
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
    ForEachTextLine(bytes, [&](std::string_view line) {
        ++lineNumber;
        if (TrimText(line).empty()) return;
        TDrawing drawing;
        const size_t blank = line.find(' ');
        if (blank == std::string_view::npos) {
            drawing.Numbers = line;
        } else {
            drawing.Label = line.substr(0, blank);
            drawing.Numbers = line.substr(blank + 1);
        }
        std::string fault;
        if (!PlainDrawingNumbers(drawing.Numbers, drawn)) {
            try {
                drawn = DrawingNumbers(drawing.Numbers);
                if (drawn.empty()) fault = "the line holds no numbers";
            } catch (const EConvertError& e) {
                fault = e.what();
            }
        }
        if (!fault.empty())
            throw EDrawingsFileError(path + ", line " + std::to_string(lineNumber) + " " + QuotedInput(line) + ": " +
                                     fault);
        if (numbers) values.push_back(drawn);
        read.push_back(std::move(drawing));
    });
    drawings = std::move(read);
    if (numbers) *numbers = std::move(values);
    return true;
}
