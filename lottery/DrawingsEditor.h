#pragma once
// Changes to the drawings file: the editor's commands, Import and Export, and the check of a
// downloaded history. Every change reads the file afresh and replaces it whole, never in place.
// Blank lines are not drawings: they are skipped when read and never written.
#include "lottery/DrawingsFile.h"

#include <string>
#include <string_view>
#include <vector>

// The drawings of a file as raw lines, blank lines left out. A missing or unreadable file gives
// an empty list and false.
bool ReadDrawingLines(const std::string& path, std::vector<std::string>& lines);
// Replaces the file by `lines`, each ended by CR LF; throws EFileError (the file then stays as
// it was).
void WriteDrawingLines(const std::string& path, const std::vector<std::string>& lines);

// The one rule of a drawing line, for every reader and writer of drawings. Why `line` is not
// a drawing of a lottery with `digitCount` positions numbered 0..`maxNumber` ("" when it is
// one): a label, one blank, then at least `digitCount` numbers of digits only, separated by
// single blanks, the first `digitCount` in 0..maxNumber, any further (bonus) number in 0..80.
// Blanks before the label or after the last number and line ends are no fault.
std::string DrawingLineFault(std::string_view line, int digitCount, int maxNumber);
// The same rule, giving the line's parts too: its label and numbers text (trimmed, split at
// the first blank) and the numbers read up to a fault. False, with `why` it is no drawing,
// when it is none.
bool ReadDrawingLine(std::string_view line, const TDrawingsLottery& lottery, std::string_view& label,
                     std::string_view& numbersText, std::vector<int>& numbers, std::string& why);

// The first line of `text` that is not a drawing, told with `fileName` and its 1-based line
// number ("" when every line is one). `count` receives the number of drawings (blank lines
// aside).
std::string DrawingsTextFault(std::string_view text, const std::string& fileName, int digitCount, int maxNumber,
                              int& count);

// The label of a drawing added in the editor: M/D/YYYY without leading zeros.
std::string DrawingDateLabel(int year, int month, int day);
// The editor's list text of one line: " " + label (padded to line up dates) + " ----  [" +
// numbers + "]", each part a ShownText.
std::string DrawingListText(std::string_view line);
// Export's file name: the chosen name without a final ".txt", ".Txt" or ".TXT", plus ".Txt".
std::string ExportDestination(const std::string& chosen);

// The editor's commands on the file at `path`. Each reads the file afresh, checks `line` (when
// it has one) and replaces the file; they throw Exception with the message to show, leaving
// the file as it was. An index outside the list changes nothing and returns false.
void AppendDrawing(const std::string& path, const std::string& line, const TDrawingsLottery& lottery);
bool InsertDrawing(const std::string& path, int index, const std::string& line, const TDrawingsLottery& lottery);
bool ModifyDrawing(const std::string& path, int index, const std::string& line, const TDrawingsLottery& lottery);
bool DeleteDrawing(const std::string& path, int index);
// Copies `source` byte for byte over the drawings file when every line of it is a drawing;
// otherwise nothing is copied and the fault is thrown.
void ImportDrawings(const std::string& source, const std::string& path, const TDrawingsLottery& lottery);
// Rewrites the drawings file from its own lines, then copies it to `destination` (replacing
// it). Throws EFileError "Cannot find file:  " + path when there is no drawings file.
void ExportDrawings(const std::string& path, const std::string& destination);

// ---- Download ----------------------------------------------------------------------------

constexpr size_t kMaxDownloadBytes = 16u << 20;

// host + "/download2/drawingsdownload/" + the file name, percent-encoded. Only http and https
// hosts are taken; `fault` then says why not and the result is "".
std::string DrawingsDownloadAddress(std::string_view host, std::string_view fileName, std::string& fault);

enum class TDownloadOutcome {
    Added,      // the file was replaced and holds more drawings than before
    Same,       // the file was replaced and holds as many drawings as before
    Fewer,      // the body holds fewer drawings than the local file: nothing replaced
    Refused,    // the body is not a drawings file: nothing replaced
};
struct TDownloadResult {
    TDownloadOutcome Outcome = TDownloadOutcome::Refused;
    int Before = 0;  // drawings of the local file before
    int After = 0;   // drawings of the body
    std::string Message;
    std::string Title;
};
// Checks a complete downloaded body and, when it may replace the drawings file, writes it there
// byte for byte through a new file renamed over the old one. A write error is thrown.
TDownloadResult ApplyDownloadedDrawings(std::string_view body, const std::string& path,
                                        const TDrawingsLottery& lottery);
