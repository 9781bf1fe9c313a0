#pragma once
// The prediction window's computations, without any window: the drawings trend map with its
// next-drawing row, and the verification of the digit ranking against past drawings.
#include "lottery/DrawingHistory.h"
#include "lottery/FieldList.h"

#include <functional>
#include <string>
#include <vector>

// ---- Drawings trend map (table DrawingsDistributing)

// Fields of the map: label, numbers text, then four blocks of ten digit cells.
constexpr int kTrendFields = 82;
constexpr int kTrendBlocks = 4;
// Label of the map's last row.
inline constexpr const char* kNextDrawingLabel = "Next Drawing";
// The file of the next-drawing marks in the lottery's folder.
inline constexpr const char* kNextDrawingFile = "Num_Dis_Next.nxt";

// Digit columns in use: 40 with four digits, else 30.
int TrendDigitColumns(int digitCount);
// Table DrawingsDistributing's fields with the digit cells in use (TrendDigitColumns) titled
// with their digits and `digitWidth` wide; the cells beyond are hidden.
TFieldList DistributingFields(int digitCount, int digitWidth);
// Where the first `digitColumns` digit cells stand in `fields`, in cell order: cell k is the
// field P<k / 10 + 1>_<k % 10>, found by name. Throws std::out_of_range for a list without one.
std::vector<size_t> TrendCellPlaces(const TFieldList& fields, int digitColumns);
// The trend map's fields: the label 90 wide, the numbers 60, the digit cells 22.
TFieldList TrendFields(int digitCount);

struct TTrendOptions {
    std::vector<int> Positions;  // 1-based, in list order; block b shows the b-th picked value
    bool Sign = false;           // Sign mode: every marked cell shows SignText
    std::string SignText = "A";
    int DigitCount = 3;
};

// One row per drawing of `drawings`: label, numbers text, and per picked value v at index b
// (b < 4) the cell 2 + 10b + v. Only 0..9 are placed: a larger value would run into the next
// block or past the map.
std::vector<std::vector<std::string>> BuildTrendRows(const TDrawingHistory& drawings, const TTrendOptions& options);

// The digit cells (n of them) of the next-drawing row from the first line of the .nxt file:
// character k into cell k, cells without a character empty. `fileText` absent (no file, or a
// file without any line) gives "=" in every cell.
std::vector<std::string> NextDrawingCells(const std::string* fileText, int digitColumns);
// The whole next-drawing row (label, empty numbers text, the cells).
std::vector<std::string> NextDrawingRow(const std::vector<std::string>& cells);
// The .nxt file's content: the non-empty cells concatenated, then a line break.
std::string NextDrawingFileText(const std::vector<std::string>& cells);
// A click on a cell captioned `caption`: an empty or "=" cell takes the caption, any other "=".
std::string ToggledNextDrawingCell(const std::string& cell, const std::string& caption);
// The Pick dialog's lines: "Position 1 Numbers: " to 3 (4 with 40 columns), each followed by
// the marked digits of its block, each with a blank after it.
std::vector<std::string> PickedNextDrawingLines(const std::vector<std::string>& cells);

// ---- Verification (table Validation)

// Preceding drawings per formula index: 10, 20, 30, 40, 50; any other index 10.
int FormulaWindow(int formulaIndex);

// Every value 0..maxNumber ranked by how often it occurs in the drawings (all their values),
// most often first, the smaller first among equal counts. Values outside are not counted.
std::vector<int> RankDigits(const std::vector<std::vector<int>>& drawings, int maxNumber);
// The first `count` of the ranking (all of it when it holds fewer).
std::vector<int> PredictDigits(const std::vector<std::vector<int>>& window, int count, int maxNumber);

struct TVerificationOptions {
    int From = -1;  // indexes of the first and last drawing verified
    int To = -1;
    int Window = 10;
    int Count = 6;  // digits predicted per position
    int DigitCount = 3;
    int MaxNumber = 9;
};

struct TVerification {
    // Rows in the field order of table Validation: Verification, Drawings, PerdictionPos1..4
    // (Pos4 empty with three digits), CorrectNumbers, CorrectCount.
    std::vector<std::vector<std::string>> Rows;
    // Set when the range cannot be verified: "Drawings data must >=<W>." (no rows then).
    std::string Message;
    // The lines the rows were computed without, being no drawing (TDrawingHistory::Faults).
    std::vector<std::string> Faults;
};

// Verifies the drawings of the lines From..To (nothing when From is not a line or lies after
// To; To past the end stops at the last line). Each drawing's window is the `Window` drawings
// before it in the whole history; a From with fewer before it gives the message and no rows.
// Lines that are no drawing are left out, of the range and of the windows alike.
// `step` runs once per drawing verified.
TVerification VerifyPredictions(const TDrawingHistory& history, const TVerificationOptions& options,
                                const std::function<void()>& step = {});
// The drawings VerifyPredictions would verify.
int VerificationSteps(const TDrawingHistory& history, const TVerificationOptions& options);

// The verification grid's fields: table Validation's, without PerdictionPos4 with three digits.
TFieldList ValidationFields(int digitCount);
// Field index of CorrectCount among the fields the window shows: 6 with three digits, 7 with four.
int CorrectCountField(int digitCount);
// A row of table Validation as the window shows it (ValidationFields): with three digits
// without PerdictionPos4, with four whole.
std::vector<std::string> ValidationShown(std::vector<std::string> row, int digitCount);
