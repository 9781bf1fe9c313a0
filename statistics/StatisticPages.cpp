#include "statistics/StatisticPages.h"

#include "calculators/CalculatorRegistry.h"
#include "calculators/U_statistic.h"
#include "evaluation/U_filters.h"
#include "lottery/WorkTables.h"
#include "statistics/Prediction.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

using Row = std::vector<std::string>;
using Values = std::vector<std::string>;

constexpr std::array<TStatisticPageInfo, kStatisticPageCount> kPages{{
    {"Base", true, "comDBGridEh", "ComprehensiveAnalyze", "comChart2", "Base"},
    {"Drawings Distributing", true, "distributingDBGridEh", "DrawingsDistributing", nullptr, nullptr},
    {"Drawings", true, "drawingsDBGridEh", "DrawingsNumber", "drawingsChart2", "Drawings Number"},
    {"Hot-Cold ", false, "hotcoldDBGridEh", "hotcold", nullptr, nullptr},
    {"Odd-Even", true, "oddevenDBGridEh", "OddEven", "oddevenChart2", "Odd-Even Analyze"},
    {"High-Low", true, "bigsmallDBGridEh", "BigSmall", "bigsmallChart2", "Big-Small Analyze"},
    {"Successive", true, "bejoinedDBGridEh", "BeJoined", "bejoinedChart2", "Be Joined Analyze"},
    {"Sum", true, "sumDBGridEh", "SumA", "sumChart2", "Sum Analyze"},
    {"Distance", true, "apartDBGridEh", "Apart", "disChart2", "Apart Analyze"},
    {"Range", true, "intervalDBGridEh", "IntervalA", "intervalChart2", "Interval Analyze"},
    {"AC", true, "acDBGridEh", "ACA", "acChart2", "AC Analyze"},
    {"Divided", true, "divDBGridEh", "Residue", "divChart2", "Residue Analyze"},
    {"Multiple", true, "multipleDBGridEh", "Multiple", "muChart2", "Multiple Analyze"},
    {"Same The Time Appear Count Analyze", false, "appearDBGridEh", "AppearCount", nullptr, nullptr},
    {"Prior Drawings", true, "beforedrawingsDBGridEh", "BeforeDrawings", "priChart2", "Drawings Analyze"},
}};

std::string TwoDigits(int v) { return v >= 0 && v < 10 ? "0" + std::to_string(v) : std::to_string(v); }

// What every page reads of the range: the drawings' numbers parsed once, and their values at
// the ticked positions.
struct TRange {
    TParsedDrawings Parsed;
    std::vector<std::vector<int>> Chosen;
};

TRange ReadRange(const TStatisticInput& in) {
    TRange r;
    r.Parsed.Numbers = in.Drawings.Numbers();
    r.Chosen.reserve(r.Parsed.Numbers.size());
    for (const auto& numbers : r.Parsed.Numbers) r.Chosen.push_back(SelectPositions(numbers, in.Positions));
    return r;
}

size_t Count(const TStatisticInput& in) { return static_cast<size_t>(in.Drawings.Count()); }

Row LabelRow(const TStatisticInput& in, size_t i, size_t fields) {
    Row row;
    row.reserve(fields);
    row.push_back(in.Drawings.Labels()[i]);
    row.push_back(in.Drawings.NumbersTexts()[i]);
    return row;
}

// The values of the named calculators over the range, one list per calculator.
std::vector<Values> Calculated(const TStatisticInput& in, const TParsedDrawings& d,
                               std::initializer_list<std::string_view> names) {
    TCalculatorArgs args;
    args.MaxNumber = in.MaxNumber;
    args.DigitCount = in.DigitCount;
    std::vector<Values> columns;
    columns.reserve(names.size());
    for (std::string_view name : names) {
        const TCalculator* calc = FindCalculator(name);
        if (!calc) throw std::logic_error("no calculator " + std::string(name));
        columns.push_back(calc->FromParsed(d, in.Positions, args));
    }
    return columns;
}

void Step(const std::function<void()>& step) {
    if (step) step();
}

// Rows whose fields 2, 3, ... are the given calculators' values, row by row.
TStatisticRows FromColumns(const TStatisticInput& in, std::vector<Values> columns, const std::function<void()>& step) {
    TStatisticRows out;
    out.Rows.reserve(Count(in));
    for (size_t i = 0; i < Count(in); ++i) {
        Row row = LabelRow(in, i, columns.size() + 2);
        for (Values& c : columns) row.push_back(std::move(c.at(i)));
        out.Rows.push_back(std::move(row));
        Step(step);
    }
    return out;
}

