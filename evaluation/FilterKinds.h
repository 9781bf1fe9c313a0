#pragma once
// The kinds of filter condition, keyed by the Condition_Tag of table Filters: the one place
// where a tag number means something. Per kind: what it is called, its grid page and editor,
// how the filtering run reads its row and tests a ticket, whether recent drawings give it a
// default value, and which statistic describes it (calculators/CalculatorRegistry.h maps a
// statistic to its calculator). The build writes the shipped Filters rows from this table:
// one row per kind with its caption, name, type and tag.
#include <optional>
#include <span>
#include <string_view>

// The Condition_Tag of every kind: 1 to 56 without 40.
enum class TConditionTag : int {
    Odd = 1,
    Even,
    High,
    Low,
    Prime,
    NumberSum,
    AverageValue,
    UnitNumberSum,
    UnitNumberDifferent,
    Successive,
    SuccessiveGroups,
    OddSuccessive,
    EvenSuccessive,
    MinimumNumber,
    MaximumNumber,
    FirstLastDistance,
    MaxDistance,
    SmallestDistance,
    DifferentDistance,
    AC,
    SameLastDrawn,
    AdvNumberCount,
    AdvNumberSum,
    SuccessiveNumberFilter,
    RangeFilter,
    NumberGroupsFilter,
    MustContainTheNumbers,
    LockedNumbers,
    DividedBy3,
    DividedBy4,
    DividedBy5,
    DividedBy6,
    DividedBy7,
    DividedBy8,
    DividedBy9,
    DividedBy10,
    MultipleFilter,
    DeleteHistoryDrawings,
    HotColdFilter,
    Position1Number = 41,  // the thousands digit, which a three-digit lottery never uses
    Position2Number,
    Position3Number,
    Position4Number,
    DifferentNumberCount,
    Units0NumberCount,
    Units1NumberCount,
    Units2NumberCount,
    Units3NumberCount,
    Units4NumberCount,
    Units5NumberCount,
    Units6NumberCount,
    Units7NumberCount,
    Units8NumberCount,
    Units9NumberCount,
    RootSum,
};

constexpr int TagNumber(TConditionTag tag) { return static_cast<int>(tag); }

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

// How the filtering run reads a row of the kind into a filter record (ConditionParsers.h).
enum class TConditionParser {
    Values,       // Condition: the allowed values; IncludePos: the positions
    Composite,    // memo lines  name[positions][values], name one of the kind's Functions
    Group,        // memo lines  numbers[positions][counts]
    MustContain,  // memo lines  numbers[positions]
    Locked,       // memo lines  number[companions][positions][counts]
    History,      // memo: the listed drawings, each ended by "|", then the positions
};

// What decides whether a ticket meets a condition of the kind (FilterEvaluation.cpp).
enum class TFilterTest {
    None,
    // Base kinds: the statistic of the numbers at the record's positions is one of its values.
    OddCount,
    EvenCount,
    HighCount,
    LowCount,
    PrimeCount,
    Sum,
    Average,
    UnitNumberSum,
    UnitNumberDifferent,
    LongestAscendingRun,
    AscendingRunCount,
    LongestOddRun,
    LongestEvenRun,
    Minimum,
    Maximum,
    FirstLastDistance,
    MaxDistance,
    SmallestDistance,
    DifferentDistance,
    AC,
    SameLastDrawn,
    DifferentNumberCount,
    UnitsNumberCount,  // of the kind's Argument
    RootSum,
    // Over the whole ticket.
    NumberCountComposite,
    NumberSumComposite,
    SuccessiveComposite,
    NumberGroups,
    MustContain,
    LockedNumbers,
    HistoryDrawings,
    Position1,
    Position2,
    Position3,
    Position4,
};

// How an advanced editor builds and reads the lines of a list kind (conditions/ConditionLists.h).
enum class TConditionLineForm {
    Composite,    // name[P][C]
    Range,        // a-b[P][C]
    Group,        // N[P][C]      numbers typed or chosen on the number panel
    MustContain,  // N[P]
    Locked,       // K[M][P][C]
    Divided,      // N[P][C]      numbers from the remainders
    Multiple,     // N[P][C]      numbers from the multiple classes
    History,      // the numbers of one past drawing
    HotCold,      // hot and cold lines, written by the drawings-based editor
};

// The statistics window page that the kind's editor opens with its "Statistic" button.
enum class TStatisticButtonPage {
    None,
    AppearCount,  // the Same Time Appear Count page
    Divided,      // the Divided page, with the kind's Argument as divisor
    Multiple,
};

struct TFilterKind {
    TConditionTag Tag;
    // The kind name: Condition_Caption of the shipped row (the filtering run picks the reader
    // of a list filter by it), assistant chart titles, advanced editor captions.
    std::string_view Caption;
    // Condition_Name of the shipped row: the base filter editor shows it after "Base Filters: ".
    std::string_view Name;
    TConditionType Type;
    TConditionEditor Editor;
    TConditionParser Parser;
    TFilterTest Test;
    bool HasDefault;  // default conditions fill Condition and IncludePos from recent drawings
    // The statistic the Filters Assistant shows for the kind (its statistic block); 0: none.
    // Base kinds: the tag itself; the digit places: the assistant's own place codes.
    int Statistic;
    bool PositionsLocked;  // the base editor's position list is disabled (the digit places)
    // Units counts: the digit counted; "Divided by" kinds: the divisor; otherwise 0.
    int Argument;
    // Composite kinds: the statistics its condition lines choose from, in list order; a line's
    // sub-code is its place in this list, from 1.
    std::span<const std::string_view> Functions;
    // Advanced kinds: the form of their condition lines; base kinds have none.
    std::optional<TConditionLineForm> LineForm;
    TStatisticButtonPage StatisticPage;

    int TagNumber() const { return static_cast<int>(Tag); }
};

// Every kind, ascending by tag.
std::span<const TFilterKind> FilterKinds();

// The kind of a tag; null for 40, 100 and above, and any other tag that is no kind.
const TFilterKind* FindFilterKind(int tag);
const TFilterKind& FilterKindOf(TConditionTag tag);
// The kind whose Caption is `caption` exactly; null when none is.
const TFilterKind* FindFilterKindByCaption(std::string_view caption);

// The assistant's own statistics of the four digit places (thousands, hundreds, tens, units).
// They select a statistic only and are never stored in table Filters.
constexpr int kAssistantPosition1 = 100;
constexpr int kAssistantPosition4 = 103;

// The text of TConditionType as stored in Condition_Type.
std::string_view ConditionTypeText(TConditionType type);
