/*
 * Seals records and checks their seal, and escapes values so a line break or backslash in a value
 * cannot break a record line.
 */
#include "platform/SealedRecord.h"

#include "platform/Crc32.h"

std::string RecordSeal(std::string_view body) { return "end=" + Crc32Hex(body) + "\n"; }

bool UnsealedRecordBody(const std::string& text, std::string& body) {
    // The search starts before the last character, skipping the seal's own line break: for
    // "a=1\nend=...\n" the break at index 3 gives the body "a=1\n", while text with no earlier
    // break has an empty body.
    const size_t mark = text.size() >= 2 ? text.rfind('\n', text.size() - 2) : std::string::npos;
    const size_t start = mark == std::string::npos ? 0 : mark + 1;
    body = text.substr(0, start);
    return text.compare(start, std::string::npos, RecordSeal(body)) == 0;
}

std::string RecordValue(std::string_view value) {
    std::string written;
    written.reserve(value.size());
    for (const char c : value) {
        if (c == '\\')
            written += "\\\\";
        else if (c == '\n')
            written += "\\n";
        else if (c == '\r')
            written += "\\r";
        else
            written += c;
    }
    return written;
}

bool ReadRecordValue(std::string_view written, std::string& value) {
    value.clear();
    for (size_t i = 0; i < written.size(); ++i) {
        if (written[i] != '\\') {
            value += written[i];
            continue;
        }
        // A lone backslash at the end, or any escape other than the three the writer makes, is
        // refused.
        if (++i == written.size()) return false;
        switch (written[i]) {
        case '\\': value += '\\'; break;
        case 'n': value += '\n'; break;
        case 'r': value += '\r'; break;
        default: return false;
        }
    }
    return true;
}
