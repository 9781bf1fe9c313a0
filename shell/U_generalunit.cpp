/*
 * Parses blank-separated number lists and serves the program's single pseudo-random sequence.
 * ParseNumberList cuts the text at each blank and hands every item to ParseItem, which reads it as
 * one integer or as a from-to range through ToInt. A bad item is reported by the same
 * EConvertError wherever it fails.
 */
#include "shell/U_generalunit.h"

#include "platform/Exceptions.h"

#include <charconv>
#include <string_view>

namespace {

[[noreturn]] void ConvertError(std::string_view text) {
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

int ToInt(std::string_view text) {
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') ++first;  // the integer conversion accepts a plus sign
    int value = 0;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // Empty text, an overflowing value and trailing characters all fail: for "12a" the conversion
    // stops at 'a', so ptr != last.
    if (first == last || ec != std::errc() || ptr != last) ConvertError(text);
    return value;
}

void ParseItem(std::string_view item, std::vector<int>& out) {
    size_t dash = item.find('-');
    if (dash == std::string_view::npos) {
        int v = ToInt(item);
        // The list never grows past kMaxNumberListItems, so the subtraction in the range check
        // below cannot underflow.
        if (out.size() >= kMaxNumberListItems) ConvertError(item);
        out.push_back(v);
        return;
    }
    int from = ToInt(item.substr(0, dash));
    int to = ToInt(item.substr(dash + 1));
    // A reversed range such as "5-3" adds nothing rather than failing.
    if (from > to) return;
    // Count the numbers the range stands for before making any of them.
    if (static_cast<int64_t>(to) - from + 1 > static_cast<int64_t>(kMaxNumberListItems - out.size()))
        ConvertError(item);
    for (int64_t v = from; v <= to; ++v) out.push_back(static_cast<int>(v));
}

TRandomSequence& ProgramSequence() {
    // Created on the first draw; every NextRandom call then advances this one state.
    static TRandomSequence seq;
    return seq;
}

}  // namespace

std::vector<int> ParseNumberList(const std::string& text) {
    std::vector<int> out;
    if (text.empty() || text == "null") return out;
    std::string_view rest(text);
    size_t start = 0;
    while (true) {
        size_t blank = rest.find(' ', start);
        if (blank == std::string_view::npos) {
            ParseItem(rest.substr(start), out);
            break;
        }
        ParseItem(rest.substr(start, blank - start), out);
        start = blank + 1;
    }
    return out;
}

int NextRandom() { return ProgramSequence().Next(); }

// For m of 0 or less the result is 0; otherwise it is 0..m-1.
int NextRandom(int m) { return m > 0 ? NextRandom() % m : 0; }