TStatisticRows Base(const TStatisticInput& in, const std::function<void()>& step) {
    const TParsedDrawings d = ReadRange(in).Parsed;
    std::vector<Values> c;
    c.reserve(31);
    for (int n = 0; n <= 9; ++n) c.push_back(CalcUnitsNumberCount(d, in.Positions, n));
    for (Values& v : Calculated(in, d,
                                {"CalcOdd", "CalcEven", "CalcHigh", "CalcLow", "CalcPrime", "CalcNumberSum",
                                 "CalcAverageValue", "CalcUnitNumberSum", "CalcUnitNumberDifferent", "CalcSuccessive",
                                 "CalcSuccessiveGroups", "CalcOddSuccessive", "CalcEvenSuccessive",
                                 "CalcMinimumNumber", "CalcMaximumNumber", "CalcFirstLastDistance", "CalcMaxDistance",
                                 "CalcSmallestDistance", "CalcDifferentDistance", "CalcAC"}))
        c.push_back(std::move(v));
    // Same Last Drawn compares each row with the row before it; the first row has none.
    Values same = CalcSameLastDrawn(d, in.Positions);
    same.insert(same.begin(), "0");
    if (same.size() > d.Numbers.size()) same.resize(d.Numbers.size());
    c.push_back(std::move(same));
    return FromColumns(in, std::move(c), step);
}

TStatisticRows Distributing(const TStatisticInput& in, const std::function<void()>& step) {
    const TRange r = ReadRange(in);
    TStatisticRows out;
    for (size_t i = 0; i < Count(in); ++i) {
        Row row = LabelRow(in, i, 82);
        row.resize(82);
        const auto& chosen = r.Chosen[i];
        // Four blocks of ten cells; a value outside 0..9 has no cell and is not shown.
        for (size_t k = 0; k < 4 && k < chosen.size(); ++k) {
            const int v = chosen[k];
            if (v >= 0 && v <= 9) row[2 + 10 * k + static_cast<size_t>(v)] = std::to_string(v);
        }
        out.Rows.push_back(std::move(row));
        Step(step);
    }
    return out;
}

TStatisticRows DrawingsNumber(const TStatisticInput& in, const std::function<void()>& step) {
    const TRange r = ReadRange(in);
    TStatisticRows out;
    for (size_t i = 0; i < Count(in); ++i) {
        Row row = LabelRow(in, i, 17);
        // Fields 2 to 16: at most fifteen values.
        for (size_t k = 0; k < r.Chosen[i].size() && k < 15; ++k) row.push_back(std::to_string(r.Chosen[i][k]));
        out.Rows.push_back(std::move(row));
        Step(step);
    }
    return out;
}

TStatisticRows HotCold(const TStatisticInput& in, const std::function<void()>& step) {
    const TRange r = ReadRange(in);
    const size_t n = Count(in);
    const size_t third = static_cast<size_t>(std::max(0, in.MaxNumber / 3));
    TStatisticRows out;
    // Rows 0 .. n-1 are the drawings; pass n is the "Next Drawing" row, made when a window
    // of two drawings or more lies before it.
    for (size_t j = 0; j <= n; ++j) {
        if (j == n && n < 2) break;
        Row row;
        if (j < n)
            row = LabelRow(in, j, 8);
        else
            row = {"Next Drawing", " ============== "};
        if (j < 2) {
            row.insert(row.end(), 6, "0");
        } else {
            const size_t first = j >= 20 ? j - 20 : 0;
            const std::vector<std::vector<int>> window(r.Parsed.Numbers.begin() + static_cast<long>(first),
                                                       r.Parsed.Numbers.begin() + static_cast<long>(j));
            // Every digit, 0 included, takes part: hot from the front, cold from the back.
            const std::vector<int> ranking = HotColdOrder(window, in.Positions, in.MaxNumber);
            const size_t h = std::min(third, ranking.size());
            const size_t c = std::min(third, ranking.size() - h);
            std::vector<int> hot(ranking.begin(), ranking.begin() + static_cast<long>(h));
            std::vector<int> cold(ranking.rbegin(), ranking.rbegin() + static_cast<long>(c));
            std::vector<int> other(ranking.begin() + static_cast<long>(h), ranking.end() - static_cast<long>(c));
            row.push_back(TwoDigitList(hot));
            row.push_back(TwoDigitList(cold));
            row.push_back(TwoDigitList(other));
            int counts[3] = {0, 0, 0};
            if (j < n) {
                for (int v : r.Chosen[j]) {
                    if (std::find(hot.begin(), hot.end(), v) != hot.end()) ++counts[0];
                    if (std::find(cold.begin(), cold.end(), v) != cold.end()) ++counts[1];
                    if (std::find(other.begin(), other.end(), v) != other.end()) ++counts[2];
                }
            }
            for (int k : counts) row.push_back(std::to_string(k));
        }
        out.Rows.push_back(std::move(row));
        if (j < n) Step(step);
    }
    return out;
}

