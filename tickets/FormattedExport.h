#pragma once
// The tickets as text lines in one of four formats, one ticket a line, CR LF after each.
#include <string>

// Item index of the format list: numbers joined by blanks or dashes, with or without the
// ticket's ordinal and ". " in front ("17872. 7 9 3").
enum class LineFormat { Blanks = 0, Dashes = 1, NumberedBlanks = 2, NumberedDashes = 3 };

// The chosen name, with ".txt" appended unless it ends in ".Txt" or ".txt".
std::string FormattedExportFileName(const std::string& chosen);

// Writes every ticket of the tickets file (passed and failed, counted from 1) to `destination`,
// replacing it whole once complete. An empty tickets file gives an empty file; a missing or
// unreadable one throws Exception "Read File Error!" and writes nothing.
void ExportFormattedTickets(const std::string& ticketsFile, const std::string& destination, LineFormat format);
