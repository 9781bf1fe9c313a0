#pragma once
// The drawings file: one drawing a line, oldest first; a line is a label, one blank, and the
// drawing's numbers. Every reader splits and checks lines here, by the one rule of
// DrawingLineFault (DrawingsEditor.h).
#include "platform/Exceptions.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A drawing's numbers lie in 0..80, the largest number of any game the program plays.
constexpr int kHighestDrawnNumber = 80;
// A drawing holds at most this many bonus numbers after its digits, the most any game has
// (Bouns); a history may hold more than the current settings count, never more than this.
constexpr int kMostBonusNumbers = 10;

// Texts from a file shown in lists, labels and boxes are cut to this many characters and
// "...": a 10 MB line would be laid out at every repaint.
constexpr std::size_t kShownTextLength = 200;
std::string ShownText(std::string_view text);

// The lottery a line is checked for: DigitCount numbers in 0..MaxNumber, then bonus numbers.
struct TDrawingsLottery {
    int DigitCount = 4;
    int MaxNumber = 9;
};
// The rule without a lottery, for numbers texts that no lottery's file stands behind: numbers
// in 0..80, as many as bonus numbers may be.
constexpr TDrawingsLottery kAnyLottery{0, kHighestDrawnNumber};

struct TDrawing {
    // Most drawings have no fault: {label, numbers} makes one.
    TDrawing(std::string label = {}, std::string numbers = {}, std::string fault = {})
        : Label(std::move(label)), Numbers(std::move(numbers)), Fault(std::move(fault)) {}
    std::string Label;    // text before the first blank ("" for a line without one), ShownText
    std::string Numbers;  // text after the first blank (the whole line when it has none)
    std::string Fault;    // "" for a drawing; else "<path>, line <n> '<line>': <why>"
    std::vector<int> Drawn;  // the numbers as the reader checked them; none for a line that is no drawing
};

// A line of a drawings file that is no drawing; what() names the file and the line. A
// conversion error, as the number list's own error it carries.
class EDrawingsFileError : public EConvertError {
public:
    using EConvertError::EConvertError;
};

// The line split at its first blank, blanks and line ends before the label and after the
// numbers left out: "1/5/2014 " is the label 1/5/2014 without numbers.
void SplitDrawingText(std::string_view line, std::string_view& label, std::string_view& numbers);
TDrawing SplitDrawingLine(const std::string& line);
// The one rule of a drawing line, for every reader and writer of drawings. Why `line` is not
// a drawing of a lottery with `digitCount` positions numbered 0..`maxNumber` ("" when it is
// one): a label, one blank, then at least `digitCount` numbers of digits only, separated by
// single blanks, the first `digitCount` in 0..maxNumber, then at most kMostBonusNumbers further
// (bonus) numbers in 0..80. Blanks before the label or after the last number and line ends are
// no fault.
std::string DrawingLineFault(std::string_view line, int digitCount, int maxNumber);
// The same rule, giving the line's parts too: its label and numbers text (trimmed, split at
// the first blank) and the numbers read up to a fault. False, with `why` it is no drawing,
// when it is none.
bool ReadDrawingLine(std::string_view line, const TDrawingsLottery& lottery, std::string_view& label,
                     std::string_view& numbersText, std::vector<int>& numbers, std::string& why);
// The numbers of a drawing's text by the one rule without a lottery, kAnyLottery (blanks and
// control characters around it ignored). Throws EConvertError saying why it is none.
std::vector<int> DrawingNumbers(const std::string& numbersText);
// Reads every line of the file; blank lines (a final empty line most editors write) are no
// drawings and are skipped. A line that is no drawing for `lottery` is kept, with its Fault
// and no numbers, so that lists keep one entry per line; a command that needs it reports the
// Fault. Each drawing comes with its numbers as read (Drawn), so nobody parses a line twice.
// False when the file cannot be read (missing included); `drawings` is then empty.
bool ReadDrawingsFile(const std::string& path, std::vector<TDrawing>& drawings, const TDrawingsLottery& lottery);
// Throws EDrawingsFileError with the Fault of the first of `drawings` that has one.
void CheckDrawings(const std::vector<TDrawing>& drawings);