// Odd-Even and High-Low: two classes of the chosen values with their lists, counts, sums and
// the pattern of classes.
template <class FirstClass>
TStatisticRows TwoClasses(const TStatisticInput& in, const std::function<void()>& step, FirstClass isFirst,
                          bool padTwoDigits, const char* emptyList, char firstMark, char secondMark) {
    const TRange r = ReadRange(in);
    TStatisticRows out;
    for (size_t i = 0; i < Count(in); ++i) {
        std::string list[2], pattern;
        long long count[2] = {0, 0}, sum[2] = {0, 0};
        for (int v : r.Chosen[i]) {
            const int c = isFirst(v) ? 0 : 1;
            list[c] += (padTwoDigits ? TwoDigits(v) : std::to_string(v)) + " ";
            ++count[c];
            sum[c] += v;
            pattern += c == 0 ? firstMark : secondMark;
        }
        Row row = LabelRow(in, i, 9);
        for (auto& l : list) row.push_back(l.empty() ? emptyList : l);
        for (long long v : count) row.push_back(std::to_string(v));
        for (long long v : sum) row.push_back(std::to_string(v));
        row.push_back(pattern);
        out.Rows.push_back(std::move(row));
        Step(step);
    }
    return out;
}

TStatisticRows Range(const TStatisticInput& in, const std::function<void()>& step) {
    const TRange r = ReadRange(in);
    const auto groups = RangeGroups(in.RangeGroups);
    TStatisticRows out;
    for (size_t i = 0; i < Count(in); ++i) {
        Row row = LabelRow(in, i, 2 + groups.size());
        for (const auto& [lo, hi] : groups)
            row.push_back(std::to_string(
                std::count_if(r.Chosen[i].begin(), r.Chosen[i].end(), [&](int v) { return v >= lo && v <= hi; })));
        out.Rows.push_back(std::move(row));
        Step(step);
    }
    return out;
}

// Label and numbers, the counts joined with no separator, then each count.
Row PatternRow(const TStatisticInput& in, size_t i, const std::vector<int>& counts) {
    Row row = LabelRow(in, i, 3 + counts.size());
    std::string pattern;
    for (int c : counts) pattern += std::to_string(c);
    row.push_back(pattern);
    for (int c : counts) row.push_back(std::to_string(c));
    return row;
}

TStatisticRows Divided(const TStatisticInput& in, const std::function<void()>& step) {
    const TRange r = ReadRange(in);
    // The table has residue fields for divisors up to 10.
    const int divisor = std::clamp(in.Divisor, 1, 10);
    TStatisticRows out;
    for (size_t i = 0; i < Count(in); ++i) {
        std::vector<int> counts(static_cast<size_t>(divisor), 0);
        for (int v : r.Chosen[i]) ++counts[static_cast<size_t>(((v % divisor) + divisor) % divisor)];
        out.Rows.push_back(PatternRow(in, i, counts));
        Step(step);
    }
    return out;
}

TStatisticRows Multiple(const TStatisticInput& in, const std::function<void()>& step) {
    const TRange r = ReadRange(in);
    const auto groups = MultipleGroups(in.MaxNumber);
    TStatisticRows out;
    for (size_t i = 0; i < Count(in); ++i) {
        std::vector<int> counts(groups.size(), 0);
        for (int v : r.Chosen[i])
            for (size_t g = 0; g < groups.size(); ++g)
                if (std::find(groups[g].begin(), groups[g].end(), v) != groups[g].end()) ++counts[g];
        out.Rows.push_back(PatternRow(in, i, counts));
        Step(step);
    }
    return out;
}

