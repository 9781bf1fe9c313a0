#pragma once
// Condition calculators: one value per drawing for every condition kind, and the hot-cold
// ranking. The filter editors, the Filters Assistant, the statistics window and the sum page
// call them; they know nothing of windows, tables or files.
//
// Every calculator comes in two forms:
//  - over drawing numbers texts (a drawings-file line without its label, bonus numbers
//    included): every text is trimmed of blanks and control characters and parsed with
//    ParseNumberList before any value is computed, so one text that does not parse throws its
//    EConvertError and the call returns no values at all;
//  - over TParsedDrawings, for a caller that runs many calculators over the same drawings and
//    parses them once with ParseDrawings.
// The result holds one decimal text per drawing, in the order given (CalcSameLastDrawn one
// fewer; CalcPosition2..4 none for a digit count other than 3 or 4).
//
// The chosen numbers of a drawing are its numbers at the 1-based positions of the position
// list, in list order, a position listed twice giving its number twice; a position outside
// the drawing's numbers selects nothing (SelectPositions). Nothing is sorted or de-duplicated.
// A drawing with too few chosen numbers for a statistic (an average, a minimum, a distance)
// gets "0".
#include <string>
#include <vector>

// The drawings' numbers, in drawing order, each in text order.
struct TParsedDrawings {
    std::vector<std::vector<int>> Numbers;
};

// Trims and parses every text; throws the EConvertError of the first text that does not parse.
TParsedDrawings ParseDrawings(const std::vector<std::string>& drawings);

// ---- Counts and sums of the chosen numbers

// Odd: a remainder by 2 other than 0 (0 is even).
std::vector<std::string> CalcOdd(const std::vector<std::string>& drawings, const std::vector<int>& positions);
std::vector<std::string> CalcOdd(const TParsedDrawings& drawings, const std::vector<int>& positions);
std::vector<std::string> CalcEven(const std::vector<std::string>& drawings, const std::vector<int>& positions);
std::vector<std::string> CalcEven(const TParsedDrawings& drawings, const std::vector<int>& positions);
// Numbers of 5 or more, whatever the lottery's MaxNumber.
std::vector<std::string> CalcHigh(const std::vector<std::string>& drawings, const std::vector<int>& positions);
std::vector<std::string> CalcHigh(const TParsedDrawings& drawings, const std::vector<int>& positions);
// Numbers of 4 or less, whatever the lottery's MaxNumber.
std::vector<std::string> CalcLow(const std::vector<std::string>& drawings, const std::vector<int>& positions);
std::vector<std::string> CalcLow(const TParsedDrawings& drawings, const std::vector<int>& positions);
std::vector<std::string> CalcPrime(const std::vector<std::string>& drawings, const std::vector<int>& positions);
std::vector<std::string> CalcPrime(const TParsedDrawings& drawings, const std::vector<int>& positions);
std::vector<std::string> CalcNumberSum(const std::vector<std::string>& drawings, const std::vector<int>& positions);
std::vector<std::string> CalcNumberSum(const TParsedDrawings& drawings, const std::vector<int>& positions);
// Sum divided by count, rounded down.
std::vector<std::string> CalcAverageValue(const std::vector<std::string>& drawings, const std::vector<int>& positions);
std::vector<std::string> CalcAverageValue(const TParsedDrawings& drawings, const std::vector<int>& positions);
// Units digit: a number from 0 to 9 itself; a larger number the second digit of its text.
std::vector<std::string> CalcUnitNumberSum(const std::vector<std::string>& drawings, const std::vector<int>& positions);
std::vector<std::string> CalcUnitNumberSum(const TParsedDrawings& drawings, const std::vector<int>& positions);
// How many different units digits.
std::vector<std::string> CalcUnitNumberDifferent(const std::vector<std::string>& drawings,
                                                 const std::vector<int>& positions);
