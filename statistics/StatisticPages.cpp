/*
 * Turns a range of drawings into the rows of the fifteen statistics pages, each row a vector of
 * texts sized to the page's field list. BuildStatisticPage gets the fields from
 * StatisticPageFields, wraps them in a TRowShape, and hands off to one builder per page. Each
 * builder reads the range with ReadRange, computes per drawing, and places each text by field name
 * through the shape. The builders call `step` as they go. kPages holds each page's captions, grid,
 * work table and chart names, indexed by the page's enum value.
 */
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

// Entry i belongs to TStatisticPage value i, because StatisticPageInfo indexes this array by the
// page number. The last two members are nullptr for the three pages without a chart.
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

// Pads only 0..9 with a leading zero: 7 gives "07", 12 gives "12", and -3 stays "-3".
std::string TwoDigits(int v) { return v >= 0 && v < 10 ? "0" + std::to_string(v) : std::to_string(v); }

// What every page reads of the range: the drawings' numbers parsed once, and their values at
// the ticked positions.
struct TRange {
    // One entry per drawing, taken from Drawings.Numbers() in range order.
    TParsedDrawings Parsed;
    // Chosen[i] is drawing i's values at the ticked positions, filled in the same order as Parsed,
    // so both describe the same drawing at the same index.
    std::vector<std::vector<int>> Chosen;
};

TRange ReadRange(const TStatisticInput& in) {
    TRange r;
    r.Parsed.Numbers = in.Drawings.Numbers();
    r.Chosen.reserve(r.Parsed.Numbers.size());
    for (const auto& numbers : r.Parsed.Numbers) r.Chosen.push_back(SelectPositions(numbers, in.Positions));
    return r;
}

// The builders loop to this count while indexing Chosen and the label texts, so Numbers(),
// Labels() and NumbersTexts() must each give one entry per counted drawing.
size_t Count(const TStatisticInput& in) { return static_cast<size_t>(in.Drawings.Count()); }

// Where a page's rows put their texts: each value goes to its field by name, the field's place
// in the page's list found once, and every row is as wide as the list. So a page's rows and its
// field list cannot disagree, whatever order the work table gives its fields.
class TRowShape {
public:
    // The places of Drawing and Numbers are looked up once here. Labelled and NextDrawing write
    // them through at(), so a place outside the row throws instead of writing past it.
    explicit TRowShape(TFieldList fields)
        : fields_(std::move(fields)), drawing_(fields_.IndexOf("Drawing")), numbers_(fields_.IndexOf("Numbers")) {}
    size_t Place(const std::string& name) const { return fields_.Place(name); }
    // The places of `prefix` followed by first .. last.
    std::vector<size_t> Places(const std::string& prefix, int first, int last) const {
        // Places("Position_", 1, 3) gives the places of Position_1, Position_2 and Position_3. It
        // is empty when last is below first.
        std::vector<size_t> places;
        for (int k = first; k <= last; ++k) places.push_back(Place(prefix + std::to_string(k)));
        return places;
    }
    // One empty string per field, so any field a builder does not write stays empty.
    Row Empty() const { return Row(fields_.Fields.size()); }
    // A row with drawing i's label and numbers text.
    Row Labelled(const TStatisticInput& in, size_t i) const {
        Row row = Empty();
        row.at(static_cast<size_t>(drawing_)) = in.Drawings.Labels()[i];
        row.at(static_cast<size_t>(numbers_)) = in.Drawings.NumbersTexts()[i];
        return row;
    }
    // The "Next Drawing" row of the hot-cold page.
    Row NextDrawing() const {
        Row row = Empty();
        row.at(static_cast<size_t>(drawing_)) = "Next Drawing";
        row.at(static_cast<size_t>(numbers_)) = " ============== ";
        return row;
    }

private:
    TFieldList fields_;
    int drawing_, numbers_;
};

// The values of one field over the range, row by row.
struct TColumn {
    // The field's place in the row.
    size_t Place;
    // One text per drawing; FromColumns reads entry i for row i.
    Values Texts;
};

