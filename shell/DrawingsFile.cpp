#include "shell/DrawingsFile.h"

#include "platform/LineReader.h"
#include "platform/SafeFile.h"
#include "shell/U_generalunit.h"

#include <filesystem>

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

bool ReadDrawingsFile(const std::string& path, std::vector<TDrawing>& drawings) {
    drawings.clear();
    std::string bytes;
    if (!ReadFileBytes(path, bytes)) return false;
    const std::string name = std::filesystem::path(path).filename().string();
    int lineNumber = 0;
    std::vector<TDrawing> read;
    ForEachTextLine(bytes, [&](std::string_view line) {
        ++lineNumber;
        if (TrimText(line).empty()) return;
        TDrawing drawing = SplitDrawingLine(std::string(line));
        auto bad = [&](const std::string& reason) {
            throw EDrawingsFileError(name + ", line " + std::to_string(lineNumber) + " " + QuotedInput(line) + ": " +
                                     reason);
        };
        try {
            if (DrawingNumbers(drawing.Numbers).empty()) bad("a drawing has numbers");
        } catch (const EConvertError& e) {
            bad(e.what());
        }
        read.push_back(std::move(drawing));
    });
    drawings = std::move(read);
    return true;
}
