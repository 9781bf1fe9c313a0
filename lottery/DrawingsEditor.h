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