// The values of the calculators over the range, each into its field: pairs of field and
// calculator name.
std::vector<TColumn> Calculated(const TStatisticInput& in, const TRowShape& shape, const TParsedDrawings& d,
                                std::initializer_list<std::pair<const char*, std::string_view>> fields) {
    // Every calculator gets the same MaxNumber and DigitCount. A name not found in the registry
    // throws before any row is built. The columns come back in the order of the pairs.
    TCalculatorArgs args;
    args.MaxNumber = in.MaxNumber;
    args.DigitCount = in.DigitCount;
    std::vector<TColumn> columns;
    columns.reserve(fields.size());
    for (const auto& [field, name] : fields) {
        const TCalculator* calc = FindCalculator(name);
        if (!calc) throw std::logic_error("no calculator " + std::string(name));
        columns.push_back({shape.Place(field), calc->FromParsed(d, in.Positions, args)});
    }
    return columns;
}

// An empty std::function is skipped, so callers may leave `step` unset.
void Step(const std::function<void()>& step) {
    if (step) step();
}

// Rows of the given columns' values, row by row.
TStatisticRows FromColumns(const TStatisticInput& in, const TRowShape& shape, std::vector<TColumn> columns,
                           const std::function<void()>& step) {
    // A column's text is moved into the row and not read again. Texts.at(i) throws when a column
    // has fewer texts than drawings. When two columns share a place, the later one wins.
    TStatisticRows out;
    out.Rows.reserve(Count(in));
    for (size_t i = 0; i < Count(in); ++i) {
        Row row = shape.Labelled(in, i);
        for (TColumn& c : columns) row[c.Place] = std::move(c.Texts.at(i));
        out.Rows.push_back(std::move(row));
        Step(step);
    }
    return out;
}

// The row holds 31 columns: ten digit counts (Count_0..Count_9), twenty calculator columns and
// Same_Last_Drawn. This matches the reserve below.
TStatisticRows Base(const TStatisticInput& in, const TRowShape& shape, const std::function<void()>& step) {
    const TParsedDrawings d = ReadRange(in).Parsed;
    std::vector<TColumn> c;
    c.reserve(31);
    for (int n = 0; n <= 9; ++n)
        c.push_back({shape.Place("Count_" + std::to_string(n)), CalcUnitsNumberCount(d, in.Positions, n)});
    for (TColumn& v :
         Calculated(in, shape, d,
                    {{"Odd", "CalcOdd"},
                     {"Even", "CalcEven"},
                     {"High", "CalcHigh"},
                     {"Low", "CalcLow"},
                     {"Prime", "CalcPrime"},
                     {"Number_Sum", "CalcNumberSum"},
                     {"Average_Value", "CalcAverageValue"},
                     {"Unit_Number_Sum", "CalcUnitNumberSum"},
                     {"Unit_Number_Different", "CalcUnitNumberDifferent"},
                     {"Successive", "CalcSuccessive"},
                     {"Successive_Groups", "CalcSuccessiveGroups"},
                     {"Odd_Successive", "CalcOddSuccessive"},
                     {"Even_Successive", "CalcEvenSuccessive"},
                     {"Minimum_Number", "CalcMinimumNumber"},
                     {"Maximum_Number", "CalcMaximumNumber"},
                     {"First_Last_Distance", "CalcFirstLastDistance"},
                     {"Max_Distance", "CalcMaxDistance"},
                     {"Smallest_Distance", "CalcSmallestDistance"},
                     {"Different_Distance", "CalcDifferentDistance"},
                     {"AC", "CalcAC"}}))
        c.push_back(std::move(v));
    // Same Last Drawn compares each row with the row before it; the first row has none.
    Values same = CalcSameLastDrawn(d, in.Positions);
    // With three drawings and two values [a, b], this gives ["0", a, b]. If three values come
    // back, the truncation below drops the last one, so the column is never longer than the range.
    same.insert(same.begin(), "0");
    if (same.size() > d.Numbers.size()) same.resize(d.Numbers.size());
    c.push_back({shape.Place("Same_Last_Drawn"), std::move(same)});
    return FromColumns(in, shape, std::move(c), step);
}

