/*
 * File commands of the ticket list, run without their window. Each reads a whole file through
 * FileView and turns its Missing and Unreadable states into EFileError before anything is written.
 * Copies go out byte for byte. Loaded tickets are read with TicketsFileReader and written again
 * with TicketsFileWriter. Drawings are written one ticket per drawing.
 */
#include "tickets/TicketCommands.h"

#include "platform/Exceptions.h"
#include "platform/FileView.h"
#include "platform/SafeFile.h"
#include "lottery/DrawingHistory.h"
#include "tickets/TicketsFile.h"
#include "tickets/U_buildtickets.h"

#include <algorithm>
#include <ranges>

std::string WithEnding(const std::string& chosen, const std::string& ending) {
    // The comparison is case-sensitive. "a.Tck" with ending ".Tck" stays as it is, "a" becomes
    // "a.Tck", and "a.tck" becomes "a.tck.Tck".
    if (chosen.size() >= ending.size() && chosen.compare(chosen.size() - ending.size(), ending.size(), ending) == 0)
        return chosen;
    return chosen + ending;
}

void SaveTicketsFileAs(const std::string& ticketsFile, const std::string& target) {
    const FileView view(ticketsFile);
    if (view.GetStatus() == FileView::Status::Missing)
        throw EFileError("There is no tickets file to save: " + ticketsFile);
    if (view.GetStatus() == FileView::Status::Unreadable)
        throw EFileError(UnreadableFileMessage("Cannot read file:  ", ticketsFile, view));
    // An Empty tickets file is neither Missing nor Unreadable, so it is copied as an empty target.
    WriteFileAtomically(target, view.Bytes());
}

void LoadTicketsFileChecked(const std::string& source, const std::string& ticketsFile) {
    FileView view(source);
    switch (view.GetStatus()) {
        case FileView::Status::Missing: throw EFileError("Cannot find file:  " + source);
        case FileView::Status::Unreadable: throw EFileError(UnreadableFileMessage("Cannot read file:  ", source, view));
        case FileView::Status::Empty:
        case FileView::Status::Ready: break;
    }
    const std::string_view bytes = view.Bytes();
    // The check comes before the writer is made, so a refused source never opens the tickets file.
    // Empty bytes pass, and Commit then writes no page mark.
    if (!HasTicketsFileForm(bytes)) throw EFileError("'" + source + "' is not a tickets file.");
    TicketsFileWriter out(ticketsFile);
    TicketsFileReader in(bytes);
    std::string body;
    while (in.Next()) {
        // The body is cleared for each ticket because AppendBody appends. AppendBody drops the old
        // t, y, p and w marks, and EndTicket lays the ticket's mark, its "w" and a fresh "p" after
        // every 100th ticket.
        body.clear();
        in.AppendBody(body);
        // The bytes every reader skips (an editor's line feeds) have no place in the tickets file.
        std::erase_if(body, [](char c) { return TicketByteOf(c) == TicketByte::Skipped; });
        out.PutRaw(body);
        out.EndTicket(in.Mark());
    }
    out.Commit();
}

std::vector<std::string> NumberHitsLines(const std::string& ticketsFile) {
    // Only Unreadable throws; a Missing file still goes to CountNumberHits.
    if (const FileView view(ticketsFile); view.GetStatus() == FileView::Status::Unreadable)
        throw EFileError(UnreadableFileMessage("Cannot read file:  ", ticketsFile, view));
    std::vector<CountPair> hits;
    CountNumberHits(ticketsFile, hits);
    std::string hotToCold = "Numbers (Hot->Cold): ";
    std::vector<std::string> perNumber;
    for (const CountPair& h : hits) {
        // Numbers with no hits appear in neither the hot-to-cold line nor the per-number lines.
        if (h.Count <= 0) continue;
        hotToCold += std::to_string(h.Number) + " ";
        perNumber.push_back(" " + std::to_string(h.Number) + ": " + std::to_string(h.Count) + "  ");
    }
    // A heading, a blank line, the hot-to-cold list and a rule of 77 '=' characters, then one line
    // per number.
    std::vector<std::string> lines = {"Tickets Store Numbers Hits: ", "", hotToCold, std::string(77, '=')};
    lines.insert(lines.end(), perNumber.begin(), perNumber.end());
    return lines;
}

std::vector<std::string> WriteLastDrawingsAsTickets(const TDrawingHistory& history, int count,
                                                    const std::string& ticketsFile) {
    // The first line taken is the drawing that has `count` drawings from it to the end.
    const int drawings = history.DrawingsBefore(history.Count());
    int first = 0;
    // A count of kAllDrawings, a negative count, or one of at least the total keeps first at 0.
    // All lines are then taken, including the faults before the first drawing.
    if (count != kAllDrawings && count >= 0 && count < drawings) {
        const int before = drawings - count;
        // The search needs DrawingsBefore never to decrease as the line grows. It finds the line
        // of drawing number before + 1. With 10 drawings and count 3, before is 7, and the 8th
        // through 10th drawings are taken.
        first = *std::ranges::partition_point(std::views::iota(0, history.Count()),
                                              [&](int line) { return history.DrawingsBefore(line + 1) <= before; });
    }
    TDrawingHistory taken = history.Range(first, history.Count() - 1);
    // Faults are collected from the taken range before WithoutFaults removes them, so only lines
    // from first on are reported.
    std::vector<std::string> passedOver = taken.Faults();
    const TDrawingHistory drawn = std::move(taken).WithoutFaults();
    TicketsFileWriter out(ticketsFile);
    for (const std::string& text : drawn.NumbersTexts()) WriteTextLineTicket(out, text);
    out.Commit();
    return passedOver;
}
