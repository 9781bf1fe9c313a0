/*
 * Checks each ticket of the tickets file against one drawing and stores the matching tickets in
 * table CheckWinning. CheckWinningTickets streams the tickets through TicketsFileReader and gets
 * each ticket's hits from CountTicketHits. HitsMeet tests the plain hits against the chosen
 * comparison, and HitsText builds the hits column of each stored row. The delete and every insert
 * run inside one transaction, which is committed only after the last ticket has been read.
 */
#include "tickets/CheckWinning.h"

#include "platform/Dataset.h"
#include "platform/Exceptions.h"
#include "platform/FileView.h"
#include "tickets/TicketsFile.h"
#include "tickets/U_buildtickets.h"

#include <algorithm>
#include <array>

bool HitsMeet(int hits, THitComparison comparison, int count) {
    switch (comparison) {
        case THitComparison::Greater: return hits > count;
        case THitComparison::Less: return hits < count;
        case THitComparison::Equal: return hits == count;
        case THitComparison::GreaterEqual: return hits >= count;
        case THitComparison::LessEqual: return hits <= count;
    }
    // Reached only for a value outside the five enumerators, such as an item index cast beyond 4.
    return false;
}

TTicketHits CountTicketHits(const std::vector<int>& drawing, const std::vector<int>& ticket, int digitCount,
                            int bonusCount) {
    TTicketHits hits;
    size_t common = std::min(drawing.size(), ticket.size());
    // With bonus numbers, the comparison by position stops at digitCount. Drawing 7 9 3 12 against
    // ticket 7 1 3 12 with digitCount 3 gives Hits 2, and the 12 is left to the bonus count.
    if (bonusCount > 0) common = std::min(common, static_cast<size_t>(std::max(digitCount, 0)));
    for (size_t i = 0; i < common; ++i)
        if (drawing[i] == ticket[i]) ++hits.Hits;
    if (bonusCount <= 0) return hits;

    // Bonus numbers are drawn as a set: a ticket's bonus number wins wherever it stands among
    // the drawn ones, and every drawn one is used up by one find.
    const size_t first = static_cast<size_t>(std::max(digitCount, 0));
    // Tally per value 0 to 80. Values outside that range are ignored on both sides. Ticket bonus
    // numbers 12 12 against drawn 12 5 give BonusHits 1.
    std::array<int, 81> drawn{};
    for (size_t i = first; i < drawing.size(); ++i)
        if (drawing[i] >= 0 && drawing[i] <= 80) ++drawn[static_cast<size_t>(drawing[i])];
    for (size_t i = first; i < ticket.size(); ++i) {
        const int n = ticket[i];
        if (n >= 0 && n <= 80 && drawn[static_cast<size_t>(n)] > 0) {
            --drawn[static_cast<size_t>(n)];
            ++hits.BonusHits;
        }
    }
    return hits;
}

std::string HitsText(const TTicketHits& hits, int bonusCount) {
    std::string text = std::to_string(hits.Hits);
    if (bonusCount > 0) text += " + " + std::to_string(hits.BonusHits);
    return text;
}

TCheckWinningResult CheckWinningTickets(const TCheckWinningArgs& args, TADOConnection& database) {
    TCheckWinningResult result;
    FileView view(args.TicketsFile);
    // A tickets file of 0 bytes returns Checked false before the transaction starts, so the table
    // keeps its rows.
    if (view.GetStatus() == FileView::Status::Empty) return result;
    if (!view.Ready()) throw EFileError(UnreadableFileMessage("File error!\n", args.TicketsFile, view));

    constexpr int64_t kProgressEvery = 4096;
    TTransaction transaction(database);
    database.Execute("delete from CheckWinning");
    const std::string insert = "insert into CheckWinning values (?, ?, ?, ?)";
    // One row buffer is reused for every insert, and all four columns are filled as texts.
    std::vector<SqlValue> row(4, std::string());
    TicketsFileReader in(view.Bytes());
    std::string text;
    while (in.Next()) {
        ++result.Tickets;
        const TTicketHits hits = CountTicketHits(args.Drawing, in.Numbers(), args.DigitCount, args.BonusCount);
        // Only the positional hits decide a match. BonusHits show up only in the hits text.
        if (HitsMeet(hits.Hits, args.Comparison, args.Count)) {
            text.clear();
            AppendNumbersText(text, in.Numbers(), true);
            row[0] = std::to_string(++result.Matches);
            row[1] = std::to_string(in.Ordinal());
            row[2] = text;
            row[3] = HitsText(hits, args.BonusCount);
            database.Execute(insert, row);
        }
        // Progress is reported after every 4096th ticket. The call after the loop reports the
        // final total even when it is not a multiple of 4096.
        if (args.Progress && result.Tickets % kProgressEvery == 0) args.Progress(result.Tickets);
    }
    transaction.Commit();
    if (args.Progress) args.Progress(result.Tickets);
    result.Checked = true;
    return result;
}

// Runs on its own, outside any transaction.
void ClearCheckWinning(TADOConnection& database) { database.Execute("delete from CheckWinning"); }
