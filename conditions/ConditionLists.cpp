/*
 * Converts condition lists between what an editor holds (line fields, a TConditionList, checked
 * positions) and the texts they are stored as: single condition lines with bracketed parts, the
 * Condition_Memo, and .Ffl files. Each builder has a matching reader, and both rest on the helpers
 * that split text at the first mark and pull out the bracketed parts. Writers drop blank lines
 * through NonBlankLines, and readers turn the older logic words into the current ones. Loading an
 * .Ffl file reads the bytes, checks their size, then parses the whole text before returning any
 * content.
 */
#include "conditions/ConditionLists.h"

#include "platform/Exceptions.h"
#include "platform/LineReader.h"
#include "platform/SafeFile.h"
#include "lottery/U_generalunit.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

// Returns an owned copy of the trimmed text, so the result outlives the view it came from.
std::string Trimmed(std::string_view s) { return std::string(TrimText(s)); }

// The text before the first `mark`; all of it when there is none.
std::string_view Before(std::string_view s, char mark) { return s.substr(0, std::min(s.find(mark), s.size())); }
// The text after the first `mark`; "" when there is none.
std::string_view After(std::string_view s, char mark) {
    const std::size_t at = s.find(mark);
    // The +1 skips the mark itself: "a=b" with '=' gives "b".
    return at == std::string_view::npos ? std::string_view() : s.substr(at + 1);
}

std::optional<int> DecimalValue(std::string_view s) {
    int value = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Accepts only a text that is one whole int: "12" gives 12, while "12a", "" or a value past
    // the int range give nothing.
    if (s.empty() || ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
    return value;
}

// The brackets of a line after its head: the text of each "[...]" in turn. A missing "["
// or "]" ends the part there, and every later part is empty.
std::vector<std::string> BracketTexts(std::string_view line, std::size_t count) {
    std::vector<std::string> parts;
    std::string_view rest = After(line, '[');
    // Tracked apart from rest, because After gives "" both when there is no "[" and when "[" ends
    // the line.
    bool open = line.find('[') != std::string_view::npos;
    for (std::size_t i = 0; i < count; ++i) {
        if (!open) {
            parts.emplace_back();
            continue;
        }
        // Worked case "f[1 2 ][3]" with count 2: rest is "1 2 ][3]", the first part is "1 2 ",
        // rest moves past the next "[" to "3]", and the second part is "3".
        parts.emplace_back(Before(rest, ']'));
        const std::size_t next = rest.find('[');
        open = next != std::string_view::npos;
        rest = open ? rest.substr(next + 1) : std::string_view();
    }
    return parts;
}

// Trimmed first, so the trailing blank that LinePositionsText leaves does not reach the parser.
std::vector<int> PositionList(const std::string& text) { return ParseNumberList(Trimmed(text)); }

}  // namespace

std::string BoolToDigitText(bool value) { return value ? "1" : "0"; }

// The line form with its trailing blank removed: {1, 2, 3} gives "1 2 3 " and then "1 2 3".
std::string PositionsText(const std::vector<int>& checked) { return Trimmed(LinePositionsText(checked)); }

std::string LinePositionsText(const std::vector<int>& checked) {
    std::string text;
    for (int p : checked) text += std::to_string(p) + " ";
    return text;
}

std::vector<bool> CheckedPositionItems(const std::string& text, int itemCount, int digitCount) {
    // A negative itemCount gives an empty vector, so nothing below can index it.
    std::vector<bool> checked(static_cast<std::size_t>(std::max(itemCount, 0)), false);
    const std::string trimmed = Trimmed(text);
    if (trimmed.empty()) {
        // With itemCount 5 and digitCount 4, items 1 to 4 are checked and item 5 is not.
        for (int p = 1; p <= std::min(digitCount, itemCount); ++p) checked[static_cast<std::size_t>(p - 1)] = true;
        return checked;
    }
    for (int p : ParseNumberList(trimmed))
        if (p >= 1 && p <= itemCount) checked[static_cast<std::size_t>(p - 1)] = true;
    return checked;
}

// ---- Lines ---------------------------------------------------------------------------------

