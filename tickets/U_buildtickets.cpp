#include "tickets/U_buildtickets.h"

#include "lottery/DrawingsFile.h"
#include "platform/Dataset.h"
#include "platform/Exceptions.h"
#include "platform/LineReader.h"
#include "tickets/TicketsFile.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <optional>

namespace {

// A digit text of the selection: its value when it is a number from 0 to maxNumber.
bool ReadDigitText(const std::string& text, int maxNumber, int& value) {
    if (text.empty() || text.size() > 9) return false;
    auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && value >= 0 && value <= maxNumber;
}

const std::vector<std::string>* PositionDigits(const TicketBuildSpec& spec, int position) {
    switch (position) {
        case 1: return &spec.Digits1;
        case 2: return &spec.Digits2;
        case 3: return &spec.Digits3;
        case 4: return &spec.Digits4;
    }
    return nullptr;
}

// Position p's digits as canonical decimal texts; throws naming the first one without a button.
std::vector<std::string> CheckedDigits(const TicketBuildSpec& spec, int position) {
    std::vector<std::string> out;
    for (const auto& text : *PositionDigits(spec, position)) {
        int v = 0;
        if (!ReadDigitText(text, spec.MaxNumber, v))
            throw Exception("Position " + std::to_string(position) + ": " + QuotedInput(text) + " is not a number from 0 to " +
                            std::to_string(spec.MaxNumber) + ".");
        std::string digit = std::to_string(v);
        // Each digit once: a repeated one would multiply the tickets, not add any.
        if (std::find(out.begin(), out.end(), digit) == out.end()) out.push_back(std::move(digit));
    }
    return out;
}

bool IsFormatByte(char c) {
    return c == 'k' || c == 't' || c == 'y' || c == 'w' || c == 'p';
}

}  // namespace

void AppendNumbersText(std::string& out, const std::vector<int>& numbers, bool blankAfterEach) {
    char text[16];
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i && !blankAfterEach) out.push_back(' ');
        auto r = std::to_chars(text, text + sizeof text, numbers[i]);
        out.append(text, r.ptr);
        if (blankAfterEach) out.push_back(' ');
    }
}

namespace {

// The rewrite all five ticket commands share: decode the file, let the rule write each ticket
// (or drop it), and put the result in place only when it is complete.
void RewriteTickets(const std::string& fileName, const char* unreadableMessage,
                    const std::function<void(const TicketsFileReader&, TicketsFileWriter&)>& perTicket,
                    const std::function<void(TicketsFileWriter&)>& atEnd = {}) {
    FileView view(fileName);
    if (!view.Ready()) throw EFileError(UnreadableFileMessage(unreadableMessage, fileName, view));
    TicketsFileWriter out(fileName);
    TicketsFileReader in(view.Bytes());
    while (in.Next()) perTicket(in, out);
    if (atEnd) atEnd(out);
    out.Commit();
}

}  // namespace

// ---- Building --------------------------------------------------------------------

void BuildAllCombinations(TicketBuildSpec spec) {
    const int positions = (spec.DigitCount == 3 || spec.DigitCount == 4) ? spec.DigitCount : 0;
    std::vector<std::vector<std::string>> digits;
    for (int p = 1; p <= positions; ++p) digits.push_back(CheckedDigits(spec, p));
    int64_t tickets = 1;
    for (const auto& d : digits) tickets = std::min<int64_t>(tickets * static_cast<int64_t>(d.size()), INT64_C(1) << 40);
    if (tickets > kMaxBuildTickets)
        throw Exception("The selection makes " + std::to_string(tickets) + " tickets; at most " +
                        std::to_string(kMaxBuildTickets) + " can be built at once.");

    TicketsFileWriter out(spec.FileName);
    bool anyEmpty = positions == 0;
    for (const auto& d : digits) anyEmpty = anyEmpty || d.empty();
    if (!anyEmpty) {
        // An odometer over the positions, the last one turning fastest.
        std::vector<size_t> at(digits.size(), 0);
        for (;;) {
            for (size_t p = 0; p < digits.size(); ++p) out.PutNumberText(digits[p][at[p]]);
            out.EndTicket(TicketMark::Pass);
            size_t p = digits.size();
            while (p > 0 && ++at[p - 1] == digits[p - 1].size()) at[--p] = 0;
            if (p == 0) break;
        }
    }
    out.Commit();
}

int CountBuildTickets(TicketBuildSpec spec) {
    if (spec.DigitCount != 3 && spec.DigitCount != 4) return 0;
    // Hand-edited selections can be huge: saturate instead of overflowing.
    int64_t total = 1;
    for (int p = 1; p <= spec.DigitCount; ++p) {
        total *= static_cast<int64_t>(PositionDigits(spec, p)->size());
        if (total > INT32_MAX) return INT32_MAX;
    }
    return static_cast<int>(total);
}

std::string StripBlanks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ') out.push_back(c);
    return out;
}

