/*
 * Backs the selection commands without their window: quick-pick sets, random and typed digits,
 * reading and writing .Num files, counting combination-file lines per digit sum, and taking digits
 * and sums from a TDrawingHistory. The history-based functions take the newest `count` drawings
 * through NewestFirstIndex, or a window through HotColdRange. DrawingNumbers makes sure each
 * drawing holds enough numbers before any position is indexed. The functions share no state.
 */
#include "tickets/SelectionPicks.h"

#include "platform/Exceptions.h"
#include "platform/LineReader.h"
#include "platform/SafeFile.h"
#include "lottery/CountRanking.h"

#include <algorithm>
#include <charconv>
#include <numeric>

namespace {

// A drawing's numbers; one with fewer than `needed` is reported with its source and label (the
// history has left blank lines out, so its index is not the file's line number).
const std::vector<int>& DrawingNumbers(const TDrawingHistory& history, size_t index, size_t needed,
                                       const std::string& source) {
    const std::vector<int>& numbers = history.NumbersAt(static_cast<int>(index));
    // The check runs before callers index positions, so a short drawing throws EConvertError
    // instead of being read past its end.
    if (numbers.size() < needed)
        throw EConvertError(source + ", drawing " + history.Labels()[index] + ": fewer than " +
                            std::to_string(needed) + " numbers");
    return numbers;
}

size_t NewestFirstIndex(size_t size, int count) {
    if (count < 0) count = 0;
    // Start index of the newest `count` entries. Size 10 with count 3 gives 7, covering indices 7
    // to 9. A count of at least the size gives 0, and a negative count gives the size, an empty
    // range.
    return size > static_cast<size_t>(count) ? size - static_cast<size_t>(count) : 0;
}

}  // namespace

// ---- Quick picks and typed input ---------------------------------------------------

int DrawableDigitCount(int maxNumber) { return maxNumber < 0 ? 0 : std::min(maxNumber, 9) + 1; }

std::vector<int> QuickPickSet(const std::string& item) {
    if (item == "Odd") return ParseNumberList("1 3 5 7 9");
    if (item == "Even") return ParseNumberList("0 2 4 6 8");
    if (item == "High") return ParseNumberList("5 6 7 8 9");
    if (item == "Low") return ParseNumberList("0 1 2 3 4");
    return {};
}

std::vector<int> DrawRandomDigits(int count, int maxNumber, const std::function<int()>& draw) {
    const int digits = DrawableDigitCount(maxNumber);
    // Thrown before any draw, because the loop below could never find more distinct digits than
    // exist. With maxNumber 5 there are 6 digits, so a count of 7 throws "Only 6 different digits
    // can be drawn.".
    if (count > digits)
        throw Exception("Only " + std::to_string(digits) + " different digits can be drawn.");
    std::vector<int> picked;
    std::vector<bool> taken(static_cast<size_t>(digits), false);
    while (static_cast<int>(picked.size()) < count) {
        const int d = draw() % digits;
        // A repeated digit is simply drawn again, so the result keeps the order of first draws.
        if (taken[static_cast<size_t>(d)]) continue;
        taken[static_cast<size_t>(d)] = true;
        picked.push_back(d);
    }
    return picked;
}

std::vector<int> InputDigits(const std::vector<int>& numbers, int maxNumber) {
    const int digits = DrawableDigitCount(maxNumber);
    std::vector<bool> seen(static_cast<size_t>(digits), false);
    std::vector<int> out;
    for (int n : numbers) {
        // Out-of-range and repeated numbers are skipped, keeping the first occurrence: 3 12 3 1
        // with maxNumber 9 gives 3 1.
        if (n < 0 || n >= digits || seen[static_cast<size_t>(n)]) continue;
        seen[static_cast<size_t>(n)] = true;
        out.push_back(n);
    }
    return out;
}

// ---- Selection files (.Num) ------------------------------------------------------------

namespace {
// Four lines of up to a million numbers each is far more than a pad can hold.
constexpr size_t kMaxSelectionFileBytes = 1 << 20;
}  // namespace

