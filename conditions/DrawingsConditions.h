#pragma once
// The drawings-based conditions: "Delete History Drawings" (the numbers of a range of past
// drawings and the positions to compare) and the "Hot-Cold Filter" (the hot and cold numbers
// of such a range, each with its allowed counts), with the settings file each kind keeps in
// the lottery's folder.
#include <string>
#include <vector>

enum class TDrawingsConditionKind { History, HotCold };

// "Delete History Drawings.ini" / "Hot-Cold Filter.ini", and their sections "DHD" / "HCF".
std::string DrawingsConditionIniName(TDrawingsConditionKind kind);
std::string DrawingsConditionSection(TDrawingsConditionKind kind);

// The range and positions the editor of a kind last stored.
struct TDrawingsConditionSettings {
    int FromIndex = -1;  // 0-based index of the From drawing; -1: none
    int ToIndex = -1;
    std::vector<bool> Positions;  // item i checks position i + 1
    bool operator==(const TDrawingsConditionSettings&) const = default;
};

// Keys fromdate, todate, pos0..pos<N-1>. Defaults: the 20th-last and the last drawing of
// `drawingCount`, the digit positions checked and the last `bonusCount` not.
TDrawingsConditionSettings ReadDrawingsConditionSettings(const std::string& iniPath, TDrawingsConditionKind kind,
                                                         int drawingCount, int positionCount, int bonusCount);
// Writes every key in one replacement of the file.
void WriteDrawingsConditionSettings(const std::string& iniPath, TDrawingsConditionKind kind,
                                    const TDrawingsConditionSettings& settings);

// The hot numbers (most frequent first) and the cold numbers (least frequent first) of the
// listed drawings at the positions: maxNumber / 3 of each, from the front and the back of the
// ranking of every number 0..maxNumber, in TwoDigitText form joined by one blank. Throws
// EConvertError when a listed line is no number list.
struct THotColdNumbers {
    std::string Hot, Cold;
};
THotColdNumbers ComputeHotColdNumbers(const std::vector<std::string>& drawingLines, const std::vector<int>& positions,
                                      int maxNumber);

// "Delete History Drawings": every non-blank drawing line followed by "|", then the positions
// text. "" when no line is left (the row then holds no condition).
std::string HistoryConditionMemo(const std::vector<std::string>& drawingLines, const std::vector<int>& positions);
// The lines and the positions text of such a memo.
struct THistoryCondition {
    std::vector<std::string> Lines;
    std::string Positions;
};
THistoryCondition ReadHistoryConditionMemo(const std::string& memo);

// "Hot-Cold Filter": the hot line and the cold line in the group form, numbers[positions]
// [counts], and a logic tail that asks for both: hot[P][C1]|cold[P][C2]|$1AND. The group
// parser of a filtering run reads it, and so does ReadHotColdMemo.
struct THotColdCondition {
    std::string Hot, HotCondition, Cold, ColdCondition;
    bool operator==(const THotColdCondition&) const = default;
};
std::string HotColdConditionMemo(const THotColdCondition& condition, const std::vector<int>& positions);
// The numbers and conditions of a memo with a "|"; all empty for any other text.
THotColdCondition ReadHotColdMemo(const std::string& memo);
