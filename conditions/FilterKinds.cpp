/*
 * A constexpr table of every filter kind, built through three helpers that fill the same aggregate
 * for base kinds, digit places and advanced kinds, and three lookups over it. FindFilterKind
 * binary-searches the table by tag, so the entries must stay strictly ascending; a static_assert
 * enforces this at compile time. ConditionTypeText gives the text that Condition_Type stores for a
 * type.
 */
#include "conditions/FilterKinds.h"

#include <algorithm>
#include <array>

namespace {

using enum TConditionType;
using enum TConditionEditor;

// These arrays have static storage, so the spans the advanced kinds keep of them stay valid for
// the whole run.
constexpr std::array<std::string_view, 5> kNumberCountFunctions{"Odd", "Even", "High", "Low", "Prime"};
constexpr std::array<std::string_view, 7> kNumberSumFunctions{
    "Number Sum",       "High Numbers Sum", "Low Numbers Sum",    "Odd Numbers Sum",
    "Even Numbers Sum", "Prime Sum",        "The Unit Number Sum"};
constexpr std::array<std::string_view, 8> kSuccessiveFunctions{
    "Successive",   "Successive Groups", "Odd Successive", "Even Successive",
    "Successive 2", "Successive 3",      "Successive 4",   "Successive 5"};

// A base kind whose assistant statistic is its own tag.
constexpr TFilterKind BaseKind(int tag, std::string_view caption, bool hasDefault = true) {
    // The fields follow the order of TFilterKind: Tag, Caption, Name, Type, Editor, HasDefault,
    // AssistantCode, PositionsLocked, Functions. A base kind's Name is its Caption, and its
    // positions stay unlocked.
    return {tag, caption, caption, Base, BaseFilters, hasDefault, tag, false, {}};
}

// A digit place: its assistant statistic is the place's own code.
constexpr TFilterKind PlaceKind(int tag, std::string_view caption, std::string_view name) {
    // This maps the tags 41..44 onto the assistant's place codes. For example, tag 43 (tens) gives
    // 43 - 41 + 100 = 102, and tag 44 gives 103, which is kAssistantPosition4.
    return {tag, caption, name, Base, BaseFilters, true, tag - 41 + kAssistantPosition1, true, {}};
}

// An advanced kind; `statistic` says whether the assistant has a block for it.
constexpr TFilterKind AdvancedKind(int tag, std::string_view caption, TConditionType type,
                                   TConditionEditor editor, bool statistic,
                                   std::span<const std::string_view> functions = {}) {
    // An advanced kind never has a default. A kind without a statistic gets AssistantCode 0, which
    // means no block.
    return {tag, caption, caption, type, editor, false, statistic ? tag : 0, false, functions};
}

// Entries must stay in ascending tag order. That is why the digit places 41..44 sit between 39 and
// 45, while tag 40 has no entry.
constexpr std::array kKinds{
    BaseKind(1, "Odd"),
    BaseKind(2, "Even"),
    BaseKind(3, "High"),
    BaseKind(4, "Low"),
    BaseKind(5, "Prime"),
    BaseKind(6, "Number Sum"),
    BaseKind(7, "Average Value"),
    BaseKind(8, "The Unit Number Sum"),
    BaseKind(9, "The Unit Number Different"),
    BaseKind(10, "Successive"),
    BaseKind(11, "Successive Groups"),
    BaseKind(12, "Odd Successive"),
    BaseKind(13, "Even Successive"),
    BaseKind(14, "Minimum Number"),
    BaseKind(15, "Maximum Number"),
    BaseKind(16, "First-Last Distance"),
    BaseKind(17, "Max Distance"),
    BaseKind(18, "Smallest Distance"),
    BaseKind(19, "Different Distance"),
    BaseKind(20, "AC"),
    BaseKind(21, "Same Last Drawn"),
    AdvancedKind(22, "Adv Number Count", Composite, Adv1, true, kNumberCountFunctions),
    AdvancedKind(23, "Adv Number Sum", Composite, Adv1, true, kNumberSumFunctions),
    AdvancedKind(24, "Successive Number Filter", Composite, Adv1, true, kSuccessiveFunctions),
    AdvancedKind(25, "Range Filter", List, Adv1, true),
    AdvancedKind(26, "Number Groups Filter", List, Adv1, true),
    AdvancedKind(27, "Must Contain the Numbers", List, Adv1, false),
    AdvancedKind(28, "Locked Numbers", List, Adv2, false),
    AdvancedKind(29, "Divided by 3", List, Adv2, true),
    AdvancedKind(30, "Divided by 4", List, Adv2, true),
    AdvancedKind(31, "Divided by 5", List, Adv2, true),
    AdvancedKind(32, "Divided by 6", List, Adv2, true),
    AdvancedKind(33, "Divided by 7", List, Adv2, true),
    AdvancedKind(34, "Divided by 8", List, Adv2, true),
    AdvancedKind(35, "Divided by 9", List, Adv2, true),
    AdvancedKind(36, "Divided by 10", List, Adv2, true),
    AdvancedKind(37, "Multiple Filter", List, Adv2, true),
    AdvancedKind(38, "Delete History Drawings", List, Adv3, false),
    AdvancedKind(39, "Hot-Cold Filter", List, Adv3, false),
    PlaceKind(41, "Position 1 Number", "Position 1 Number (Thousands Digit)"),
    PlaceKind(42, "Position 2 Number", "Position 2 Number (Hundreds Digit)"),
    PlaceKind(43, "Position 3 Number", "Position 3 Number (Tens Digit)"),
    PlaceKind(44, "Position 4 Number", "Position 4 Number (Units Digit)"),
    BaseKind(45, "Different Number Count", false),
    BaseKind(46, "Units (0) number count"),
    BaseKind(47, "Units (1) number count"),
    BaseKind(48, "Units (2) number count"),
    BaseKind(49, "Units (3) number count"),
    BaseKind(50, "Units (4) number count"),
    BaseKind(51, "Units (5) number count"),
    BaseKind(52, "Units (6) number count"),
    BaseKind(53, "Units (7) number count"),
    BaseKind(54, "Units (8) number count"),
    BaseKind(55, "Units (9) number count"),
    BaseKind(56, "Root Sum"),
};

// The check is strict, so a repeated tag fails it just as a descending one does.
constexpr bool AscendingTags() {
    for (std::size_t i = 1; i < kKinds.size(); ++i)
        if (kKinds[i - 1].Tag >= kKinds[i].Tag) return false;
    return true;
}
static_assert(AscendingTags(), "the lookup searches the kinds by tag");

}  // namespace

// The span views the static table, so callers may keep it.
std::span<const TFilterKind> FilterKinds() { return kKinds; }

const TFilterKind* FindFilterKind(int tag) {
    // lower_bound lands on the first kind whose tag is not below the wanted one. Tag 40 lands on
    // 41 and fails the equality test, and tag 57 lands on end; both give null.
    auto it = std::lower_bound(kKinds.begin(), kKinds.end(), tag,
                               [](const TFilterKind& k, int t) { return k.Tag < t; });
    return it != kKinds.end() && it->Tag == tag ? &*it : nullptr;
}

std::string_view ConditionTypeText(TConditionType type) {
    switch (type) {
        case Base: return "1";
        case Composite: return "2";
        case List: return "3";
    }
    // This is reached only for a value outside the three named enumerators.
    return "";
}