std::string NumFileName(const std::string& chosen) {
    const std::string end = ".Num";
    // The match is case-sensitive, so "a.num" becomes "a.num.Num".
    if (chosen.size() >= end.size() && chosen.compare(chosen.size() - end.size(), end.size(), end) == 0) return chosen;
    return chosen + end;
}

std::string SavedSelectionText(const std::vector<std::string>& list) {
    std::string text;
    // Every element is followed by a blank, including the last. An empty list gives "".
    for (const std::string& e : list) text += e + " ";
    return text;
}

void SaveSelectionFile(const std::string& path, const SelectionLists& lists) {
    std::vector<std::string> lines;
    for (const auto& list : lists) lines.push_back(SavedSelectionText(list));
    WriteFileAtomically(path, JoinLines(lines));
}

SelectionTextsOf4 ReadSelectionFile(const std::string& path) {
    std::string bytes;
    if (!ReadFileBytes(path, bytes)) throw EFileError("Cannot open file " + path);
    const std::string bad = "'" + path + "' is not a numbers file.";
    // The size is checked before any line is parsed.
    if (bytes.size() > kMaxSelectionFileBytes) throw EFileError(bad);
    SelectionTextsOf4 texts;
    size_t line = 0;
    bool ok = true;
    ForEachTextLine(bytes, [&](std::string_view text) {
        // Lines after the fourth are not read: a selection has four positions.
        if (line < texts.size()) {
            const std::string trimmed(TrimText(text));
            try {
                ParseNumberList(trimmed);
            } catch (const EConvertError&) {
                ok = false;
            }
            texts[line] = trimmed;
        }
        ++line;
    });
    // Thrown only after all four lines have been checked, so a bad file returns nothing partial.
    if (!ok) throw EFileError(bad);
    return texts;
}

// ---- The "SUM" page ------------------------------------------------------------------------

std::vector<int64_t> CountCombinationsBySum(const std::string& combinationFile) {
    std::string bytes;
    if (!ReadFileBytes(combinationFile, bytes))
        throw EFileError((FileExists(combinationFile) ? "Cannot read file:  " : "Cannot find file:  ") + combinationFile);
    std::vector<int64_t> bySum;
    size_t lineNumber = 0;
    ForEachTextLine(bytes, [&](std::string_view line) {
        ++lineNumber;
        std::vector<int> numbers;
        try {
            numbers = ParseNumberList(std::string(TrimText(line)));
        } catch (const EConvertError& e) {
            // Rethrown with the file and the number of lines ForEachTextLine has delivered so far.
            throw EConvertError(combinationFile + ", line " + std::to_string(lineNumber) + ": " + e.what());
        }
        const int64_t sum = std::accumulate(numbers.begin(), numbers.end(), int64_t{0});
        // Only sums from 0 to 1000 are tallied. The line "9 9 9" adds 1 at index 27.
        if (sum < 0 || sum > 1000) return;  // no check box stands for it
        // The vector grows only as far as the largest sum seen, so an index past its end means a
        // count of 0.
        if (bySum.size() <= static_cast<size_t>(sum)) bySum.resize(static_cast<size_t>(sum) + 1, 0);
        ++bySum[static_cast<size_t>(sum)];
    });
    return bySum;
}

int64_t CountCombinationsWithSums(const std::vector<int64_t>& bySum, const std::vector<int>& sums) {
    std::vector<int> distinct = sums;
    std::sort(distinct.begin(), distinct.end());
    // Duplicates are removed so that sums 5 5 add bySum[5] once.
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    int64_t total = 0;
    for (int s : distinct)
        if (s >= 0 && static_cast<size_t>(s) < bySum.size()) total += bySum[static_cast<size_t>(s)];
    return total;
}

