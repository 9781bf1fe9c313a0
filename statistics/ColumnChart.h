#pragma once
// The chart of one grid column over the drawings of a page, and its frequency rows.
#include <string>
#include <vector>

// Points shown at a time; the chart pans over the rest.
constexpr int kChartPointsPerPage = 50;

struct TChartPoint {
    int X;              // the row number
    long long Y;        // the value (0 for a text that is not a decimal integer)
    std::string Label;  // the row's drawing label (field 0)
};

struct TColumnChart {
    std::vector<TChartPoint> Points;                  // one per row with a value; an empty cell leaves a gap
    std::vector<std::vector<std::string>> Frequency;  // the rows of table tmp (FrequencyRows)
};

// The chart of field `column` of every row, in row order, with the frequency rows of its
// non-empty values (a row shorter than the column has it empty).
TColumnChart ColumnChartOf(const std::vector<std::vector<std::string>>& rows, int column);
