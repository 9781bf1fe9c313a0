#include "conditions/DefaultConditions.h"

#include "calculators/CalculatorRegistry.h"
#include "conditions/FilterGridRows.h"
#include "evaluation/FilterKinds.h"
#include "platform/Dataset.h"
#include "platform/Exceptions.h"
#include "lottery/U_generalunit.h"

#include <algorithm>

namespace {

// A calculator value as an integer; the calculators write plain decimals, so anything else
// is reported the way a number list reports it.
int ValueOf(const std::string& text) {
    std::vector<int> one = ParseNumberList(text);
    if (one.size() != 1) ThrowNotAnInteger(text);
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
    for (int i = start; i < start + count && i < lines; ++i) {
        // The conditions need every line of the window: one that is no drawing is reported.
        const TDrawing& drawing = drawings[static_cast<size_t>(i)];
        if (!drawing.Fault.empty()) throw EDrawingsFileError(drawing.Fault);
        window.Drawings.Numbers.push_back(drawing.Drawn);
    }

    window.CurrentDrawing = count == 1;
    if (window.CurrentDrawing && start < lines && start >= 1) {
        // A prior line that is no drawing ends the gathering: tag 21 then keeps its value.
        const TDrawing& prior = drawings[static_cast<size_t>(start - 1)];
        if (prior.Fault.empty()) {
            window.Latest = drawings[static_cast<size_t>(start)].Drawn;
            window.Prior = prior.Drawn;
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
    const TParsedDrawings& drawings = window.Drawings;
    const std::vector<int> positions = ParseNumberList(includePos_);
    TCalculatorArgs args;
    args.DigitCount = digitCount;
    for (const TFilterKind& kind : FilterKinds()) {
        if (!kind.HasDefault) continue;
        const int tag = kind.TagNumber();
        Rule& rule = rules_[tag];
        if (kind.PositionsLocked) {
            // The digit places. A three-digit lottery has no thousands digit: that row is
            // emptied without a progress step, and its three digits are places 2 to 4.
            if (digitCount == 3 && kind.Tag == TConditionTag::Position1Number)
                rule = {std::string(), false};
            else
                rule.Condition = DistinctValuesText(StatisticCalculator(kind.Statistic, args)(drawings, positions));
        } else if (kind.Tag == TConditionTag::SameLastDrawn && window.CurrentDrawing) {
            // The current drawing alone: the pairs of equal numbers with the drawing before it.
            if (window.Latest && window.Prior)
                if (auto pairs = SameNumberPairCount(*window.Latest, *window.Prior, digitCount))
                    rule.Condition = std::to_string(*pairs);
        } else {
            rule.Condition = ValueRangeText(StatisticCalculator(kind.Statistic, args)(drawings, positions));
        }
    }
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
    std::vector<TDrawing> read;
    if (!request.Drawings && !ReadDrawingsFile(request.DrawingsFile, read, {request.DigitCount, request.MaxNumber}))
        return false;
    const std::vector<TDrawing>& drawings = request.Drawings ? *request.Drawings : read;
    if (drawings.empty()) return false;
    const TDefaultConditions conditions(ChooseDefaultConditionWindow(drawings, request.Chosen, request.Count),
                                        request.DigitCount);
    if (beforeWalk) beforeWalk();
    WriteDefaultConditions(filters, conditions, step);
    return true;
}
