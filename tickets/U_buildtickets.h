#pragma once
// The tickets file and its readers and writers.
#include <vector>

// A number and how often it was seen.
struct CountPair {
    int Count = 0;
    int Number = 0;
};

// By Count, highest first; equal counts keep their order.
void SortCountPairs(std::vector<CountPair>& pairs);
