#pragma once
// The three ways of building tickets ("Standard", "Random", "SUM") without their window:
// the build command checks, builds and then shows the new tickets.
#include "lottery/ProgramFiles.h"
#include "lottery/U_generalunit.h"
#include "tickets/U_buildtickets.h"

#include <functional>
#include <string>
#include <vector>

struct TLotterySettings;

// Pages of GenRzPageControl, by index.
enum class BuildPage { Standard = 0, Random = 1, Sum = 2 };

// The digit pad's selection as a build of the lottery's tickets file.
TicketBuildSpec StandardBuildSpec(const TLotterySettings& lottery);
// The first of positions 1..DigitCount with an empty selection, or 0 when none is empty.
int FirstEmptyPosition(const TicketBuildSpec& spec);
// A number list put on the digit pad as a position's selection: its numbers from 0 to
// maxNumber as decimal texts, in list order, each once. Others have no digit button and are
// left out, so a selection never holds what a build must refuse.
std::vector<std::string> SelectionTexts(const std::vector<int>& numbers, int maxNumber);

// `count` lines of `digitCount` digits 0 to 9 joined by one blank, each digit the next draw
// modulo 10 (position 1 of line 1 first). Draws come from the program's sequence by default.
std::vector<std::string> MakeRandomLines(int count, int digitCount,
                                         const std::function<int()>& draw = [] { return NextRandom(); });
void SaveRandomLines(const std::string& appDir, const std::vector<std::string>& lines);

// Check boxes of the "SUM" page count up to this tag (tag = sum + 1): 28 for Pick-3, 37 for Pick-4.
int SumTagLimit(int digitCount);
// The tickets whose digit sum is one of `checkedSums`, in the order of the combination file.
// EFileError when the combination file cannot be read; the tickets file then stays as it was.
void BuildSumTickets(const std::string& appDir, int digitCount, const std::vector<int>& checkedSums,
                     const std::string& ticketsFile);
// Every random line of "randomlines.txt" becomes a ticket, in line order.
void BuildRandomTickets(const std::string& appDir, const std::string& ticketsFile);

// Writes the lottery's tickets file by the build of `page` (the caller has checked that a
// "Standard" build has no empty position).
void BuildTicketsFile(BuildPage page, const TLotterySettings& lottery, const std::vector<int>& checkedSums);
