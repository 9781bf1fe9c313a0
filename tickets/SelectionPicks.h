#pragma once
// The selection commands of the "Standard" and "SUM" pages without their window: quick picks,
// typed input, selection files (.Num), the combination counts per digit sum, and the digits
// and sums taken from the drawing history. The window marks the pad and ticks the boxes.
#include "lottery/DrawingHistory.h"
#include "lottery/U_generalunit.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// ---- Quick picks and typed input ---------------------------------------------------

// How many different digits a position can take: 0 to the smaller of maxNumber and 9.
int DrawableDigitCount(int maxNumber);

// The fixed set of a quick-pick item ("Odd", "Even", "High", "Low"); empty for any other item.
std::vector<int> QuickPickSet(const std::string& item);

// `count` different digits in the order drawn: each draw modulo DrawableDigitCount(maxNumber),
// a digit drawn before being drawn again. A count of 0 or less draws nothing; a count above
// DrawableDigitCount throws Exception before any draw, so the loop always ends.
std::vector<int> DrawRandomDigits(int count, int maxNumber, const std::function<int()>& draw = [] { return NextRandom(); });

// Typed numbers as a position's selection: those with a digit button (0 to maxNumber, at most
// 9), each once, in the order typed.
std::vector<int> InputDigits(const std::vector<int>& numbers, int maxNumber);

// ---- Selection files (.Num) ------------------------------------------------------------

using SelectionLists = std::array<std::vector<std::string>, 4>;
using SelectionTextsOf4 = std::array<std::string, 4>;

// The chosen name with ".Num" appended unless it already ends in exactly ".Num".
std::string NumFileName(const std::string& chosen);
// Saved form of a position's selection: every element followed by one blank.
std::string SavedSelectionText(const std::vector<std::string>& list);
// Four lines, one per position, each ended by CR LF; written whole, then put in place.
void SaveSelectionFile(const std::string& path, const SelectionLists& lists);
// The texts of lines 1 to 4 of a selection file ("" for a line the file lacks); further lines
// are ignored. Throws EFileError when the file cannot be read, is larger than a selection file
// can be, or one of its four lines is not a number list, so a bad file changes nothing.
SelectionTextsOf4 ReadSelectionFile(const std::string& path);

// ---- The "SUM" page ------------------------------------------------------------------------

// How many lines of the combination file have each digit sum (index = sum). Throws EFileError
// when the file cannot be read, EConvertError (with the line) for a line that is not a number list.
std::vector<int64_t> CountCombinationsBySum(const std::string& combinationFile);
// The number of combinations whose sum is one of `sums` (each sum counted once).
int64_t CountCombinationsWithSums(const std::vector<int64_t>& bySum, const std::vector<int>& sums);

// The sums of the first digitCount numbers of the newest `count` drawings (all of them when
// there are fewer), oldest first.
std::vector<int> LastDrawingsSums(const TDrawingHistory& history, int count, int digitCount);

// ---- Picks from the drawing history --------------------------------------------------------

// One list of digits per position 1..digitCount.
using DigitLists = std::vector<std::vector<int>>;

// Per position, the distinct digits drawn there in the newest `count` drawings (all of them
// when there are fewer), ascending. A drawing with fewer than digitCount numbers throws
// EConvertError naming `source` and the drawing's label.
DigitLists GetLastDrawingsDigits(const TDrawingHistory& history, int count, int digitCount,
                                 const std::string& source);

enum class HotCold { Hot = 1, Cold = 2 };
// How many digits a hot or cold pick takes: (maxNumber + 1) / 3 + 1.
int HotColdPickCount(int maxNumber);
// Per position, the digits 0 to 9 ranked by how often they were drawn there in the window of
// `count` drawings ending at index `latest` (the first `count` drawings when fewer lie up to
// it, or when latest is -1), most often first, the smaller digit first among equal counts;
// 0 counts like any digit. Hot: the first HotColdPickCount of the ranking; cold: the last ones,
// least often first. Empty when there are no drawings. A short drawing throws as above.
DigitLists GetHotColdDigits(const TDrawingHistory& history, HotCold mode, int count, int latest, int digitCount,
                            int maxNumber, const std::string& source);
// The lines a hot or cold pick ranks as GetHotColdDigits takes them: the `count` lines ending at
// index `latest`, or the first `count` lines when fewer lie up to it or latest is -1.
TDrawingHistory HotColdRange(const TDrawingHistory& history, int count, int latest);
