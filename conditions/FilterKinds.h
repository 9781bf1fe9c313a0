#pragma once
// The kinds of filter condition, keyed by the Condition_Tag of table Filters: what each kind is
// called, which page and editor it belongs to, whether recent drawings give it a default value
// and which statistic the Filters Assistant shows for it. The shipped Filters rows hold one row
// per kind with the caption, name, type and tag given here.
#include <span>
#include <string_view>

// Condition_Type: the grid page and how the filtering run reads the condition.
enum class TConditionType {
    Base = 1,       // "Base Filters": Condition holds the allowed values
    Composite = 2,  // "Advanced Filters": condition lines of statistics in Condition_Memo
    List = 3,       // "Advanced Filters": condition lines of the kind in Condition_Memo
};

// The window that the condition cell's edit button opens.
enum class TConditionEditor {
    BaseFilters,  // TbasefiltersForm
    Adv1,         // Tadv1Form: counts, sums, runs, ranges, groups, required numbers
    Adv2,         // Tadv2Form: locked numbers, divisors, multiples
    Adv3,         // Tadv3Form: built from past drawings
};

struct TFilterKind {
    int Tag;
    // The kind name: Condition_Caption of the shipped row (the filtering run picks the reader
    // of a list filter by it), assistant chart titles, advanced editor captions.
    std::string_view Caption;
    // Condition_Name of the shipped row: the base filter editor shows it after "Base Filters: ".
    std::string_view Name;
    TConditionType Type;
    TConditionEditor Editor;
    bool HasDefault;    // default conditions fill Condition and IncludePos from recent drawings
    int AssistantCode;  // the Filters Assistant's statistic block for it; 0: none
    bool PositionsLocked;  // the base editor's position list is disabled (the digit places)
    // Composite kinds: the statistics its condition lines choose from, in list order.
    std::span<const std::string_view> Functions;
};

// Every kind, ascending by tag: 1 to 56 without 40.
std::span<const TFilterKind> FilterKinds();

// The kind of a tag; null for 40, 100 and above, and any other tag that is no kind.
const TFilterKind* FindFilterKind(int tag);

// The assistant's own codes for the four digit places (thousands, hundreds, tens, units).
// They select a statistic only and are never stored in table Filters.
constexpr int kAssistantPosition1 = 100;
constexpr int kAssistantPosition4 = 103;

// The tag of the thousands digit, which a three-digit lottery never uses.
constexpr int kTagPosition1Number = 41;

// The divisor of "Divided by 3" (tag 29) to "Divided by 10" (tag 36).
constexpr int DivisorOfTag(int tag) { return tag - 26; }
// The digit counted by "Units (0) number count" (tag 46) to "Units (9) number count" (tag 55).
constexpr int UnitsDigitOfTag(int tag) { return tag - 46; }

// The text of TConditionType as stored in Condition_Type.
std::string_view ConditionTypeText(TConditionType type);