// ---- Counting and paging ------------------------------------------------------------

namespace {
int CountMarks(const std::string& fileName, char mark, const char* unreadableMessage) {
    FileView view(fileName);
    switch (view.GetStatus()) {
        case FileView::Status::Missing:
        case FileView::Status::Empty: return 0;
        case FileView::Status::Unreadable: throw EFileError(UnreadableFileMessage(unreadableMessage, fileName, view));
        case FileView::Status::Ready: break;
    }
    // Counted as tickets, any other file reads as none: the player would take his tickets for lost.
    if (!HasTicketsFileForm(view.Bytes())) throw EFileError(NotTicketsFileMessage(unreadableMessage, fileName));
    return static_cast<int>(std::min<int64_t>(CountByte(view.Bytes(), mark), INT32_MAX));
}
}  // namespace

int CountTicketPages(const std::string& fileName) {
    return CountMarks(fileName, 'p', "Failed to create a mapping file!\n");
}

int CountTickets(const std::string& fileName) { return CountMarks(fileName, 'w', "File read error!\n"); }

namespace {
// Each ticket of `page` as the page table numbers it: row(id) with the reader on the ticket;
// a false answer stops.
template <class Row>
void ForEachTicketOfPage(TicketsFileReader& in, int page, Row&& row) {
    in.SeekPage(page);
    int64_t id = static_cast<int64_t>(page - 1) * kTicketsPerPage;
    while (in.Next() && in.Page() <= page) {
        if (in.Page() == page && !row(++id)) return;
    }
}

// Enough numbers for a ticket's shown text: with its blank each takes two characters at least,
// so more would only be cut off.
constexpr size_t kShownNumbers = kShownTextLength / 2 + 1;

// The rows go in as plain inserts and the query reads them once: appended through the query,
// every row would reset the grids on it, each of which measures its rows again.
// A ticket goes in as the grid shows it: a long one would cost its whole text in the database
// file at every page change.
void FillTicketPage(const TicketPageArgs& args, TADOConnection& conn) {
    FileView view(args.FileName);
    if (view.GetStatus() == FileView::Status::Missing || view.GetStatus() == FileView::Status::Empty) return;
    if (!view.Ready()) throw EFileError(UnreadableFileMessage("File error!\n", args.FileName, view));
    if (!HasTicketsFileForm(view.Bytes())) throw EFileError(NotTicketsFileMessage("File error!\n", args.FileName));

    TicketsFileReader in(view.Bytes());
    in.KeepNumbers(kShownNumbers);
    std::string text;
    TTransaction tx(conn);
    ForEachTicketOfPage(in, args.Page, [&](int64_t id) {
        text.clear();
        AppendNumbersText(text, in.Numbers(), false);
        conn.Execute("insert into Tickets (ID, Tickets, Tag) values (?, ?, ?)",
                     {std::to_string(id), ShownText(text), std::string(in.Failed() ? "x" : " ")});
        return true;
    });
    tx.Commit();
}
}  // namespace

void LoadTicketPage(TicketPageArgs args) {
    if (!args.Query) throw EDatabaseError("LoadTicketPage: no query");
    // The table name reaches SQL as text, so only the page table is accepted.
    if (args.TableName != "Tickets") throw EDatabaseError("Unknown table: " + args.TableName);
    TADOQuery& query = *args.Query;
    query.Close();
    query.SetSQL("Select * from " + args.TableName);
    if (!query.Connection || !query.Connection->Connected()) return query.Open();  // says what is missing
    try {
        FillTicketPage(args, *query.Connection);
    } catch (...) {
        query.Open();  // the grid shows what the table holds
        throw;
    }
    query.Open();
}

// ---- Text import and export -----------------------------------------------------------

void WriteTextLineTicket(TicketsFileWriter& out, std::string_view line) {
    for (char c : StripBlanks(std::string(TrimText(line)))) {
        if (IsFormatByte(c)) c = '?';  // kept as a number, not as a mark that would split the ticket
        out.PutNumberText(std::string_view(&c, 1));
    }
    out.EndTicket(TicketMark::Pass);
}

void ImportTextTickets(TicketTextArgs args) {
    // Read the source before anything replaces the tickets file.
    FileView source(args.Source);
    if (source.GetStatus() == FileView::Status::Missing) throw EFileError("Cannot find file:  " + args.Source);
    if (source.GetStatus() == FileView::Status::Unreadable)
        throw EFileError(UnreadableFileMessage("Cannot read file:  ", args.Source, source));
    TicketsFileWriter out(args.Destination);
    ForEachTextLine(source.Bytes(), [&](std::string_view line) { WriteTextLineTicket(out, line); });
    out.Commit();
}

void ExportTextTickets(TicketTextArgs args) {
    FileView source(args.Source);
    if (!source.Ready()) throw EFileError(UnreadableFileMessage("Read File Error!\n", args.Source, source));
    SafeFileWriter out(args.Destination);
    TicketsFileReader in(source.Bytes());
    std::string line;
    while (in.Next()) {
        line.clear();
        AppendNumbersText(line, in.Numbers(), true);
        line += "\r\n";
        out.Write(line);
    }
    out.Commit();
}

