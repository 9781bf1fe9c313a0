#pragma once
// The frequency table of one column of values (table `tmp`): a row per distinct value, then
// "Total", "Max Frequency", "Min Frequency", "Max", "Min" and "Average". The statistics
// window's column chart, the prediction verification and the Filters Assistant's two value
// views write it.
#include "lottery/FieldList.h"

#include <string>
#include <vector>

// The table's fields: value, count and share; the value 104 wide, as the statistics window's
// frequency grid lays the table out beside a chart.
TFieldList FrequencyFields();

// The decimal integer a value text stands for; 0 for a text that is not one.
long long FrequencyValueOf(const std::string& text);

// Rows of three texts (value, count, share) for the non-empty value texts given:
//  - one per distinct text in byte order ("10" before "2"), with its count and its share of
//    all values (the ratio held in single precision, times 100, "%.2f" and "%");
//  - "Total" with the number of values and "100%";
//  - when there is a value: "Max Frequency" and "Min Frequency" (highest and lowest count;
//    left out when `frequencyExtremes` is false, as in the assistant's bar view), "Max" and
//    "Min" (largest and smallest value), and "Average": the mean of the distinct values, each
//    counted once whatever its count, "%.2f".
// One counting pass over the values.
std::vector<std::vector<std::string>> FrequencyRows(const std::vector<std::string>& values,
                                                    bool frequencyExtremes = true);
