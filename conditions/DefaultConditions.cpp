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
    const auto line = [&](int i) -> const TDrawing& { return drawings[static_cast<size_t>(i)]; };
    // The window is chosen among the lines that are drawings as among the lines of a file that
    // holds nothing else.
    std::vector<int> good;
    for (int i = 0; i < lines; ++i)
        if (line(i).Fault.empty()) good.push_back(i);
    const int goodCount = static_cast<int>(good.size());
    const auto goodLine = [&](int i) { return good[static_cast<size_t>(i)]; };
    // The chosen line's place among them: the last drawing at or before it; a line past the end
    // of the file stays as far past the last drawing.
    const int last = chosen < lines
                         ? static_cast<int>(std::upper_bound(good.begin(), good.end(), chosen) - good.begin()) - 1
                         : chosen - (lines - goodCount);
    const int start = last + 1 > count ? last + 1 - count : 0;
    const int end = std::min(start + count, goodCount);
    for (int i = start; i < end; ++i) window.Drawings.Numbers.push_back(line(goodLine(i)).Drawn);

    window.CurrentDrawing = count == 1;
    const bool prior = window.CurrentDrawing && start < end && start >= 1;
    if (prior) {
        window.Latest = window.Drawings.Numbers.front();
        window.Prior = line(goodLine(start - 1)).Drawn;
    }

    // The lines passed over: from the first drawing read to the last one or the chosen line,
    // whichever comes later; every line of a file that holds no drawing.
    int from = 0, to = goodCount == 0 ? lines - 1 : -1;
    if (start < end) {
        from = goodLine(prior ? start - 1 : start);
        to = std::min(std::max(goodLine(end - 1), chosen), lines - 1);
    }
    for (int i = from; i <= to; ++i)
        if (!line(i).Fault.empty()) window.Faults.push_back(line(i).Fault);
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

TDefaultConditionsRun BuildDefaultConditionRows(TADOQuery& filters, const TDefaultConditionsRequest& request,
                                                const std::function<void()>& beforeWalk,
                                                const std::function<void(int tag)>& step) {
    std::vector<TDrawing> read;
    if (!request.Drawings && !ReadDrawingsFile(request.DrawingsFile, read, {request.DigitCount, request.MaxNumber}))
        return {};
    const std::vector<TDrawing>& drawings = request.Drawings ? *request.Drawings : read;
    if (drawings.empty()) return {};
    TDefaultConditionWindow window = ChooseDefaultConditionWindow(drawings, request.Chosen, request.Count);
    TDefaultConditionsRun run;
    run.Faults = std::move(window.Faults);
    // Only lines that are no drawing: nothing to take the values from.
    if (window.Drawings.Numbers.empty()) return run;
    const TDefaultConditions conditions(window, request.DigitCount);
    if (beforeWalk) beforeWalk();
    WriteDefaultConditions(filters, conditions, step);
    run.Built = true;
    return run;
}
