#include "tickets/TicketPaging.h"

#include "platform/Dataset.h"
#include "platform/Exceptions.h"
#include "lottery/LotterySettings.h"
#include "tickets/TicketsFile.h"
#include "tickets/U_buildtickets.h"

#include <algorithm>

int TicketPagesOf(int64_t tickets) {
    return tickets > 0 ? static_cast<int>((tickets + kTicketsPerPage - 1) / kTicketsPerPage) : 0;
}

void EmptyTicketsTable(TADOQuery& query) {
    query.Close();
    // With a condition SQLite deletes row by row and so writes nothing to an empty table; the
    // plain form would clear the table's root page, a write and a sync at every start without
    // tickets. A page holds at most a hundred rows.
    query.SetSQL("delete from Tickets where rowid is not null");
    query.ExecSQL();
}

namespace {
void LoadPage(const TLotterySettings& lottery, TADOQuery& query, int page) {
    LoadTicketPage({page, &query, lottery.TicketsFile, "Tickets"});
    query.First();
}

// Emptying the table and loading a page commit together: every commit syncs the database file,
// which is most of what a page change costs. What is done stays when a step fails, as with a
// commit per step: a page that cannot be loaded leaves the table empty.
template <class Refill>
void InOneCommit(TADOQuery& query, Refill&& refill) {
    if (!query.Connection || !query.Connection->Connected()) return refill();
    TTransaction tx(*query.Connection);
    try {
        refill();
    } catch (...) {
        tx.Commit();
        throw;
    }
    tx.Commit();
}
}  // namespace

void ReloadTicketPage(const TLotterySettings& lottery, TADOQuery& query) {
    InOneCommit(query, [&] {
        EmptyTicketsTable(query);
        LoadPage(lottery, query, lottery.CurrentPage);
    });
}

void RecountTickets(TLotterySettings& lottery) {
    try {
        lottery.TotalPages = CountTicketPages(lottery.TicketsFile);
        lottery.TicketCount = CountTickets(lottery.TicketsFile);
    } catch (const EFileError&) {
        lottery.TotalPages = 0;
        lottery.TicketCount = 0;
        lottery.CurrentPage = 1;
        throw;
    }
}

void ReloadAllTickets(TLotterySettings& lottery, TADOQuery& query) {
    InOneCommit(query, [&] {
        EmptyTicketsTable(query);
        RecountTickets(lottery);
        lottery.CurrentPage = 1;
        LoadPage(lottery, query, 1);
    });
}

void RecountTicketsKeepingPage(TLotterySettings& lottery, TADOQuery& query) {
    InOneCommit(query, [&] {
        EmptyTicketsTable(query);
        RecountTickets(lottery);
        lottery.CurrentPage = std::clamp(lottery.CurrentPage, 1, std::max(1, lottery.TotalPages));
        LoadPage(lottery, query, lottery.CurrentPage);
    });
}

bool PriorTicketPage(TLotterySettings& lottery) {
    if (lottery.CurrentPage <= 1) return false;
    --lottery.CurrentPage;
    return true;
}

bool NextTicketPage(TLotterySettings& lottery) {
    if (lottery.CurrentPage >= lottery.TotalPages) return false;
    ++lottery.CurrentPage;
    return true;
}

bool RestoreTicketCounters(TLotterySettings& lottery, int savedCurrentPage) {
    try {
        RecountTickets(lottery);
    } catch (const EFileError&) {
        return false;
    }
    lottery.CurrentPage = std::clamp(savedCurrentPage, 1, std::max(1, lottery.TotalPages));
    return true;
}

void ThrowIfTicketsFileUnreadable(const std::string& ticketsFile, std::string_view lead) {
    const FileView view(ticketsFile);
    if (view.GetStatus() == FileView::Status::Unreadable)
        throw EFileError(UnreadableFileMessage(lead, ticketsFile, view));
    if (view.GetStatus() == FileView::Status::Ready && !HasTicketsFileForm(view.Bytes()))
        throw EFileError(NotTicketsFileMessage(lead, ticketsFile));
}
