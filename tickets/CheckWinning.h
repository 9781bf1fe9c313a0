#pragma once
// Checking every ticket of the tickets file against one drawing: hits by position, the chosen
// comparison with a count, and the matching tickets written into table CheckWinning.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TADOConnection;

// The comparisons of the check window, by item index: ">", "<", "=", ">=", "<=".
enum class THitComparison { Greater = 0, Less = 1, Equal = 2, GreaterEqual = 3, LessEqual = 4 };
bool HitsMeet(int hits, THitComparison comparison, int count);

// One ticket's hits. Without bonus numbers (bonusCount 0): the positions both lists have at
// which drawing and ticket hold the same number. With bonus numbers, Hits covers positions
// 1..digitCount only, and BonusHits counts the ticket's numbers after digitCount that are
// found among the drawing's numbers after digitCount (each drawn bonus number found once).
struct TTicketHits {
    int Hits = 0;
    int BonusHits = 0;
};
TTicketHits CountTicketHits(const std::vector<int>& drawing, const std::vector<int>& ticket, int digitCount,
                            int bonusCount);
// The fourth column: "3", or "3 + 1" for a lottery with bonus numbers.
std::string HitsText(const TTicketHits& hits, int bonusCount);

struct TCheckWinningArgs {
    std::string TicketsFile;
    std::vector<int> Drawing;
    THitComparison Comparison = THitComparison::Equal;
    int Count = 0;
    int DigitCount = 0;
    int BonusCount = 0;
    // Called now and then with the number of tickets checked so far.
    std::function<void(int64_t checked)> Progress;
};

struct TCheckWinningResult {
    bool Checked = false;  // false: a tickets file of 0 bytes, the table untouched
    int64_t Tickets = 0;
    int64_t Matches = 0;
};

// Streams the tickets file (passed and failed tickets alike) and replaces the rows of table
// CheckWinning by the matching tickets (match number, ticket ordinal, numbers each followed by a
// blank, hits) in one transaction. A missing or unreadable tickets file throws Exception
// "File error!" and leaves the table as it was.
TCheckWinningResult CheckWinningTickets(const TCheckWinningArgs& args, TADOConnection& database);

// Empties table CheckWinning.
void ClearCheckWinning(TADOConnection& database);