TStatisticRows AppearCount(const TStatisticInput& in, const std::function<void()>& step) {
    const TRange r = ReadRange(in);
    // Every digit 0..MaxNumber has its row and is a companion like any other.
    const int top = std::max(-1, in.MaxNumber);
    const size_t size = static_cast<size_t>(top + 1);
    std::vector<std::vector<int>> together(size, std::vector<int>(size, 0));
    std::vector<bool> holds(size);
    // One pass over the drawings counts the companions of every number at once.
    for (const auto& chosen : r.Chosen) {
        std::fill(holds.begin(), holds.end(), false);
        for (int v : chosen)
            if (v >= 0 && v <= top) holds[static_cast<size_t>(v)] = true;
        for (size_t n = 0; n < size; ++n) {
            if (!holds[n]) continue;
            for (int v : chosen)
                if (v >= 0 && v <= top && static_cast<size_t>(v) != n) ++together[n][static_cast<size_t>(v)];
        }
        Step(step);
    }
    TStatisticRows out;
    for (size_t n = 0; n < size; ++n) {
        std::vector<int> groups[5];
        for (size_t k = 0; k < size; ++k)
            if (k != n) groups[std::min(together[n][k], 4)].push_back(static_cast<int>(k));
        Row row{TwoDigits(static_cast<int>(n))};
        for (const auto& g : groups) row.push_back(TwoDigitList(g));
        out.Rows.push_back(std::move(row));
    }
    return out;
}

// How many of `values`, position by position, occur among `pool` (a handful of numbers, so a
// plain search beats building a set).
int MatchCount(const std::vector<int>& values, const std::vector<int>& pool) {
    int count = 0;
    for (int v : values) count += std::find(pool.begin(), pool.end(), v) != pool.end() ? 1 : 0;
    return count;
}

TStatisticRows PriorDrawings(const TStatisticInput& in, const std::function<void()>& step) {
    const TRange r = ReadRange(in);
    TStatisticRows out;
    std::vector<int> pool;
    for (size_t j = 0; j < Count(in); ++j) {
        int counts[8] = {};
        for (size_t d = 1; d <= 4; ++d)
            if (j >= d) counts[d - 1] = MatchCount(r.Chosen[j], r.Chosen[j - d]);
        // The unions start one row later than the rows they read exist, as the page always had.
        for (size_t k = 2; k <= 5; ++k) {
            if (j < k + 1) continue;
            pool.clear();
            for (size_t d = 1; d <= k; ++d) pool.insert(pool.end(), r.Chosen[j - d].begin(), r.Chosen[j - d].end());
            counts[k + 2] = MatchCount(r.Chosen[j], pool);
        }
        Row row = LabelRow(in, j, 10);
        for (int c : counts) row.push_back(std::to_string(c));
        out.Rows.push_back(std::move(row));
        Step(step);
    }
    return out;
}

}  // namespace

const TStatisticPageInfo& StatisticPageInfo(int page) {
    if (page < 0 || page >= kStatisticPageCount) throw std::out_of_range("statistics page " + std::to_string(page));
    return kPages[static_cast<size_t>(page)];
}

bool IsStatisticWorkTable(const std::string& table) {
    return std::any_of(kPages.begin(), kPages.end(), [&](const TStatisticPageInfo& p) { return table == p.WorkTable; });
}

TFieldList StatisticPageFields(TStatisticPage page, const TStatisticInput& in) {
    const char* table = StatisticPageInfo(static_cast<int>(page)).WorkTable;
    TFieldList list =
        page == TStatisticPage::DrawingsDistributing ? DistributingFields(in.DigitCount, 24) : WorkTableFields(table);
    const auto widths = [&list](int width, std::initializer_list<const char*> names) {
        for (const char* name : names) list.Field(name).Width = width;
    };
    const auto hide = [&list](const std::string& name) { list.Field(name).Hidden = true; };
    if (page == TStatisticPage::AppearCount) {
        widths(300, {"Together_0"});
        widths(200, {"Together_1", "Together_2", "Together_3", "Together_4_More"});
        for (int e = 1; e <= 3; ++e) hide("Extra_" + std::to_string(e));
        return list;
    }
    widths(60, {"Numbers"});
    switch (page) {
    case TStatisticPage::Drawings:
        // A value per ticked position.
        for (int p = static_cast<int>(in.Positions.size()) + 1; p <= 15; ++p) hide("Position_" + std::to_string(p));
        break;
    case TStatisticPage::HotCold: widths(270, {"Hot_Numbers", "Cold_Numbers", "Other_Numbers"}); break;
    case TStatisticPage::Range: {
        // A group field per range group, titled with its digits; the fields left over are hidden.
        const auto groups = RangeGroups(in.RangeGroups);
        for (size_t g = 0; g < 4; ++g) {
            TGridField& field = list.Field("Tmp" + std::to_string(g + 1));
            if (g < groups.size())
                field.Title = std::to_string(groups[g].first) + "-" + std::to_string(groups[g].second);
            else
                field.Hidden = true;
        }
        break;
    }
    case TStatisticPage::Divided:
        for (int r = std::max(0, in.Divisor); r <= 9; ++r) hide("Residue_" + std::to_string(r));
        break;
    default: break;
    }
    return list;
}

