#include "evaluation/U_filters.h"

#include <cstddef>

std::vector<int> SelectPositions(const std::vector<int>& numbers, const std::vector<int>& positions) {
    std::vector<int> out;
    out.reserve(positions.size());
    const int size = static_cast<int>(numbers.size());
    for (int p : positions)
        if (p >= 1 && p <= size) out.push_back(numbers[static_cast<std::size_t>(p - 1)]);
    return out;
}

bool IsPrime(int n) {
    if (n == 2) return true;
    if (n < 2 || n % 2 == 0) return false;
    for (int d = 3; d * d <= n; d += 2)
        if (n % d == 0) return false;
    return true;
}