// The 40 places run block by block: cells[10 * (k - 1) + v] is P<k>_<v>.
TStatisticRows Distributing(const TStatisticInput& in, const TRowShape& shape, const std::function<void()>& step) {
    const TRange r = ReadRange(in);
    // Four blocks of ten cells, block k's cell of digit v named P<k+1>_<v>.
    std::vector<size_t> cells;
    for (int k = 1; k <= 4; ++k)
        for (size_t place : shape.Places("P" + std::to_string(k) + "_", 0, 9)) cells.push_back(place);
    TStatisticRows out;
    for (size_t i = 0; i < Count(in); ++i) {
        Row row = shape.Labelled(in, i);
        const auto& chosen = r.Chosen[i];
        // A value outside 0..9 has no cell and is not shown.
        for (size_t k = 0; k < 4 && k < chosen.size(); ++k) {
            const int v = chosen[k];
            // Only the first four chosen values are shown. Chosen {3, 7, 12} sets P1_3 to "3" and
            // P2_7 to "7"; 12 has no cell and is skipped.
            if (v >= 0 && v <= 9) row[cells[10 * k + static_cast<size_t>(v)]] = std::to_string(v);
        }
        out.Rows.push_back(std::move(row));
        Step(step);
    }
    return out;
}

TStatisticRows DrawingsNumber(const TStatisticInput& in, const TRowShape& shape, const std::function<void()>& step) {
    const TRange r = ReadRange(in);
    // At most fifteen values.
    const std::vector<size_t> positions = shape.Places("Position_", 1, 15);
    TStatisticRows out;
    for (size_t i = 0; i < Count(in); ++i) {
        Row row = shape.Labelled(in, i);
        for (size_t k = 0; k < r.Chosen[i].size() && k < positions.size(); ++k)
            row[positions[k]] = std::to_string(r.Chosen[i][k]);
        out.Rows.push_back(std::move(row));
        Step(step);
    }
    return out;
}

TStatisticRows HotCold(const TStatisticInput& in, const TRowShape& shape, const std::function<void()>& step) {
    const TRange r = ReadRange(in);
    const size_t n = Count(in);
    // The size of the hot list and of the cold list: MaxNumber 9 gives 3 each. A negative
    // MaxNumber gives 0.
    const size_t third = static_cast<size_t>(std::max(0, in.MaxNumber / 3));
    const size_t lists[3] = {shape.Place("Hot_Numbers"), shape.Place("Cold_Numbers"), shape.Place("Other_Numbers")};
    const size_t counted[3] = {shape.Place("Hot_Count"), shape.Place("Cold_Count"), shape.Place("Other_Count")};
    TStatisticRows out;
    // Rows 0 .. n-1 are the drawings; pass n is the "Next Drawing" row, made when a window
    // of two drawings or more lies before it.
    for (size_t j = 0; j <= n; ++j) {
        // With fewer than two drawings, no window could precede the Next Drawing row, so it is
        // left out.
        if (j == n && n < 2) break;
        Row row = j < n ? shape.Labelled(in, j) : shape.NextDrawing();
        if (j < 2) {
            // Both the list and the count fields of the first two rows read "0".
            for (size_t k = 0; k < 3; ++k) row[lists[k]] = row[counted[k]] = "0";
        } else {
            // The window is at most the 20 drawings just before row j: j = 25 reads drawings
            // 5..24, and j = 3 reads 0..2.
            const size_t first = j >= 20 ? j - 20 : 0;
            const std::vector<std::vector<int>> window(r.Parsed.Numbers.begin() + static_cast<long>(first),
                                                       r.Parsed.Numbers.begin() + static_cast<long>(j));
            // Every digit, 0 included, takes part: hot from the front, cold from the back.
            const std::vector<int> ranking = HotColdOrder(window, in.Positions, in.MaxNumber);
            const size_t h = std::min(third, ranking.size());
            // Cold is taken from what hot leaves, so the two never overlap. With ten ranked digits
            // and third 3, hot is the first three, cold the last three, and other the middle four.
            const size_t c = std::min(third, ranking.size() - h);
            std::vector<int> hot(ranking.begin(), ranking.begin() + static_cast<long>(h));
            // Taken from the back, so the cold list starts with the last-ranked digit.
            std::vector<int> cold(ranking.rbegin(), ranking.rbegin() + static_cast<long>(c));
            std::vector<int> other(ranking.begin() + static_cast<long>(h), ranking.end() - static_cast<long>(c));
            row[lists[0]] = TwoDigitList(hot);
            row[lists[1]] = TwoDigitList(cold);
            row[lists[2]] = TwoDigitList(other);
            int counts[3] = {0, 0, 0};
            // The Next Drawing row has no drawn values, so its three counts stay 0.
            if (j < n) {
                for (int v : r.Chosen[j]) {
                    if (std::find(hot.begin(), hot.end(), v) != hot.end()) ++counts[0];
                    if (std::find(cold.begin(), cold.end(), v) != cold.end()) ++counts[1];
                    if (std::find(other.begin(), other.end(), v) != other.end()) ++counts[2];
                }
            }
            for (size_t k = 0; k < 3; ++k) row[counted[k]] = std::to_string(counts[k]);
        }
        out.Rows.push_back(std::move(row));
        // Only drawing rows call `step`, so this page makes n calls.
        if (j < n) Step(step);
    }
    return out;
}

