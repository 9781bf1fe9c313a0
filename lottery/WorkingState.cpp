/*
 * Moves the main window's working state between TWorkingState and the ini file, using fixed
 * section and key names. Reading also fills the link texts and skips Width and Height. Writing
 * skips the links, and places all its writes between BeginUpdate and EndUpdate.
 */
#include "lottery/WorkingState.h"

#include "platform/Exceptions.h"
#include "platform/IniFile.h"
#include "lottery/LotterySettings.h"

#include <algorithm>
#include <utility>

namespace {

const std::string kLotteryParam = "LotteryParam";
const std::string kGenActivePageIndex = "GenActivePageIndex";
const std::string kRandomComboBox = "randomComboBox";

// Positions count from 0 and keys from 1: position 0 is SelectedNumbers_1.
std::string SelectedNumbersKey(size_t position) { return "SelectedNumbers_" + std::to_string(position + 1); }

}  // namespace

TWorkingState ReadWorkingState(const TRzRegIniFile& ini) {
    TWorkingState s;
    // Each default matches the record's own initializer, so a missing key reads the same as a new
    // record.
    s.DraingsIndex = ini.ReadInteger(kLotteryParam, "DraingsIndex", -1);
    for (size_t i = 0; i < s.SelectedNumbers.size(); ++i)
        s.SelectedNumbers[i] = ini.ReadString(kLotteryParam, SelectedNumbersKey(i), "");
    s.RightCountValue = ini.ReadString(kLotteryParam, "RightCountValue", "AND");
    s.TotalPages = ini.ReadInteger(kLotteryParam, "i_TotalPage", 0);
    s.CurrentPage = ini.ReadInteger(kLotteryParam, "g_iCurrentPage", 0);
    s.TicketCount = ini.ReadInteger(kLotteryParam, "iz_Count", 0);
    s.Run = ini.ReadInteger(kLotteryParam, "Run", 0);
    s.PageIndex = ini.ReadInteger(kGenActivePageIndex, "PageIndex", 0);
    s.ranComboBox = ini.ReadInteger(kRandomComboBox, "ranComboBox", 0);
    // Pairs each key name with the member it fills, so one loop reads all ten links, each
    // defaulting to "".
    const std::pair<const char*, std::string TLinkTexts::*> links[] = {
        {"ProgramName", &TLinkTexts::ProgramName},       {"Websiteurl", &TLinkTexts::Websiteurl},
        {"Websitehelpurl", &TLinkTexts::Websitehelpurl}, {"WatchVideoTutorialurl", &TLinkTexts::WatchVideoTutorialurl},
        {"Mailtourl", &TLinkTexts::Mailtourl},           {"Facebook", &TLinkTexts::Facebook},
        {"Twritter", &TLinkTexts::Twritter},             {"Blog", &TLinkTexts::Blog},
        {"Websitemylotto", &TLinkTexts::Websitemylotto}, {"Websiteshare", &TLinkTexts::Websiteshare},
    };
    for (const auto& [key, member] : links) s.Links.*member = ini.ReadString(kLotteryParam, key, "");
    return s;
}

void WriteWorkingState(TRzRegIniFile& ini, const TWorkingState& s) {
    // EndUpdate runs on both paths; the catch ends the update before rethrowing the error of a
    // failed write.
    ini.BeginUpdate();
    try {
        for (size_t i = 0; i < s.SelectedNumbers.size(); ++i)
            ini.WriteString(kLotteryParam, SelectedNumbersKey(i), s.SelectedNumbers[i]);
        ini.WriteInteger(kLotteryParam, "DraingsIndex", s.DraingsIndex);
        ini.WriteString(kLotteryParam, "RightCountValue", s.RightCountValue);
        ini.WriteInteger(kLotteryParam, "i_TotalPage", s.TotalPages);
        ini.WriteInteger(kLotteryParam, "g_iCurrentPage", s.CurrentPage);
        ini.WriteInteger(kLotteryParam, "iz_Count", s.TicketCount);
        ini.WriteInteger(kLotteryParam, "Width", s.Width);
        ini.WriteInteger(kLotteryParam, "Height", s.Height);
        ini.WriteInteger(kGenActivePageIndex, "PageIndex", s.PageIndex);
        ini.WriteInteger(kRandomComboBox, "ranComboBox", s.ranComboBox);
        ini.WriteInteger(kLotteryParam, "Run", s.Run);
    } catch (...) {
        ini.EndUpdate();
        throw;
    }
    ini.EndUpdate();
}

// {"0", "3", "7"} gives "0 3 7 ", and an empty list gives "".
std::string SelectedNumbersText(const std::vector<std::string>& digits) {
    std::string text;
    for (const auto& d : digits) text += d + ' ';
    return text;
}
