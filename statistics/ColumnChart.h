#pragma once
// The chart of one grid column over the drawings of a page, and its frequency rows.
#include <string>
#include <vector>

class TADOQuery;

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

// The chart of field `column` of every row of the open query, in row order, with the frequency
// rows of its non-empty values. Reads the query's rows without moving its cursor.
TColumnChart ColumnChartOf(const TADOQuery& query, int column);
// The same chart of field `column` of `rows` as a work table written from them holds them.
TColumnChart ColumnChartOf(const std::vector<std::vector<std::string>>& rows, int column);
