/*
 * Decides how the statistics grids are coloured and how far the zoom commands step.
 * StatisticGridColouring gives each page's focused colour and coloured column span.
 * StatisticCellFontColour applies that span, then either colours every cell alike or picks a
 * palette entry by the integer that CellColourValue reads from the cell.
 */
#include "statistics/GridStyle.h"

#include <cctype>
#include <climits>

namespace {

constexpr TStatisticColour kHighlight{166, 202, 240};
constexpr TStatisticColour kGreen{0, 128, 0};

}  // namespace

std::optional<TGridColouring> StatisticGridColouring(TStatisticPage page) {
    switch (page) {
    case TStatisticPage::Base: return TGridColouring{kHighlight, 2, -1, true};
    case TStatisticPage::DrawingsDistributing: return TGridColouring{kHighlight, 2, 11, false};
    case TStatisticPage::HotCold: return TGridColouring{kGreen, 5, -1, true};
    case TStatisticPage::OddEven:
    case TStatisticPage::HighLow: return TGridColouring{kGreen, 4, 7, true};
    case TStatisticPage::Successive:
    case TStatisticPage::Sum:
    case TStatisticPage::Distance:
    case TStatisticPage::Range:
    case TStatisticPage::AC:
    case TStatisticPage::PriorDrawings: return TGridColouring{kGreen, 2, -1, true};
    case TStatisticPage::Divided:
    case TStatisticPage::Multiple: return TGridColouring{kGreen, 3, -1, true};
    case TStatisticPage::Drawings:
    case TStatisticPage::AppearCount: return std::nullopt;
    }
    // Reached only for a value outside the enumerators that the switch lists.
    return std::nullopt;
}

int CellColourValue(const std::string& text) {
    // Blanks around the number are allowed; anything else makes the text no integer.
    size_t i = 0, end = text.size();
    while (i < end && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    while (end > i && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    bool negative = false;
    if (i < end && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i == end) return 0;
    long long value = 0;
    for (; i < end; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return 0;
        value = value * 10 + (text[i] - '0');
        // Checked after each digit, so the long long never overflows; a magnitude above INT_MAX,
        // including -2147483648, gives 0.
        if (value > INT_MAX) return 0;
    }
    return static_cast<int>(negative ? -value : value);
}

std::optional<TStatisticColour> StatisticCellFontColour(TStatisticPage page, int column, const std::string& text,
                                                        int digitCount) {
    const std::optional<TGridColouring> colouring = StatisticGridColouring(page);
    if (!colouring || column < colouring->FirstColumn) return std::nullopt;
    if (colouring->LastColumn >= 0 && column > colouring->LastColumn) return std::nullopt;
    if (!colouring->ByValue) {
        // Blocks not coloured by value get the first palette entry, and only with three digits.
        if (digitCount == 3) return kStatisticPalette[0];
        return std::nullopt;
    }
    const int value = CellColourValue(text);
    // Values 0..6 index the palette: "3" gives entry 3, "7" and "-1" give no colour, and both ""
    // and "ab" count as 0 and get entry 0.
    if (value < 0 || value > 6) return std::nullopt;
    return kStatisticPalette[value];
}

int ZoomedInSize(int size) {
    if (size > kZoomLimit) return size;
    // Integer division floors: 9 gives 54/5 = 10, and 10 gives 12.
    return size * 6 / 5;
}

int ZoomedOutSize(int size) {
    if (size > kZoomLimit) return size;
    // The largest integer strictly below 4/5 of the size.
    const int below = (size * 4 + 4) / 5 - 1;
    // (4*size+4)/5 rounds 4/5 of the size up, and minus 1 lands strictly below it: 10 gives 8-1 =
    // 7, and 1 gives 0, which is raised to 1.
    return below < 1 ? 1 : below;
}
