#pragma once
// The tickets file: per ticket its numbers, each ended by "k" (or a blank or a CR), then the
// pass mark "t" or the fail mark "y", then "w"; a "p" after every 100th ticket and after a
// partial last page. No line breaks. Every reader decodes it with TicketsFileReader and every
// writer writes it with TicketsFileWriter, so the format lives here only.
#include "platform/FileView.h"
#include "platform/SafeFile.h"
#include "tickets/DigitLists.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

constexpr int kTicketsPerPage = 100;
// Numbers longer than the format allows stop growing here instead of overflowing.
constexpr int kLargestTicketNumber = 999999999;

enum class TicketMark : char { Pass = 't', Fail = 'y' };

// What one byte of a tickets file means to a reader (the rules of TicketsFileReader).
enum class TicketByte : unsigned char { Digit, NumberEnd, Pass, Fail, Page, TicketEnd, Skipped, Text };
constexpr TicketByte TicketByteOf(char c) {
    if (c >= '0' && c <= '9') return TicketByte::Digit;
    switch (c) {
        case 'k': case ' ': case '\r': return TicketByte::NumberEnd;
        case 't': return TicketByte::Pass;
        case 'y': return TicketByte::Fail;
        case 'p': return TicketByte::Page;
        case 'w': return TicketByte::TicketEnd;
        case '\0': case '\n': return TicketByte::Skipped;
        default: return TicketByte::Text;
    }
}

// Whether the readers read `bytes` as the tickets they hold: the file ends with a ticket end,
// page marks, blanks and line breaks after it aside (an editor's final line end reads as no
// ticket), and no CR LF stands before that end (the CR would end one more number). A reader
// takes any byte as part of a number, so a text export, a web page or any other file put in the
// tickets file's place shows mostly at its end. The one rule of every reader and of the load of
// a player's tickets file.
bool HasTicketsFileForm(std::string_view bytes);

// A file in the tickets file's place that is not one, as the player sees it: `lead`, then the
// file and why ("File read error!\n/home/me/Corvane/Data/Tickets.Txt (not a tickets file)").
std::string NotTicketsFileMessage(std::string_view lead, const std::string& path);

// The number being read: the leading digits of its text, capped.
struct TicketNumberText {
    int Value = 0;
    bool InDigits = true;  // still reading the leading digits
    void Digit(char c) {
        if (InDigits && Value <= (kLargestTicketNumber - 9) / 10) Value = Value * 10 + (c - '0');
    }
    int End() {
        const int v = Value;
        *this = {};
        return v;
    }
};

// Counts one byte over the whole view (page marks, ticket ends).
int64_t CountByte(std::string_view bytes, char c);

// Why a file could not be read, as a message says it ("Is a directory", "Permission denied").
std::string FileFaultReason(FileView::Status status, int error);
// A reader's failure as the player sees it: `lead` (the reader's own words), then the file and
// why, so an unreadable tickets file is never taken for an empty one:
// UnreadableFileMessage("File error!\n", path, view) gives
// "File error!\n/home/me/Corvane/Data/Tickets.Txt (Is a directory)".
template <class View>  // FileView or FileBlockReader
std::string UnreadableFileMessage(std::string_view lead, const std::string& path, const View& view) {
    return std::string(lead) + path + " (" + FileFaultReason(view.GetStatus(), view.Error()) + ")";
}

// Appends the bytes without the marks "t", "y", "p" and "w", wherever they stand.
void AppendWithoutMarks(std::string_view bytes, std::string& out);

// Decodes tickets one at a time from a byte view (a FileView, or any buffer), holding only the
// ticket at hand. Reading rules:
//  - digits and every byte without a meaning of its own are the text of the current number;
//  - "k", a blank and a CR end the number: its value is the leading digits of its own text
//    ("05" is 5; a text that does not start with a digit is 0);
//  - "t" and "y" set the mark (a ticket without one passes); "p" counts a page;
//  - "w" ends the ticket; text no number end closed before it is dropped;
//  - NUL and LF are never written; in a foreign file they are skipped.
class TicketsFileReader {
public:
    explicit TicketsFileReader(std::string_view bytes) : bytes_(bytes) {}

    // Decodes up to the next "w"; false when no ticket end remains (see Trailing()).
    bool Next();

