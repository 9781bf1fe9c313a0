#pragma once
// The tickets file: per ticket its numbers, each ended by "k" (or a blank or a CR), then the
// pass mark "t" or the fail mark "y", then "w"; a "p" after every 100th ticket and after a
// partial last page. No line breaks. Every reader decodes it with TicketsFileReader and every
// writer writes it with TicketsFileWriter, so the format lives here only.
#include "platform/FileView.h"
#include "platform/SafeFile.h"

#include <cstdint>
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

private:
    std::string_view bytes_;
    size_t pos_ = 0;
    size_t ticketStart_ = 0;
    std::vector<int> numbers_;
    TicketMark mark_ = TicketMark::Pass;
    int pagesRead_ = 0;
    int64_t ordinal_ = 0;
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
// of TicketsFileReader, and each ticket's body is copied into the writer while it is decoded, so
// the bytes are read once and nothing but one block and the write buffer is held. The writer
// gets exactly what PutBody and EndTicket would give it for each ticket, then the bytes after
// the last ticket end without their marks (as AppendWithoutMarks).
//
// decide(numbers) answers the ticket's mark, or nullopt to stop: Remark then returns false
// at once and the caller drops the writer.
class TicketsRemarker {
public:
    explicit TicketsRemarker(TicketsFileWriter& out) : out_(out) {}

    template <class Decide>
    bool Remark(FileBlockReader& in, Decide&& decide) {
        std::string_view block;
        while (in.Next(block)) {
            const char* const data = block.data();
            const size_t n = block.size();
            size_t from = 0;  // the first byte of this block not copied yet
            for (size_t i = 0; i < n; ++i) {
                const char c = data[i];
                switch (TicketByteOf(c)) {
                    case TicketByte::Digit: number_.Digit(c); break;
                    case TicketByte::NumberEnd: numbers_.push_back(number_.End()); break;
                    case TicketByte::Pass:
                    case TicketByte::Fail:
                    case TicketByte::Page:
                        out_.PutRaw(std::string_view(data + from, i - from));
                        from = i + 1;
                        break;
                    case TicketByte::TicketEnd: {
                        out_.PutRaw(std::string_view(data + from, i - from));
                        from = i + 1;
                        const std::optional<TicketMark> mark = decide(std::span<const int>(numbers_));
                        if (!mark) return false;
                        out_.EndTicket(*mark);
                        numbers_.clear();
                        number_ = {};
                        break;
                    }
                    case TicketByte::Skipped: break;
                    case TicketByte::Text: number_.InDigits = false; break;
                }
            }
            out_.PutRaw(std::string_view(data + from, n - from));
        }
        return true;
    }

private:
    TicketsFileWriter& out_;
    std::vector<int> numbers_;
    TicketNumberText number_;
};
