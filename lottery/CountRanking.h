#pragma once
// Rankings of numbers by how often they were seen: the tickets' number hits and the drawings'
// hot-cold order share them.
#include <vector>

// A number and how often it was seen.
struct CountPair {
    int Count = 0;
    int Number = 0;
};

// By Count, highest first; equal counts keep their order.
void SortCountPairs(std::vector<CountPair>& pairs);
