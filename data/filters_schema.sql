-- Filter conditions, one row per condition kind. Every copy of this table (the lottery database,
-- Data/Filters_Data.mdb, the lottery, project and filter-set copies) has these eleven columns in
-- this order, because rows are copied field by field by position. ID is a plain column, not a
-- key: copies write it like any other field.
CREATE TABLE Filters (ID INTEGER, Checked TEXT, Condition_Caption TEXT, Condition_Name TEXT, Condition_Type TEXT, Condition_Tag TEXT, "Condition" TEXT, Condition_Memo TEXT, IncludePos TEXT, HoldRemove TEXT, Remark TEXT);
