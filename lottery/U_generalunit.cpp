/*
 * Turns space-separated lists of numbers and "from-to" ranges into ints under a count bound,
 * converts list text to integers, draws program-wide random numbers from one shared sequence, and
 * checks a typed random count against a limit. ParseNumberList splits the text and hands each item
 * to ParseItem, which spends the budget that both overloads share.
 */
#include "lottery/U_generalunit.h"

#include "platform/Exceptions.h"
#include "platform/LineReader.h"

#include <charconv>
#include <string_view>

namespace {

// False when the item would take the list past its bound.
bool ParseItem(std::string_view item, std::vector<int>& out, size_t& budget) {
    size_t dash = item.find('-');
    if (dash == std::string_view::npos) {
        int v = NumberFromText(item);
        if (budget == 0) return false;
        --budget;
        out.push_back(v);
        return true;
    }
    int from = NumberFromText(item.substr(0, dash));
    int to = NumberFromText(item.substr(dash + 1));
    // A reversed range such as "6-3" adds nothing and is not an error.
    if (from > to) return true;
    // Count the numbers the range stands for before making any of them.
    if (static_cast<uint64_t>(to - from) + 1 > budget) return false;
    budget -= static_cast<size_t>(to - from) + 1;
    // The 64-bit counter lets a range ending at INT_MAX stop instead of wrapping.
    for (int64_t v = from; v <= to; ++v) out.push_back(static_cast<int>(v));
    return true;
}

// Made on first use and shared by every caller, so all draws continue one sequence.
TRandomSequence& ProgramSequence() {
    static TRandomSequence seq;
    return seq;
}

}  // namespace

int NumberFromText(std::string_view text) {
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') ++first;  // the integer conversion accepts a plus sign
    // from_chars would take a minus sign: a number of a list is never negative.
    if (first == last || *first < '0' || *first > '9') ThrowNotAnInteger(text);
    int value = 0;
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last) ThrowNotAnInteger(text);
    return value;
}

std::vector<int> ParseNumberList(const std::string& text) {
    size_t budget = kMaxNumberListItems;
    return ParseNumberList(text, budget);
}

// Taking the budget by reference lets several lists share one bound. Two blanks in a row give an
// empty item, which NumberFromText refuses.
std::vector<int> ParseNumberList(const std::string& text, size_t& budget) {
    std::vector<int> out;
    if (text.empty() || text == "null") return out;
    std::string_view rest(text);
    size_t start = 0;
    while (true) {
        const size_t blank = rest.find(' ', start);
        const bool last = blank == std::string_view::npos;
        if (!ParseItem(rest.substr(start, last ? std::string_view::npos : blank - start), out, budget))
            throw EConvertError(QuotedInput(text) + " holds more than 1,000,000 numbers");
        if (last) break;
        start = blank + 1;
    }
    return out;
}

int NextRandom() { return ProgramSequence().Next(); }

int NextRandom(int m) { return m > 0 ? NextRandom() % m : 0; }

RandomCountCheck CheckRandomCount(const std::string& text, int limit) {
    std::string_view t = TrimText(text);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    int count = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), count);
    // Unlike NumberFromText, a minus sign passes here. A negative limit sets no upper bound.
    if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) return RandomCountCheck::NotInteger;
    return limit >= 0 && count > limit ? RandomCountCheck::TooLarge : RandomCountCheck::Ok;
}
