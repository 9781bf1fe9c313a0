#pragma once
// Text lines as the program reads them: LF, CR LF and CR all end a line; a last line
// without an end counts, a final line end adds no empty line.
#include <string>
#include <string_view>
#include <vector>

// Calls fn(std::string_view line) for every line of the text, without building a list.
template <class Fn>
void ForEachTextLine(std::string_view text, Fn fn) {
    size_t start = 0;
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r') {
            fn(text.substr(start, i - start));
            if (c == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
    }
    if (start < n) fn(text.substr(start));
}

std::vector<std::string> SplitLines(std::string_view text);
// The text without leading and trailing blanks and control characters.
std::string_view TrimText(std::string_view text);
// False when the file cannot be read; `lines` is then left empty.
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines);
// Joins lines with `eol` after each one (the form the program writes).
std::string JoinLines(const std::vector<std::string>& lines, std::string_view eol = "\r\n");
