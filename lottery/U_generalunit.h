#pragma once
// Helpers every stage uses: the number-list parser and the program's random sequence.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Blank-separated numbers and inclusive ranges ("1-3 5 3" -> 1 2 3 5 3); "" and "null" are
// empty. No number is negative: a minus sign only joins the two ends of a range. Throws
// EConvertError "'<item>' is not a valid integer value" for an empty, non-numeric or negative
// item, and EConvertError "'<list>' holds more than 1,000,000 numbers" for a list that stands
// for more than kMaxNumberListItems numbers.
std::vector<int> ParseNumberList(const std::string& text);
constexpr size_t kMaxNumberListItems = 1000000;
// The same, for one of several lists read from one text (the lines of a condition memo): the
// numbers of all of them count against `budget`, which the call lowers, so a whole memo stands
// for at most the bound it starts with.
std::vector<int> ParseNumberList(const std::string& text, size_t& budget);

// One number as a list item is written: decimal digits, a leading "+" allowed, within int.
// Throws the conversion error of the text otherwise.
int NumberFromText(std::string_view text);

// What the "Random" count dialog makes of its text.
enum class RandomCountCheck { Ok, NotInteger, TooLarge };
// `limit` is the highest count accepted; a negative limit accepts any integer.
RandomCountCheck CheckRandomCount(const std::string& text, int limit);

// The program's one pseudo-random sequence: a 64-bit linear congruential generator that
// starts from the same state in every run.
class TRandomSequence {
public:
    static constexpr uint64_t kMultiplier = (uint64_t{346} << 32) + 20021;
    static constexpr uint64_t kInitialState = 22695477 + 1;
    // Next draw: bits 32..62 of the new state, 0..2147483647.
    int Next() {
        state_ = state_ * kMultiplier + 1;
        return static_cast<int>((state_ >> 32) & 0x7FFFFFFF);
    }
    uint64_t State() const { return state_; }

private:
    uint64_t state_ = kInitialState;
};

// Draws from the program-wide sequence (UI thread only).
int NextRandom();
// A draw taken modulo m (m > 0).
int NextRandom(int m);
