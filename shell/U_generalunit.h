#pragma once
// Helpers every stage uses: the number-list parser and the program's random sequence.
#include <cstdint>
#include <string>
#include <vector>

// Blank-separated numbers and inclusive ranges ("1-3 5 3" -> 1 2 3 5 3); "" and "null" are
// empty. Throws EConvertError "'<item>' is not a valid integer value" for an empty or
// non-numeric item, and for a list that stands for more than kMaxNumberListItems numbers.
std::vector<int> ParseNumberList(const std::string& text);
constexpr size_t kMaxNumberListItems = 1000000;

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