// The fields of a page of two classes: per class its list, count and sum, then the pattern.
struct TClassFields {
    // Index 0 is the class isFirst accepts, index 1 the other. The same holds for Counts and Sums.
    const char* Lists[2];
    const char* Counts[2];
    const char* Sums[2];
    const char* Pattern;
};

// Odd-Even and High-Low: two classes of the chosen values with their lists, counts, sums and
// the pattern of classes.
template <class FirstClass>
TStatisticRows TwoClasses(const TStatisticInput& in, const TRowShape& shape, const std::function<void()>& step,
                          const TClassFields& names, FirstClass isFirst, bool padTwoDigits, const char* emptyList,
                          char firstMark, char secondMark) {
    // Chosen {3, 4, 7} on Odd-Even gives Odd_Numbers "03 07 " and Even_Numbers "04 ". It gives
    // counts 2 and 1, sums 10 and 4, and pattern "101". Each listed value keeps its trailing
    // blank. The pattern has one mark per chosen value, in position order.
    const TRange r = ReadRange(in);
    const size_t lists[2] = {shape.Place(names.Lists[0]), shape.Place(names.Lists[1])};
    const size_t counts[2] = {shape.Place(names.Counts[0]), shape.Place(names.Counts[1])};
    const size_t sums[2] = {shape.Place(names.Sums[0]), shape.Place(names.Sums[1])};
    const size_t patterned = shape.Place(names.Pattern);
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
        Row row = shape.Labelled(in, i);
        for (size_t c = 0; c < 2; ++c) {
            // A class with no values shows emptyList instead of an empty text.
            row[lists[c]] = list[c].empty() ? emptyList : list[c];
            row[counts[c]] = std::to_string(count[c]);
            row[sums[c]] = std::to_string(sum[c]);
        }
        row[patterned] = pattern;
        out.Rows.push_back(std::move(row));
        Step(step);
    }
    return out;
}

TStatisticRows Range(const TStatisticInput& in, const TRowShape& shape, const std::function<void()>& step) {
    const TRange r = ReadRange(in);
    const auto groups = RangeGroups(in.RangeGroups);
    // One Tmp field per group, Tmp1 upward.
    const std::vector<size_t> fields = shape.Places("Tmp", 1, static_cast<int>(groups.size()));
    TStatisticRows out;
    for (size_t i = 0; i < Count(in); ++i) {
        Row row = shape.Labelled(in, i);
        for (size_t g = 0; g < groups.size(); ++g) {
            const auto [lo, hi] = groups[g];
            // With three groups (0-2, 3-5, 6-9), chosen {1, 4, 8, 9} writes "1", "1" and "2".
            row[fields[g]] = std::to_string(
                std::count_if(r.Chosen[i].begin(), r.Chosen[i].end(), [&](int v) { return v >= lo && v <= hi; }));
        }
        out.Rows.push_back(std::move(row));
        Step(step);
    }
    return out;
}

// The pattern field and a field per count of a page of counts.
struct TPatternFields {
    // The place of the joined pattern field.
    size_t Pattern;
    // Entry c is the field for counts[c].
    std::vector<size_t> Counts;
};

