#pragma once
// Default conditions of the base filters: for every kind, the values it took over the last N
// drawings up to the one chosen as the latest, and every digit position in IncludePos.
// The main window's BuildDefaultConditions drives this with its progress window; everything
// it decides lives here.
#include "calculators/U_statistic.h"
#include "lottery/DrawingsFile.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class TADOQuery;

// "1 2 ... digitCount": the positions a default condition looks at (main digits only, never
// bonus numbers).
std::string AllPositionsText(int digitCount);

// The drawings a run takes its values from.
struct TDefaultConditionWindow {
    // The drawings' numbers as the drawings file's reader checked them, oldest first.
    TParsedDrawings Drawings;
    // N = 1: the defaults of the current drawing.
    bool CurrentDrawing = false;
    // Only for the current drawing: that drawing and the drawing before it; absent when there
    // is none before it.
    std::optional<std::vector<int>> Latest, Prior;
    // Why each line the window passed over is no drawing, in file order.
    std::vector<std::string> Faults;
};

// The `count` drawings that end at line `chosen` of the file (-1: none chosen) when at least
// `count` drawings lead up to it, otherwise the first `count` drawings, which then reach past
// it. Lines that are no drawing are passed over and listed in Faults: those among the drawings
// taken, or between them and the chosen line (every one when no line is a drawing). A chosen
// line that is no drawing counts as the drawing before it. Lines past the end of the file are
// skipped.
TDefaultConditionWindow ChooseDefaultConditionWindow(const std::vector<TDrawing>& drawings, int chosen, int count);

// The smallest and the largest value joined by "-", or the single value when they are equal
// ("1-3", "2"); nothing for no values. Throws EConvertError for a value that is no integer.
std::optional<std::string> ValueRangeText(const std::vector<std::string>& values);

// The distinct values in ascending byte-wise text order, joined by single blanks ("10"
// before "2"; one-digit values come out in numeric order); "" for no values.
std::string DistinctValuesText(std::vector<std::string> values);

// How many pairs (i, j) of the positions 1 to digitCount have number i of the latest drawing
// equal to number j of the prior one; repeats count once for every matching pair. Nothing
// when either drawing has fewer than digitCount numbers.
std::optional<int> SameNumberPairCount(const std::vector<int>& latest, const std::vector<int>& prior, int digitCount);

// The default Condition of every condition tag, computed once from one window.
class TDefaultConditions {
public:
    // Throws std::out_of_range when a drawing lacks a digit a position kind reads.
    TDefaultConditions(const TDefaultConditionWindow& window, int digitCount);

    // The text every walked row gets in IncludePos.
    const std::string& IncludePos() const { return includePos_; }
    // True when the tag has a rule; every rule but Position 1 Number of a three-digit
    // lottery advances the progress bar.
    bool HasRule(int tag) const { return rules_.count(tag) != 0; }
    bool StepsProgress(int tag) const;
    // The new Condition of a tag; nothing when the row keeps the one it has (no rule, or a
    // rule without values: Same Last Drawn over a single drawing or without a prior one).
    std::optional<std::string> ConditionOf(int tag) const;

private:
    struct Rule {
        std::optional<std::string> Condition;
        bool Step = true;
    };
    std::string includePos_;
    std::map<int, Rule> rules_;
};

// Walks every row of `filters` (open on table Filters) from the first: IncludePos := the
// all-positions text, Condition := the tag's default where there is one; `step` runs with the
// tag for each rule that advances the progress bar. All rows are written in one transaction
// and the query ends on its first row. A Condition_Tag that is no integer throws
// EConvertError and leaves every row as it was.
void WriteDefaultConditions(TADOQuery& filters, const TDefaultConditions& conditions,
                            const std::function<void(int tag)>& step = {});

// A whole run, as the main window does it, without the window. Changes nothing and runs no
// hook when the drawings file is missing or empty, or the window holds no drawing. Otherwise
// computes the conditions over the drawings of the window, runs `beforeWalk` (the window selects
// the base page there, which may reopen `filters`, and shows its progress) and writes the rows
// of `filters`. Either way the run lists the lines it passed over, for the caller to name.
struct TDefaultConditionsRequest {
    std::string DrawingsFile;
    int Chosen = -1;  // line of the drawing chosen as the latest; -1 for none
    int Count = 20;   // N, at least 1
    int DigitCount = 4;
    // The file's drawings when the caller has just read them; null: DrawingsFile is read.
    const std::vector<TDrawing>* Drawings = nullptr;
    int MaxNumber = kHighestDrawnNumber;  // the lottery's, for the lines read from DrawingsFile
};
struct TDefaultConditionsRun {
    bool Built = false;               // the rows were written
    std::vector<std::string> Faults;  // the lines of the window that are no drawing, in file order
    explicit operator bool() const { return Built; }
};
TDefaultConditionsRun BuildDefaultConditionRows(TADOQuery& filters, const TDefaultConditionsRequest& request,
                                                const std::function<void()>& beforeWalk = {},
                                                const std::function<void(int tag)>& step = {});
