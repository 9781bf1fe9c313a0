/*
 * Turns an opener's context into an assistant setup, computes the chosen kind's statistic over
 * parsed drawings, and shapes the values into bar or point views. The opening functions decide the
 * ConditionTag: a digit-place row is redirected to its place code (kAssistantPosition1 to
 * kAssistantPosition4) with the positions list hidden, while any other kind keeps its tag and gets
 * a list of position items. AssistantStatistic then resolves that tag back to a kind, fills
 * TCalculatorArgs and the captions, and runs the registry's calculator on the input's drawings and
 * ticked positions. ValueDistribution or ValueFrequency then turn those values into frequency
 * rows, chart points and a proposed condition value.
 */
#include "conditions/AssistantStatistics.h"

#include "calculators/CalculatorRegistry.h"
#include "calculators/FrequencyTable.h"
#include "conditions/ConditionLists.h"
#include "conditions/DefaultConditions.h"
#include "evaluation/FilterKinds.h"
#include "platform/LineReader.h"
#include "lottery/DrawingsFile.h"
#include "lottery/U_generalunit.h"

#include <array>
#include <stdexcept>

namespace {

// The assistant's place codes, thousands to units.
constexpr std::array<const char*, 4> kPlaceNames{"Thousand", "Hundred", "Ten", "Units"};

// Maps the place codes to 0..3, the index into kPlaceNames; it only means something once
// IsPlaceCode holds.
int PlaceIndex(int code) { return code - kAssistantPosition1; }
bool IsPlaceCode(int code) { return code >= kAssistantPosition1 && code <= kAssistantPosition4; }

// Returns the first kind in the table whose Statistic equals the code, or nullptr. A place code is
// no kind's own tag, so this is how its caption is found.
const TFilterKind* KindOfStatistic(int statistic) {
    for (const TFilterKind& kind : FilterKinds())
        if (kind.Statistic == statistic) return &kind;
    return nullptr;
}

// Items are labelled "1" to "count" and the first `ticked` of them are ticked. With digitCount 4
// and bonusCount 1 this gives five items with 1 to 4 ticked, so the bonus position starts
// unticked.
std::vector<std::pair<std::string, bool>> PositionItems(int count, int ticked) {
    std::vector<std::pair<std::string, bool>> items;
    for (int p = 1; p <= count; ++p) items.emplace_back(std::to_string(p), p <= ticked);
    return items;
}

std::optional<std::string> ProposalOf(const std::vector<std::string>& values) {
    // A value that is no integer leaves the earlier proposal, as no value does.
    try {
        return ValueRangeText(values);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

// The caption suffix is set before the kind is looked at, so both outcomes carry it; only the tag
// and the positions list depend on the row's kind.
TAssistantOpening GridAssistantOpening(int tag, const std::string& caption, int digitCount, int bonusCount) {
    TAssistantOpening opening;
    opening.ConditionTag = tag;
    opening.CaptionSuffix = " - " + caption;
    const TFilterKind* kind = FindFilterKind(tag);
    // A lottery of fewer than four digits has no thousands: its row keeps its own tag, which
    // computes nothing.
    const bool noThousands = kind && kind->Statistic == kAssistantPosition1 && digitCount < 4;
    // A place statistic replaces the row's tag, so AssistantStatistic takes its place-code branch.
    // The thousands row of a lottery with fewer than four digits falls through and keeps its own
    // tag, which AssistantStatistic rejects.
    if (kind && IsPlaceCode(kind->Statistic) && !noThousands) {
        opening.ConditionTag = kind->Statistic;
        opening.ShowPositions = false;
        return opening;
    }
    opening.Positions = PositionItems(digitCount + bonusCount, digitCount);
    return opening;
}

TAssistantOpening EditorAssistantOpening(int tag, const std::string& caption,
                                         std::vector<std::pair<std::string, bool>> positions,
                                         std::optional<TAssistantEditorChoice> editor) {
    TAssistantOpening opening;
    const TFilterKind* kind = FindFilterKind(tag);
    // Unlike the grid opener, no digit count is checked here, and a place kind drops both the
    // handed positions and the editor choice.
    if (kind && IsPlaceCode(kind->Statistic)) {
        opening.ConditionTag = kind->Statistic;
        opening.CaptionSuffix = std::string(" - ") + kPlaceNames[static_cast<size_t>(PlaceIndex(kind->Statistic))];
        opening.ShowPositions = false;
        return opening;
    }
    opening.ConditionTag = tag;
    opening.CaptionSuffix = " - " + caption;
    opening.Positions = std::move(positions);
    opening.Editor = std::move(editor);
    return opening;
}

TAssistantOpening PlaceAssistantOpening(int position, int digitCount) {
    TAssistantOpening opening;
    // Worked: in Pick-4, position 1 gives kAssistantPosition1 (thousands). In Pick-3, position 1
    // gives kAssistantPosition1 + 1 (hundreds) and position 3 gives kAssistantPosition1 + 3
    // (units).
    const int code = (digitCount == 4 ? kAssistantPosition1 - 1 : kAssistantPosition1) + position;
    // Only the upper end is capped: a Pick-3 position 4 would be kAssistantPosition1 + 4 and
    // becomes the units code.
    opening.ConditionTag = std::min(code, kAssistantPosition4);
    opening.CaptionSuffix = " - Position " + std::to_string(position);
    opening.ShowPositions = false;
    return opening;
}

TAssistantOpening SumAssistantOpening(int digitCount) {
    TAssistantOpening opening;
    opening.ConditionTag = TagNumber(TConditionTag::NumberSum);
    opening.CaptionSuffix = " - Number Sum";
    opening.Positions = PositionItems(digitCount, digitCount);
    return opening;
}

std::vector<int> TickedPositions(const std::vector<std::pair<std::string, bool>>& items) {
    std::vector<int> positions;
    for (const auto& [text, ticked] : items)
        if (ticked) positions.push_back(NumberFromText(TrimText(text)));
    return positions;
}

std::string AssistantPositionsText(const std::vector<int>& positions) {
    std::string text = "Position: ";
    for (size_t i = 0; i < positions.size(); ++i) text += (i ? "," : "") + std::to_string(positions[i]);
    return text;
}

TAssistantStatistic AssistantStatistic(const TAssistantInput& input) {
    TAssistantStatistic out;
    TCalculatorArgs args;
    args.MaxNumber = input.MaxNumber;
    args.DigitCount = input.DigitCount;
    int function = 0;
    std::string caption, positionsText = AssistantPositionsText(input.Positions);

    // For a place code the caption comes from the kind that has the code as its statistic. The
    // chart title then names the place, "Position 1" to "Position 4", instead of the ticked list.
    if (IsPlaceCode(input.ConditionTag)) {
        const TFilterKind* place = KindOfStatistic(input.ConditionTag);
        if (!place) return out;
        caption = std::string(place->Caption);
        positionsText = "Position " + std::to_string(PlaceIndex(input.ConditionTag) + 1);
        // The thousands keep the opener's caption; the others name their place.
        if (input.ConditionTag != kAssistantPosition1)
            out.WindowCaption = kPlaceNames[static_cast<size_t>(PlaceIndex(input.ConditionTag))];
    } else {
        const TFilterKind* kind = FindFilterKind(input.ConditionTag);
        // A digit-place row's own tag, and the kinds without a statistic, compute nothing.
        if (!kind || kind->Statistic != input.ConditionTag) return out;
        caption = std::string(kind->Caption);
        // Composite kinds (those with a Functions list) and Group-parser kinds both depend on the
        // editor's choice; all other kinds run directly on the positions.
        const bool groupKind = kind->Parser == TConditionParser::Group;
        if (!kind->Functions.empty() || groupKind) {
            if (!input.Editor) return out;  // the editor's choice is what these kinds show
            const TAssistantEditorChoice& editor = *input.Editor;
            if (!kind->Functions.empty()) {
                function = editor.Function;
                // An index outside the Functions list computes nothing, and that includes -1 for
                // no selection. Otherwise the chosen function's name becomes the caption and its
                // index goes to the registry.
                if (function < 0 || function >= static_cast<int>(kind->Functions.size())) return out;
                caption = std::string(kind->Functions[static_cast<size_t>(function)]);
            } else {
                std::string group, detail;
                // Range Filter turns its two box texts into one list through RangeText and shows
                // that list. Number Groups shows its numbers, while Divided by and Multiple show
                // their ticks.
                if (kind->Tag == TConditionTag::RangeFilter) {
                    group = detail = RangeText(editor.RangeFrom, editor.RangeTo);
                } else {
                    group = std::string(TrimText(editor.Numbers));
                    detail = kind->Tag == TConditionTag::NumberGroupsFilter ? group : editor.Ticks;
                }
                // Only numbers a drawing can hold can match: a typed 0-999999 would otherwise be
                // walked for every drawing of the range.
                std::vector<int> numbers = ParseNumberList(group);
                std::erase_if(numbers, [](int n) { return n < 0 || n > kHighestDrawnNumber; });
                args.Group = std::move(numbers);
                caption += " (" + detail + ")";
            }
        }
        // Different Number Count reads all of a drawing's numbers rather than the ticked
        // positions, so its caption replaces the positions text and also names the window.
        if (kind->Tag == TConditionTag::DifferentNumberCount) {
            out.WindowCaption = caption;
            positionsText = caption;
        }
    }

    const TStatisticCalculator calculator = StatisticCalculator(input.ConditionTag, std::move(args), function);
    // An empty calculator means the tag has no statistic, and Computed stays false. Caption and
    // texts are stored only after the calculator returns.
    if (!calculator) return out;
    out.Values = calculator(input.Drawings, input.Positions);
    out.Computed = true;
    out.Caption = std::move(caption);
    out.PositionsText = std::move(positionsText);
    return out;
}

TValueView ValueDistribution(const std::vector<std::string>& values, const std::string& caption,
                             const std::string& positionsText) {
    TValueView view;
    // Passing false gives the plain table; ValueFrequency passes true to get the extra frequency
    // rows.
    view.Rows = FrequencyRows(values, false);
    view.Title = caption + " (" + positionsText + ")";
    // The rows before "Total" are the distinct values with their counts, in bar order.
    for (const auto& row : view.Rows) {
        if (row[0] == "Total") break;
        // The point's x is the bar's place, y is the count parsed from the row's second column,
        // and the label is the value text.
        view.Points.push_back({static_cast<int>(view.Points.size()), FrequencyValueOf(row[1]), row[0]});
    }
    view.Proposal = ProposalOf(values);
    return view;
}

TValueView ValueFrequency(const std::vector<std::string>& values, const std::vector<std::string>& labels,
                          const std::string& caption, const std::string& positionsText) {
    // Checked before any row is built, so too few labels throw at once; extra labels are ignored.
    if (labels.size() < values.size()) throw std::out_of_range("vector");
    TValueView view;
    view.Rows = FrequencyRows(values, true);
    view.Title = caption + " (" + positionsText + ")";
    view.Points.reserve(values.size());
    for (size_t i = 0; i < values.size(); ++i)
        view.Points.push_back({static_cast<int>(i), FrequencyValueOf(values[i]), labels[i]});
    view.Proposal = ProposalOf(values);
    return view;
}

std::string BitmapFileName(const std::string& chosen) {
    // The match is case-sensitive: "chart.bmp" becomes "chart.bmp.Bmp".
    if (chosen.size() >= 4 && chosen.compare(chosen.size() - 4, 4, ".Bmp") == 0) return chosen;
    return chosen + ".Bmp";
}
