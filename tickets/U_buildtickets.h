#pragma once
// The tickets file and its readers and writers: building, counting, paging into table
// `Tickets`, text import and export, the rewrites, and the number-hits count.
#include "lottery/CountRanking.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TADOQuery;
class TicketsFileWriter;

// What BuildAllCombinations writes: every combination of the digit texts of the first
// DigitCount positions, position 1 varying slowest.
struct TicketBuildSpec {
    int DigitCount = 0;
    std::vector<std::string> Digits1, Digits2, Digits3, Digits4;
    std::string FileName;
    int MaxNumber = 9;  // highest digit that has a button; others cannot be built
};

// One page of the tickets file into a table.
struct TicketPageArgs {
    int Page = 1;
    TADOQuery* Query = nullptr;
    std::string FileName;
    std::string TableName = "Tickets";
};

struct TicketTextArgs {
    std::string Source;
    std::string Destination;
};

// Writes the new tickets file; throws Exception naming the position when a digit text is not
// a number from 0 to MaxNumber (nothing is written then).
// Each digit of a position counts once. A build of more than kMaxBuildTickets tickets is
// refused before anything is written.
void BuildAllCombinations(TicketBuildSpec spec);
constexpr int64_t kMaxBuildTickets = 10'000'000;
// The number of tickets BuildAllCombinations writes (0 for a DigitCount other than 3 or 4).
int CountBuildTickets(TicketBuildSpec spec);
// The text without its blanks (0x20 only).
std::string StripBlanks(const std::string& text);

// A ticket's numbers in decimal, separated by single blanks, or each followed by one blank.
void AppendNumbersText(std::string& out, const std::vector<int>& numbers, bool blankAfterEach);

// Page marks / ticket ends in the file; 0 for a missing or empty file. Throw Exception
// "Failed to create a mapping file!" / "File read error!" when it cannot be read.
int CountTicketPages(const std::string& fileName);
int CountTickets(const std::string& fileName);

// Appends the rows (ID, Tickets, Tag) of page `Page` to the table and leaves the query open on
// the last of them; the caller empties the table first. A ticket's text is stored as shown
// (ShownText: a long one cut, ending in "..."). Nothing for a missing or empty file;
// Exception "File error!" when it cannot be read. The rows are written in one transaction.
void LoadTicketPage(TicketPageArgs args);

// One ticket per text line of `Source`, one number per character; the tickets file is
// replaced only once the source was read whole (EFileError when it cannot be).
void ImportTextTickets(TicketTextArgs args);
// Every ticket as a line of its numbers, each followed by a blank, CR LF line ends.
// Exception "Read File Error!" for a missing, empty or unreadable source.
void ExportTextTickets(TicketTextArgs args);
// One text line as ImportTextTickets makes it a ticket: trimmed, blanks removed, every
// remaining character one number (a character that is a mark of the format stands as a
// number that reads 0, so a line is always exactly one ticket).
void WriteTextLineTicket(TicketsFileWriter& out, std::string_view line);

// The rewrites: each reads the tickets file and replaces it whole with its result, page marks
// renewed, numbers in plain decimal. A missing, empty or unreadable file, or a result that
// cannot be written, raises an Exception and leaves the file as it was.
// AppendTicket on a missing or empty file writes a file of that one ticket.
void AppendTicket(const std::string& fileName, std::vector<int> numbers);
void DeleteTicket(const std::string& fileName, int ordinal);  // ordinal from 1 over the file
void SortTicketNumbers(const std::string& fileName);
void DeleteTaggedTickets(const std::string& fileName);    // drops the failed tickets
void DeleteUntaggedTickets(const std::string& fileName);  // drops the passed ones; the rest pass

// How often each number 0 to 80 stands in the tickets of the file, hottest first (equal counts
// in ascending number order). An unreadable or missing file counts as no tickets.
constexpr int kNumberHitsSize = 81;
void CountNumberHits(const std::string& fileName, std::vector<CountPair>& pairs);

// The clipboard text of selected rows of the tickets grid: per row (0-based indexes of
// `query`) its ID, Tickets and Tag joined by tabs, each row ending in CR LF. A ticket the table
// holds cut is read whole from `ticketsFile`.
std::string CopySelectedTicketsText(const TADOQuery& query, const std::vector<int>& rows,
                                    const std::string& ticketsFile);
