#include "platform/LineReader.h"

#include "platform/SafeFile.h"

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        char c = text[i];
        if (c == '\n' || c == '\r') {
            lines.emplace_back(text.substr(start, i - start));
            if (c == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    if (start < n) lines.emplace_back(text.substr(start));
    return lines;
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines) {
    lines.clear();
    std::string bytes;
    if (!ReadFileBytes(path, bytes)) return false;
    lines = SplitLines(bytes);
    return true;
}

std::string JoinLines(const std::vector<std::string>& lines, std::string_view eol) {
    std::string out;
    size_t total = 0;
    for (const auto& l : lines) total += l.size() + eol.size();
    out.reserve(total);
    for (const auto& l : lines) {
        out += l;
        out += eol;
    }
    return out;
}
