/*
 * Turns one column of a page's grid rows into chart points and the frequency rows of that column's
 * values.
 */
#include "statistics/ColumnChart.h"

#include "calculators/FrequencyTable.h"

TColumnChart ColumnChartOf(const std::vector<std::vector<std::string>>& rows, int column) {
    static const std::string empty;
    const auto field = [&rows](size_t i, int f) -> const std::string& {
        const auto& row = rows[i];
        // A negative or missing column reads as the shared empty string, so that row is skipped
        // and leaves a gap at its X.
        return f >= 0 && static_cast<size_t>(f) < row.size() ? row[static_cast<size_t>(f)] : empty;
    };
    TColumnChart chart;
    std::vector<std::string> values;
    values.reserve(rows.size());
    chart.Points.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string& v = field(i, column);
        if (v.empty()) continue;
        chart.Points.push_back({static_cast<int>(i), FrequencyValueOf(v), field(i, 0)});
        values.push_back(v);
    }
    chart.Frequency = FrequencyRows(values);
    return chart;
}
