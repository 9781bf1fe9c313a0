/*
 * Computes the prediction window's tables without any widgets. Trend rows place each drawing's
 * picked values into digit cells found by field name in table DrawingsDistributing. The
 * next-drawing row goes to and from the .nxt file text one character per cell. Verification ranks,
 * per position, the values of the preceding window of drawings and checks the drawn value against
 * the top Count. VerifyPredictions first maps line indexes to drawing indexes, verifies over the
 * history without faulty lines, and then reports the faulty lines it read.
 */
#include "statistics/Prediction.h"

#include "evaluation/U_filters.h"
#include "lottery/CountRanking.h"
#include "lottery/WorkTables.h"

#include <algorithm>
#include <array>

// ---- Drawings trend map

int TrendDigitColumns(int digitCount) { return digitCount == 4 ? 40 : 30; }

TFieldList DistributingFields(int digitCount, int digitWidth) {
    TFieldList list = WorkTableFields("DrawingsDistributing");
    const int blocks = TrendDigitColumns(digitCount) / 10;
    // The table has eight blocks of ten cells.
    for (int block = 1; block <= 8; ++block)
        for (int digit = 0; digit <= 9; ++digit) {
            TGridField& cell = list.Field("P" + std::to_string(block) + "_" + std::to_string(digit));
            // blocks is 3 or 4, so the loop hides the rest of the eight blocks and gives a digit
            // title and width only to the blocks in use.
            cell.Hidden = block > blocks;
            if (cell.Hidden) continue;
            cell.Title = std::to_string(digit);
            cell.Width = digitWidth;
        }
    return list;
}

TFieldList TrendFields(int digitCount) {
    TFieldList list = DistributingFields(digitCount, 22);
    list.Field("Drawing").Width = 90;
    list.Field("Numbers").Width = 60;
    return list;
}

std::vector<size_t> TrendCellPlaces(const TFieldList& fields, int digitColumns) {
    std::vector<size_t> places;
    for (int k = 0; k < digitColumns; ++k)
        places.push_back(fields.Place("P" + std::to_string(k / 10 + 1) + "_" + std::to_string(k % 10)));
    return places;
}