std::vector<int> LastDrawingsSums(const TDrawingHistory& history, int count, int digitCount) {
    const size_t size = static_cast<size_t>(history.Count());
    const size_t digits = static_cast<size_t>(std::max(digitCount, 0));
    std::vector<int> sums;
    for (size_t i = NewestFirstIndex(size, count); i < size; ++i) {
        // A drawing shorter than the digit count sums the numbers it has.
        const std::vector<int>& drawing = history.NumbersAt(static_cast<int>(i));
        const auto end = drawing.begin() + static_cast<std::ptrdiff_t>(std::min(digits, drawing.size()));
        sums.push_back(std::accumulate(drawing.begin(), end, 0));
    }
    return sums;
}

// ---- Picks from the drawing history --------------------------------------------------------

DigitLists GetLastDrawingsDigits(const TDrawingHistory& history, int count, int digitCount,
                                 const std::string& source) {
    const size_t positions = static_cast<size_t>(std::max(digitCount, 0));
    // 81 flags per position cover the values 0 to 80. Other values are ignored.
    std::vector<std::vector<bool>> drawn(positions, std::vector<bool>(81, false));
    const size_t size = static_cast<size_t>(history.Count());
    for (size_t i = NewestFirstIndex(size, count); i < size; ++i) {
        const std::vector<int>& numbers = DrawingNumbers(history, i, positions, source);
        for (size_t p = 0; p < positions; ++p)
            if (numbers[p] >= 0 && numbers[p] <= 80) drawn[p][static_cast<size_t>(numbers[p])] = true;
    }
    DigitLists lists(positions);
    // Reading the flags from 0 up to 80 makes each list ascending.
    for (size_t p = 0; p < positions; ++p)
        for (int d = 0; d <= 80; ++d)
            if (drawn[p][static_cast<size_t>(d)]) lists[p].push_back(d);
    return lists;
}

int HotColdPickCount(int maxNumber) { return (maxNumber + 1) / 3 + 1; }

DigitLists GetHotColdDigits(const TDrawingHistory& history, HotCold mode, int count, int latest, int digitCount,
                            int maxNumber, const std::string& source) {
    // An empty history or a count below 1 yields no positions at all, not empty lists per
    // position.
    if (history.Empty() || count < 1) return {};
    const size_t positions = static_cast<size_t>(std::max(digitCount, 0));
    const TDrawingHistory range = HotColdRange(history, count, latest);

    std::vector<std::vector<CountPair>> counts(positions, std::vector<CountPair>(10));
    for (auto& table : counts)
        for (int d = 0; d < 10; ++d) table[static_cast<size_t>(d)] = {0, d};
    for (size_t i = 0; i < static_cast<size_t>(range.Count()); ++i) {
        const std::vector<int>& numbers = DrawingNumbers(range, i, positions, source);
        for (size_t p = 0; p < positions; ++p)
            if (numbers[p] >= 0 && numbers[p] <= 9) ++counts[p][static_cast<size_t>(numbers[p])].Count;
    }

    // ranked covers digits 0 to maxNumber, at most 10. With maxNumber 9, picks = min(10, 10 / 3 +
    // 1) = 4: hot takes sorted entries 0 to 3, cold takes entries 9, 8, 7 and 6.
    const size_t ranked = static_cast<size_t>(std::clamp(maxNumber + 1, 0, 10));
    const size_t picks = std::min(ranked, static_cast<size_t>(std::max(HotColdPickCount(maxNumber), 0)));
    DigitLists lists(positions);
    for (size_t p = 0; p < positions; ++p) {
        SortCountPairs(counts[p]);
        for (size_t i = 0; i < picks; ++i)
            lists[p].push_back(mode == HotCold::Hot ? counts[p][i].Number : counts[p][ranked - 1 - i].Number);
    }
    return lists;
}

TDrawingHistory HotColdRange(const TDrawingHistory& history, int count, int latest) {
    // A count below 1 asks for a window of 0 lines.
    if (count < 1) return history.EndingAt(-1, 0);
    // The window ends at the chosen drawing; with fewer drawings up to it, the file's first ones.
    const int64_t first = count < static_cast<int64_t>(latest) + 1 ? static_cast<int64_t>(latest) + 1 - count : 0;
    const int64_t end = std::min<int64_t>(history.Count(), first + count);
    return history.EndingAt(static_cast<int>(end - 1), static_cast<int>(end - first));
}
