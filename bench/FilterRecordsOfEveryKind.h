#pragma once
// Filter records of every condition kind as a player would set them up, for the benchmarks of
// the per-ticket test and of the filtering run.
#include "evaluation/ConditionParsers.h"
#include "evaluation/FilterEvaluation.h"
#include "lottery/U_generalunit.h"

#include <string>
#include <vector>

namespace {

// 10,000 drawings of four digits and a bonus number, the same in every run.
const std::vector<std::vector<int>>& TenThousandDrawings() {
    static const std::vector<std::vector<int>> drawings = [] {
        TRandomSequence random;
        std::vector<std::vector<int>> out(10000);
        for (auto& d : out)
            for (int i = 0; i < 5; ++i) d.push_back(random.Next() % 10);
        return out;
    }();
    return drawings;
}

// A record of the kind as a player would set it up.
TFilters_Structure RecordOf(int kind) {
    auto list = [kind](const std::string& caption, const std::string& memo) {
        return *BuildFilterRecord(TFilterRow{"3", std::to_string(kind), caption, "......", "", memo, "1"});
    };
    auto composite = [kind](const std::string& memo) {
        return *BuildFilterRecord(TFilterRow{"2", std::to_string(kind), "", "......", "", memo, "1"});
    };
    switch (kind) {
    case 22: return composite("Odd[1 2 3 4 ][1-2]|High[1 2 3 4 ][2]|Prime[1 2 ][0 1]|$12 3");
    case 23: return composite("Number Sum[1 2 3 4 ][10-26]|Low Numbers Sum[1 2 3 4 ][0-8]|$1AND");
    case 24: return composite("Successive[1 2 3 4 ][0-2]|Successive 2[1 2 3 4 ][0]|$1OR");
    case 25: return list("Range Filter", "0-4[1 2 3 4 ][1-3]|5-9[1 2 3 4 ][1-3]|$1AND");
    case 26: return list("Number Groups Filter", "1 3 5[1 2 3 4 ][1]|2 4 6 8[1 2 ][0-1]|$1AND");
    case 27: return list("Must Contain the Numbers", "1 3[1 2 3 4 ]|7[1 2 3 4 ]|$1OR");
    case 28: return list("Locked Numbers", "03[1 5][1 2 3 4 ][1-2]|07[2 4][1 2 ][0-1]|$1AND");
    case 38: {
        TFilters_Structure r;
        r.Kind = 38;
        r.Type = 3;
        r.ItemNumbers = TenThousandDrawings();
        r.Positions = {1, 2, 3, 4};
        return r;
    }
    case 39: return list("Hot-Cold Filter", "1 2 3[1 2 3 4 ][1-2]|7 8 9[1 2 3 4 ][0-1]|$1AND");
    default:
        if (kind >= 29 && kind <= 37) return list("Divided by 3", "0 3 6 9[1 2 3 4 ][1-2]|$1AND");
        TFilters_Structure r;
        r.Kind = kind;
        r.Type = 1;
        r.Values = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        r.Positions = {1, 2, 3, 4};
        return r;
    }
}

// Every Kind that has a test, ascending.
inline std::vector<int> KindsWithTest() {
    std::vector<int> kinds;
    for (const TFilterKind& kind : FilterKinds())
        if (kind.Test != TFilterTest::None) kinds.push_back(kind.TagNumber());
    return kinds;
}

}  // namespace
