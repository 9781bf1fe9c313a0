#pragma once
// From the texts of table Filters to filter records: the logic texts, the condition-list
// (Condition_Memo) parsers and the building of one record from one checked row.
//
// A text the parsers cannot read throws; the record passed in is then left untouched, so a
// record never holds per-line lists of unequal length.
#include "evaluation/FilterRecord.h"
#include "platform/Exceptions.h"

class TADOQuery;

#include <optional>
#include <vector>
#include <string>

// A memo's logic text, as written: "AND" and "" -> {LogicAnd}, "OR" -> {LogicOr}, anything else
// its number list. The words are exact: "and", " AND" or "&&" throw EConvertError.
LogicList LogicFromText(const std::string& text);

// The main window's Logical Condition: compared with the words after trimming blanks and
// control characters; any other text is read as the number list it is typed as (EConvertError
// when it is none).
LogicList LogicalConditionFromText(const std::string& text);
// Whether a run may start with that Logical Condition: "AND" or "OR" (blanks and control
// characters around them allowed), or a number list as typed.
bool LogicalConditionAccepted(const std::string& text);

// Condition lists: lines, each ended by "|", then "$", a flag digit and the logic text.
// Line forms: composite  name[positions][values]   (name one of the tag's statistics)
//             group      numbers[positions][counts]
//             must       numbers[positions]
//             locked     number[companions][positions][counts]
// Bracket texts are trimmed; an empty memo gives no line and an empty Logic.
// Throw EConvertError on any text they cannot read (a bad number list, a line missing a
// bracket, a composite name the tag does not have, a flag that is no digit).
void ParseCompositeCondition(int tag, const std::string& memo, TFilters_Structure& record);
void ParseGroupCondition(const std::string& memo, TFilters_Structure& record);
void ParseMustContainCondition(const std::string& memo, TFilters_Structure& record);
void ParseLockedCondition(const std::string& memo, TFilters_Structure& record);
// "Delete History Drawings": each listed drawing's numbers followed by "|", then the positions.
// Fills ItemNumbers and Positions; no Logic.
void ParseHistoryCondition(const std::string& memo, TFilters_Structure& record);

// The columns of one row of Filters that a filtering run reads, as texts.
struct TFilterRow {
    std::string Condition_Type;
    std::string Condition_Tag;
    std::string Condition_Caption;
    std::string Condition;
    std::string IncludePos;
    std::string Condition_Memo;
    std::string HoldRemove;
};

// A checked row that cannot take part in a run; what() is the message shown to the user:
// "Filter Name: [<caption>] condition is empty!" or "... condition formate error!".
class EFilterConditionError : public Exception {
public:
    using Exception::Exception;
};

// The record of one checked row; nullopt for a Condition_Type other than "1", "2" or "3".
// Throws EFilterConditionError when the row's Condition is empty or the values or memo cannot
// be read. A Condition_Tag that is no integer (base and list rows) and an IncludePos that is
// no number list throw EConvertError.
std::optional<TFilters_Structure> BuildFilterRecord(const TFilterRow& row);

// The records of every checked row of table Filters, in table order, read through `rows`
// (left closed). Throws the EFilterConditionError of the first row that cannot take part.
std::vector<TFilters_Structure> CheckedFilterRecords(TADOQuery& rows);