    // The ticket just decoded.
    const std::vector<int>& Numbers() const { return numbers_; }
    TicketMark Mark() const { return mark_; }
    bool Failed() const { return mark_ == TicketMark::Fail; }
    // The page the ticket belongs to: 1 + the page marks read before its "w".
    int Page() const { return pagesRead_ + 1; }
    // 1-based position in the file (counted from where the reader started).
    int64_t Ordinal() const { return ordinal_; }
    // Every byte since the previous "w", this ticket's "w" included.
    std::string_view Raw() const { return bytes_.substr(ticketStart_, pos_ - ticketStart_); }
    // The ticket's bytes as written, without marks, page marks and "w" (its numbers with
    // their ends), appended to `out`.
    void AppendBody(std::string& out) const;

    // Bytes after the last "w" (a ticket that never ended); meaningful once Next() is false.
    std::string_view Trailing() const { return bytes_.substr(ticketStart_); }
    int PagesRead() const { return pagesRead_; }

    // Moves to the first ticket of `page` (from 1) without decoding the pages before it;
    // the next Next() returns that ticket. Call before the first Next().
    void SeekPage(int page);

    // Keeps at most `most` (from 1) numbers of each ticket: past them a ticket is only searched
    // for its end, its marks and its page marks, so reading it costs little however long it is.
    void KeepNumbers(size_t most) { keptNumbers_ = std::max<size_t>(most, 1); }

private:
    std::string_view bytes_;
    size_t pos_ = 0;
    size_t ticketStart_ = 0;
    std::vector<int> numbers_;
    TicketMark mark_ = TicketMark::Pass;
    int pagesRead_ = 0;
    int64_t ordinal_ = 0;
    size_t keptNumbers_ = SIZE_MAX;
    bool EndPastKeptNumbers(size_t pos, TicketMark mark);
};

// Writes a new tickets file beside the old one and puts it in place on Commit(); until then,
// and after any failure, the old file stays as it was. Page marks are written by the writer.
class TicketsFileWriter {
public:
    explicit TicketsFileWriter(const std::string& fileName);
    ~TicketsFileWriter() = default;
    TicketsFileWriter(const TicketsFileWriter&) = delete;
    TicketsFileWriter& operator=(const TicketsFileWriter&) = delete;

    // One number of the current ticket: decimal without leading zeros, then "k".
    void PutNumber(int value);
    // One number as the given text, then "k" (a build writes the digit texts as selected).
    void PutNumberText(std::string_view text);
    // Bytes copied unchanged.
    void PutRaw(std::string_view bytes);
    // Whole tickets, each ended with its mark and "w", and with the page marks due from Count()
    // on, as EndTicket would have written them; `tickets` is how many end in `bytes`.
    void PutTickets(std::string_view bytes, int64_t tickets);
    // The body of the reader's current ticket as it was written (numbers and their ends),
    // for rewrites that keep the numbers' written form and only change the mark.
    void PutBody(const TicketsFileReader& in) { in.AppendBody(buffer_); }
    // Ends the current ticket: mark, "w", and "p" after every 100th ticket.
    void EndTicket(TicketMark mark = TicketMark::Pass);
    void WriteTicket(const std::vector<int>& numbers, TicketMark mark = TicketMark::Pass);

    // Closes a partial last page and replaces the file; throws EFileError when it cannot.
    void Commit();
    int64_t Count() const { return count_; }

private:
    void Flush();
    SafeFileWriter out_;
    std::string buffer_;
    int64_t count_ = 0;
};

// One pass that gives every ticket of a file a new mark: blocks are decoded by the reading rules
// of TicketsFileReader, and each ticket's body is copied into the output block while it is
// decoded, so the bytes are read once and nothing but one block and its output is held. A
// ticket of plain numbers, marks and its end is read number by number; any other, byte by byte. The writer gets
// exactly what PutBody and EndTicket would give it for each ticket, then the bytes after the
// last ticket end without their marks (as AppendWithoutMarks).
//
// decide(numbers, digitList) answers the ticket's mark, or nullopt to stop: Remark then returns
// false at once and the caller drops the writer. digitList is the numbers' DigitListIndex where
// the pass has it at hand (a ticket of single digits read as one word), else kNoDigitList.
class TicketsRemarker {
public:
    explicit TicketsRemarker(TicketsFileWriter& out) : out_(out) {}

