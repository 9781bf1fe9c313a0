#pragma once
// Condition lists as the advanced condition editors write and read them: the lines of each
// kind, the Condition_Memo text (lines joined by "|" and the logic tail), the positions texts
// and the .Ffl files in which an editor saves and loads its list.
//
// Writers never write a blank line, and a list without lines is no condition at all: the row
// is cleared, so that Start Filtering names it as empty instead of failing on a bare logic tail.
#include "evaluation/FilterKinds.h"

#include <string>
#include <string_view>
#include <vector>

// "1" for true, "0" for false: the logic flag of a memo and of line 2 of a .Ffl file.
std::string BoolToDigitText(bool value);

// ---- Positions -----------------------------------------------------------------------------

// The checked positions joined by one blank: "1 2 3"; "" when none. IncludePos and .Ffl line 1.
std::string PositionsText(const std::vector<int>& checked);
// The positions part of a condition line: each position followed by one blank, "1 2 3 ".
std::string LinePositionsText(const std::vector<int>& checked);
// Which of the items 1..itemCount a stored position text checks. A text that is empty after
// trimming checks the digit positions 1..digitCount (never the bonus positions); otherwise each
// listed position within 1..itemCount is checked and any other is passed over. Throws
// EConvertError when the text is no number list.
std::vector<bool> CheckedPositionItems(const std::string& text, int itemCount, int digitCount);

// ---- The forms of condition lines ----------------------------------------------------------

// The form of the lines of a kind, as its row in the kind table gives it (TConditionLineForm).
// False when the tag is no advanced kind.
bool LineFormOfKind(TConditionTag tag, TConditionLineForm& form);

// The fields an editor composes one line from (and that reading a line back fills).
struct TConditionLineFields {
    std::string Head;       // function name, first number of a range, group numbers, locked number
    std::string RangeLast;  // Range: the last number
    std::string Companions; // Locked: the companion numbers
    std::vector<int> Positions;
    std::string Condition;  // the allowed counts or values, as typed
};

// A range's text from its two ends, lowest first ("7" and "3" give "3-7"), so that it stands
// for the numbers between whichever end was chosen first; the Range editor's lines and the
// assistant's group both take it. Ends that are no numbers stay as typed.
std::string RangeText(std::string_view first, std::string_view last);

// The line of the fields. Heads that are number lists are written without outer blanks (the
// number panel leaves a blank after the last number), and a range typed downwards is written
// lowest first, so that it stands for the numbers between.
std::string BuildConditionLine(TConditionLineForm form, const TConditionLineFields& fields);

// A line read back into the fields of its form: the head is the text before the first "[",
// the brackets follow in order, a missing mark gives an empty part. Locked lines give the
// companions trimmed; a range head is split at its "-". Positions are returned as listed
// (the editor passes over those it has no item for). Throws EConvertError when the positions
// bracket is no number list.
TConditionLineFields ReadConditionLine(TConditionLineForm form, const std::string& line);

// ---- Condition_Memo ------------------------------------------------------------------------

// The lines and logic of a condition list, as an editor holds them.
struct TConditionList {
    std::vector<std::string> Lines;
    bool LogicFlag = false;          // the "Logical Condition:" box
    std::string LogicText = "AND";   // the logic combo's text
    bool operator==(const TConditionList&) const = default;
};

// "&&" becomes "AND" and "##" "OR", the words older lists hold; any other text stays.
std::string CurrentLogicWord(const std::string& text);

// The lines without the blank ones (empty, or blanks and control characters only).
std::vector<std::string> NonBlankLines(const std::vector<std::string>& lines);

// Reads a memo back: the lines before each "|", then the tail "$", flag digit, logic text.
// An empty memo gives no line, the box unchecked and "AND"; the older logic words are shown
// as the new ones. A tail without a digit flag leaves the box unchecked.
TConditionList ReadConditionMemo(const std::string& memo);

// The memo of a list: every non-blank line followed by "|", then "$", the flag and the logic
// text. "" when no line is left: such a row holds no condition.
std::string WriteConditionMemo(const TConditionList& list);

// What an advanced editor's Ok writes into its row.
struct TConditionRow {
    std::string Condition;       // "......", or "" when the row is cleared
    std::string Condition_Memo;  // "" when cleared
    std::string IncludePos;
};
TConditionRow ConditionListRow(const TConditionList& list, const std::vector<int>& checkedPositions);

// ---- .Ffl files ----------------------------------------------------------------------------

enum class TFflLayout {
    ConditionList,  // positions, flag and logic text, lines
    DrawingList,    // positions, drawing lines
};

// What a .Ffl file holds.
struct TFflContent {
    std::vector<int> Positions;  // checked positions
    TConditionList List;         // DrawingList layout: Lines only
};

// Files larger than this are refused when loaded.
constexpr std::size_t kMaxFflFileBytes = 64u << 20;

// The chosen name with ".Ffl" appended unless it already ends exactly so (letter case counts).
std::string FflFileName(const std::string& chosen);
// The text of the file: lines ended by CR LF, blank condition lines dropped.
std::string FflText(TFflLayout layout, const TFflContent& content);
// Writes the file whole (a new file renamed over the old one); throws EFileError.
void SaveFflFile(const std::string& path, TFflLayout layout, const TFflContent& content);
// Reads and checks the whole file before anything is applied: every line ending is accepted,
// blank lines are dropped, older logic words are translated. Throws EFileError when the file
// cannot be read or exceeds kMaxFflFileBytes, EConvertError when a line does not read: too
// few lines, line 1 no number list or naming a position outside 1..positionCount, line 2 not
// beginning with a digit (ConditionList layout).
TFflContent LoadFflFile(const std::string& path, TFflLayout layout, int positionCount);
// The same on a text already read.
TFflContent ReadFflText(std::string_view text, TFflLayout layout, int positionCount);
