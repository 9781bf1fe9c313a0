#include "tickets/TicketsFile.h"

#include "platform/Exceptions.h"

#include <algorithm>
#include <charconv>
#include <cstring>

bool HasTicketsFileForm(std::string_view bytes) {
    const size_t last = bytes.find_last_not_of(std::string_view(" \r\n\0p", 5));
    // Page marks alone close pages of no ticket; blanks and line breaks alone are no tickets file.
    if (last == std::string_view::npos) return bytes.empty() || bytes.find('p') != std::string_view::npos;
    // Digits before the last page mark are a ticket cut short.
    if (TicketByteOf(bytes[last]) != TicketByte::TicketEnd) return false;
    // Tickets put on lines of their own with CR LF: the CR would read as one more number.
    return bytes.substr(0, last).find("\r\n") == std::string_view::npos;
}

std::string NotTicketsFileMessage(std::string_view lead, const std::string& path) {
    return std::string(lead) + path + " (not a tickets file)";
}

int64_t CountByte(std::string_view bytes, char c) {
    // Plain loop in blocks: the compiler vectorises it, which beats memchr for frequent bytes.
    int64_t n = 0;
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left) {
        const size_t block = std::min<size_t>(left, 1 << 20);
        uint32_t hits = 0;
        for (size_t i = 0; i < block; ++i) hits += p[i] == c;
        n += hits;
        p += block;
        left -= block;
    }
    return n;
}

std::string FileFaultReason(FileView::Status status, int error) {
    if (status == FileView::Status::Empty) return "the file is empty";
    return error ? std::strerror(error) : "it cannot be read";
}

void AppendWithoutMarks(std::string_view bytes, std::string& out) {
    // The bytes between marks go in whole: a ticket's numbers in one piece.
    size_t from = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == 't' || c == 'y' || c == 'p' || c == 'w') {
            if (i > from) out.append(bytes.data() + from, i - from);
            from = i + 1;
        }
    }
    if (bytes.size() > from) out.append(bytes.data() + from, bytes.size() - from);
}

// ---- TicketsFileReader -----------------------------------------------------------

bool TicketsFileReader::Next() {
    numbers_.clear();
    ticketStart_ = pos_;
    // The position and the mark live in locals while the bytes are read: a char may alias any
    // member, so members would be reloaded and stored again at every byte.
    const char* const data = bytes_.data();
    const size_t n = bytes_.size();
    size_t pos = pos_;
    TicketMark mark = TicketMark::Pass;
    TicketNumberText number;
    while (pos < n) {
        const char c = data[pos++];
        switch (TicketByteOf(c)) {
            case TicketByte::Digit: number.Digit(c); break;
            case TicketByte::NumberEnd:
                numbers_.push_back(number.End());
                if (numbers_.size() == keptNumbers_) return EndPastKeptNumbers(pos, mark);
                break;
            case TicketByte::Pass: mark = TicketMark::Pass; break;
            case TicketByte::Fail: mark = TicketMark::Fail; break;
            case TicketByte::Page: ++pagesRead_; break;
            case TicketByte::TicketEnd:
                pos_ = pos;
                mark_ = mark;
                ++ordinal_;
                return true;
            case TicketByte::Skipped: break;
            case TicketByte::Text: number.InDigits = false; break;
        }
    }
    pos_ = pos;
    mark_ = mark;
    numbers_.clear();
    return false;
}

bool TicketsFileReader::EndPastKeptNumbers(size_t pos, TicketMark mark) {
    const std::string_view rest = bytes_.substr(pos);
    const size_t end = rest.find('w');
    const std::string_view body = rest.substr(0, end);
    pagesRead_ += static_cast<int>(CountByte(body, 'p'));
    // The last mark counts; it usually stands right before the "w".
    const size_t lastMark = body.find_last_of("ty");
    mark_ = lastMark == std::string_view::npos ? mark : static_cast<TicketMark>(body[lastMark]);
    if (end == std::string_view::npos) {
        pos_ = bytes_.size();
        numbers_.clear();
        return false;
    }
    pos_ = pos + end + 1;
    ++ordinal_;
    return true;
}

void TicketsFileReader::AppendBody(std::string& out) const {
    // The ticket's "w" is the last byte of Raw().
    AppendWithoutMarks(Raw(), out);
}

void TicketsFileReader::SeekPage(int page) {
    if (page <= pagesRead_ + 1) return;
    // Find the page mark that closes the page before `page`.
    const int marksToSkip = page - 1 - pagesRead_;
    const char* data = bytes_.data();
    const char* end = data + bytes_.size();
    const char* p = data + pos_;
    const char* mark = nullptr;
    for (int i = 0; i < marksToSkip; ++i) {
        mark = static_cast<const char*>(std::memchr(p, 'p', static_cast<size_t>(end - p)));
        if (!mark) {
            // Fewer pages than that: no ticket is on `page`.
            pagesRead_ += i;
            pos_ = ticketStart_ = bytes_.size();
            return;
        }
        p = mark + 1;
    }
    // A ticket starts right after a "w"; usually the byte before the mark. Page marks between
    // that "w" and the mark are read again by Next().
    size_t start = static_cast<size_t>(mark - data);
    while (start > pos_ && data[start - 1] != 'w') --start;
    pagesRead_ += marksToSkip - static_cast<int>(CountByte(bytes_.substr(start, static_cast<size_t>(mark - data) + 1 - start), 'p'));
    pos_ = ticketStart_ = start;
}

// ---- TicketsFileWriter -----------------------------------------------------------

namespace {
// Large writes go past the stream buffer straight to the file.
constexpr size_t kWriteChunk = 1 << 20;
}

TicketsFileWriter::TicketsFileWriter(const std::string& fileName) : out_(fileName) {
    buffer_.reserve(kWriteChunk + 64);
}

void TicketsFileWriter::Flush() {
    out_.Write(buffer_);
    buffer_.clear();
}

void TicketsFileWriter::PutNumber(int value) {
    char text[16];
    auto r = std::to_chars(text, text + sizeof text, value);
    buffer_.append(text, r.ptr);
    buffer_.push_back('k');
}

void TicketsFileWriter::PutNumberText(std::string_view text) {
    buffer_.append(text);
    buffer_.push_back('k');
}

void TicketsFileWriter::PutRaw(std::string_view bytes) {
    buffer_.append(bytes);
    if (buffer_.size() >= kWriteChunk) Flush();
}

void TicketsFileWriter::PutTickets(std::string_view bytes, int64_t tickets) {
    count_ += tickets;
    // Small pieces gather in the buffer; a large one goes to the file without a copy, so the
    // buffer never grows past its first size.
    if (buffer_.size() + bytes.size() < kWriteChunk) {
        buffer_.append(bytes);
        return;
    }
    if (!buffer_.empty()) Flush();
    out_.Write(bytes);
}

void TicketsFileWriter::EndTicket(TicketMark mark) {
    buffer_.push_back(static_cast<char>(mark));
    buffer_.push_back('w');
    if (++count_ % kTicketsPerPage == 0) buffer_.push_back('p');
    if (buffer_.size() >= kWriteChunk) Flush();
}

void TicketsFileWriter::WriteTicket(const std::vector<int>& numbers, TicketMark mark) {
    for (int v : numbers) PutNumber(v);
    EndTicket(mark);
}

void TicketsFileWriter::Commit() {
    if (count_ % kTicketsPerPage != 0) buffer_.push_back('p');
    Flush();
    out_.Commit();
}
