/*
 * Builds a constant table with one entry per condition tag, plus the lookups that read it. Small
 * helpers fill in the fields shared by each family of kinds: base counts, units digit counts,
 * digit places, advanced list kinds and divisor kinds. The table must stay in strictly ascending
 * tag order, which a compile-time check enforces, because FindFilterKind finds a tag by binary
 * search. FilterKindOf dereferences that search's result. FindFilterKindByCaption scans the table
 * in order. ConditionTypeText gives the digit text stored for a type.
 */
#include "evaluation/FilterKinds.h"

#include <algorithm>
#include <array>

namespace {

using enum TConditionTag;
using enum TConditionType;
using enum TConditionEditor;
using P = TConditionParser;
using T = TFilterTest;
using L = TConditionLineForm;
using S = TStatisticButtonPage;

// The order sets the composite sub-codes: Odd is 1 and Prime is 5, the same numbering that
// NumberCountTest in U_filters.cpp switches on.
constexpr std::array<std::string_view, 5> kNumberCountFunctions{"Odd", "Even", "High", "Low", "Prime"};
// Sub-codes 1 to 7 in this order, the same numbering that NumberSumTest switches on, so "Prime
// Sum" is sub-code 6.
constexpr std::array<std::string_view, 7> kNumberSumFunctions{
    "Number Sum",       "High Numbers Sum", "Low Numbers Sum",    "Odd Numbers Sum",
    "Even Numbers Sum", "Prime Sum",        "The Unit Number Sum"};
// Sub-codes 1 to 8 in this order, the same numbering that SuccessiveTest switches on; "Successive
// 2" to "Successive 5" are 5 to 8.
constexpr std::array<std::string_view, 8> kSuccessiveFunctions{
    "Successive",   "Successive Groups", "Odd Successive", "Even Successive",
    "Successive 2", "Successive 3",      "Successive 4",   "Successive 5"};

// A base kind whose assistant statistic is its own tag.
constexpr TFilterKind BaseKind(TConditionTag tag, std::string_view caption, TFilterTest test, bool hasDefault = true,
                               int argument = 0) {
    // The Name equals the Caption. The type is Base with the BaseFilters editor and the Values
    // parser. The statistic is the tag number, so Odd (tag 1) gets statistic 1. There are no
    // functions, no line form and no statistic page.
    return {tag,   caption,  caption, Base,         BaseFilters, P::Values, test, hasDefault, static_cast<int>(tag),
            false, argument, {},      std::nullopt, S::None};
}

// "Units (n) number count".
constexpr TFilterKind UnitsKind(TConditionTag tag, std::string_view caption) {
    // The Argument is the digit counted, taken as the tag's offset from Units0NumberCount.
    // Units7NumberCount is tag 53, so its Argument is 53 - 46 = 7.
    return BaseKind(tag, caption, T::UnitsNumberCount, true, static_cast<int>(tag) - static_cast<int>(Units0NumberCount));
}

// A digit place: its assistant statistic is the place's own code.
constexpr TFilterKind PlaceKind(TConditionTag tag, std::string_view caption, std::string_view name, TFilterTest test) {
    // The statistic maps tags 41 to 44 onto the assistant codes from kAssistantPosition1.
    // Position3Number is 43, giving 43 - 41 + 100 = 102. Positions are locked, and the Name
    // carries the digit's label.
    return {tag,          caption,     name,
            Base,         BaseFilters, P::Values,
            test,         true,        static_cast<int>(tag) - static_cast<int>(Position1Number) + kAssistantPosition1,
            true,         0,           {},
            std::nullopt, S::None};
}

// An advanced kind; `statistic` says whether the assistant has a block for it.
constexpr TFilterKind AdvancedKind(TConditionTag tag, std::string_view caption, TConditionType type,
                                   TConditionEditor editor, TConditionParser parser, TFilterTest test, bool statistic,
                                   TConditionLineForm lineForm, std::span<const std::string_view> functions = {},
                                   int argument = 0, TStatisticButtonPage page = S::None) {
    // No advanced kind gets a default from recent drawings. Without an assistant block the
    // statistic is 0; with one it is the tag number.
    return {tag,   caption,  caption,   type,     editor, parser, test, false, statistic ? static_cast<int>(tag) : 0,
            false, argument, functions, lineForm, page};
}

// "Divided by n": the numbers of a group by their remainder.
constexpr TFilterKind DivisorKind(TConditionTag tag, std::string_view caption, int divisor) {
    // All divisor kinds share the group parser and the NumberGroups test; only the divisor in
    // Argument differs, so "Divided by 7" carries 7.
    return AdvancedKind(tag, caption, List, Adv2, P::Group, T::NumberGroups, true, L::Divided, {}, divisor, S::Divided);
}

// The entries must stay in ascending tag order. There is no entry for tag 40, so HotColdFilter
// (39) is followed directly by Position1Number (41).
constexpr std::array kKinds{
    BaseKind(Odd, "Odd", T::OddCount),
    BaseKind(Even, "Even", T::EvenCount),
    BaseKind(High, "High", T::HighCount),
    BaseKind(Low, "Low", T::LowCount),
    BaseKind(Prime, "Prime", T::PrimeCount),
    BaseKind(NumberSum, "Number Sum", T::Sum),
    BaseKind(AverageValue, "Average Value", T::Average),
    BaseKind(UnitNumberSum, "The Unit Number Sum", T::UnitNumberSum),
    BaseKind(UnitNumberDifferent, "The Unit Number Different", T::UnitNumberDifferent),
    BaseKind(Successive, "Successive", T::LongestAscendingRun),
    BaseKind(SuccessiveGroups, "Successive Groups", T::AscendingRunCount),
    BaseKind(OddSuccessive, "Odd Successive", T::LongestOddRun),
    BaseKind(EvenSuccessive, "Even Successive", T::LongestEvenRun),
    BaseKind(MinimumNumber, "Minimum Number", T::Minimum),
    BaseKind(MaximumNumber, "Maximum Number", T::Maximum),
    BaseKind(FirstLastDistance, "First-Last Distance", T::FirstLastDistance),
    BaseKind(MaxDistance, "Max Distance", T::MaxDistance),
    BaseKind(SmallestDistance, "Smallest Distance", T::SmallestDistance),
    BaseKind(DifferentDistance, "Different Distance", T::DifferentDistance),
    BaseKind(AC, "AC", T::AC),
    BaseKind(SameLastDrawn, "Same Last Drawn", T::SameLastDrawn),
    AdvancedKind(AdvNumberCount, "Adv Number Count", Composite, Adv1, P::Composite, T::NumberCountComposite, true,
                 L::Composite, kNumberCountFunctions),
    AdvancedKind(AdvNumberSum, "Adv Number Sum", Composite, Adv1, P::Composite, T::NumberSumComposite, true,
                 L::Composite, kNumberSumFunctions),
    AdvancedKind(SuccessiveNumberFilter, "Successive Number Filter", Composite, Adv1, P::Composite,
                 T::SuccessiveComposite, true, L::Composite, kSuccessiveFunctions),
    AdvancedKind(RangeFilter, "Range Filter", List, Adv1, P::Group, T::NumberGroups, true, L::Range),
    AdvancedKind(NumberGroupsFilter, "Number Groups Filter", List, Adv1, P::Group, T::NumberGroups, true, L::Group),
    AdvancedKind(MustContainTheNumbers, "Must Contain the Numbers", List, Adv1, P::MustContain, T::MustContain, false,
                 L::MustContain),
    AdvancedKind(LockedNumbers, "Locked Numbers", List, Adv2, P::Locked, T::LockedNumbers, false, L::Locked, {}, 0,
                 S::AppearCount),
    DivisorKind(DividedBy3, "Divided by 3", 3),
    DivisorKind(DividedBy4, "Divided by 4", 4),
    DivisorKind(DividedBy5, "Divided by 5", 5),
    DivisorKind(DividedBy6, "Divided by 6", 6),
    DivisorKind(DividedBy7, "Divided by 7", 7),
    DivisorKind(DividedBy8, "Divided by 8", 8),
    DivisorKind(DividedBy9, "Divided by 9", 9),
    DivisorKind(DividedBy10, "Divided by 10", 10),
    AdvancedKind(MultipleFilter, "Multiple Filter", List, Adv2, P::Group, T::NumberGroups, true, L::Multiple, {}, 0,
                 S::Multiple),
    AdvancedKind(DeleteHistoryDrawings, "Delete History Drawings", List, Adv3, P::History, T::HistoryDrawings, false,
                 L::History),
    AdvancedKind(HotColdFilter, "Hot-Cold Filter", List, Adv3, P::Group, T::NumberGroups, false, L::HotCold),
    PlaceKind(Position1Number, "Position 1 Number", "Position 1 Number (Thousands Digit)", T::Position1),
    PlaceKind(Position2Number, "Position 2 Number", "Position 2 Number (Hundreds Digit)", T::Position2),
    PlaceKind(Position3Number, "Position 3 Number", "Position 3 Number (Tens Digit)", T::Position3),
    PlaceKind(Position4Number, "Position 4 Number", "Position 4 Number (Units Digit)", T::Position4),
    BaseKind(DifferentNumberCount, "Different Number Count", T::DifferentNumberCount, false),
    UnitsKind(Units0NumberCount, "Units (0) number count"),
    UnitsKind(Units1NumberCount, "Units (1) number count"),
    UnitsKind(Units2NumberCount, "Units (2) number count"),
    UnitsKind(Units3NumberCount, "Units (3) number count"),
    UnitsKind(Units4NumberCount, "Units (4) number count"),
    UnitsKind(Units5NumberCount, "Units (5) number count"),
    UnitsKind(Units6NumberCount, "Units (6) number count"),
    UnitsKind(Units7NumberCount, "Units (7) number count"),
    UnitsKind(Units8NumberCount, "Units (8) number count"),
    UnitsKind(Units9NumberCount, "Units (9) number count"),
    BaseKind(RootSum, "Root Sum", T::RootSum),
};

// Each tag must be strictly greater than the one before it, so a duplicated tag also fails the
// check.
constexpr bool AscendingTags() {
    for (std::size_t i = 1; i < kKinds.size(); ++i)
        if (kKinds[i - 1].Tag >= kKinds[i].Tag) return false;
    return true;
}
// If an entry is added out of order, the build stops here instead of producing lookups that
// silently miss.
static_assert(AscendingTags(), "the lookup searches the kinds by tag");

}  // namespace

