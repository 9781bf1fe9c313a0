#pragma once
// Small helpers of the tickets tests: tickets files written byte for byte, read back whole.
#include "common/TestAppDir.h"
#include "platform/SafeFile.h"

#include <string>
#include <vector>

namespace tickets_test {

// The file bytes of tickets as the rewrites write them: numbers in decimal, page marks renewed.
// A ticket whose first element is -1 carries the fail mark (the -1 is not a number).
inline std::string Encode(const std::vector<std::vector<int>>& tickets) {
    std::string out;
    size_t n = 0;
    for (const auto& t : tickets) {
        bool failed = !t.empty() && t[0] == -1;
        for (size_t i = failed ? 1 : 0; i < t.size(); ++i) out += std::to_string(t[i]) + "k";
        out += failed ? "yw" : "tw";
        if (++n % 100 == 0) out += "p";
    }
    if (n % 100) out += "p";
    return out;
}

}  // namespace tickets_test