std::vector<std::string> CalcUnitNumberDifferent(const TParsedDrawings& drawings, const std::vector<int>& positions);
std::vector<std::string> CalcPrimeSum(const std::vector<std::string>& drawings, const std::vector<int>& positions);
std::vector<std::string> CalcPrimeSum(const TParsedDrawings& drawings, const std::vector<int>& positions);
std::vector<std::string> CalcOddNumbersSum(const std::vector<std::string>& drawings, const std::vector<int>& positions);
std::vector<std::string> CalcOddNumbersSum(const TParsedDrawings& drawings, const std::vector<int>& positions);
std::vector<std::string> CalcEvenNumbersSum(const std::vector<std::string>& drawings, const std::vector<int>& positions);
std::vector<std::string> CalcEvenNumbersSum(const TParsedDrawings& drawings, const std::vector<int>& positions);
// Sum of the numbers of at least maxNumber / 2 + 1 (the lottery's MaxNumber).
std::vector<std::string> CalcHighNumbersSum(const std::vector<std::string>& drawings, const std::vector<int>& positions,
                                            int maxNumber);
std::vector<std::string> CalcHighNumbersSum(const TParsedDrawings& drawings, const std::vector<int>& positions,
                                            int maxNumber);
// Sum of the numbers of at most maxNumber / 2.
std::vector<std::string> CalcLowNumbersSum(const std::vector<std::string>& drawings, const std::vector<int>& positions,
                                           int maxNumber);
std::vector<std::string> CalcLowNumbersSum(const TParsedDrawings& drawings, const std::vector<int>& positions,
                                           int maxNumber);
// How many chosen numbers equal n (the number itself: 17 never counts for 7).
std::vector<std::string> CalcUnitsNumberCount(const std::vector<std::string>& drawings,
                                              const std::vector<int>& positions, int n);
std::vector<std::string> CalcUnitsNumberCount(const TParsedDrawings& drawings, const std::vector<int>& positions, int n);
// Digital root of the sum: 0 for 0, otherwise 1 to 9.
std::vector<std::string> CalcRootSum(const std::vector<std::string>& drawings, const std::vector<int>& positions);
std::vector<std::string> CalcRootSum(const TParsedDrawings& drawings, const std::vector<int>& positions);
// How many entries of the group occur among the chosen numbers; an entry counts once however
// often it is chosen, and a number listed twice in the group counts twice.
std::vector<std::string> CalcGroupCount(const std::vector<std::string>& drawings, const std::vector<int>& group,
                                        const std::vector<int>& positions);
std::vector<std::string> CalcGroupCount(const TParsedDrawings& drawings, const std::vector<int>& group,
                                        const std::vector<int>& positions);

// ---- Over all of a drawing's numbers, bonus numbers included

std::vector<std::string> CalcDifferentNumberCount(const std::vector<std::string>& drawings);
std::vector<std::string> CalcDifferentNumberCount(const TParsedDrawings& drawings);
// The first number, whatever the digit count.
std::vector<std::string> CalcPosition1(const std::vector<std::string>& drawings);
std::vector<std::string> CalcPosition1(const TParsedDrawings& drawings);
// Position 2 to 4 of a Pick-4 drawing; a Pick-3 drawing's three numbers stand for positions
// 2, 3 and 4. Any other digit count gives no values. A drawing without the number read
// throws std::out_of_range and the call returns no values.
std::vector<std::string> CalcPosition2(const std::vector<std::string>& drawings, int digitCount);
std::vector<std::string> CalcPosition2(const TParsedDrawings& drawings, int digitCount);
std::vector<std::string> CalcPosition3(const std::vector<std::string>& drawings, int digitCount);
std::vector<std::string> CalcPosition3(const TParsedDrawings& drawings, int digitCount);
std::vector<std::string> CalcPosition4(const std::vector<std::string>& drawings, int digitCount);
std::vector<std::string> CalcPosition4(const TParsedDrawings& drawings, int digitCount);

// ---- Runs of neighbouring chosen numbers (neighbours in position-list order)
// A run is two or more neighbours each linked to the one before; runs never overlap.

// Longest run rising by exactly 1 (5 6 7); 0 when there is none.
std::vector<std::string> CalcSuccessive(const std::vector<std::string>& drawings, const std::vector<int>& positions);
std::vector<std::string> CalcSuccessive(const TParsedDrawings& drawings, const std::vector<int>& positions);
// Number of runs rising by exactly 1.
std::vector<std::string> CalcSuccessiveGroups(const std::vector<std::string>& drawings,
                                              const std::vector<int>& positions);
