#include "conditions/FilterGridRows.h"

#include "evaluation/FilterKinds.h"
#include "platform/Dataset.h"

namespace {

const char* const kBasePageSQL = "Select * from Filters where Condition_Type = '1'";
const char* const kAdvancedPageSQL = "Select * from Filters where Condition_Type = '2' or Condition_Type = '3'";

}  // namespace

void EditEveryFilterRow(TADOQuery& filters, const std::function<void()>& edit) {
    TTransaction transaction(*filters.Connection);
    try {
        filters.First();
        for (int row = 0; row < filters.RecordCount(); ++row) {
            filters.Edit();
            edit();
            filters.Next();  // stores the edited row
        }
        filters.SetRecNo(1);  // a move the grids hear of, so they show the row the query stands on
        transaction.Commit();
    } catch (...) {
        // The query's rows were edited in memory too: show the table as it stayed.
        filters.Cancel();
        try {
            transaction.Rollback();
            filters.Requery();
            filters.SetRecNo(1);
        } catch (...) {
            // The first failure is the one to report.
        }
        throw;
    }
}

void OpenFilterPage(TADOQuery& filters, TFilterPage page) {
    filters.Close();
    filters.SetSQL(page == TFilterPage::Base ? kBasePageSQL : kAdvancedPageSQL);
    filters.Open();
    filters.First();
}

namespace {
constexpr int kThousandsDigit = TagNumber(TConditionTag::Position1Number);
}

bool AlwaysUnchecked(int tag, int digitCount) { return digitCount == 3 && tag == kThousandsDigit; }

void SetCurrentRowChecked(TADOQuery& filters, const std::string& wanted, int digitCount) {
    // The tag is compared as text: a row whose tag is no number is not the thousands digit.
    const bool thousands = filters.FieldByName("Condition_Tag").AsString() == std::to_string(kThousandsDigit);
    filters.Edit();
    filters.FieldByName("Checked").SetAsString(thousands && AlwaysUnchecked(kThousandsDigit, digitCount) ? "0"
                                                                                                             : wanted);
    filters.Post();
}

void SetPageChecked(TADOQuery& filters, TFilterPage page, bool checked, int digitCount) {
    OpenFilterPage(filters, page);
    EditEveryFilterRow(filters, [&] {
        bool check = checked;
        if (checked && page == TFilterPage::Base)
            check = !AlwaysUnchecked(filters.FieldByName("Condition_Tag").AsInteger(), digitCount);
        filters.FieldByName("Checked").SetAsString(check ? "1" : "0");
    });
}

void ClearPageConditions(TADOQuery& filters, TFilterPage page) {
    OpenFilterPage(filters, page);
    EditEveryFilterRow(filters, [&] {
        filters.FieldByName("Condition").SetAsString("");
        filters.FieldByName("IncludePos").SetAsString(" ");
        if (page == TFilterPage::Advanced) filters.FieldByName("Condition_Memo").SetAsString("");
    });
}

int CountSelectedFilters(TADOQuery& scratch) {
    scratch.Close();
    scratch.SetSQL("select * from Filters");
    scratch.Open();
    int count = 0;
    for (scratch.First(); !scratch.Eof(); scratch.Next())
        if (scratch.FieldByName("Checked").AsString() == "1") ++count;
    return count;
}