// ---- Rewrites ------------------------------------------------------------------------

void AppendTicket(const std::string& fileName, std::vector<int> numbers) {
    // The first ticket of a missing or empty file makes the file.
    const FileView::Status status = FileView(fileName).GetStatus();
    if (status == FileView::Status::Missing || status == FileView::Status::Empty) {
        TicketsFileWriter out(fileName);
        out.WriteTicket(numbers, TicketMark::Pass);
        out.Commit();
        return;
    }
    RewriteTickets(
        fileName, "Read File Error!\n",
        [](const TicketsFileReader& in, TicketsFileWriter& out) { out.WriteTicket(in.Numbers(), in.Mark()); },
        [&](TicketsFileWriter& out) { out.WriteTicket(numbers, TicketMark::Pass); });
}

void DeleteTicket(const std::string& fileName, int ordinal) {
    RewriteTickets(fileName, "Read File Error!\n", [&](const TicketsFileReader& in, TicketsFileWriter& out) {
        if (in.Ordinal() != ordinal) out.WriteTicket(in.Numbers(), in.Mark());
    });
}

void SortTicketNumbers(const std::string& fileName) {
    std::vector<int> sorted;
    RewriteTickets(fileName, "Read File Error!\n", [&](const TicketsFileReader& in, TicketsFileWriter& out) {
        sorted = in.Numbers();
        std::sort(sorted.begin(), sorted.end());
        out.WriteTicket(sorted, in.Mark());
    });
}

void DeleteTaggedTickets(const std::string& fileName) {
    RewriteTickets(fileName, "Read File Error!\n", [](const TicketsFileReader& in, TicketsFileWriter& out) {
        if (!in.Failed()) out.WriteTicket(in.Numbers(), TicketMark::Pass);
    });
}

void DeleteUntaggedTickets(const std::string& fileName) {
    RewriteTickets(fileName, "Read FileError!\n", [](const TicketsFileReader& in, TicketsFileWriter& out) {
        if (in.Failed()) out.WriteTicket(in.Numbers(), TicketMark::Pass);
    });
}

// ---- Number hits ------------------------------------------------------------------------

void CountNumberHits(const std::string& fileName, std::vector<CountPair>& pairs) {
    pairs.assign(kNumberHitsSize, CountPair{});
    for (int k = 0; k < kNumberHitsSize; ++k) pairs[static_cast<size_t>(k)].Number = k;
    FileView view(fileName);
    if (!view.Ready()) return;
    TicketsFileReader in(view.Bytes());
    while (in.Next())
        for (int v : in.Numbers())
            if (v >= 0 && v < kNumberHitsSize) ++pairs[static_cast<size_t>(v)].Count;
    SortCountPairs(pairs);
}

// ---- Copy of the grid's selection --------------------------------------------------------

namespace {
// The whole text of a row's ticket, read from the tickets file: the page's rows are numbered
// from (page - 1) * 100 + 1 in file order. nullopt when the file has no such ticket.
std::optional<std::string> WholeTicketText(const TADOQuery& query, int row, const std::string& ticketsFile) {
    const int64_t* id = std::get_if<int64_t>(&query.CellValue(row, 0));
    if (!id || *id <= row || (*id - 1 - row) % kTicketsPerPage != 0) return std::nullopt;
    const int64_t page = (*id - 1 - row) / kTicketsPerPage + 1;
    FileView view(ticketsFile);
    if (!view.Ready() || page > INT32_MAX) return std::nullopt;
    TicketsFileReader in(view.Bytes());
    std::optional<std::string> text;
    ForEachTicketOfPage(in, static_cast<int>(page), [&](int64_t ticketId) {
        if (ticketId != *id) return true;
        AppendNumbersText(text.emplace(), in.Numbers(), false);
        return false;
    });
    return text;
}
}  // namespace

std::string CopySelectedTicketsText(const TADOQuery& query, const std::vector<int>& rows,
                                    const std::string& ticketsFile) {
    std::string out;
    const int columns = std::min(query.FieldCount(), 3);
    for (int row : rows) {
        if (row < 0 || row >= query.RecordCount()) continue;
        for (int col = 0; col < columns; ++col) {
            if (col) out.push_back('\t');
            const SqlValue& v = query.CellValue(row, col);
            if (auto i = std::get_if<int64_t>(&v)) out += std::to_string(*i);
            else if (auto s = std::get_if<std::string>(&v)) {
                // Only a ticket the table holds cut is longer than a shown text.
                if (col == 1 && s->size() > kShownTextLength)
                    out += WholeTicketText(query, row, ticketsFile).value_or(*s);
                else
                    out += *s;
            }
        }
        out += "\r\n";
    }
    return out;
}