std::vector<std::string> CalcSuccessiveGroups(const TParsedDrawings& drawings, const std::vector<int>& positions);
// Number of runs rising by exactly 1 whose length is exactly n.
std::vector<std::string> CalcSuccessiveN(const std::vector<std::string>& drawings, const std::vector<int>& positions,
                                         int n);
std::vector<std::string> CalcSuccessiveN(const TParsedDrawings& drawings, const std::vector<int>& positions, int n);
// Longest run of odd numbers.
std::vector<std::string> CalcOddSuccessive(const std::vector<std::string>& drawings, const std::vector<int>& positions);
std::vector<std::string> CalcOddSuccessive(const TParsedDrawings& drawings, const std::vector<int>& positions);
// Longest run of even numbers.
std::vector<std::string> CalcEvenSuccessive(const std::vector<std::string>& drawings,
                                            const std::vector<int>& positions);
std::vector<std::string> CalcEvenSuccessive(const TParsedDrawings& drawings, const std::vector<int>& positions);

// ---- Extremes and distances

std::vector<std::string> CalcMinimumNumber(const std::vector<std::string>& drawings, const std::vector<int>& positions);
std::vector<std::string> CalcMinimumNumber(const TParsedDrawings& drawings, const std::vector<int>& positions);
std::vector<std::string> CalcMaximumNumber(const std::vector<std::string>& drawings, const std::vector<int>& positions);
std::vector<std::string> CalcMaximumNumber(const TParsedDrawings& drawings, const std::vector<int>& positions);
// Largest minus smallest chosen number.
std::vector<std::string> CalcFirstLastDistance(const std::vector<std::string>& drawings,
                                               const std::vector<int>& positions);
std::vector<std::string> CalcFirstLastDistance(const TParsedDrawings& drawings, const std::vector<int>& positions);
// Largest, smallest and number of different distances between neighbouring chosen numbers.
std::vector<std::string> CalcMaxDistance(const std::vector<std::string>& drawings, const std::vector<int>& positions);
std::vector<std::string> CalcMaxDistance(const TParsedDrawings& drawings, const std::vector<int>& positions);
std::vector<std::string> CalcSmallestDistance(const std::vector<std::string>& drawings,
                                              const std::vector<int>& positions);
std::vector<std::string> CalcSmallestDistance(const TParsedDrawings& drawings, const std::vector<int>& positions);
std::vector<std::string> CalcDifferentDistance(const std::vector<std::string>& drawings,
                                               const std::vector<int>& positions);
std::vector<std::string> CalcDifferentDistance(const TParsedDrawings& drawings, const std::vector<int>& positions);
// Number of different distances over all pairs of chosen numbers (equal numbers give 0,
// which counts like any other distance).
std::vector<std::string> CalcAC(const std::vector<std::string>& drawings, const std::vector<int>& positions);
std::vector<std::string> CalcAC(const TParsedDrawings& drawings, const std::vector<int>& positions);

// ---- Drawing to drawing

// For every drawing after the first: how many of its chosen numbers (each occurrence) occur
// anywhere among the chosen numbers of the drawing before it in the list. One value fewer
// than drawings; the first value belongs to the second drawing.
std::vector<std::string> CalcSameLastDrawn(const std::vector<std::string>& drawings, const std::vector<int>& positions);
std::vector<std::string> CalcSameLastDrawn(const TParsedDrawings& drawings, const std::vector<int>& positions);

// ---- Hot-cold ranking

// The numbers 0 to 80 that can be ranked.
constexpr int kHotColdHighestNumber = 80;

// The numbers ranked by how often they stand at the listed positions of the drawings, most
// often first, the smaller number first among equal counts: exactly the numbers 0 to
// maxNumber (at most 0 to 80; none for a negative maxNumber). Hot numbers come from the front,
// cold ones from the back.
// A number above maxNumber (a bonus number at a listed position) is not counted.
std::vector<int> HotColdOrder(const std::vector<std::vector<int>>& drawings, const std::vector<int>& positions,
                              int maxNumber);