std::span<const TFilterKind> FilterKinds() { return kKinds; }

const TFilterKind* FindFilterKind(int tag) {
    // Binary search on the tag number, valid only because kKinds is sorted by tag.
    auto it = std::lower_bound(kKinds.begin(), kKinds.end(), tag,
                               [](const TFilterKind& k, int t) { return k.TagNumber() < t; });
    // The search lands on the first entry not below the tag, so the match must be confirmed. Tag
    // 40 lands on Position1Number (41) and gives null; tag 100 runs off the end and gives null.
    return it != kKinds.end() && it->TagNumber() == tag ? &*it : nullptr;
}

// Every named TConditionTag has an entry in kKinds, so the pointer is found for each enumerator
// and dereferenced without a check.
const TFilterKind& FilterKindOf(TConditionTag tag) { return *FindFilterKind(static_cast<int>(tag)); }

const TFilterKind* FindFilterKindByCaption(std::string_view caption) {
    // A linear scan with an exact, case-sensitive comparison; the first matching entry is
    // returned.
    auto it = std::find_if(kKinds.begin(), kKinds.end(), [caption](const TFilterKind& k) { return k.Caption == caption; });
    return it != kKinds.end() ? &*it : nullptr;
}

// The digits match the enumerators' numeric values 1, 2 and 3.
std::string_view ConditionTypeText(TConditionType type) {
    switch (type) {
        case Base: return "1";
        case Composite: return "2";
        case List: return "3";
    }
    // Reached only by a value outside the three enumerators, which gives empty text.
    return "";
}
