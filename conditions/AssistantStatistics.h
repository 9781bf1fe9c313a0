#pragma once
// The Filters Assistant without its window: what an opener hands it, the statistic of the
// chosen kind over a range of drawings, and the two value views (bars of how often each value
// came, or a point per drawing) with their frequency rows and the proposed condition value.
// Every kind's calculator comes from the calculator registry by the kind table's statistic.
#include "calculators/U_statistic.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// What the editor that opened the assistant had chosen, handed over as values: the assistant
// never reads an editor window.
struct TAssistantEditorChoice {
    int Function = 0;                // composite kinds: the index of the "Select:" item; -1 for none
    std::string RangeFrom, RangeTo;  // Range Filter: the texts of the two range boxes, as they stand
    std::string Numbers;             // Number Groups, Divided by, Multiple: the "Numbers:" text
    std::string Ticks;               // Divided by, Multiple: the ticked residues or multiples, joined by ","
};

// How an opener sets the assistant up.
struct TAssistantOpening {
    int ConditionTag = 0;       // a kind's tag, or an assistant place code (100 to 103)
    std::string CaptionSuffix;  // appended to "Filters Assistant"
    bool ShowPositions = true;  // false: "Contain Positions:" and its list are hidden
    std::vector<std::pair<std::string, bool>> Positions;  // the list's items and their ticks
    std::optional<TAssistantEditorChoice> Editor;         // absent when no editor opened it
};

// The main window's "Base Filters" grid, double click on a row. The digit-place rows get their
// place statistic (the row's own tag has none) with the positions list hidden; a lottery of
// fewer than four digits has no thousands, so its row 41 keeps its own tag.
TAssistantOpening GridAssistantOpening(int tag, const std::string& caption, int digitCount, int bonusCount);
// A condition editor's "Assistant(&A)": the editor's positions list as it stands. The base
// editor's digit-place rows get their place statistic, " - Thousand" to " - Units" and no list.
TAssistantOpening EditorAssistantOpening(int tag, const std::string& caption,
                                         std::vector<std::pair<std::string, bool>> positions,
                                         std::optional<TAssistantEditorChoice> editor = {});
// The digit pad's assistant button of position 1 to 4: the digit at that place (a three-digit
// lottery has no thousands, so its positions 1 to 3 are the hundreds, tens and units).
TAssistantOpening PlaceAssistantOpening(int position, int digitCount);
// The digit-sum page's "Assistant": Number Sum over positions 1 to digitCount, all ticked.
TAssistantOpening SumAssistantOpening(int digitCount);

// The 1-based positions of the ticked items, in list order.
std::vector<int> TickedPositions(const std::vector<std::pair<std::string, bool>>& items);
// "Position: " and the positions joined by "," ("Position: 1,2,3,4"; "Position: " for none).
std::string AssistantPositionsText(const std::vector<int>& positions);

struct TAssistantInput {
    int ConditionTag = 0;
    TParsedDrawings Drawings;           // the numbers of the range's drawings as read, oldest first
    std::vector<int> Positions;         // the ticked positions
    int MaxNumber = 9;
    int DigitCount = 4;
    std::optional<TAssistantEditorChoice> Editor;
};

struct TAssistantStatistic {
    bool Computed = false;       // false: the kind has no statistic here (nothing is shown)
    std::string Caption;         // the views' caption ("Odd", "Range Filter (0-4)")
    std::string PositionsText;   // what the chart title shows in parentheses
    std::string WindowCaption;   // not empty: the window takes this caption
    std::vector<std::string> Values;  // one per drawing (Same Last Drawn: one fewer)
};

// The statistic of the input's kind. A kind that reads an editor's choice computes nothing
// without one. A group or range text that is no number list throws its EConvertError; a
// drawing lacking a position a calculator reads throws the calculator's error.
TAssistantStatistic AssistantStatistic(const TAssistantInput& input);

// A bar (x = its place, y = the count, label = the value) or a point (x = the drawing's place,
// y = its value, label = the drawing's label).
struct TValuePoint {
    int X;
    long long Y;
    std::string Label;
};

struct TValueView {
    std::vector<TValuePoint> Points;
    std::vector<std::vector<std::string>> Rows;  // table tmp: value, count, share; then the summary
    std::string Title;                           // caption " (" positions text ")"
    std::optional<std::string> Proposal;         // smallest-largest, or the one value; none without values
};

// The bar view: one bar per distinct value (byte order of the texts) as high as its count.
TValueView ValueDistribution(const std::vector<std::string>& values, const std::string& caption,
                             const std::string& positionsText);
// The line view: one point per value at its integer value (0 for a text that is none),
// labelled with the drawing's label; its rows add "Max Frequency" and "Min Frequency".
// Throws std::out_of_range when there are fewer labels than values.
TValueView ValueFrequency(const std::vector<std::string>& values, const std::vector<std::string>& labels,
                          const std::string& caption, const std::string& positionsText);

// The picture file a save writes: the chosen name, with ".Bmp" appended unless it already
// ends in exactly ".Bmp".
std::string BitmapFileName(const std::string& chosen);
