#pragma once
// Text lines as the program reads them: LF, CR LF and CR all end a line; a last line
// without an end counts, a final line end adds no empty line.
#include <string>
#include <string_view>
#include <vector>

std::vector<std::string> SplitLines(std::string_view text);
// False when the file cannot be read; `lines` is then left empty.
bool ReadTextLines(const std::string& path, std::vector<std::string>& lines);
// Joins lines with `eol` after each one (the form the program writes).
std::string JoinLines(const std::vector<std::string>& lines, std::string_view eol = "\r\n");
