#pragma once
// The data side of showing the tickets: the page table `Tickets` and the page counters of the
// lottery settings. The window adds its labels, the grid hint and the layout.
#include <cstdint>
#include <string>
#include <string_view>

struct TLotterySettings;
class TADOQuery;

// The pages a tickets file of `tickets` tickets holds: a page mark follows every 100th ticket
// and a partial last page.
int TicketPagesOf(int64_t tickets);

// Closes the query and runs "delete from Tickets" through it.
void EmptyTicketsTable(TADOQuery& query);
// Page reload: empties the table, loads page CurrentPage and moves to its first row.
void ReloadTicketPage(const TLotterySettings& lottery, TADOQuery& query);
// TotalPages and TicketCount from the tickets file. A file that cannot be read leaves nothing to
// page through (both 0, CurrentPage 1) and throws EFileError saying which file and why.
void RecountTickets(TLotterySettings& lottery);
// Full reload: empties the table, recounts TotalPages and TicketCount, sets CurrentPage to 1,
// loads page 1 and moves to its first row.
void ReloadAllTickets(TLotterySettings& lottery, TADOQuery& query);

// After a command added or deleted tickets: TotalPages and TicketCount recounted, CurrentPage
// kept when it still exists (else the nearest page), and that page loaded.
void RecountTicketsKeepingPage(TLotterySettings& lottery, TADOQuery& query);

// The page buttons: step CurrentPage when there is a page that way and say so; the caller
// then reloads the page, and either way sets the grid hint and moves to the first row.
bool PriorTicketPage(TLotterySettings& lottery);
bool NextTicketPage(TLotterySettings& lottery);

// The tickets file is shared by every lottery and may have changed since the working state was
// saved, so the counters come from the file itself; the saved page only picks one of its pages
// (1 when there are none). False when the file cannot be read: nothing to page through, and no
// count to show (the page load says why).
bool RestoreTicketCounters(TLotterySettings& lottery, int savedCurrentPage);

// A command that finds no ticket on the page calls this before it says so or does nothing: a
// tickets file that is there but cannot be read, or is no tickets file, is no empty one. Throws
// EFileError with `lead` (the words of the command's own reader), the file and why.
void ThrowIfTicketsFileUnreadable(const std::string& ticketsFile, std::string_view lead);
