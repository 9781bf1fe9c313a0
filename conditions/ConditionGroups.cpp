/*
 * Builds the number lists the condition editors show: number texts, groups of 0..maxNumber chosen
 * by remainder or multiple class, the locked-number choices, and the number panel's toggled and
 * random picks. ResidueGroup and MultipleGroup walk 0..maxNumber upward and test each number once.
 * Their output is therefore ascending with no repeats, whatever the order or repetition of the
 * chosen remainders or classes.
 */
#include "conditions/ConditionGroups.h"

#include "platform/Exceptions.h"

#include <algorithm>

// Negative numbers get no padding: -3 gives "-3", while 7 gives "07" and 12 gives "12".
std::string TwoDigitText(int n) { return (n >= 0 && n < 10 ? "0" : "") + std::to_string(n); }

namespace {
std::string JoinNumbers(const std::vector<int>& numbers, std::string (*text)(int)) {
    std::string out;
    for (int n : numbers) {
        if (!out.empty()) out += ' ';
        out += text(n);
    }
    return out;
}
std::string Decimal(int n) { return std::to_string(n); }
}  // namespace

std::string TwoDigitListText(const std::vector<int>& numbers) { return JoinNumbers(numbers, TwoDigitText); }
std::string NumberListText(const std::vector<int>& numbers) { return JoinNumbers(numbers, Decimal); }

std::vector<int> ResidueGroup(int divisor, const std::vector<int>& remainders, int maxNumber) {
    std::vector<int> group;
    // A divisor of 0 or less gives an empty group, so no remainder by zero is taken. Example:
    // divisor 3, remainders {0} and maxNumber 9 give 0 3 6 9; a remainder of divisor or more never
    // matches.
    if (divisor <= 0) return group;
    for (int a = 0; a <= maxNumber; ++a)
        if (std::find(remainders.begin(), remainders.end(), a % divisor) != remainders.end()) group.push_back(a);
    return group;
}

std::vector<int> MultipleGroup(const std::vector<int>& classes, int maxNumber) {
    std::vector<int> group;
    for (int a = 0; a <= maxNumber; ++a) {
        // The first class in the editor's order that takes a.
        int owner = 1;
        // Worked: 0 and 14 go to 7, 10 goes to 5, and 6 goes to 3 because 3 comes before 2. Then 4
        // goes to 2 and 11 to 1; class 1 divides every number, so the loop always sets owner.
        for (int c : kMultipleClasses)
            if (a % c == 0) {
                owner = c;
                break;
            }
        if (std::find(classes.begin(), classes.end(), owner) != classes.end()) group.push_back(a);
    }
    return group;
}

std::vector<std::string> LockedNumberItems(int maxNumber) {
    std::vector<std::string> items;
    for (int n = 0; n <= maxNumber; ++n) items.push_back(TwoDigitText(n));
    return items;
}

std::vector<int> ToggleListedNumbers(const std::vector<int>& listed, const TSelectable& selectable) {
    std::vector<int> order;
    std::vector<int> marked;
    // Example: listing 3 5 3 7 leaves 5 and 7 marked and returns 5 7. An unselectable number is
    // skipped completely and never enters the order.
    for (int n : listed) {
        if (!selectable(n)) continue;
        auto it = std::find(marked.begin(), marked.end(), n);
        if (it == marked.end())
            marked.push_back(n);
        else
            marked.erase(it);
        if (std::find(order.begin(), order.end(), n) == order.end()) order.push_back(n);
    }
    std::vector<int> result;
    for (int n : order)
        if (std::find(marked.begin(), marked.end(), n) != marked.end()) result.push_back(n);
    return result;
}

std::vector<int> DrawPanelNumbers(int count, std::vector<int> drawable, const std::function<int(int)>& next) {
    std::vector<int> drawn;
    if (count <= 0) return drawn;
    // The count is checked before drawing, so a count that is too large throws without calling
    // next.
    if (static_cast<std::size_t>(count) > drawable.size())
        throw EConvertError("Only " + std::to_string(drawable.size()) + " numbers can be drawn");
    // Drawing from what is left gives every remaining number the same chance, with no retries.
    for (int i = 0; i < count; ++i) {
        // next must return 0..m-1 for the m numbers left. Erasing the drawn entry keeps later
        // draws from picking it again.
        const int at = next(static_cast<int>(drawable.size()));
        drawn.push_back(drawable[static_cast<std::size_t>(at)]);
        drawable.erase(drawable.begin() + at);
    }
    return drawn;
}
