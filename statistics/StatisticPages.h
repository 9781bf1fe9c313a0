#pragma once
// The fifteen analyses of the statistics window, computed without any window: each page's
// rows from the drawings of the chosen range. Row r holds the texts of the page's work-table
// fields 0, 1, 2, ... (label, numbers text, then the page's values); a row shorter than the
// table leaves the fields after it empty.
#include "lottery/DrawingHistory.h"
#include "lottery/FieldList.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

enum class TStatisticPage {
    Base = 0,
    DrawingsDistributing = 1,
    Drawings = 2,
    HotCold = 3,
    OddEven = 4,
    HighLow = 5,
    Successive = 6,
    Sum = 7,
    Distance = 8,
    Range = 9,
    AC = 10,
    Divided = 11,
    Multiple = 12,
    AppearCount = 13,
    PriorDrawings = 14,
};
constexpr int kStatisticPageCount = 15;

struct TStatisticPageInfo {
    const char* Caption;     // tab caption
    bool TabVisible;         // hidden tabs are selected from code only
    const char* Grid;        // object name of the page's grid
    const char* WorkTable;   // the page's work table in the lottery database
    const char* Chart;       // object name of the page's chart; nullptr without one
    const char* ChartTitle;  // title of the column chart
};

// Page 0 to 14; throws std::out_of_range for any other index.
const TStatisticPageInfo& StatisticPageInfo(int page);
// True when `table` is one of the work tables of the page table (the only tables a refresh
// may empty and refill).
bool IsStatisticWorkTable(const std::string& table);

struct TStatisticInput {
    TDrawingHistory Drawings;        // the range, oldest first
    std::vector<int> Positions;      // ticked 1-based positions, in list order
    int MaxNumber = 9;
    int DigitCount = 4;
    int RangeGroups = 2;  // k of the Range page (2, 3 or 4)
    int Divisor = 3;      // N of the Divided page (3 to 10)
};

struct TStatisticRows {
    std::vector<std::vector<std::string>> Rows;
};

// The page's fields (its work table's, in order) as its grid shows them for the lottery and the
// page's options in `input` (digit count, ticked positions, range groups, divisor); the drawings
// are not read.
TFieldList StatisticPageFields(TStatisticPage page, const TStatisticInput& input);

// The steps a page's refresh takes: one per drawing read, one per row written.
int StatisticRefreshSteps(TStatisticPage page, const TStatisticInput& input);

// The page's rows. `step` runs once per drawing computed (StatisticRefreshSteps counts these
// and the rows).
TStatisticRows BuildStatisticPage(TStatisticPage page, const TStatisticInput& input,
                                  const std::function<void()>& step = {});

// The k range groups of the digits 0..9: q = 10 / k digits each, the last group the rest.
std::vector<std::pair<int, int>> RangeGroups(int k);
// The multiple groups of 1..maxNumber in the order 7, 5, 3, 2, 1: each number in the first
// group whose divisor divides it, group 1 the rest. Entry g holds the numbers of group g.
std::vector<std::vector<int>> MultipleGroups(int maxNumber);
// "01 05 07": numbers with a "0" in front of a single digit, joined by one blank.
std::string TwoDigitList(const std::vector<int>& numbers);

// The seven colours of the statistics grids, indexed by a cell's value 0..6 (red, green, blue).
struct TStatisticColour {
    int R, G, B;
};
constexpr TStatisticColour kStatisticPalette[7] = {
    {128, 0, 0}, {0, 128, 0}, {0, 0, 128}, {0, 128, 128}, {255, 0, 255}, {128, 0, 128}, {128, 128, 0}};
