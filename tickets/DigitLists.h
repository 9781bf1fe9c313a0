#pragma once
// Lists of up to five numbers 0 to 9 (the tickets of digit lotteries, and what positions select
// of them) by their place in a table of all such lists, so that what is known of each can be
// kept in a plain array: the one numbering the tickets file's one pass and the filter
// evaluation share.
#include <cstddef>
#include <cstdint>
#include <span>

constexpr std::size_t kDigitLists = 111111;  // 1 + 10 + ... + 10^5
// No place: a list of other numbers, or one whose place was not worked out.
constexpr std::size_t kNoDigitList = SIZE_MAX;

// The place of `numbers`; false for a list that has none.
inline bool DigitListIndex(std::span<const int> numbers, std::size_t& index) {
    static constexpr std::size_t kFirstOfCount[] = {0, 1, 11, 111, 1111, 11111};
    if (numbers.size() > 5) return false;
    std::size_t value = 0;
    for (int x : numbers) {
        if (static_cast<unsigned>(x) > 9) return false;
        value = value * 10 + static_cast<std::size_t>(x);
    }
    index = kFirstOfCount[numbers.size()] + value;
    return true;
}

// The place of the list of the first `count` (1 to 4) digits held in the low four bits of the
// 16-bit lanes of `lanes`, the first list entry lowest; the other bits are ignored.
inline std::size_t DigitListIndexOfLanes(std::uint64_t lanes, int count) {
    static constexpr std::size_t kFirstOfCount[] = {0, 1, 11, 111, 1111};
    // One multiplication sums d0 * 10^(count-1) + ... into lane count-1: no lane carries, as
    // each partial sum stays below 10,000.
    const std::uint64_t digits = lanes & (0x000F000F000F000Fu >> (16 * (4 - count)));
    const std::uint64_t value = (digits * 0x03E80064000A0001u) >> (16 * (count - 1)) & 0xFFFF;
    return kFirstOfCount[count] + static_cast<std::size_t>(value);
}
