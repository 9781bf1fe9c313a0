/*
 * Writes the tickets as text lines, one per ticket, in the layout chosen by LineFormat, and
 * supplies the export's file name. The whole tickets file is read through FileView, and numbers
 * are formatted with to_chars into a text buffer. That buffer goes to SafeFileWriter in chunks,
 * and the writer is committed at the end. Only the Missing and Unreadable statuses throw. An empty
 * file runs the loop zero times and commits an empty destination.
 */
#include "tickets/FormattedExport.h"

#include "platform/Exceptions.h"
#include "platform/FileView.h"
#include "platform/SafeFile.h"
#include "tickets/TicketsFile.h"

#include <charconv>
#include <cstdint>

std::string FormattedExportFileName(const std::string& chosen) {
    if (chosen.size() >= 4) {
        const std::string end = chosen.substr(chosen.size() - 4);
        // Only these two spellings are accepted as they stand, so "a.TXT" becomes "a.TXT.txt".
        if (end == ".Txt" || end == ".txt") return chosen;
    }
    return chosen + ".txt";
}

void ExportFormattedTickets(const std::string& ticketsFile, const std::string& destination, LineFormat format) {
    FileView view(ticketsFile);
    if (view.GetStatus() == FileView::Status::Missing || view.GetStatus() == FileView::Status::Unreadable)
        throw EFileError(UnreadableFileMessage("Read File Error!\n", ticketsFile, view));
    const bool numbered = format == LineFormat::NumberedBlanks || format == LineFormat::NumberedDashes;
    const char separator = format == LineFormat::Dashes || format == LineFormat::NumberedDashes ? '-' : ' ';

    SafeFileWriter out(destination);
    TicketsFileReader in(view.Bytes());
    std::string lines;
    // 24 characters hold any int64_t ordinal or int value, so to_chars cannot run out of room
    // here.
    char text[24];
    int64_t ordinal = 0;
    while (in.Next()) {
        ++ordinal;
        if (numbered) {
            const auto r = std::to_chars(text, text + sizeof text, ordinal);
            lines.append(text, r.ptr);
            lines += ". ";
        }
        bool first = true;
        for (int v : in.Numbers()) {
            if (!first) lines.push_back(separator);
            first = false;
            const auto r = std::to_chars(text, text + sizeof text, v);
            lines.append(text, r.ptr);
        }
        // A ticket without numbers: only its ordinal, without the blank after the point.
        if (first && numbered) lines.pop_back();
        lines += "\r\n";
        // Buffered text is flushed once it reaches 65536 bytes, which keeps memory bounded for
        // large files.
        if (lines.size() >= (1u << 16)) {
            out.Write(lines);
            lines.clear();
        }
    }
    // The rest of the buffer, possibly empty, is written before Commit puts the destination in
    // place.
    out.Write(lines);
    out.Commit();
}
