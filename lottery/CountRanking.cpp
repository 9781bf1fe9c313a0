/*
 * Ranks pairs by count, highest first; stable_sort keeps tied pairs in their input order.
 */
#include "lottery/CountRanking.h"

#include <algorithm>

void SortCountPairs(std::vector<CountPair>& pairs) {
    std::stable_sort(pairs.begin(), pairs.end(), [](const CountPair& a, const CountPair& b) { return a.Count > b.Count; });
}
