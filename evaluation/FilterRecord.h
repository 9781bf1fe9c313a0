#pragma once
// The prepared form of one checked filter row, and the logic list that turns a count of met
// items into a yes or no.
#include <string>
#include <vector>

using FilterNumberLists = std::vector<std::vector<int>>;

// How many of n items must be met. The single entries LogicAnd (all) and LogicOr (at least
// one) are words; in a list of two or more entries they are plain numbers.
using LogicList = std::vector<int>;
constexpr int LogicAnd = 1000001;
constexpr int LogicOr = 1000000;

// Whether `logic` accepts `met` items out of `n`: {LogicAnd} when met == n (zero of zero
// included), {LogicOr} when met > 0, otherwise when met is one of the entries. An empty list
// accepts nothing.
bool LogicAccepts(const LogicList& logic, int met, int n);

// The text forms of a logic list are read in ConditionParsers.h.

struct TFilters_Structure {
    std::vector<int> Values;     // base filter: allowed values
    std::vector<int> Positions;  // base filter; "Delete History Drawings": the memo's positions
    bool Hold = false;           // true keeps the tickets the filter holds for; false removes them
    int Kind = 0;                // condition tag: selects the test
    int Type = 0;                // 1 base, 2 composite, 3 list
    std::string Caption;
    int Hits = 0;  // tickets that met the condition during a run
    // One entry per condition line; a parser fills its lists together so they stay equal in
    // length. History drawings: ItemNumbers holds one entry per listed drawing.
    std::vector<int> SubCodes;  // composite sub-code, or the locked number
    FilterNumberLists ItemNumbers;    // group members, required numbers, companions, or drawings
    FilterNumberLists ItemPositions;
    FilterNumberLists ItemValues;  // allowed values or counts of the line
    LogicList Logic;
};
