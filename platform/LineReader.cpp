/*
 * Splits text into lines with the shared ForEachTextLine rule, trims blanks, reads a whole file as
 * lines through ReadFileBytes, and joins lines back with an end after each one.
 */
#include "platform/LineReader.h"

#include "platform/SafeFile.h"

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    ForEachTextLine(text, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

std::string_view TrimText(std::string_view text) {
    size_t first = 0, last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= ' ') ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ') --last;
    return text.substr(first, last - first);
}

bool ReadTextLines(const std::string& path, std::vector<std::string>& lines) {
    // Cleared before the read, so a failed read leaves the list empty.
    lines.clear();
    std::string bytes;
    if (!ReadFileBytes(path, bytes)) return false;
    lines = SplitLines(bytes);
    return true;
}

std::string JoinLines(const std::vector<std::string>& lines, std::string_view eol) {
    std::string out;
    size_t total = 0;
    // Sized up front for one allocation: {"a", "bc"} with "\r\n" needs 1+2+2+2 = 7 bytes.
    for (const auto& l : lines) total += l.size() + eol.size();
    out.reserve(total);
    for (const auto& l : lines) {
        out += l;
        out += eol;
    }
    return out;
}
