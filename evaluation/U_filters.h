#pragma once
// Filter tests over one ticket's numbers, and the two helpers the whole program shares.
#include <vector>

// The numbers at the listed 1-based positions, in the order of the list; a position outside
// 1..size selects nothing.
std::vector<int> SelectPositions(const std::vector<int>& numbers, const std::vector<int>& positions);
bool IsPrime(int n);