std::vector<std::vector<std::string>> BuildTrendRows(const TDrawingHistory& drawings, const TTrendOptions& options) {
    // Every text goes to its field by name.
    const TFieldList fields = TrendFields(options.DigitCount);
    // All 40 cells are located whatever the digit count; hidden cells stay in the field list, so a
    // fourth picked value still has a place.
    const std::vector<size_t> cells = TrendCellPlaces(fields, 10 * kTrendBlocks);
    const size_t label = fields.Place("Drawing"), numbers = fields.Place("Numbers");
    std::vector<std::vector<std::string>> rows;
    rows.reserve(static_cast<size_t>(drawings.Count()));
    const TPositionList positions(options.Positions);
    for (int i = 0; i < drawings.Count(); ++i) {
        const TSelection picked(drawings.Numbers()[static_cast<size_t>(i)], positions);
        // Only the marked cells are written; a row ends at its last field written, sized once.
        size_t end = std::max(label, numbers) + 1;
        int b = 0;
        for (int v : picked.View()) {
            if (b >= kTrendBlocks) break;
            // b advances even past a value outside 0..9, so each later value still lands in its
            // own block.
            if (v >= 0 && v <= 9) end = std::max(end, cells[static_cast<size_t>(10 * b + v)] + 1);
            ++b;
        }
        std::vector<std::string> row(end);
        row[label] = drawings.Labels()[static_cast<size_t>(i)];
        row[numbers] = drawings.NumbersTexts()[static_cast<size_t>(i)];
        b = 0;
        for (int v : picked.View()) {
            if (b >= kTrendBlocks) break;
            if (v >= 0 && v <= 9) row[cells[static_cast<size_t>(10 * b + v)]] = options.Sign ? options.SignText : std::to_string(v);
            ++b;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> NextDrawingCells(const std::string* fileText, int digitColumns) {
    std::vector<std::string> cells(static_cast<size_t>(std::max(0, digitColumns)));
    if (!fileText || fileText->empty()) {
        std::fill(cells.begin(), cells.end(), "=");
        return cells;
    }
    // Only the text before the first CR or LF counts; with no line break the whole text is the
    // line. Characters past the last cell are ignored, and cells past the end of the line stay
    // empty.
    const std::string line = fileText->substr(0, fileText->find_first_of("\r\n"));
    for (size_t k = 0; k < cells.size() && k < line.size(); ++k) cells[k] = std::string(1, line[k]);
    return cells;
}

std::vector<std::string> NextDrawingRow(const std::vector<std::string>& cells) {
    // The full table's field places are computed on the first call and reused for every later row.
    static const TFieldList fields = WorkTableFields("DrawingsDistributing");
    // At most 80 cells, the eight blocks of ten the table has; any further cells are dropped.
    const std::vector<size_t> places = TrendCellPlaces(fields, static_cast<int>(std::min<size_t>(cells.size(), 80)));
    const size_t label = fields.Place("Drawing");
    size_t end = std::max(label, fields.Place("Numbers")) + 1;
    for (size_t place : places) end = std::max(end, place + 1);
    std::vector<std::string> row(end);
    row[label] = kNextDrawingLabel;
    for (size_t k = 0; k < places.size(); ++k) row[places[k]] = cells[k];
    return row;
}

std::string NextDrawingFileText(const std::vector<std::string>& cells) {
    std::string text;
    // No separator is written: NextDrawingCells reads character k back into cell k only when every
    // cell holds one character.
    for (const std::string& cell : cells) text += cell;
    return text + "\r\n";
}

std::string ToggledNextDrawingCell(const std::string& cell, const std::string& caption) {
    return cell.empty() || cell == "=" ? caption : "=";
}

std::vector<std::string> PickedNextDrawingLines(const std::vector<std::string>& cells) {
    std::array<std::string, kTrendBlocks> picked;
    // Only the first 40 cells count. Cell k belongs to block k/10, so cell 12 holding "2" appends
    // "2 " to the second line.
    for (size_t k = 0; k < cells.size() && k < 10 * kTrendBlocks; ++k)
        if (!cells[k].empty() && cells[k] != "=") picked[k / 10] += cells[k] + " ";
    // Fewer than 40 cells means the three-digit map, so only three lines are returned.
    const int blocks = cells.size() >= 40 ? 4 : 3;
    std::vector<std::string> lines;
    for (int b = 0; b < blocks; ++b)
        lines.push_back("Position " + std::to_string(b + 1) + " Numbers: " + picked[static_cast<size_t>(b)]);
    return lines;
}

// ---- Verification

namespace {

// The values 0..counts.size()-1 by count, highest first; equal counts in ascending order.
std::vector<int> RankCounts(const std::vector<int>& counts) {
    std::vector<CountPair> pairs(counts.size());
    for (size_t d = 0; d < counts.size(); ++d) pairs[d] = {counts[d], static_cast<int>(d)};
    SortCountPairs(pairs);
    std::vector<int> order;
    order.reserve(pairs.size());
    for (const CountPair& p : pairs) order.push_back(p.Number);
    return order;
}

std::string JoinDigits(const std::vector<int>& digits) {
    std::string text;
    for (int d : digits) {
        if (!text.empty()) text += ' ';
        text += std::to_string(d);
    }
    return text;
}

}  // namespace

int FormulaWindow(int formulaIndex) { return formulaIndex >= 0 && formulaIndex <= 4 ? 10 * (formulaIndex + 1) : 10; }

std::vector<int> RankDigits(const std::vector<std::vector<int>>& drawings, int maxNumber) {
    std::vector<int> counts(static_cast<size_t>(std::max(0, maxNumber + 1)));
    for (const auto& numbers : drawings)
        for (int v : numbers)
            if (v >= 0 && v <= maxNumber) ++counts[static_cast<size_t>(v)];
    return RankCounts(counts);
}

std::vector<int> PredictDigits(const std::vector<std::vector<int>>& window, int count, int maxNumber) {
    std::vector<int> ranking = RankDigits(window, maxNumber);
    // A negative count keeps nothing; a count above maxNumber+1 keeps every value.
    ranking.resize(std::min(ranking.size(), static_cast<size_t>(std::max(0, count))));
    return ranking;
}

namespace {

// From and To moved from the lines of `history` to its drawings, the lines that are no
// drawing left out; a range without drawings verifies nothing.
TVerificationOptions OverDrawings(const TDrawingHistory& history, TVerificationOptions o) {
    // An invalid range is returned untouched so that the callers' own checks reject it.
    if (o.From < 0 || o.From >= history.Count() || o.From > o.To) return o;
    // To is clamped to the last line first; the line after it is passed so that a drawing on line
    // To itself is included.
    o.To = history.DrawingsBefore(std::min(o.To, history.Count() - 1) + 1) - 1;
    o.From = history.DrawingsBefore(o.From);
    return o;
}

int DrawingsToVerify(const TDrawingHistory& drawings, const TVerificationOptions& o) {
    // Zero when the range is invalid or when From has fewer than Window drawings before it.
    // Example: From 12, To 20 and Count 15 give 20 - 12 + 1 = 9.
    if (o.From < 0 || o.From >= drawings.Count() || o.From > o.To || o.From < o.Window) return 0;
    return std::min(o.To, drawings.Count() - 1) - o.From + 1;
}

// Where a verification row puts its texts: the fields of table Validation, by name.
struct TValidationPlaces {
    // Indexes into a Validation row; Width is the number of fields, so every row has a slot for
    // each field.
    size_t Width, Verification, Drawings, CorrectNumbers, CorrectCount;
    std::array<size_t, 4> Predicted;
    TValidationPlaces() {
        const TFieldList fields = WorkTableFields("Validation");
        Width = fields.Fields.size();
        Verification = fields.Place("Verification");
        Drawings = fields.Place("Drawings");
        CorrectNumbers = fields.Place("CorrectNumbers");
        CorrectCount = fields.Place("CorrectCount");
        for (size_t p = 0; p < Predicted.size(); ++p) Predicted[p] = fields.Place("PerdictionPos" + std::to_string(p + 1));
    }
};

// The verification over a history whose every line is a drawing.
TVerification VerifyDrawings(const TDrawingHistory& history, const TVerificationOptions& o,
                             const std::function<void()>& step) {
    // The places are looked up once, on the first verification.
    static const TValidationPlaces fields;
    TVerification result;
    if (o.From < 0 || o.From >= history.Count() || o.From > o.To) return result;
    // A Window of 0 or less still needs one prior drawing.
    const int window = std::max(1, o.Window);
    if (o.From < window) {
        result.Message = "Drawings data must >=" + std::to_string(window) + ".";
        return result;
    }
    const int last = std::min(o.To, history.Count() - 1);
    // Clamped so that Predicted, which has four places, is never indexed past its end.
    const int positions = std::clamp(o.DigitCount, 1, 4);
    const int highest = std::max(0, o.MaxNumber);
    const auto& numbers = history.Numbers();
    // Per position, how often each value stands in the window; the window slides one drawing
    // at a time instead of being counted again for every drawing.
    std::vector<std::vector<int>> counts(static_cast<size_t>(positions), std::vector<int>(static_cast<size_t>(highest) + 1));
    auto count = [&](int drawing, int delta) {
        const std::vector<int>& n = numbers[static_cast<size_t>(drawing)];
        for (int p = 0; p < positions && p < static_cast<int>(n.size()); ++p) {
            const int v = n[static_cast<size_t>(p)];
            if (v >= 0 && v <= highest) counts[static_cast<size_t>(p)][static_cast<size_t>(v)] += delta;
        }
    };
    // Seeds the counts with the window before From: with window 10 and From 12 they cover drawings
    // 2..11.
    for (int j = o.From - window; j < o.From; ++j) count(j, +1);

    result.Rows.reserve(static_cast<size_t>(last - o.From + 1));
    for (int i = o.From; i <= last; ++i) {
        // Slides by one: for i = 13, drawing 12 enters and drawing 2 leaves, giving 3..12.
        if (i > o.From) {
            count(i - 1, +1);
            count(i - 1 - window, -1);
        }
        const std::vector<int>& drawn = numbers[static_cast<size_t>(i)];
        std::vector<std::string> row(fields.Width);
        row[fields.Verification] = history.Labels()[static_cast<size_t>(i)];
        std::string hits;
        int hitCount = 0;
        std::vector<int> drawnDigits;
        for (int p = 0; p < positions; ++p) {
            // The ranking uses the counts as they stand before drawing i, so a drawing never
            // counts toward its own prediction.
            std::vector<int> predicted = RankCounts(counts[static_cast<size_t>(p)]);
            predicted.resize(std::min(predicted.size(), static_cast<size_t>(std::max(0, o.Count))));
            row[fields.Predicted[static_cast<size_t>(p)]] = JoinDigits(predicted);
            // A drawing with fewer numbers than positions: the missing ones are skipped.
            if (p >= static_cast<int>(drawn.size())) continue;
            const int d = drawn[static_cast<size_t>(p)];
            drawnDigits.push_back(d);
            if (std::find(predicted.begin(), predicted.end(), d) != predicted.end()) {
                hits += std::to_string(d) + " ";
                ++hitCount;
            } else {
                hits += "X ";
            }
        }
        row[fields.Drawings] = JoinDigits(drawnDigits);
        // Each position added "d " or "X "; dropping the last blank leaves, for example, "3 X 7".
        if (!hits.empty()) hits.pop_back();
        row[fields.CorrectNumbers] = hits;
        row[fields.CorrectCount] = std::to_string(hitCount);
        result.Rows.push_back(std::move(row));
        if (step) step();
    }
    return result;
}

}  // namespace

int VerificationSteps(const TDrawingHistory& history, const TVerificationOptions& o) {
    return DrawingsToVerify(history, OverDrawings(history, o));
}

TVerification VerifyPredictions(const TDrawingHistory& history, const TVerificationOptions& o,
                                const std::function<void()>& step) {
    const TVerificationOptions over = OverDrawings(history, o);
    // Every line is a drawing, so the converted range applies to the history as it is.
    if (history.DrawingsBefore(history.Count()) == history.Count()) return VerifyDrawings(history, over, step);
    // Otherwise the faulty lines are dropped, and the drawing indexes from OverDrawings apply to
    // the shortened history.
    TVerification result = VerifyDrawings(history.WithoutFaults(), over, step);
    if (result.Rows.empty()) return result;
    // The lines read: the window of the first drawing verified, then the verified ones.
    const int last = std::min(o.To, history.Count() - 1);
    int first = o.From;
    for (int needed = std::max(1, o.Window); first > 0 && needed > 0;) {
        --first;
        if (history.DrawingsBefore(first + 1) > history.DrawingsBefore(first)) --needed;
    }
    // EndingAt takes the last - first + 1 lines ending at last, so only faults among the lines
    // read are reported.
    result.Faults = history.EndingAt(last, last - first + 1).Faults();
    return result;
}

TFieldList ValidationFields(int digitCount) {
    TFieldList list = WorkTableFields("Validation");
    // Widths are set by field name, so the table's field order does not matter here.
    for (const auto& [name, width] : {std::pair<const char*, int>{"Verification", 70},
                                      {"Drawings", 60},
                                      {"PerdictionPos1", 85},
                                      {"PerdictionPos2", 85},
                                      {"PerdictionPos3", 85},
                                      {"PerdictionPos4", 85},
                                      {"CorrectNumbers", 80},
                                      {"CorrectCount", 80}})
        list.Field(name).Width = width;
    // Removed after the widths are set, so the loop above can name PerdictionPos4 for any digit
    // count.
    if (digitCount != 4) list.Fields.erase(list.Fields.begin() + list.IndexOf("PerdictionPos4"));
    return list;
}

// Builds the field list on every call; removing PerdictionPos4 shifts CorrectCount one place to
// the left.
int CorrectCountField(int digitCount) { return ValidationFields(digitCount).IndexOf("CorrectCount"); }

std::vector<std::string> ValidationShown(std::vector<std::string> row, int digitCount) {
    // The index is taken once from the full table; a row too short to hold it is returned
    // unchanged.
    static const size_t fourth = static_cast<size_t>(WorkTableFields("Validation").IndexOf("PerdictionPos4"));
    if (digitCount != 4 && row.size() > fourth) row.erase(row.begin() + static_cast<long>(fourth));
    return row;
}
