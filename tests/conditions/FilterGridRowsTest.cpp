// The filter grids' commands on the rows of table Filters: pages, check boxes, Select All,
// Unselect All, Clear and the count of selected filters.
#include "common/TestAppDir.h"
#include "conditions/FilterGridRows.h"
#include "platform/Dataset.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Holds one Filters row's columns as text, in the order Rows() selects them after the tag.
struct Row {
    std::string type, checked, condition, memo, includePos;
};

// Each test starts from a fresh program folder's database; `filters` is the query the grid
// commands walk and move, and `scratch` is the query handed to CountSelectedFilters.
class FilterGridRows : public ::testing::Test {
protected:
    void SetUp() override {
        db.Open(dir / "Data/Quintara_data.mdb");
        // Every row with a condition, a memo and positions, so a command's changes show.
        db.Execute("update Filters set \"Condition\" = '1-2', Condition_Memo = 'memo', IncludePos = '1 2'");
    }
    // Reads the table through a query of its own, so it shows what the commands wrote, whatever
    // row or page `filters` stands on; the map is keyed by tag.
    std::map<int, Row> Rows() {
        TADOQuery q(&db);
        q.SetSQL("select Condition_Tag, Condition_Type, Checked, \"Condition\", Condition_Memo, IncludePos from Filters");
        q.Open();
        std::map<int, Row> rows;
        for (q.First(); !q.Eof(); q.Next())
            rows[q.Fields(0).AsInteger()] = {q.Fields(1).AsString(), q.Fields(2).AsString(), q.Fields(3).AsString(),
                                            q.Fields(4).AsString(), q.Fields(5).AsString()};
        return rows;
    }
    // Moves the query to the row of `tag`.
    void GoTo(int tag) {
        // Searches only the rows the query holds, so the page holding `tag` must be open first.
        for (filters.First(); !filters.Eof(); filters.Next())
            if (filters.FieldByName("Condition_Tag").AsInteger() == tag) return;
        // FAIL only leaves this function; the test goes on from its caller.
        FAIL() << "no row of tag " << tag;
    }
    TestAppDir dir;
    TADOConnection db;
    TADOQuery filters{&db, "QueFilters"};
    TADOQuery scratch{&db, "tmpQuery"};
};

// Base holds only rows of type "1" and Advanced holds every other row, so their two counts add up
// to the whole table.
TEST_F(FilterGridRows, PagesSplitTheRowsByType) {
    OpenFilterPage(filters, TFilterPage::Base);
    int base = filters.RecordCount();
    EXPECT_EQ(filters.RecNo(), 1);
    for (filters.First(); !filters.Eof(); filters.Next()) EXPECT_EQ(filters.FieldByName("Condition_Type").AsString(), "1");
    OpenFilterPage(filters, TFilterPage::Advanced);
    for (filters.First(); !filters.Eof(); filters.Next()) EXPECT_NE(filters.FieldByName("Condition_Type").AsString(), "1");
    EXPECT_EQ(base + filters.RecordCount(), static_cast<int>(Rows().size()));
}

// Pick-3 runs first, so tag 41 is refused and stays "0", then Pick-4 ticks it; tag 42 takes the
// tick both times.
TEST_F(FilterGridRows, ThePositionOneRowCannotBeTickedOnAThreeDigitLottery) {
    OpenFilterPage(filters, TFilterPage::Base);
    for (int digitCount : {3, 4}) {
        GoTo(41);
        SetCurrentRowChecked(filters, "1", digitCount);
        GoTo(42);
        SetCurrentRowChecked(filters, "1", digitCount);
        EXPECT_EQ(Rows()[41].checked, digitCount == 3 ? "0" : "1") << digitCount;
        EXPECT_EQ(Rows()[42].checked, "1");
    }
    GoTo(41);
    SetCurrentRowChecked(filters, "0", 4);
    EXPECT_EQ(Rows()[41].checked, "0");
}

// Each round unticks the Base page again, so the next digit count starts from no ticks.
TEST_F(FilterGridRows, SelectAllAndUnselectAllChangeTheActivePageOnly) {
    for (int digitCount : {3, 4}) {
        SetPageChecked(filters, TFilterPage::Base, true, digitCount);
        EXPECT_EQ(filters.RecNo(), 1);
        EXPECT_EQ(filters.FieldByName("Condition_Type").AsString(), "1");  // the page's rows
        for (const auto& [tag, row] : Rows()) {
            std::string expected = row.type != "1" || (digitCount == 3 && tag == 41) ? "0" : "1";
            EXPECT_EQ(row.checked, expected) << "digits " << digitCount << " tag " << tag;
        }
        SetPageChecked(filters, TFilterPage::Base, false, digitCount);
    }
    SetPageChecked(filters, TFilterPage::Advanced, true, 3);
    SetPageChecked(filters, TFilterPage::Base, true, 4);
    // Ticked on Pick-3 and then unticked, the Advanced rows end as "0", while Base ticked on
    // Pick-4 includes tag 41: every base row is "1".
    SetPageChecked(filters, TFilterPage::Advanced, false, 4);
    for (const auto& [tag, row] : Rows()) EXPECT_EQ(row.checked, row.type == "1" ? "1" : "0") << tag;
    // Selected filters are counted over both pages.
    SetPageChecked(filters, TFilterPage::Advanced, true, 4);
    // Tag 30 lies on the Advanced page the last SetPageChecked left open; with every other row
    // ticked, the count is all rows but one.
    GoTo(30);
    SetCurrentRowChecked(filters, "0", 4);
    EXPECT_EQ(CountSelectedFilters(scratch), static_cast<int>(Rows().size()) - 1);
}

// Every row is ticked first, to show Clear keeps Checked; it leaves IncludePos as a single blank,
// not empty.
TEST_F(FilterGridRows, ClearEmptiesConditionsAndKeepsTheBaseMemos) {
    db.Execute("update Filters set Checked = '1'");
    ClearPageConditions(filters, TFilterPage::Base);
    EXPECT_EQ(filters.RecNo(), 1);
    for (const auto& [tag, row] : Rows()) {
        const bool base = row.type == "1";
        EXPECT_EQ(row.condition, base ? "" : "1-2") << tag;
        EXPECT_EQ(row.includePos, base ? " " : "1 2") << tag;
        EXPECT_EQ(row.memo, "memo") << tag;
        EXPECT_EQ(row.checked, "1") << tag;
    }
    ClearPageConditions(filters, TFilterPage::Advanced);
    for (const auto& [tag, row] : Rows()) {
        EXPECT_EQ(row.condition, "") << tag;
        EXPECT_EQ(row.includePos, " ") << tag;
        EXPECT_EQ(row.memo, row.type == "1" ? "memo" : "") << tag;
    }
}

// Tag 20 cannot be read as a number, so the pass throws; a count of 0 shows not even rows walked
// before it kept their tick.
TEST_F(FilterGridRows, AFailingPassChangesNoRow) {
    db.Execute("update Filters set Condition_Tag = 'x' where Condition_Tag = '20'");
    EXPECT_THROW(SetPageChecked(filters, TFilterPage::Base, true, 4), EConvertError);
    EXPECT_EQ(CountSelectedFilters(scratch), 0);
    filters.First();
    EXPECT_EQ(filters.FieldByName("Checked").AsString(), "0");
}

}  // namespace
