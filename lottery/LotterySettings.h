#pragma once
// The current lottery and the main window's working state, shared by every stage.
// Windows read and write it on the UI thread; logic takes what it needs as arguments,
// and the filtering worker gets a copy.
#include <string>
#include <vector>

struct TLotterySettings {
    // Lottery
    int MaxNumber = 9;   // highest number of a position
    int DigitCount = 4;  // positions per ticket
    int BonusCount = 1;  // bonus numbers after the digits
    std::string LotteryName;
    // Paths; folders end with "/"
    std::string AppDir;
    std::string LotteryDir;
    std::string DrawingsFile;
    std::string TicketsFile;

    // Working state of the main window
    std::vector<std::string> PosSelection1, PosSelection2, PosSelection3, PosSelection4;
    int CurrentPage = 0;
    int TotalPages = 0;
    int TicketCount = 0;
    std::vector<int> LastDrawn;
    bool StatisticsFormOpen = false;
    std::string AssistantValue;

    // PosSelection1..4 by 1-based position.
    std::vector<std::string>& PosSelection(int position);
    const std::vector<std::string>& PosSelection(int position) const;
};

// The program's one instance.
TLotterySettings& Lottery();
