#pragma once
// The main window's working state in the lottery's Current_Set.ini: the digits selected per
// position, the drawing chosen as the latest, the logical condition, the tickets counters,
// the pages shown and the run counter. The window's LoadCurrentSet and SaveCurrentSet move
// it between this record and their controls. The link keys of section LotteryParam come with
// the template the file is copied from: they are read here and never written. The file's other
// sections belong to others.
#include <array>
#include <string>
#include <vector>

class TRzRegIniFile;
struct TLotterySettings;

// The program's name and its links, as the template of Current_Set.ini gives them.
struct TLinkTexts {
    std::string ProgramName, Websiteurl, Websitehelpurl, WatchVideoTutorialurl, Mailtourl, Facebook, Twritter, Blog,
        Websitemylotto, Websiteshare;
};

struct TWorkingState {
    int DraingsIndex = -1;                       // chosen drawing; -1: none
    std::array<std::string, 4> SelectedNumbers;  // SelectedNumbers_1 .. _4
    std::string RightCountValue = "AND";         // the logical condition
    int TotalPages = 0;                          // i_TotalPage
    int CurrentPage = 0;                         // g_iCurrentPage
    int TicketCount = 0;                         // iz_Count
    int Width = 0, Height = 0;                   // the window's size; written, never read
    int Run = 0;                                 // the run counter
    int PageIndex = 0;    // section GenActivePageIndex: the build page (Standard, Random, SUM)
    int ranComboBox = 0;  // section randomComboBox: the "Random Count:" entry
    TLinkTexts Links;     // read only
};

// Every key of the record from the file `ini` points at; missing keys read as the defaults
// above (Width and Height are not read; the links default to "").
TWorkingState ReadWorkingState(const TRzRegIniFile& ini);

// Writes every key, in one replacement of the file (created when missing).
void WriteWorkingState(TRzRegIniFile& ini, const TWorkingState& state);

// A position's selection as stored: every digit followed by one blank ("0 3 7 ").
std::string SelectedNumbersText(const std::vector<std::string>& digits);
