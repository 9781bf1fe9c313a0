/*
 * Keeps the settings and builds the memos of the two conditions that are taken from past drawings,
 * delete-history and hot-cold. Settings are a drawing index range and one flag per position,
 * stored in an INI section chosen by kind. The hot-cold memo goes through the condition-list
 * writers as two HotCold lines with the box checked and "AND", and its reader takes the numbers
 * and condition back out of the first two lines. The history memo has its own form: the drawing
 * lines, each followed by "|", and then the positions text.
 */
#include "conditions/DrawingsConditions.h"

#include "calculators/U_statistic.h"
#include "conditions/ConditionGroups.h"
#include "conditions/ConditionLists.h"
#include "platform/IniFile.h"
#include "platform/LineReader.h"
#include "lottery/U_generalunit.h"

#include <algorithm>

std::string DrawingsConditionIniName(TDrawingsConditionKind kind) {
    return kind == TDrawingsConditionKind::History ? "Delete History Drawings.ini" : "Hot-Cold Filter.ini";
}

std::string DrawingsConditionSection(TDrawingsConditionKind kind) {
    return kind == TDrawingsConditionKind::History ? "DHD" : "HCF";
}

TDrawingsConditionSettings ReadDrawingsConditionSettings(const std::string& iniPath, TDrawingsConditionKind kind,
                                                         int drawingCount, int positionCount, int bonusCount) {
    const TRzRegIniFile ini(iniPath);
    const std::string section = DrawingsConditionSection(kind);
    TDrawingsConditionSettings s;
    // The defaults cover the last twenty drawings: with 100 drawings, indexes 80 to 99.
    s.FromIndex = ini.ReadInteger(section, "fromdate", drawingCount - 20);
    s.ToIndex = ini.ReadInteger(section, "todate", drawingCount - 1);
    for (int i = 0; i < positionCount; ++i)
        s.Positions.push_back(ini.ReadBool(section, "pos" + std::to_string(i), i < positionCount - bonusCount));
    return s;
}

void WriteDrawingsConditionSettings(const std::string& iniPath, TDrawingsConditionKind kind,
                                    const TDrawingsConditionSettings& s) {
    TRzRegIniFile ini(iniPath);
    const std::string section = DrawingsConditionSection(kind);
    ini.BeginUpdate();
    ini.WriteInteger(section, "fromdate", s.FromIndex);
    ini.WriteInteger(section, "todate", s.ToIndex);
    for (std::size_t i = 0; i < s.Positions.size(); ++i) ini.WriteBool(section, "pos" + std::to_string(i), s.Positions[i]);
    ini.EndUpdate();
}

THotColdNumbers ComputeHotColdNumbers(const std::vector<std::string>& drawingLines, const std::vector<int>& positions,
                                      int maxNumber) {
    std::vector<std::vector<int>> drawings;
    drawings.reserve(drawingLines.size());
    // Each drawing line is trimmed and read as a number list before it is ranked.
    for (const std::string& line : drawingLines) drawings.push_back(ParseNumberList(std::string(TrimText(line))));
    const std::vector<int> ranking = HotColdOrder(drawings, positions, maxNumber);
    // A third of the number range: maxNumber 49 gives 16 hot and 16 cold numbers; a negative
    // maxNumber gives none.
    const std::size_t k = static_cast<std::size_t>(std::max(maxNumber / 3, 0));
    const std::size_t take = std::min(k, ranking.size());
    std::vector<int> hot(ranking.begin(), ranking.begin() + static_cast<std::ptrdiff_t>(take));
    // The cold numbers are taken from the end of the ranking backwards; when the ranking holds
    // fewer than 2k numbers the two lists share some.
    std::vector<int> cold(ranking.rbegin(), ranking.rbegin() + static_cast<std::ptrdiff_t>(take));
    return {TwoDigitListText(hot), TwoDigitListText(cold)};
}

std::string HistoryConditionMemo(const std::vector<std::string>& drawingLines, const std::vector<int>& positions) {
    const std::vector<std::string> lines = NonBlankLines(drawingLines);
    if (lines.empty()) return "";
    std::string memo;
    for (const std::string& line : lines) memo += line + "|";
    // Drawing lines {"1 2 3", "4 5 6"} with positions {1, 2} give "1 2 3|4 5 6|1 2".
    return std::string(TrimText(memo + PositionsText(positions)));
}

THistoryCondition ReadHistoryConditionMemo(const std::string& memo) {
    THistoryCondition c;
    std::string_view rest(memo);
    for (std::size_t bar = rest.find('|'); bar != std::string_view::npos; bar = rest.find('|')) {
        c.Lines.emplace_back(rest.substr(0, bar));
        rest.remove_prefix(bar + 1);
    }
    // The text after the last "|" is kept as the positions text; a memo without "|" is all
    // positions and no lines.
    c.Positions = std::string(rest);
    return c;
}

std::string HotColdConditionMemo(const THotColdCondition& c, const std::vector<int>& positions) {
    const TConditionLineForm form = TConditionLineForm::HotCold;
    TConditionList list;
    // Each HotCold line is "numbers[positions][condition]", with its numbers trimmed.
    list.Lines = {BuildConditionLine(form, {c.Hot, "", "", positions, c.HotCondition}),
                  BuildConditionLine(form, {c.Cold, "", "", positions, c.ColdCondition})};
    list.LogicFlag = true;
    list.LogicText = "AND";
    return WriteConditionMemo(list);
}

THotColdCondition ReadHotColdMemo(const std::string& memo) {
    THotColdCondition c;
    const std::size_t bar = memo.find('|');
    // Without a "|" there are no lines, and every field stays empty.
    if (bar == std::string::npos) return c;
    const std::string first = memo.substr(0, bar);
    const std::string rest = memo.substr(bar + 1);
    // The second line runs up to the next "|", which keeps the logic tail out of it.
    const std::string second = rest.substr(0, std::min(rest.find('|'), rest.size()));
    // numbers[skipped][condition]
    auto read = [](const std::string& piece, std::string& numbers, std::string& condition) {
        const std::size_t open1 = piece.find('[');
        numbers = piece.substr(0, std::min(open1, piece.size()));
        if (open1 == std::string::npos) return;
        const std::size_t open2 = piece.find('[', open1 + 1);
        if (open2 == std::string::npos) return;
        const std::size_t close = piece.find(']', open2 + 1);
        // Worked case "01 02[1 2 ][0-2]": numbers "01 02", the positions bracket is skipped,
        // condition "0-2". With no closing "]", the condition runs to the end of the line.
        condition = piece.substr(open2 + 1, close == std::string::npos ? std::string::npos : close - open2 - 1);
    };
    read(first, c.Hot, c.HotCondition);
    read(second, c.Cold, c.ColdCondition);
    return c;
}
