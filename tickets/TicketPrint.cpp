#include "tickets/TicketPrint.h"

#include "platform/Exceptions.h"
#include "platform/FileView.h"
#include "tickets/TicketsFile.h"
#include "tickets/U_buildtickets.h"

#include <algorithm>

std::string PrintEntry(int64_t ordinal, const std::vector<int>& numbers) {
    std::string entry = std::to_string(ordinal);
    if (entry.size() < 5) entry.insert(0, 5 - entry.size(), ' ');
    entry += ". ";
    AppendNumbersText(entry, numbers, false);
    entry += "   ";
    return entry;
}

std::vector<std::string> PrintLines(const std::string& ticketsFile, const TPrintLayout& layout) {
    FileView view(ticketsFile);
    if (!view.Ready()) throw Exception("Read File Error!");

    std::vector<std::string> lines;
    if (layout.Title) {
        lines.emplace_back();
        lines.push_back(std::string(11, ' ') + layout.TitleText);
        lines.emplace_back();
    }
    // The full-width colon, as the line has always been written.
    if (layout.DateTime) lines.push_back(std::string(24, ' ') + "Print datetime\xEF\xBC\x9A" + layout.Now);
    lines.emplace_back();

    const int columns = std::max(layout.Columns, 1);
    const int block = std::max(layout.Block, 1);
    std::string row;
    int inRow = 0;
    int rowsInBlock = 0;
    const auto endRow = [&] {
        lines.push_back(std::move(row));
        row.clear();
        inRow = 0;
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
    if (inRow > 0) endRow();
    return lines;
}
