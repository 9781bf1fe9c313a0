// Every grid's field list names its work table's columns in the shipped database, in order, for
// each lottery shape and page option: a renamed or moved column fails here instead of moving a
// grid's titles and widths.
#include "calculators/FrequencyTable.h"
#include "common/TestAppDir.h"
#include "lottery/WorkTables.h"
#include "platform/Dataset.h"
#include "statistics/Prediction.h"
#include "statistics/StatisticPages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct TShape {
    const char* Name;
    int DigitCount;
    std::vector<int> Positions;
};

struct TCase {
    std::string Label;
    TFieldList Fields;
    std::vector<std::string> LeftOut;  // columns of the table the grid does not show
};

TEST(FieldLists, NameTheirTablesColumnsInOrder) {
    std::vector<TCase> cases{{"frequency", FrequencyFields(), {}},
                             {"assistant's drawings", WorkTableFields("tmpDrawings"), {}}};
    for (const TShape& shape : {TShape{"Pick-3", 3, {1, 2, 3}}, TShape{"Pick-4", 4, {1, 2, 3, 4}}}) {
        const std::string of = std::string(" of ") + shape.Name;
        cases.push_back({"trend map" + of, TrendFields(shape.DigitCount), {}});
        cases.push_back(
            {"verification" + of, ValidationFields(shape.DigitCount),
             shape.DigitCount == 3 ? std::vector<std::string>{"PerdictionPos4"} : std::vector<std::string>{}});
        // Range groups and divisor: the least, the most and one between.
        for (const auto& [groups, divisor] : {std::pair{2, 3}, {3, 10}, {4, 7}})
            for (int page = 0; page < kStatisticPageCount; ++page) {
                TStatisticInput in;
                in.DigitCount = shape.DigitCount;
                in.Positions = shape.Positions;
                in.RangeGroups = groups;
                in.Divisor = divisor;
                cases.push_back({StatisticPageInfo(page).Caption + of + " groups " + std::to_string(groups) +
                                     " divisor " + std::to_string(divisor),
                                 StatisticPageFields(static_cast<TStatisticPage>(page), in),
                                 {}});
            }
    }

    TestAppDir app;
    TADOConnection connection;
    connection.Open(app / "Data/Quintara_data.mdb");
    for (const TCase& c : cases) {
        TADOQuery shape(&connection);
        shape.SetSQL("select * from \"" + c.Fields.Table + "\" limit 0");
        shape.Open();
        std::vector<std::string> columns = shape.FieldNames();
        std::erase_if(columns, [&](const std::string& name) {
            return std::find(c.LeftOut.begin(), c.LeftOut.end(), name) != c.LeftOut.end();
        });
        EXPECT_EQ(c.Fields.Names(), columns) << c.Label;
    }
}

}  // namespace
