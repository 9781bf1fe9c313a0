#include "statistics/ColumnChart.h"

#include "platform/Dataset.h"
#include "calculators/FrequencyTable.h"

#include <variant>

namespace {

std::string TextOf(const SqlValue& v) {
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    if (const auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&v)) return std::to_string(*d);
    return {};
}

}  // namespace

TColumnChart ColumnChartOf(const TADOQuery& query, int column) {
    TColumnChart chart;
    if (!query.Active() || column < 0 || column >= query.FieldCount()) {
        chart.Frequency = FrequencyRows({});
        return chart;
    }
    // Two fields of every row, read without reading the rows the grid has not shown.
    const std::vector<SqlValue> cells = query.ColumnValues(column);
    const std::vector<SqlValue> labels = query.ColumnValues(0);
    const int rows = static_cast<int>(cells.size());
    std::vector<std::string> values;
    values.reserve(static_cast<size_t>(rows));
    chart.Points.reserve(static_cast<size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        std::string v = TextOf(cells[static_cast<size_t>(i)]);
        if (v.empty()) continue;
        chart.Points.push_back({i, FrequencyValueOf(v), TextOf(labels[static_cast<size_t>(i)])});
        values.push_back(std::move(v));
    }
    chart.Frequency = FrequencyRows(values);
    return chart;
}