// Label and numbers, the counts joined with no separator, then each count.
Row PatternRow(const TStatisticInput& in, const TRowShape& shape, size_t i, const TPatternFields& fields,
               const std::vector<int>& counts) {
    // Counts {2, 0, 1} give pattern "201". fields.Counts.at(c) throws when there are more counts
    // than count fields.
    Row row = shape.Labelled(in, i);
    std::string pattern;
    for (size_t c = 0; c < counts.size(); ++c) {
        pattern += std::to_string(counts[c]);
        row[fields.Counts.at(c)] = std::to_string(counts[c]);
    }
    row[fields.Pattern] = pattern;
    return row;
}

TStatisticRows Divided(const TStatisticInput& in, const TRowShape& shape, const std::function<void()>& step) {
    const TRange r = ReadRange(in);
    // The table has residue fields for divisors up to 10.
    const int divisor = std::clamp(in.Divisor, 1, 10);
    // Residue_0 .. Residue_<divisor - 1>; divisor 3 uses Residue_0..Residue_2.
    const TPatternFields fields{shape.Place("Residue_Pattern"), shape.Places("Residue_", 0, divisor - 1)};
    TStatisticRows out;
    for (size_t i = 0; i < Count(in); ++i) {
        std::vector<int> counts(static_cast<size_t>(divisor), 0);
        // Adding the divisor before the second modulo keeps negative values in range: v = -1 with
        // divisor 3 lands in residue 2. Chosen {2, 5, 9} with divisor 3 gives counts {1, 0, 2},
        // pattern "102".
        for (int v : r.Chosen[i]) ++counts[static_cast<size_t>(((v % divisor) + divisor) % divisor)];
        out.Rows.push_back(PatternRow(in, shape, i, fields, counts));
        Step(step);
    }
    return out;
}

TStatisticRows Multiple(const TStatisticInput& in, const TRowShape& shape, const std::function<void()>& step) {
    const TRange r = ReadRange(in);
    const auto groups = MultipleGroups(in.MaxNumber);
    // The groups in MultipleGroups' order: multiples of 7, 5, 3, 2, then the rest.
    const TPatternFields fields{shape.Place("Multiple_Pattern"),
                                {shape.Place("Multiple_7"), shape.Place("Multiple_5"), shape.Place("Multiple_3"),
                                 shape.Place("Multiple_2"), shape.Place("Multiple_1")}};
    TStatisticRows out;
    for (size_t i = 0; i < Count(in); ++i) {
        // MultipleGroups returns five groups, one per field above.
        std::vector<int> counts(groups.size(), 0);
        // The groups do not overlap, so each value counts at most once. 0 and values above
        // MaxNumber are in no group and are not counted. With MaxNumber 9, chosen {0, 6, 7} gives
        // counts {1, 0, 1, 0, 0}, pattern "10100".
        for (int v : r.Chosen[i])
            for (size_t g = 0; g < groups.size(); ++g)
                if (std::find(groups[g].begin(), groups[g].end(), v) != groups[g].end()) ++counts[g];
        out.Rows.push_back(PatternRow(in, shape, i, fields, counts));
        Step(step);
    }
    return out;
}

