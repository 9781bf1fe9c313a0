/*
 * Maps 1-based positions to the four selection lists and holds the program's single settings
 * instance.
 */
#include "lottery/LotterySettings.h"

#include "platform/Exceptions.h"

std::vector<std::string>& TLotterySettings::PosSelection(int position) {
    switch (position) {
    case 1: return PosSelection1;
    case 2: return PosSelection2;
    case 3: return PosSelection3;
    case 4: return PosSelection4;
    // Any position outside 1..4 throws.
    default: throw Exception("Position out of range: " + std::to_string(position));
    }
}

const std::vector<std::string>& TLotterySettings::PosSelection(int position) const {
    // The cast only selects the non-const overload; it changes no member.
    return const_cast<TLotterySettings*>(this)->PosSelection(position);
}

TLotterySettings& Lottery() {
    static TLotterySettings settings;
    return settings;
}
