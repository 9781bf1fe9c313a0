#include "conditions/DefaultConditions.h"

#include "calculators/U_statistic.h"
#include "conditions/FilterGridRows.h"
#include "conditions/FilterKinds.h"
#include "platform/Dataset.h"
#include "platform/Exceptions.h"
#include "shell/U_generalunit.h"

#include <algorithm>

namespace {

constexpr int kTagSameLastDrawn = 21;
constexpr int kTagPosition2Number = 42;
constexpr int kTagPosition3Number = 43;
constexpr int kTagPosition4Number = 44;
constexpr int kTagFirstUnitsCount = 46;
constexpr int kTagLastUnitsCount = 55;
constexpr int kTagRootSum = 56;

// A calculator value as an integer; the calculators write plain decimals, so anything else
// is reported the way a number list reports it.
int ValueOf(const std::string& text) {
    std::vector<int> one = ParseNumberList(text);
    if (one.size() != 1) throw EConvertError("'" + text + "' is not a valid integer value");
    return one.front();
}

}  // namespace

std::string AllPositionsText(int digitCount) {
    std::string text;
    for (int p = 1; p <= digitCount; ++p) {
        if (p > 1) text += ' ';
        text += std::to_string(p);
    }
    return text;
}

TDefaultConditionWindow ChooseDefaultConditionWindow(const std::vector<TDrawing>& drawings, int chosen, int count) {
    TDefaultConditionWindow window;
    if (count < 1) return window;
    const int lines = static_cast<int>(drawings.size());
    const int start = chosen + 1 > count ? chosen + 1 - count : 0;
    for (int i = start; i < start + count && i < lines; ++i)
        window.Drawings.push_back(drawings[static_cast<size_t>(i)].Numbers);

    window.CurrentDrawing = count == 1;
    if (window.CurrentDrawing && start < lines && start >= 1) {
        // A drawing that is no number list ends the gathering: tag 21 then keeps its value.
        try {
            window.Latest = ParseNumberList(drawings[static_cast<size_t>(start)].Numbers);
            window.Prior = ParseNumberList(drawings[static_cast<size_t>(start - 1)].Numbers);
        } catch (const EConvertError&) {
            window.Latest.reset();
            window.Prior.reset();
        }
    }
    return window;
}