bool LineFormOfKind(TConditionTag tag, TConditionLineForm& form) {
    const TFilterKind* kind = FindFilterKind(TagNumber(tag));
    // The form is left untouched on false, so callers must not read it then.
    if (!kind || !kind->LineForm) return false;
    form = *kind->LineForm;
    return true;
}

std::string RangeText(std::string_view first, std::string_view last) {
    std::string a = Trimmed(first), b = Trimmed(last);
    const auto x = DecimalValue(a), y = DecimalValue(b);
    // Both ends are trimmed first and swapped only when both are numbers: " 7" and "3" give "3-7",
    // while "a" and "3" stay "a-3".
    if (x && y && *x > *y) std::swap(a, b);
    return a + "-" + b;
}

std::string BuildConditionLine(TConditionLineForm form, const TConditionLineFields& f) {
    using enum TConditionLineForm;
    std::string line;
    switch (form) {
    case Composite:
        // Composite keeps its head exactly as typed, blanks included.
        line = f.Head;
        break;
    case Range: line = RangeText(f.Head, f.RangeLast); break;
    case Locked:
        // Companions come first, so a Locked line has three brackets: companions, positions,
        // condition.
        line = Trimmed(f.Head) + "[" + f.Companions + "]";
        break;
    case Group:
    case MustContain:
    case Divided:
    case Multiple:
    case HotCold:
        line = Trimmed(f.Head);
        break;
    case History:
        // A History line is its head alone, with no brackets.
        return f.Head;
    }
    // The positions part keeps its trailing blank: head "5 6 ", positions {1, 2} and condition
    // "1-2" give "5 6[1 2 ][1-2]".
    line += "[" + LinePositionsText(f.Positions) + "]";
    // MustContain lines have no condition bracket.
    if (form != MustContain) line += "[" + f.Condition + "]";
    return line;
}

TConditionLineFields ReadConditionLine(TConditionLineForm form, const std::string& line) {
    using enum TConditionLineForm;
    TConditionLineFields f;
    // Untrimmed, so a Composite head reads back exactly as it was built.
    const std::string_view head = Before(line, '[');
    if (form == History) {
        f.Head = line;
        return f;
    }
    if (form == Locked) {
        // Read in the order BuildConditionLine writes them: companions, positions, condition.
        const std::vector<std::string> parts = BracketTexts(line, 3);
        f.Head = std::string(head);
        f.Companions = Trimmed(parts[0]);
        f.Positions = PositionList(parts[1]);
        f.Condition = parts[2];
        return f;
    }
    const std::vector<std::string> parts = BracketTexts(line, 2);
    f.Positions = PositionList(parts[0]);
    // For MustContain a second bracket, if present, is ignored.
    if (form != MustContain) f.Condition = parts[1];
    if (form == Range) {
        // Split at the first "-": "3-7" gives "3" and "7"; a head without "-" gives Head whole and
        // RangeLast "".
        f.Head = std::string(Before(head, '-'));
        f.RangeLast = std::string(After(head, '-'));
    } else {
        f.Head = std::string(head);
    }
    return f;
}

// ---- Memo ----------------------------------------------------------------------------------

std::string CurrentLogicWord(const std::string& text) {
    // Only an exact match is translated.
    if (text == "&&") return "AND";
    if (text == "##") return "OR";
    return text;
}

std::vector<std::string> NonBlankLines(const std::vector<std::string>& lines) {
    std::vector<std::string> kept;
    for (const std::string& line : lines)
        if (!TrimText(line).empty()) kept.push_back(line);
    return kept;
}

TConditionList ReadConditionMemo(const std::string& memo) {
    TConditionList list;
    // An empty memo gives the default list: no lines, box unchecked, "AND".
    if (memo.empty()) return list;
    std::string_view rest(memo);
    // Each "|" ends a line; whatever follows the last one is the logic tail.
    for (std::size_t bar = rest.find('|'); bar != std::string_view::npos; bar = rest.find('|')) {
        list.Lines.emplace_back(rest.substr(0, bar));
        rest.remove_prefix(bar + 1);
    }
    // The tail: "$", the flag digit, the logic text.
    const char flag = rest.size() >= 2 ? rest[1] : '0';
    // Worked case "a|b|$1OR": lines "a" and "b", rest "$1OR", flag '1' checks the box, logic "OR".
    // The first tail character is not checked.
    list.LogicFlag = flag >= '1' && flag <= '9';
    // A tail shorter than two characters gives an empty logic text, not "AND".
    list.LogicText = CurrentLogicWord(std::string(rest.size() >= 2 ? rest.substr(2) : std::string_view()));
    return list;
}

