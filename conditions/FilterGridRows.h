#pragma once
// What the filter grids' commands do to the rows of table Filters: which rows a page shows,
// the check box of one row, Select All, Unselect All and Clear on a page, and the count of
// selected filters. The main window adds the questions, hints and grid handling.
#include <functional>
#include <string>

class TADOQuery;

// Every row of `filters` from the first, each put into edit mode, written by `edit` and
// stored, all in one transaction; the query ends on its first row. When `edit` or a store
// fails nothing is stored, the query shows the table as it stayed, and the error passes on.
void EditEveryFilterRow(TADOQuery& filters, const std::function<void()>& edit);

// "Base Filters" shows the rows of type "1", "Advanced Filters" those of types "2" and "3".
enum class TFilterPage { Base, Advanced };

// Reopens `filters` on the rows of the page, the first one current.
void OpenFilterPage(TADOQuery& filters, TFilterPage page);

// A three-digit lottery has no thousands digit: its "Position 1 Number" row never takes part.
bool AlwaysUnchecked(int tag, int digitCount);

// The check box of the current row: writes `wanted` ("1" or "0") into Checked, "0" for a row
// that is always unchecked, and posts the row.
void SetCurrentRowChecked(TADOQuery& filters, const std::string& wanted, int digitCount);

// Select All (checked) or Unselect All over the rows of the page, in one transaction; the
// query is reopened on the page and ends on its first row. Select All leaves Position 1
// Number of a three-digit lottery unchecked; Unselect All knows no exception.
void SetPageChecked(TADOQuery& filters, TFilterPage page, bool checked, int digitCount);

// Clear over the rows of the page, in one transaction: Condition "", IncludePos " " (which
// the editors show as every digit position), and on the advanced page Condition_Memo "".
// Checked stays, so a cleared row that stays checked stops the next filtering run.
void ClearPageConditions(TADOQuery& filters, TFilterPage page);

// The checked rows of the whole table, both pages; counted through `scratch`, which is
// reopened on every row of Filters.
int CountSelectedFilters(TADOQuery& scratch);
