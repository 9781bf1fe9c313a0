#pragma once
// The printed text of the tickets: numbered entries in columns, rows in blocks, with an
// optional title and date line. Built in memory from the tickets file, no working files.
#include <cstdint>
#include <string>
#include <vector>

struct TPrintLayout {
    int Columns = 1;          // entries per row
    bool Lines = true;        // a blank line after every block of rows
    int Block = 5;            // rows per block
    bool Title = true;
    std::string TitleText;
    bool DateTime = true;
    std::string Now;          // the date and time as the user's system writes them
};

// One entry: the ordinal padded to five characters, ". ", the ticket's numbers separated by
// single blanks, three blanks.
std::string PrintEntry(int64_t ordinal, const std::vector<int>& numbers);

// The lines of the print text, without line ends: title (an empty line, 11 blanks and the
// title, an empty line), the date line, an empty line, then the rows of entries with an empty
// line after every block when Lines is set. A missing, empty or unreadable tickets file throws
// Exception "Read File Error!".
std::vector<std::string> PrintLines(const std::string& ticketsFile, const TPrintLayout& layout);

// Blanks in front of the continuation of a line too wide for the paper.
constexpr size_t kPrintContinuationIndent = 8;

// The lines as printed at most `width` characters (bytes) wide. A longer line continues on the
// next printed lines, each indented by kPrintContinuationIndent blanks; it breaks after an
// entry's closing blanks, else after a blank, else anywhere, so no character is lost.
// Trailing blanks do not count against the width.
std::vector<std::string> WrapPrintLines(const std::vector<std::string>& lines, size_t width);
