/*
 * Splits drawings-file lines into a label and numbers, and reads the whole file, checking the
 * numbers of every non-blank line; a faulty line throws, and results are handed over only once
 * every line has passed.
 */
#include "shell/DrawingsFile.h"

#include "platform/LineReader.h"
#include "platform/SafeFile.h"
#include "shell/U_generalunit.h"


TDrawing SplitDrawingLine(const std::string& line) {
    size_t blank = line.find(' ');
    // "12 1 2 3" splits into the label "12" and the numbers "1 2 3"; a line with no blank is all
    // numbers.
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

bool ReadDrawingsFile(const std::string& path, std::vector<TDrawing>& drawings,
                      std::vector<std::vector<int>>* numbers) {
    drawings.clear();
    if (numbers) numbers->clear();
    std::string bytes;
    if (!ReadFileBytes(path, bytes)) return false;
    int lineNumber = 0;
    std::vector<TDrawing> read;
    std::vector<std::vector<int>> values;
    ForEachTextLine(bytes, [&](std::string_view line) {
        ++lineNumber;
        // Blank lines still count toward the line numbers that error messages give.
        if (TrimText(line).empty()) return;
        TDrawing drawing = SplitDrawingLine(std::string(line));
        std::string fault;
        try {
            std::vector<int> drawn = DrawingNumbers(drawing.Numbers);
            if (drawn.empty()) fault = "the line holds no numbers";
            if (numbers) values.push_back(std::move(drawn));
        } catch (const EConvertError& e) {
            fault = e.what();
        }
        // An empty list or a number above kHighestDrawnNumber stops the read with the path, line
        // number and quoted line; the outputs stay cleared.
        if (!fault.empty())
            throw EDrawingsFileError(path + ", line " + std::to_string(lineNumber) + " " + QuotedInput(line) + ": " +
                                     fault);
        read.push_back(std::move(drawing));
    });
    drawings = std::move(read);
    if (numbers) *numbers = std::move(values);
    return true;
}
