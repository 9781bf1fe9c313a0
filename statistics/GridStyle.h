#pragma once
// How the statistics grids look: the cell colours by value and the focused-cell colour of each
// page's grid, and the steps of the zoom commands.
#include "statistics/StatisticPages.h"

#include <optional>
#include <string>

// The colouring of one page's grid.
struct TGridColouring {
    TStatisticColour Focused;  // background of the focused cell
    int FirstColumn;           // font colours from this column on ...
    int LastColumn;            // ... through this one; -1: to the last column
    bool ByValue;              // false: the Drawings Distributing blocks, one colour whatever the text
};

// The colouring of the page's grid; nullopt for the pages whose grid shows no colours.
std::optional<TGridColouring> StatisticGridColouring(TStatisticPage page);

// The value a cell's text colours by: its decimal integer, 0 when the text is not one.
int CellColourValue(const std::string& text);

// The font colour of a cell of the page's grid (column counted from 0 over the work table's
// fields); nullopt keeps the grid's own font colour.
std::optional<TStatisticColour> StatisticCellFontColour(TStatisticPage page, int column, const std::string& text,
                                                        int digitCount);

// Zoom: a grid whose font is larger than this is left as it is by both commands.
constexpr int kZoomLimit = 105;
// The size after Zoom In: the largest whole size not above 1.2 times the size (9 -> 10 -> 12).
int ZoomedInSize(int size);
// The size after Zoom Out: the largest whole size below 0.8 times the size (10 -> 7, 9 -> 7),
// never below 1 point: a 0-point font would leave the grid blank for good.
int ZoomedOutSize(int size);
