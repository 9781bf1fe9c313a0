/*
 * Builds frequency tables from a column of value texts. The texts are counted in an ordered map,
 * which fixes the row order. FrequencyValueOf turns each distinct text into an integer for the
 * Max, Min and Average rows. FrequencyFields supplies the matching column layout of the work
 * table.
 */
#include "calculators/FrequencyTable.h"

#include "lottery/WorkTables.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>

namespace {

std::string Fixed2(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

}  // namespace

// Returns 0 for an empty text or a lone sign. More than 18 digits also gives 0, which keeps v * 10
// within long long.
long long FrequencyValueOf(const std::string& text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i == text.size() || text.size() - i > 18) return 0;
    long long v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return 0;
        v = v * 10 + (text[i] - '0');
    }
    return negative ? -v : v;
}

std::vector<std::vector<std::string>> FrequencyRows(const std::vector<std::string>& values, bool frequencyExtremes) {
    // std::string orders by unsigned bytes, a prefix first: the order the table shows.
    std::map<std::string, long long> counts;
    for (const std::string& v : values) ++counts[v];

    // Within the loop, counts holds at least one text, so n is nonzero and the division is
    // defined.
    const long long n = static_cast<long long>(values.size());
    std::vector<std::vector<std::string>> rows;
    rows.reserve(counts.size() + 6);
    long long maxCount = 0, minCount = std::numeric_limits<long long>::max();
    long long maxValue = std::numeric_limits<long long>::min(), minValue = std::numeric_limits<long long>::max();
    double sum = 0;
    for (const auto& [text, count] : counts) {
        // Only the ratio is single precision; the percentage is taken in double, so 1 of 160
        // reads 0.63%, not the 0.62% a single-precision product rounds to.
        const float ratio = static_cast<float>(count) / static_cast<float>(n);
        rows.push_back({text, std::to_string(count), Fixed2(static_cast<double>(ratio) * 100) + "%"});
        maxCount = std::max(maxCount, count);
        minCount = std::min(minCount, count);
        // A text that is not an integer counts as 0 toward Max, Min and Average.
        const long long value = FrequencyValueOf(text);
        maxValue = std::max(maxValue, value);
        minValue = std::min(minValue, value);
        sum += static_cast<double>(value);
    }
    rows.push_back({"Total", std::to_string(n), "100%"});
    // With no values, only "Total" with "0" remains, so the extremes are never shown at their
    // sentinel starting values.
    if (counts.empty()) return rows;
    if (frequencyExtremes) {
        rows.push_back({"Max Frequency", std::to_string(maxCount), ""});
        rows.push_back({"Min Frequency", std::to_string(minCount), ""});
    }
    rows.push_back({"Max", std::to_string(maxValue), ""});
    rows.push_back({"Min", std::to_string(minValue), ""});
    // The mean of the distinct values: 1, 1, 4 gives (1 + 4) / 2, shown as "2.50".
    rows.push_back({"Average", Fixed2(sum / static_cast<double>(counts.size())), ""});
    return rows;
}

TFieldList FrequencyFields() {
    TFieldList list = WorkTableFields("tmp");
    list.Field("Value").Width = 104;
    return list;
}