std::optional<std::string> ValueRangeText(const std::vector<std::string>& values) {
    if (values.empty()) return std::nullopt;
    int low = ValueOf(values.front());
    int high = low;
    for (const auto& text : values) {
        int v = ValueOf(text);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    if (low == high) return std::to_string(low);
    return std::to_string(low) + "-" + std::to_string(high);
}

std::string DistinctValuesText(std::vector<std::string> values) {
    std::sort(values.begin(), values.end());  // std::string compares byte-wise: "10" < "2"
    values.erase(std::unique(values.begin(), values.end()), values.end());
    std::string text;
    for (const auto& v : values) {
        if (!text.empty()) text += ' ';
        text += v;
    }
    return text;
}

std::optional<int> SameNumberPairCount(const std::vector<int>& latest, const std::vector<int>& prior, int digitCount) {
    if (digitCount < 0 || static_cast<int>(latest.size()) < digitCount || static_cast<int>(prior.size()) < digitCount)
        return std::nullopt;
    int pairs = 0;
    for (int i = 0; i < digitCount; ++i)
        for (int j = 0; j < digitCount; ++j)
            if (latest[static_cast<size_t>(i)] == prior[static_cast<size_t>(j)]) ++pairs;
    return pairs;
}

TDefaultConditions::TDefaultConditions(const TDefaultConditionWindow& window, int digitCount)
    : includePos_(AllPositionsText(digitCount)) {
    const TParsedDrawings drawings = ParseDrawings(window.Drawings);
    const std::vector<int> positions = ParseNumberList(includePos_);
    using Calculator = std::vector<std::string> (*)(const TParsedDrawings&, const std::vector<int>&);
    const std::pair<int, Calculator> ranges[] = {
        {1, &CalcOdd},
        {2, &CalcEven},
        {3, &CalcHigh},
        {4, &CalcLow},
        {5, &CalcPrime},
        {6, &CalcNumberSum},
        {7, &CalcAverageValue},
        {8, &CalcUnitNumberSum},
        {9, &CalcUnitNumberDifferent},
        {10, &CalcSuccessive},
        {11, &CalcSuccessiveGroups},
        {12, &CalcOddSuccessive},
        {13, &CalcEvenSuccessive},
        {14, &CalcMinimumNumber},
        {15, &CalcMaximumNumber},
        {16, &CalcFirstLastDistance},
        {17, &CalcMaxDistance},
        {18, &CalcSmallestDistance},
        {19, &CalcDifferentDistance},
        {20, &CalcAC},
        {kTagRootSum, &CalcRootSum},
    };
    for (const auto& [tag, calc] : ranges) rules_[tag].Condition = ValueRangeText(calc(drawings, positions));

    // Same Last Drawn: over the pairs of neighbouring drawings; for the current drawing alone,
    // the pairs of equal numbers with the drawing before it.
    std::optional<std::string> sameLastDrawn;
    if (!window.CurrentDrawing) {
        sameLastDrawn = ValueRangeText(CalcSameLastDrawn(drawings, positions));
    } else if (window.Latest && window.Prior) {
        if (auto pairs = SameNumberPairCount(*window.Latest, *window.Prior, digitCount))
            sameLastDrawn = std::to_string(*pairs);
    }
    rules_[kTagSameLastDrawn].Condition = sameLastDrawn;

    for (int tag = kTagFirstUnitsCount; tag <= kTagLastUnitsCount; ++tag)
        rules_[tag].Condition = ValueRangeText(CalcUnitsNumberCount(drawings, positions, UnitsDigitOfTag(tag)));

    // The digit places. A three-digit lottery has no thousands digit: that row is emptied
    // without a progress step, and its three digits are places 2 to 4.
    if (digitCount == 3)
        rules_[kTagPosition1Number] = {std::string(), false};
    else
        rules_[kTagPosition1Number].Condition = DistinctValuesText(CalcPosition1(drawings));
    rules_[kTagPosition2Number].Condition = DistinctValuesText(CalcPosition2(drawings, digitCount));
    rules_[kTagPosition3Number].Condition = DistinctValuesText(CalcPosition3(drawings, digitCount));
    rules_[kTagPosition4Number].Condition = DistinctValuesText(CalcPosition4(drawings, digitCount));
}

bool TDefaultConditions::StepsProgress(int tag) const {
    auto it = rules_.find(tag);
    return it != rules_.end() && it->second.Step;
}

std::optional<std::string> TDefaultConditions::ConditionOf(int tag) const {
    auto it = rules_.find(tag);
    if (it == rules_.end()) return std::nullopt;
    return it->second.Condition;
}

void WriteDefaultConditions(TADOQuery& filters, const TDefaultConditions& conditions,
                            const std::function<void(int tag)>& step) {
    EditEveryFilterRow(filters, [&] {
        const int tag = filters.FieldByName("Condition_Tag").AsInteger();
        filters.FieldByName("IncludePos").SetAsString(conditions.IncludePos());
        if (conditions.StepsProgress(tag) && step) step(tag);
        if (auto condition = conditions.ConditionOf(tag)) filters.FieldByName("Condition").SetAsString(*condition);
    });
}

bool BuildDefaultConditionRows(TADOQuery& filters, const TDefaultConditionsRequest& request,
                               const std::function<void()>& beforeWalk, const std::function<void(int tag)>& step) {
    std::vector<TDrawing> drawings;
    if (!ReadDrawingsFile(request.DrawingsFile, drawings) || drawings.empty()) return false;
    const TDefaultConditions conditions(ChooseDefaultConditionWindow(drawings, request.Chosen, request.Count),
                                        request.DigitCount);
    if (beforeWalk) beforeWalk();
    WriteDefaultConditions(filters, conditions, step);
    return true;
}
