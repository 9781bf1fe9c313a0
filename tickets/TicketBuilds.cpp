/*
 * Writes the lottery's tickets file in one of three ways chosen by BuildTicketsFile's page. A
 * Standard build turns the settings into a TicketBuildSpec for BuildAllCombinations; the caller
 * first checks that spec with FirstEmptyPosition, and SelectionTexts fills the digit pad's
 * selections. A Random build imports the lines that MakeRandomLines made and SaveRandomLines
 * stored, so those two must run first. A Sum build keeps the lines of the combination file whose
 * digit sum is checked.
 */
#include "tickets/TicketBuilds.h"

#include "platform/Exceptions.h"
#include "platform/LineReader.h"
#include "platform/SafeFile.h"
#include "lottery/LotterySettings.h"
#include "tickets/TicketsFile.h"

#include <algorithm>
#include <numeric>

TicketBuildSpec StandardBuildSpec(const TLotterySettings& lottery) {
    TicketBuildSpec spec;
    spec.DigitCount = lottery.DigitCount;
    spec.Digits1 = lottery.PosSelection1;
    spec.Digits2 = lottery.PosSelection2;
    spec.Digits3 = lottery.PosSelection3;
    spec.Digits4 = lottery.PosSelection4;
    spec.FileName = lottery.TicketsFile;
    spec.MaxNumber = lottery.MaxNumber;
    return spec;
}

int FirstEmptyPosition(const TicketBuildSpec& spec) {
    const std::vector<std::string>* lists[] = {&spec.Digits1, &spec.Digits2, &spec.Digits3, &spec.Digits4};
    // Only the first four positions are checked, even when DigitCount is larger. For example,
    // DigitCount 3 with Digits2 empty returns 2.
    for (int p = 1; p <= std::min(spec.DigitCount, 4); ++p)
        if (lists[p - 1]->empty()) return p;
    return 0;
}

std::vector<std::string> SelectionTexts(const std::vector<int>& numbers, int maxNumber) {
    std::vector<std::string> texts;
    // A negative maxNumber gives an empty table, and the range test below then drops every number.
    std::vector<bool> seen(maxNumber >= 0 ? static_cast<size_t>(maxNumber) + 1 : 0);
    for (int n : numbers)
        // A digit listed twice (a hand-edited Current_Set.ini) is one selected button.
        if (n >= 0 && n <= maxNumber && !seen[static_cast<size_t>(n)]) {
            seen[static_cast<size_t>(n)] = true;
            texts.push_back(std::to_string(n));
        }
    return texts;
}

std::vector<std::string> MakeRandomLines(int count, int digitCount, const std::function<int()>& draw) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        std::string line;
        for (int d = 0; d < digitCount; ++d) {
            if (d) line.push_back(' ');
            // Only the draw's last decimal digit is used: a draw of 47 puts '7'.
            line.push_back(static_cast<char>('0' + draw() % 10));
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

void SaveRandomLines(const std::string& appDir, const std::vector<std::string>& lines) {
    WriteFileAtomically(RandomLinesFile(appDir), JoinLines(lines));
}

// Tag is sum + 1. Pick-3 sums run 0..27, giving 28 tags, and Pick-4 sums run 0..36, giving 37. Any
// digit count other than 3 gets 37.
int SumTagLimit(int digitCount) { return digitCount == 3 ? 28 : 37; }

void BuildSumTickets(const std::string& appDir, int digitCount, const std::vector<int>& checkedSums,
                     const std::string& ticketsFile) {
    const std::string source = CombinationFile(appDir, digitCount);
    std::vector<std::string> lines;
    if (!ReadTextLines(source, lines))
        throw EFileError((FileExists(source) ? "Cannot read file:  " : "Cannot find file:  ") + source);
    // The kept lines go straight into the new tickets file, as a text import of them would.
    TicketsFileWriter out(ticketsFile);
    for (const auto& line : lines) {
        const std::vector<int> numbers = ParseNumberList(std::string(TrimText(line)));
        // The sum of all numbers on the line: "1 2 9" sums to 12.
        const int sum = std::accumulate(numbers.begin(), numbers.end(), 0);
        // The line is written once for each entry of checkedSums that matches, so a sum listed
        // twice writes the ticket twice.
        for (int checked : checkedSums)
            if (checked == sum) WriteTextLineTicket(out, line);
    }
    // Commit closes a partial last page with its page mark before the bytes go out.
    out.Commit();
}

void BuildRandomTickets(const std::string& appDir, const std::string& ticketsFile) {
    // Reads RandomLinesFile(appDir), so SaveRandomLines must have written it before.
    ImportTextTickets({RandomLinesFile(appDir), ticketsFile});
}

void BuildTicketsFile(BuildPage page, const TLotterySettings& lottery, const std::vector<int>& checkedSums) {
    // The switch has no default, so a page value outside the three builds nothing.
    switch (page) {
        case BuildPage::Standard: BuildAllCombinations(StandardBuildSpec(lottery)); break;
        case BuildPage::Random: BuildRandomTickets(lottery.AppDir, lottery.TicketsFile); break;
        case BuildPage::Sum: BuildSumTickets(lottery.AppDir, lottery.DigitCount, checkedSums, lottery.TicketsFile); break;
    }
}
