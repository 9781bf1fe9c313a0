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
