#pragma once
// Every calculator of the registry with a fixed extra argument each, so the rules all of them
// share are checked once over all of them.
#include "calculators/CalculatorRegistry.h"

#include <functional>
#include <string>
#include <vector>

using Texts = std::vector<std::string>;
using IntList = std::vector<int>;

struct NamedCalculator {
    std::string Name;
    std::function<Texts(const Texts&, const IntList&)> FromTexts;
    std::function<Texts(const TParsedDrawings&, const IntList&)> FromParsed;
    bool TakesPositions = true;  // false: the position argument is not used
    bool OnePerDrawing = true;   // false: one value fewer than drawings
};

// MaxNumber 9, digit count 3, units digit 3, runs of 2, the group 3 7 0 3.
inline TCalculatorArgs FixedCalculatorArgs() { return {9, 3, 3, 2, {3, 7, 0, 3}}; }

inline std::vector<NamedCalculator> AllCalculators() {
    std::vector<NamedCalculator> out;
    for (const TCalculator& c : CalculatorRegistry()) {
        const TCalculator* calc = &c;
        out.push_back({std::string(c.Name),
                       [calc](const Texts& d, const IntList& p) { return calc->FromTexts(d, p, FixedCalculatorArgs()); },
                       [calc](const TParsedDrawings& d, const IntList& p) {
                           return calc->FromParsed(d, p, FixedCalculatorArgs());
                       },
                       c.TakesPositions, c.OnePerDrawing});
    }
    return out;
}