int StatisticRefreshSteps(TStatisticPage page, const TStatisticInput& input) {
    const int n = input.Drawings.Count();
    switch (page) {
        case TStatisticPage::HotCold: return n + (n < 2 ? n : n + 1);
        case TStatisticPage::AppearCount: return n + std::max(0, input.MaxNumber + 1);
        default: return 2 * n;
    }
}

TStatisticRows BuildStatisticPage(TStatisticPage page, const TStatisticInput& in, const std::function<void()>& step) {
    switch (page) {
        case TStatisticPage::Base: return Base(in, step);
        case TStatisticPage::DrawingsDistributing: return Distributing(in, step);
        case TStatisticPage::Drawings: return DrawingsNumber(in, step);
        case TStatisticPage::HotCold: return HotCold(in, step);
        case TStatisticPage::OddEven:
            return TwoClasses(in, step, [](int v) { return v % 2 != 0; }, true, "0", '1', '0');
        case TStatisticPage::HighLow: {
            const int threshold = in.MaxNumber / 2 + 1;
            return TwoClasses(in, step, [threshold](int v) { return v < threshold; }, false, "-1", '0', '1');
        }
        case TStatisticPage::Successive:
            return FromColumns(in,
                               Calculated(in, ReadRange(in).Parsed,
                                          {"CalcSuccessive", "CalcSuccessiveGroups", "CalcOddSuccessive",
                                           "CalcEvenSuccessive"}),
                               step);
        case TStatisticPage::Sum:
            return FromColumns(in,
                               Calculated(in, ReadRange(in).Parsed,
                                          {"CalcNumberSum", "CalcHighNumbersSum", "CalcLowNumbersSum",
                                           "CalcOddNumbersSum", "CalcEvenNumbersSum", "CalcPrimeSum", "CalcRootSum"}),
                               step);
        case TStatisticPage::Distance:
            return FromColumns(in,
                               Calculated(in, ReadRange(in).Parsed,
                                          {"CalcFirstLastDistance", "CalcMaxDistance", "CalcSmallestDistance",
                                           "CalcDifferentDistance"}),
                               step);
        case TStatisticPage::Range: return Range(in, step);
        case TStatisticPage::AC: return FromColumns(in, Calculated(in, ReadRange(in).Parsed, {"CalcAC"}), step);
        case TStatisticPage::Divided: return Divided(in, step);
        case TStatisticPage::Multiple: return Multiple(in, step);
        case TStatisticPage::AppearCount: return AppearCount(in, step);
        case TStatisticPage::PriorDrawings: return PriorDrawings(in, step);
    }
    throw std::out_of_range("statistics page");
}

std::vector<std::pair<int, int>> RangeGroups(int k) {
    // The table holds four group fields.
    k = std::clamp(k, 1, 4);
    const int q = 10 / k, rest = 10 % k;
    std::vector<std::pair<int, int>> groups;
    int first = 0;
    for (int g = 0; g < k; ++g) {
        const int size = g == k - 1 ? q + rest : q;
        groups.emplace_back(first, first + size - 1);
        first += size;
    }
    return groups;
}

std::vector<std::vector<int>> MultipleGroups(int maxNumber) {
    std::vector<std::vector<int>> groups(5);
    constexpr int divisors[4] = {7, 5, 3, 2};
    for (int v = 1; v <= maxNumber; ++v) {
        size_t g = 0;
        while (g < 4 && v % divisors[g] != 0) ++g;
        groups[g].push_back(v);
    }
    return groups;
}

std::string TwoDigitList(const std::vector<int>& numbers) {
    std::string text;
    for (int v : numbers) {
        if (!text.empty()) text += ' ';
        text += TwoDigits(v);
    }
    return text;
}
