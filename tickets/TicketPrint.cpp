/*
 * Builds the print text of the tickets and fits it to a paper width. PrintLines writes the header
 * lines, then reads the tickets in order. PrintEntry formats each ticket, and the entries are
 * grouped into rows of Columns and blocks of Block rows. WrapPrintLines then breaks any line wider
 * than the paper. EntryPieces splits a line at the boundaries between entries, and CutPoint splits
 * a piece that alone is too wide.
 */
#include "tickets/TicketPrint.h"

#include "platform/Exceptions.h"
#include "platform/FileView.h"
#include "tickets/TicketsFile.h"
#include "tickets/U_buildtickets.h"

#include <algorithm>

std::string PrintEntry(int64_t ordinal, const std::vector<int>& numbers) {
    std::string entry = std::to_string(ordinal);
    // Ordinal 42 becomes "   42"; ordinals of more than five digits are kept whole.
    if (entry.size() < 5) entry.insert(0, 5 - entry.size(), ' ');
    entry += ". ";
    AppendNumbersText(entry, numbers, false);
    entry += "   ";
    return entry;
}

std::vector<std::string> PrintLines(const std::string& ticketsFile, const TPrintLayout& layout) {
    FileView view(ticketsFile);
    // Ready() is false for a missing, empty or unreadable file, so each of them throws here.
    if (!view.Ready()) throw EFileError(UnreadableFileMessage("Read File Error!\n", ticketsFile, view));

    std::vector<std::string> lines;
    if (layout.Title) {
        lines.emplace_back();
        lines.push_back(std::string(11, ' ') + layout.TitleText);
        lines.emplace_back();
    }
    // The full-width colon, as the line has always been written.
    if (layout.DateTime) lines.push_back(std::string(24, ' ') + "Print datetime\xEF\xBC\x9A" + layout.Now);
    lines.emplace_back();

    // Columns or Block below 1 count as 1.
    const int columns = std::max(layout.Columns, 1);
    const int block = std::max(layout.Block, 1);
    std::string row;
    int inRow = 0;
    int rowsInBlock = 0;
    const auto endRow = [&] {
        lines.push_back(std::move(row));
        row.clear();
        inRow = 0;
        // Rows are counted toward a block only when Lines is set.
        if (layout.Lines && ++rowsInBlock == block) {
            lines.emplace_back();
            rowsInBlock = 0;
        }
    };
    TicketsFileReader in(view.Bytes());
    while (in.Next()) {
        row += PrintEntry(in.Ordinal(), in.Numbers());
        if (++inRow == columns) endRow();
    }
    // A partial last row is flushed. With 7 tickets in 3 columns, the rows hold 3, 3 and 1
    // entries.
    if (inRow > 0) endRow();
    return lines;
}

namespace {

size_t TrimmedSize(std::string_view text) {
    const size_t last = text.find_last_not_of(' ');
    // Only trailing blanks are dropped; an all-blank text has size 0.
    return last == std::string_view::npos ? 0 : last + 1;
}

// Pieces of a line that each hold an entry: a cut before every non-blank that follows the
// three blanks closing an entry.
std::vector<std::string_view> EntryPieces(std::string_view line) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    // A piece must hold a non-blank before it is cut, so leading blanks stay with the first entry.
    // In "    1. 2   2. 4", the only cut is before the second "2.".
    for (size_t i = 3; i < line.size(); ++i)
        if (line[i] != ' ' && line.compare(i - 3, 3, "   ") == 0 && TrimmedSize(line.substr(start, i - start)) > 0) {
            pieces.push_back(line.substr(start, i - start));
            start = i;
        }
    // The rest of the line is always pushed as the last piece.
    pieces.push_back(line.substr(start));
    return pieces;
}

// Where to cut `piece` so that at most `room` bytes go on this line: after its last blank that
// fits, else at `room` (never inside a UTF-8 sequence, never nothing).
size_t CutPoint(std::string_view piece, size_t room) {
    const size_t blank = piece.substr(0, room).find_last_of(' ');
    // Cutting at blank + 1 keeps the blank on this line. A blank with only blanks before it is not
    // used.
    if (blank != std::string_view::npos && TrimmedSize(piece.substr(0, blank)) > 0) return blank + 1;
    size_t cut = room;
    while (cut > 1 && (static_cast<unsigned char>(piece[cut]) & 0xC0) == 0x80) --cut;
    return std::max<size_t>(cut, 1);
}

}  // namespace

std::vector<std::string> WrapPrintLines(const std::vector<std::string>& lines, size_t width) {
    // A width of 0 counts as 1.
    width = std::max<size_t>(width, 1);
    // A paper too narrow for the indent still gets a character per line.
    const size_t indent = std::min(kPrintContinuationIndent, width / 2);
    std::vector<std::string> out;
    for (const std::string& line : lines) {
        // A line that fits is kept unchanged, trailing blanks included.
        if (TrimmedSize(line) <= width) {
            out.push_back(line);
            continue;
        }
        std::string current;
        bool holdsPiece = false;
        const auto next = [&] {
            // Each emitted line loses its trailing blanks, and the next one starts with the
            // indent.
            current.resize(TrimmedSize(current));
            out.push_back(std::move(current));
            current.assign(indent, ' ');
            holdsPiece = false;
        };
        for (std::string_view piece : EntryPieces(line)) {
            // A whole piece that fits on a fresh line moves there rather than being split after an
            // earlier piece.
            if (holdsPiece && current.size() + TrimmedSize(piece) > width) next();
            // Room is at least 1 here, because the indent is at most half the width.
            while (current.size() + TrimmedSize(piece) > width) {
                const size_t cut = CutPoint(piece, width - current.size());
                current.append(piece.substr(0, cut));
                piece.remove_prefix(cut);
                next();
            }
            current.append(piece);
            holdsPiece = true;
        }
        // A continuation that holds only the indent is not emitted.
        if (TrimmedSize(current) > 0) next();
    }
    return out;
}
