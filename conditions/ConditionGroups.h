#pragma once
// Number groups that the editors compose for their lines: the numbers of chosen remainders or
// multiple classes, the locked-number choices, and the number panel's typed and random picks.
#include <functional>
#include <string>
#include <vector>

// A number as the editors show it: two digits below 10 ("00" to "09"), plain decimal from 10.
std::string TwoDigitText(int n);
// Numbers each in TwoDigitText form, joined by one blank.
std::string TwoDigitListText(const std::vector<int>& numbers);
// Numbers in decimal, joined by one blank: "0 3 6 9".
std::string NumberListText(const std::vector<int>& numbers);

// The numbers 0..maxNumber whose remainder on division by `divisor` is one of `remainders`,
// ascending, each once.
std::vector<int> ResidueGroup(int divisor, const std::vector<int>& remainders, int maxNumber);

// The multiple classes in the editor's order. The numbers 0..maxNumber are dealt into them in
// this order: each class takes its multiples among the numbers not yet taken (7 takes 0), and
// class 1 takes the rest; every number is in exactly one class.
constexpr int kMultipleClasses[] = {7, 5, 3, 2, 1};
// The numbers of the chosen classes, ascending, each once.
std::vector<int> MultipleGroup(const std::vector<int>& classes, int maxNumber);

// The locked-number choices: every number 0..maxNumber in TwoDigitText form.
std::vector<std::string> LockedNumberItems(int maxNumber);

// ---- Number panel --------------------------------------------------------------------------

// The panel's buttons by number: which can be chosen (shown and enabled).
using TSelectable = std::function<bool(int number)>;

// Input: each listed selectable number toggles its button, so a number listed twice ends
// unmarked. Returns the numbers that end marked, each once, in the order first listed.
std::vector<int> ToggleListedNumbers(const std::vector<int>& listed, const TSelectable& selectable);

// Random: `count` different numbers drawn from `drawable` (each with the same chance), by
// `next(m)` giving 0..m-1. Throws EConvertError when count exceeds the drawable numbers;
// a count of 0 or less draws nothing.
std::vector<int> DrawPanelNumbers(int count, std::vector<int> drawable, const std::function<int(int)>& next);