std::string WriteConditionMemo(const TConditionList& list) {
    const std::vector<std::string> lines = NonBlankLines(list.Lines);
    // An empty memo is what clears the row in ConditionListRow.
    if (lines.empty()) return "";
    std::string memo;
    for (const std::string& line : lines) memo += line + "|";
    // Lines {"x", "  ", "y"} with the box checked and "AND" give "x|y|$1AND".
    return memo + "$" + BoolToDigitText(list.LogicFlag) + list.LogicText;
}

TConditionRow ConditionListRow(const TConditionList& list, const std::vector<int>& checkedPositions) {
    TConditionRow row;
    row.Condition_Memo = WriteConditionMemo(list);
    // Condition only marks that a memo exists; the list itself lives in Condition_Memo.
    row.Condition = row.Condition_Memo.empty() ? "" : "......";
    row.IncludePos = PositionsText(checkedPositions);
    return row;
}

// ---- .Ffl ----------------------------------------------------------------------------------

std::string FflFileName(const std::string& chosen) {
    // The suffix check is case-sensitive: "a.ffl" becomes "a.ffl.Ffl".
    if (chosen.size() >= 4 && chosen.compare(chosen.size() - 4, 4, ".Ffl") == 0) return chosen;
    return chosen + ".Ffl";
}

std::string FflText(TFflLayout layout, const TFflContent& content) {
    std::vector<std::string> lines{PositionsText(content.Positions)};
    if (layout == TFflLayout::ConditionList)
        lines.push_back(BoolToDigitText(content.List.LogicFlag) + content.List.LogicText);
    for (std::string& line : NonBlankLines(content.List.Lines)) lines.push_back(std::move(line));
    return JoinLines(lines);
}

void SaveFflFile(const std::string& path, TFflLayout layout, const TFflContent& content) {
    WriteFileAtomically(path, FflText(layout, content));
}

TFflContent ReadFflText(std::string_view text, TFflLayout layout, int positionCount) {
    const std::vector<std::string> lines = SplitLines(text);
    // The header lines before the condition lines: positions and logic for ConditionList,
    // positions only for DrawingList.
    const std::size_t header = layout == TFflLayout::ConditionList ? 2 : 1;
    if (lines.size() < header) throw EConvertError("The condition file has too few lines");
    TFflContent content;
    for (int p : PositionList(lines[0])) {
        // Unlike CheckedPositionItems, a position out of range here rejects the whole file.
        if (p < 1 || p > positionCount)
            throw EConvertError("The condition file names position " + std::to_string(p) + ", which is not listed");
        content.Positions.push_back(p);
    }
    if (layout == TFflLayout::ConditionList) {
        const std::string& logic = lines[1];
        if (logic.empty() || logic[0] < '0' || logic[0] > '9')
            throw EConvertError("'" + logic.substr(0, 1) + "' is not a valid integer value");
        // Any digit but '0' checks the box, as in ReadConditionMemo.
        content.List.LogicFlag = logic[0] != '0';
        content.List.LogicText = CurrentLogicWord(logic.substr(1));
    }
    // Every line after the header is a condition line, with blank ones dropped.
    content.List.Lines = NonBlankLines({lines.begin() + static_cast<std::ptrdiff_t>(header), lines.end()});
    return content;
}

TFflContent LoadFflFile(const std::string& path, TFflLayout layout, int positionCount) {
    std::string bytes;
    if (!ReadFileBytes(path, bytes)) throw EFileError("Cannot open file:  " + path);
    // The size is checked after the read, before any parsing.
    if (bytes.size() > kMaxFflFileBytes) throw EFileError("The condition file is too large:  " + path);
    return ReadFflText(bytes, layout, positionCount);
}