TStatisticRows AppearCount(const TStatisticInput& in, const TRowShape& shape, const std::function<void()>& step) {
    const TRange r = ReadRange(in);
    // Every digit 0..MaxNumber has its row and is a companion like any other.
    const int top = std::max(-1, in.MaxNumber);
    const size_t size = static_cast<size_t>(top + 1);
    // together[n][v] is how often v appeared in drawings that hold n.
    std::vector<std::vector<int>> together(size, std::vector<int>(size, 0));
    std::vector<bool> holds(size);
    // One pass over the drawings counts the companions of every number at once.
    for (const auto& chosen : r.Chosen) {
        // holds marks which numbers the drawing contains, so a number drawn twice is still visited
        // once as n.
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
    const size_t number = shape.Place("Number");
    std::vector<size_t> places = shape.Places("Together_", 0, 3);
    places.push_back(shape.Place("Together_4_More"));
    TStatisticRows out;
    // One row per number, with no label or numbers text. The drawings {1, 2} and {1, 2, 3} put 02
    // in Together_2 of row 01 and 03 in its Together_1. Every other number except 01 goes to
    // Together_0.
    for (size_t n = 0; n < size; ++n) {
        std::vector<int> groups[5];
        for (size_t k = 0; k < size; ++k)
            if (k != n) groups[std::min(together[n][k], 4)].push_back(static_cast<int>(k));
        Row row = shape.Empty();
        row[number] = TwoDigits(static_cast<int>(n));
        for (size_t g = 0; g < 5; ++g) row[places[g]] = TwoDigitList(groups[g]);
        out.Rows.push_back(std::move(row));
    }
    return out;
}

// How many of `values`, position by position, occur among `pool` (a handful of numbers, so a
// plain search beats building a set).
int MatchCount(const std::vector<int>& values, const std::vector<int>& pool) {
    int count = 0;
    // Each value is checked on its own, so values {3, 3} against pool {3} give 2. Repeats inside
    // the pool change nothing.
    for (int v : values) count += std::find(pool.begin(), pool.end(), v) != pool.end() ? 1 : 0;
    return count;
}

TStatisticRows PriorDrawings(const TStatisticInput& in, const TRowShape& shape, const std::function<void()>& step) {
    const TRange r = ReadRange(in);
    // The counts against the 1st .. 4th drawing before, then against the 2 .. 5 before together.
    std::vector<size_t> places = shape.Places("Prior_", 1, 4);
    for (size_t place : shape.Places("Prior_1_", 2, 5)) places.push_back(place);
    TStatisticRows out;
    // Kept outside the loop and cleared per union, so its storage is reused across rows.
    std::vector<int> pool;
    for (size_t j = 0; j < Count(in); ++j) {
        int counts[8] = {};
        for (size_t d = 1; d <= 4; ++d)
            if (j >= d) counts[d - 1] = MatchCount(r.Chosen[j], r.Chosen[j - d]);
        // The unions start one row later than the rows they read exist, as the page always had.
        for (size_t k = 2; k <= 5; ++k) {
            // Row 3 fills Prior_1_2 but leaves Prior_1_3 at 0, since 3 < 4.
            if (j < k + 1) continue;
            pool.clear();
            for (size_t d = 1; d <= k; ++d) pool.insert(pool.end(), r.Chosen[j - d].begin(), r.Chosen[j - d].end());
            // The union of the k drawings before maps to counts[4] for k = 2 through counts[7] for
            // k = 5.
            counts[k + 2] = MatchCount(r.Chosen[j], pool);
        }
        Row row = shape.Labelled(in, j);
        for (size_t k = 0; k < 8; ++k) row[places[k]] = std::to_string(counts[k]);
        out.Rows.push_back(std::move(row));
        Step(step);
    }
    return out;
}

}  // namespace

const TStatisticPageInfo& StatisticPageInfo(int page) {
    // Checked before the cast so that a negative page never becomes a huge index.
    if (page < 0 || page >= kStatisticPageCount) throw std::out_of_range("statistics page " + std::to_string(page));
    return kPages[static_cast<size_t>(page)];
}

bool IsStatisticWorkTable(const std::string& table) {
    // An exact, case-sensitive match against each page's WorkTable name.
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
    // This page returns here, before the width of Numbers is set; its rows write no Numbers text.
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
        // Two groups title Tmp1 "0-4" and Tmp2 "5-9", and hide Tmp3 and Tmp4.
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
        // Divisor 3 hides Residue_3..Residue_9.
        for (int r = std::max(0, in.Divisor); r <= 9; ++r) hide("Residue_" + std::to_string(r));
        break;
    default: break;
    }
    return list;
}

int StatisticRefreshSteps(TStatisticPage page, const TStatisticInput& input) {
    const int n = input.Drawings.Count();
    switch (page) {
        // n steps for drawings read plus one per row written, the Next Drawing row included when n
        // >= 2. Thus n = 1 gives 2 and n = 5 gives 11.
        case TStatisticPage::HotCold: return n + (n < 2 ? n : n + 1);
        // One row per number 0..MaxNumber: MaxNumber 9 with n drawings gives n + 10.
        case TStatisticPage::AppearCount: return n + std::max(0, input.MaxNumber + 1);
        default: return 2 * n;
    }
}

