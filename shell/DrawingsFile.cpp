#include "shell/DrawingsFile.h"

#include "platform/LineReader.h"

TDrawing SplitDrawingLine(const std::string& line) {
    size_t blank = line.find(' ');
    if (blank == std::string::npos) return {std::string(), line};
    return {line.substr(0, blank), line.substr(blank + 1)};
}

bool ReadDrawingsFile(const std::string& path, std::vector<TDrawing>& drawings) {
    drawings.clear();
    std::vector<std::string> lines;
    if (!ReadTextLines(path, lines)) return false;
    drawings.reserve(lines.size());
    for (const auto& l : lines) drawings.push_back(SplitDrawingLine(l));
    return true;
}

std::vector<std::string> DrawingNumbersEndingAt(const std::vector<TDrawing>& drawings, int last, int count) {
    std::vector<std::string> out;
    if (count < 1 || last < 0 || last >= static_cast<int>(drawings.size())) return out;
    int first = last - count + 1;
    if (first < 0) first = 0;
    out.reserve(static_cast<size_t>(last - first + 1));
    for (int i = first; i <= last; ++i) out.push_back(drawings[static_cast<size_t>(i)].Numbers);
    return out;
}
