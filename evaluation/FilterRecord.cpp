/*
 * Decides whether a logic list accepts the count of met condition lines. A single LogicAnd or
 * LogicOr entry acts as a word.
 */
#include "evaluation/FilterRecord.h"

#include <algorithm>

bool LogicAccepts(const LogicList& logic, int met, int n) {
    if (logic.size() == 1) {
        if (logic[0] == LogicAnd) return met == n;
        if (logic[0] == LogicOr) return met > 0;
    }
    return std::find(logic.begin(), logic.end(), met) != logic.end();
}