    template <class Decide>
    bool Remark(FileBlockReader& in, Decide&& decide) {
        // The state lives in locals: the output is written through a char pointer, which may
        // alias any member, so members would be reloaded and stored again at every byte.
        std::int64_t toPage = kTicketsPerPage - out_.Count() % kTicketsPerPage;
        int fixed[kFixedNumbers];
        int* numbers = fixed;
        std::size_t count = 0;
        std::size_t capacity = kFixedNumbers;
        std::vector<int> heap;  // a ticket of more numbers than fixed holds
        TicketNumberText number;
        bool atTicketStart = true;  // nothing of the ticket at hand read yet
        std::string_view block;
        while (in.Next(block)) {
            // A lone "w" becomes mark, "w" and "p": three bytes out for one in at most.
            if (outputSize_ < 3 * block.size() + kCopyWidth) {
                // Not filled: only the bytes written are ever touched.
                outputSize_ = 3 * block.size() + kCopyWidth;
                output_ = std::make_unique_for_overwrite<char[]>(outputSize_);
            }
            char* const first = output_.get();
            char* o = first;
            std::int64_t ended = 0;
            const char* p = block.data();
            const char* const end = p + block.size();
            auto endTicket = [&](std::size_t digitList = kNoDigitList) -> bool {
                const std::optional<TicketMark> mark = decide(std::span<const int>(numbers, count), digitList);
                if (!mark) return false;
                *o++ = static_cast<char>(*mark);
                *o++ = 'w';
                if (--toPage == 0) {
                    *o++ = 'p';
                    toPage = kTicketsPerPage;
                }
                ++ended;
                count = 0;
                return true;
            };
            while (p != end) {
                if (atTicketStart) {
                    if constexpr (std::endian::native == std::endian::little) {
                        // The tickets of a digit lottery as every writer writes them: up to four
                        // single digits each ended by "k", one mark and "w", maybe a page mark
                        // before. One word holds the numbers, read and copied whole.
                        while (end - p >= 16) {
                            if (*p == 'p') ++p;  // page marks are not copied
                            std::uint64_t word;
                            std::memcpy(&word, p, sizeof word);
                            const int pairs = LeadingDigitPairs(word);
                            const char* const mark = p + 2 * pairs;
                            if (pairs == 0 || (mark[0] != 't' && mark[0] != 'y') || mark[1] != 'w') break;
                            SpreadDigits(word, numbers);
                            count = static_cast<std::size_t>(pairs);
                            std::memcpy(o, &word, sizeof word);  // the mark goes over what follows the numbers
                            o += 2 * pairs;
                            if (!endTicket(DigitListIndexOfLanes(word, pairs))) return false;
                            p = mark + 2;
                        }
                        if (p == end) continue;
                    }
                    // The usual ticket, whole in this block: numbers of up to 9 digits, each
                    // ended, then marks and its "w". Its value is then plain decimal.
                    const char* q = p;
                    // Single digits each ended by "k", as every writer writes a digit lottery's
                    // tickets: four at a time.
                    if constexpr (std::endian::native == std::endian::little) {
                        while (end - q >= 8 && capacity - count >= 4) {
                            std::uint64_t word;
                            std::memcpy(&word, q, sizeof word);
                            const int pairs = LeadingDigitPairs(word);
                            SpreadDigits(word, numbers + count);  // the digit pairs among them kept
                            count += static_cast<std::size_t>(pairs);
                            q += 2 * pairs;
                            if (pairs < 4 || q == end || !IsDigit(*q)) break;
                        }
                    }
                    const char* bodyEnd = q;
                    if (end - q >= 2 && (q[0] == 't' || q[0] == 'y') && q[1] == 'w') {
                        ++q;  // the usual end: one mark, then "w"
                    } else {
                        // Only a digit starts a number here.
                        while (q != end && IsDigit(*q)) {
                            if (count == capacity) Grow(numbers, count, capacity, heap);
                            // A single digit, the number of every digit lottery.
                            if (end - q >= 2) {
                                const unsigned digit = static_cast<unsigned char>(q[0]) - unsigned{'0'};
                                if (digit <= 9 && (Role(q[1]) & kEndsNumber)) {
                                    numbers[count++] = static_cast<int>(digit);
                                    q += 2;
                                    continue;
                                }
                            }
                            const char* const digits = q;
                            int v = 0;
                            while (q != end && IsDigit(*q) && q - digits < 9) v = v * 10 + (*q++ - '0');
                            if (q == digits || q == end || !(Role(*q) & kEndsNumber)) {
                                q = digits;
                                break;
                            }
                            ++q;
                            numbers[count++] = v;
                        }
                        bodyEnd = q;
                        while (q != end && Role(*q) == 0) ++q;  // marks and page marks
                    }
                    if (q != end && *q == 'w') {
                        const std::size_t body = static_cast<std::size_t>(bodyEnd - p);
                        if (body <= kCopyWidth && end - p >= static_cast<std::ptrdiff_t>(kCopyWidth))
                            std::memcpy(o, p, kCopyWidth);  // a fixed width copies without a call
                        else
                            std::memcpy(o, p, body);
                        o += body;
                        if (!endTicket()) return false;
                        p = q + 1;
                        continue;
                    }
                    // Anything else is read byte by byte up to the ticket's end.
                    count = 0;
                    atTicketStart = false;
                }
                const char c = *p++;
                const unsigned char what = Role(c);
                *o = c;
                o += what & kCopied;
                if (what & kDigit) {
                    number.Digit(c);
                } else if (what & kEndsNumber) {
                    if (count == capacity) Grow(numbers, count, capacity, heap);
                    numbers[count++] = number.End();
                } else if (what & kEndsTicket) {
                    if (!endTicket()) return false;
                    number = {};
                    atTicketStart = true;
                } else if (what & kText) {
                    number.InDigits = false;
                }
            }
            out_.PutTickets(std::string_view(first, static_cast<std::size_t>(o - first)), ended);
        }
        return true;
    }

private:
    // What each byte does, from TicketByteOf: bit flags, so a byte costs one table read.
    static constexpr unsigned char kCopied = 1, kDigit = 2, kEndsNumber = 4, kEndsTicket = 8, kText = 16;
    static constexpr std::array<unsigned char, 256> kByteRoles = [] {
        std::array<unsigned char, 256> roles{};
        for (int b = 0; b < 256; ++b) {
            unsigned char r = 0;
            switch (TicketByteOf(static_cast<char>(b))) {
            case TicketByte::Digit: r = kCopied | kDigit; break;
            case TicketByte::NumberEnd: r = kCopied | kEndsNumber; break;
            case TicketByte::Pass:
            case TicketByte::Fail:
            case TicketByte::Page: r = 0; break;
            case TicketByte::TicketEnd: r = kEndsTicket; break;
            case TicketByte::Skipped: r = kCopied; break;
            case TicketByte::Text: r = kCopied | kText; break;
            }
            roles[static_cast<std::size_t>(b)] = r;
        }
        return roles;
    }();
    static constexpr unsigned char Role(char c) { return kByteRoles[static_cast<unsigned char>(c)]; }
    static constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    // The first bytes of the four byte pairs of `word` (in memory order) as digits, into
    // numbers[0..3]: a digit's value is its byte's low four bits.
    static void SpreadDigits(std::uint64_t word, int* numbers) {
        for (int i = 0; i < 4; ++i) numbers[i] = static_cast<int>(word >> (16 * i) & 0xF);
    }
    // How many of the four byte pairs of `word` (in memory order) are, from the first, a digit
    // followed by "k".
    static int LeadingDigitPairs(std::uint64_t word) {
        constexpr std::uint64_t kOnes = 0x0101010101010101u, kHigh = 0x8080808080808080u;
        constexpr std::uint64_t kEvenHigh = 0x0080008000800080u, kOddHigh = 0x8000800080008000u;
        const std::uint64_t low = word & ~kHigh;
        // The high bit of each byte: set for "0" to "9" (no byte carries into the next).
        const std::uint64_t digit = (low + 0x50 * kOnes) & ~(low + 0x46 * kOnes) & ~word & kHigh;
        const std::uint64_t other = word ^ ('k' * kOnes);
        const std::uint64_t isK = ~(((other & ~kHigh) + ~kHigh) | other) & kHigh;
        const std::uint64_t pairs = ((digit & kEvenHigh) << 8) & isK;
        const std::uint64_t broken = ~pairs & kOddHigh;
        return broken == 0 ? 4 : std::countr_zero(broken) / 16;
    }
    static void Grow(int*& numbers, std::size_t count, std::size_t& capacity, std::vector<int>& heap) {
        std::vector<int> larger(2 * capacity);
        std::copy(numbers, numbers + count, larger.data());
        heap.swap(larger);
        numbers = heap.data();
        capacity = heap.size();
    }
    static constexpr std::size_t kCopyWidth = 16;
    static constexpr std::size_t kFixedNumbers = 32;
    TicketsFileWriter& out_;
    std::unique_ptr<char[]> output_;
    std::size_t outputSize_ = 0;
};
