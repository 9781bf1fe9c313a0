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

// The chart of the texts cell(i) labelled label(i) of rows 0 .. rows-1.
template <typename Cell, typename Label>
TColumnChart ChartOf(int rows, Cell cell, Label label) {
    TColumnChart chart;
    std::vector<std::string> values;
    values.reserve(static_cast<size_t>(rows));
    chart.Points.reserve(static_cast<size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        std::string v = cell(static_cast<size_t>(i));
        if (v.empty()) continue;
        chart.Points.push_back({i, FrequencyValueOf(v), label(static_cast<size_t>(i))});
        values.push_back(std::move(v));
    }
    chart.Frequency = FrequencyRows(values);
    return chart;
}

}  // namespace

TColumnChart ColumnChartOf(const TADOQuery& query, int column) {
    if (!query.Active() || column < 0 || column >= query.FieldCount()) {
        TColumnChart chart;
        chart.Frequency = FrequencyRows({});
        return chart;
    }
    // Two fields of every row, read without reading the rows the grid has not shown.
    const std::vector<SqlValue> cells = query.ColumnValues(column);
    const std::vector<SqlValue> labels = query.ColumnValues(0);
    return ChartOf(
        static_cast<int>(cells.size()), [&cells](size_t i) { return TextOf(cells[i]); },
        [&labels](size_t i) { return TextOf(labels[i]); });
}

TColumnChart ColumnChartOf(const std::vector<std::vector<std::string>>& rows, int column) {
    const auto field = [&rows](size_t i, int f) {
        const auto& row = rows[i];
        return f >= 0 && static_cast<size_t>(f) < row.size() ? row[static_cast<size_t>(f)] : std::string();
    };
    return ChartOf(
        static_cast<int>(rows.size()), [&field, column](size_t i) { return field(i, column); },
        [&field](size_t i) { return field(i, 0); });
}