TStatisticRows BuildStatisticPage(TStatisticPage page, const TStatisticInput& in, const std::function<void()>& step) {
    // Every builder places its texts through this one shape, so the rows are exactly as wide as
    // the fields the grid shows.
    const TRowShape shape(StatisticPageFields(page, in));
    // Serves the pages made only of calculator columns, each written under the field paired with
    // it.
    const auto calculated = [&](std::initializer_list<std::pair<const char*, std::string_view>> fields) {
        return FromColumns(in, shape, Calculated(in, shape, ReadRange(in).Parsed, fields), step);
    };
    switch (page) {
        case TStatisticPage::Base: return Base(in, shape, step);
        case TStatisticPage::DrawingsDistributing: return Distributing(in, shape, step);
        case TStatisticPage::Drawings: return DrawingsNumber(in, shape, step);
        case TStatisticPage::HotCold: return HotCold(in, shape, step);
        case TStatisticPage::OddEven:
            return TwoClasses(
                in, shape, step,
                {{"Odd_Numbers", "Even_Numbers"}, {"Odd_Count", "Even_Count"}, {"Odd_Sum", "Even_Sum"}, "Odd_Even_Pattern"},
                [](int v) { return v % 2 != 0; }, true, "0", '1', '0');
        case TStatisticPage::HighLow: {
            // MaxNumber 9 gives threshold 5: 0..4 are Low, marked '0', and 5..9 are High, marked
            // '1'. Its lists are not zero-padded, and an empty list reads "-1".
            const int threshold = in.MaxNumber / 2 + 1;
            return TwoClasses(
                in, shape, step,
                {{"Low_Numbers", "High_Numbers"}, {"Low_Count", "High_Count"}, {"Low_Sum", "High_Sum"}, "High_Low_Pattern"},
                [threshold](int v) { return v < threshold; }, false, "-1", '0', '1');
        }
        case TStatisticPage::Successive:
            return calculated({{"Successive", "CalcSuccessive"},
                               {"Successive_Groups", "CalcSuccessiveGroups"},
                               {"Odd_Successive", "CalcOddSuccessive"},
                               {"Even_Successive", "CalcEvenSuccessive"}});
        case TStatisticPage::Sum:
            return calculated({{"Number_Sum", "CalcNumberSum"},
                               {"High_Sum", "CalcHighNumbersSum"},
                               {"Low_Sum", "CalcLowNumbersSum"},
                               {"Odd_Sum", "CalcOddNumbersSum"},
                               {"Even_Sum", "CalcEvenNumbersSum"},
                               {"Prime_Sum", "CalcPrimeSum"},
                               {"Root_Sum", "CalcRootSum"}});
        case TStatisticPage::Distance:
            return calculated({{"First_Last_Distance", "CalcFirstLastDistance"},
                               {"Max_Distance", "CalcMaxDistance"},
                               {"Smallest_Distance", "CalcSmallestDistance"},
                               {"Different_Distance", "CalcDifferentDistance"}});
        case TStatisticPage::Range: return Range(in, shape, step);
        case TStatisticPage::AC: return calculated({{"AC", "CalcAC"}});
        case TStatisticPage::Divided: return Divided(in, shape, step);
        case TStatisticPage::Multiple: return Multiple(in, shape, step);
        case TStatisticPage::AppearCount: return AppearCount(in, shape, step);
        case TStatisticPage::PriorDrawings: return PriorDrawings(in, shape, step);
    }
    // Reached only for a value outside the enum's named pages.
    throw std::out_of_range("statistics page");
}

// k is clamped to 1..4. k = 3 gives 0-2, 3-5, 6-9; k = 4 gives q = 2, rest 2: 0-1, 2-3, 4-5, 6-9.
// The groups always cover 0..9 without gaps.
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

// Each number goes to the first divisor in the order 7, 5, 3, 2 that divides it: 14 goes to 7, 10
// to 5, 6 to 3. Numbers none of them divide go to group 4. 0 is never placed, and maxNumber below
// 1 leaves all five groups empty.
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

// Blanks go only between numbers, never after the last. An empty vector gives an empty text.
std::string TwoDigitList(const std::vector<int>& numbers) {
    std::string text;
    for (int v : numbers) {
        if (!text.empty()) text += ' ';
        text += TwoDigits(v);
    }
    return text;
}
