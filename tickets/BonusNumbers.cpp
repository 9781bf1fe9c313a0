/*
 * Expands each ticket in a tickets file with bonus numbers taken from a list. A random spec gives
 * every ticket one set of distinct bonus numbers drawn with `draw`; any other spec writes the
 * ticket once for each subset of the list that BuildCombinations produces. CheckBonusSpec must
 * pass before writing, and CombinationCount with BonusTicketCount bounds how many tickets a fixed
 * spec yields, saturating at the int64 maximum rather than overflowing.
 */
#include "tickets/BonusNumbers.h"

#include "platform/Exceptions.h"
#include "platform/FileView.h"
#include "tickets/TicketsFile.h"

#include <algorithm>
#include <limits>
#include <set>

std::vector<std::vector<int>> BuildCombinations(const std::vector<int>& list, int count) {
    std::vector<std::vector<int>> out;
    const int n = static_cast<int>(std::min<size_t>(list.size(), static_cast<size_t>(std::numeric_limits<int>::max())));
    // Returns nothing for a count outside 1..14 or a list shorter than count, so an empty list or
    // zero count yields no subsets.
    if (count < 1 || count > 14 || n < count) return out;
    // An odometer over ascending list positions, the last one turning fastest.
    std::vector<int> at(static_cast<size_t>(count));
    for (int j = 0; j < count; ++j) at[static_cast<size_t>(j)] = j;
    for (;;) {
        std::vector<int> subset;
        subset.reserve(at.size());
        for (int i : at) subset.push_back(list[static_cast<size_t>(i)]);
        out.push_back(std::move(subset));
        int j = count - 1;
        while (j >= 0 && at[static_cast<size_t>(j)] == n - count + j) --j;
        if (j < 0) break;
        ++at[static_cast<size_t>(j)];
        // Resets the positions after j to follow it one by one, keeping them ascending so no
        // subset repeats.
        for (int m = j + 1; m < count; ++m) at[static_cast<size_t>(m)] = at[static_cast<size_t>(m - 1)] + 1;
    }
    return out;
}

int64_t CombinationCount(int64_t n, int64_t k) {
    if (k < 0 || k > n) return 0;
    // Counts the smaller side, since C(n,k) equals C(n,n-k), so the loop runs fewer times.
    k = std::min(k, n - k);
    int64_t result = 1;
    for (int64_t i = 1; i <= k; ++i) {
        // result * (n - k + i) / i stays exact; stop at the saturation point.
        const int64_t factor = n - k + i;
        if (result > std::numeric_limits<int64_t>::max() / factor) return std::numeric_limits<int64_t>::max();
        // Exact at each step because result is then C(n-k+i, i). For C(5,2): i=1 gives 4, and i=2
        // gives 4*5/2 = 10.
        result = result * factor / i;
    }
    return result;
}

int64_t BonusTicketCount(const TBonusSpec& spec, int64_t tickets) {
    if (spec.Random) return tickets;
    const int64_t per = CombinationCount(static_cast<int64_t>(spec.List.size()), spec.AddCount);
    if (per != 0 && tickets > std::numeric_limits<int64_t>::max() / per) return std::numeric_limits<int64_t>::max();
    return per * tickets;
}

BonusCheck CheckBonusSpec(const TBonusSpec& spec, int64_t tickets) {
    // Values in List may repeat, so for a random spec the list length alone is not enough; the
    // distinct check below keeps the draw loop able to finish.
    if (spec.AddCount < 1 || static_cast<size_t>(spec.AddCount) > spec.List.size()) return BonusCheck::TooFewNumbers;
    if (spec.Random) {
        const std::set<int> distinct(spec.List.begin(), spec.List.end());
        if (distinct.size() < static_cast<size_t>(spec.AddCount)) return BonusCheck::TooFewDistinct;
    } else if (spec.AddCount > 14 || BonusTicketCount(spec, tickets) > kMaxBonusTickets) {
        return BonusCheck::TooManyTickets;
    }
    return BonusCheck::Ok;
}

namespace {

// "0" and the digit below 10, the plain decimal text from 10 on.
void AppendBonusText(std::string& out, int value) {
    if (value >= 0 && value < 10) out.push_back('0');
    out += std::to_string(value);
}

}  // namespace

void AddBonusToTickets(const std::string& ticketsFile, const TBonusSpec& spec, const std::function<int()>& draw) {
    FileView view(ticketsFile);
    if (!view.Ready()) throw EFileError(UnreadableFileMessage("Read File Error: ", ticketsFile, view));
    // The number of 'w' bytes in the file is taken as the ticket count for the limit check.
    if (CheckBonusSpec(spec, CountByte(view.Bytes(), 'w')) != BonusCheck::Ok)
        throw Exception("These bonus numbers can't be added to the tickets.");

    const std::vector<std::vector<int>> subsets =
        spec.Random ? std::vector<std::vector<int>>{} : BuildCombinations(spec.List, spec.AddCount);
    const int n = static_cast<int>(spec.List.size());

    TicketsFileWriter out(ticketsFile);
    TicketsFileReader in(view.Bytes());
    std::string numbers;  // the ticket's own numbers as written, each with its "k"
    std::vector<int> chosen;
    std::vector<std::string> texts;
    while (in.Next()) {
        numbers.clear();
        for (int v : in.Numbers()) {
            AppendBonusText(numbers, v);
            numbers.push_back('k');
        }
        if (spec.Random) {
            chosen.clear();
            while (static_cast<int>(chosen.size()) < spec.AddCount) {
                // Redraws until AddCount different values are chosen; a repeated value is dropped.
                const int value = spec.List[static_cast<size_t>(draw() % n)];
                if (std::find(chosen.begin(), chosen.end(), value) == chosen.end()) chosen.push_back(value);
            }
            texts.clear();
            for (int v : chosen) {
                std::string t;
                AppendBonusText(t, v);
                texts.push_back(std::move(t));
            }
            // The leading zero makes text order match numeric order for values 0 to 99, so "05"
            // sorts before "12".
            std::sort(texts.begin(), texts.end());
            out.PutRaw(numbers);
            for (const std::string& t : texts) out.PutNumberText(t);
            out.EndTicket(TicketMark::Pass);
        } else {
            for (const std::vector<int>& subset : subsets) {
                out.PutRaw(numbers);
                for (int v : subset) {
                    std::string t;
                    AppendBonusText(t, v);
                    out.PutNumberText(t);
                }
                out.EndTicket(TicketMark::Pass);
            }
        }
    }
    out.Commit();
}
