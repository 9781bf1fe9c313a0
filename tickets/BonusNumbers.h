#pragma once
// Bonus numbers added to every ticket of the tickets file: either Add Count different numbers
// drawn from the player's list per ticket, or one ticket per Add-Count-element subset of the
// list. Numbers are written with two digits at least ("05").
#include "lottery/U_generalunit.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct TBonusSpec {
    std::vector<int> List;  // the bonus list in text order, repeats kept
    int AddCount = 1;       // how many bonus numbers each ticket gets
    bool Random = true;     // drawn per ticket, or every subset
};

// The subsets of `count` list entries, by list position in lexicographic order, repeated
// entries not merged. Empty when the list is shorter than `count` or count is outside 1..14.
std::vector<std::vector<int>> BuildCombinations(const std::vector<int>& list, int count);
// n choose k, saturating at INT64_MAX; 0 when k is outside 0..n.
int64_t CombinationCount(int64_t n, int64_t k);

// The largest Add Count: a ticket holds at most the lottery's digits and this many more numbers.
constexpr int kMaxBonusAddCount = 10;

// More tickets than this the expansion refuses to write.
constexpr int64_t kMaxBonusTickets = 10000000;

enum class BonusCheck { Ok, TooFewNumbers, TooFewDistinct, TooManyTickets };
// What Ok of the bonus dialog makes of the settings for a tickets file of `tickets` tickets: a list
// shorter than Add Count; a random draw that could never find Add Count different values; an
// expansion beyond kMaxBonusTickets.
BonusCheck CheckBonusSpec(const TBonusSpec& spec, int64_t tickets);
// The tickets the expansion writes for `tickets` tickets.
int64_t BonusTicketCount(const TBonusSpec& spec, int64_t tickets);

// Rewrites the tickets file with the bonus numbers: every ticket's numbers followed by its bonus
// numbers, all with two digits at least, every ticket passed, page marks laid anew. Random:
// Add Count different values per ticket, each the list entry at draw() modulo the list's size,
// written as texts sorted by bytes. The file is read once and replaced whole when the result is
// complete. Throws Exception "Read File Error: <path>" for a missing, empty or unreadable file,
// and Exception when CheckBonusSpec does not give Ok; the file then stays as it was.
void AddBonusToTickets(const std::string& ticketsFile, const TBonusSpec& spec,
                       const std::function<int()>& draw = [] { return NextRandom(); });
