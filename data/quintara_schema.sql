-- Tables of the lottery database (table Filters is in filters_schema.sql).
-- The program addresses most fields by position, so the column order is part of the format.
-- Columns hold texts unless a query compares them as numbers.

-- Lottery catalogue: fields 0 to 6; From, Match and Bouns are read as integers.
CREATE TABLE lottery (Groups TEXT, Country_State TEXT, Lottery_Name TEXT, "From" TEXT, "Match" TEXT, Bouns TEXT, Lottery_File TEXT);

-- The page of tickets on display.
CREATE TABLE Tickets (ID INTEGER, Tickets TEXT, Tag TEXT);

-- Tickets of the last winning check: match number, ticket ordinal, ticket numbers, hits.
CREATE TABLE CheckWinning (ID TEXT, Ticket_No TEXT, Tickets TEXT, Hits TEXT);

-- Digit sequences in the tickets; "where AppearCount > 0" needs a number there.
CREATE TABLE nsStat (ID INTEGER, Numbers TEXT, AppearCount INTEGER, Percent TEXT);

-- Report of the last filtering run: ordinal, filter name, tickets that did not meet it.
CREATE TABLE FilterReport (ID TEXT, Filter_Name TEXT, Tickets TEXT);

-- Frequency table: value or row label, count, share.
CREATE TABLE tmp (Value TEXT, Frequency TEXT, Percent TEXT);

-- Drawings of the Filters Assistant's range.
CREATE TABLE tmpDrawings (Drawing TEXT, Numbers TEXT);

-- Prediction verification, one row per verified drawing.
CREATE TABLE Validation (Verification TEXT, Drawings TEXT, PerdictionPos1 TEXT, PerdictionPos2 TEXT, PerdictionPos3 TEXT, PerdictionPos4 TEXT, CorrectNumbers TEXT, CorrectCount TEXT);

-- Opened by the prediction window's Predictor page.
CREATE TABLE perdiction (Drawing TEXT, PerdictionPos1 TEXT, PerdictionPos2 TEXT, PerdictionPos3 TEXT, PerdictionPos4 TEXT);

-- Statistics work tables, one per page of the statistics window. Fields 0 and 1 are the
-- drawing label and numbers; the page's computation writes the rest. The column names are
-- the grid titles where a page sets none.

CREATE TABLE ComprehensiveAnalyze (Drawing TEXT, Numbers TEXT,
  Count_0 TEXT, Count_1 TEXT, Count_2 TEXT, Count_3 TEXT, Count_4 TEXT,
  Count_5 TEXT, Count_6 TEXT, Count_7 TEXT, Count_8 TEXT, Count_9 TEXT,
  Odd TEXT, Even TEXT, High TEXT, Low TEXT, Prime TEXT,
  Number_Sum TEXT, Average_Value TEXT, Unit_Number_Sum TEXT, Unit_Number_Different TEXT,
  Successive TEXT, Successive_Groups TEXT, Odd_Successive TEXT, Even_Successive TEXT,
  Minimum_Number TEXT, Maximum_Number TEXT, First_Last_Distance TEXT, Max_Distance TEXT,
  Smallest_Distance TEXT, Different_Distance TEXT, AC TEXT, Same_Last_Drawn TEXT);

-- Block b (0 to 3) of ten cells for the b-th chosen value; cell v for the digit v.
-- Also the map of the prediction window.
CREATE TABLE DrawingsDistributing (Drawing TEXT, Numbers TEXT,
  P1_0 TEXT, P1_1 TEXT, P1_2 TEXT, P1_3 TEXT, P1_4 TEXT, P1_5 TEXT, P1_6 TEXT, P1_7 TEXT, P1_8 TEXT, P1_9 TEXT,
  P2_0 TEXT, P2_1 TEXT, P2_2 TEXT, P2_3 TEXT, P2_4 TEXT, P2_5 TEXT, P2_6 TEXT, P2_7 TEXT, P2_8 TEXT, P2_9 TEXT,
  P3_0 TEXT, P3_1 TEXT, P3_2 TEXT, P3_3 TEXT, P3_4 TEXT, P3_5 TEXT, P3_6 TEXT, P3_7 TEXT, P3_8 TEXT, P3_9 TEXT,
  P4_0 TEXT, P4_1 TEXT, P4_2 TEXT, P4_3 TEXT, P4_4 TEXT, P4_5 TEXT, P4_6 TEXT, P4_7 TEXT, P4_8 TEXT, P4_9 TEXT,
  P5_0 TEXT, P5_1 TEXT, P5_2 TEXT, P5_3 TEXT, P5_4 TEXT, P5_5 TEXT, P5_6 TEXT, P5_7 TEXT, P5_8 TEXT, P5_9 TEXT,
  P6_0 TEXT, P6_1 TEXT, P6_2 TEXT, P6_3 TEXT, P6_4 TEXT, P6_5 TEXT, P6_6 TEXT, P6_7 TEXT, P6_8 TEXT, P6_9 TEXT,
  P7_0 TEXT, P7_1 TEXT, P7_2 TEXT, P7_3 TEXT, P7_4 TEXT, P7_5 TEXT, P7_6 TEXT, P7_7 TEXT, P7_8 TEXT, P7_9 TEXT,
  P8_0 TEXT, P8_1 TEXT, P8_2 TEXT, P8_3 TEXT, P8_4 TEXT, P8_5 TEXT, P8_6 TEXT, P8_7 TEXT, P8_8 TEXT, P8_9 TEXT);

CREATE TABLE DrawingsNumber (Drawing TEXT, Numbers TEXT,
  Position_1 TEXT, Position_2 TEXT, Position_3 TEXT, Position_4 TEXT, Position_5 TEXT,
  Position_6 TEXT, Position_7 TEXT, Position_8 TEXT, Position_9 TEXT, Position_10 TEXT,
  Position_11 TEXT, Position_12 TEXT, Position_13 TEXT, Position_14 TEXT, Position_15 TEXT);

CREATE TABLE hotcold (Drawing TEXT, Numbers TEXT, Hot_Numbers TEXT, Cold_Numbers TEXT, Other_Numbers TEXT,
  Hot_Count TEXT, Cold_Count TEXT, Other_Count TEXT);

CREATE TABLE OddEven (Drawing TEXT, Numbers TEXT, Odd_Numbers TEXT, Even_Numbers TEXT,
  Odd_Count TEXT, Even_Count TEXT, Odd_Sum TEXT, Even_Sum TEXT, Odd_Even_Pattern TEXT);

CREATE TABLE BigSmall (Drawing TEXT, Numbers TEXT, Low_Numbers TEXT, High_Numbers TEXT,
  Low_Count TEXT, High_Count TEXT, Low_Sum TEXT, High_Sum TEXT, High_Low_Pattern TEXT);

CREATE TABLE BeJoined (Drawing TEXT, Numbers TEXT, Successive TEXT, Successive_Groups TEXT,
  Odd_Successive TEXT, Even_Successive TEXT);

CREATE TABLE SumA (Drawing TEXT, Numbers TEXT, Number_Sum TEXT, High_Sum TEXT, Low_Sum TEXT,
  Odd_Sum TEXT, Even_Sum TEXT, Prime_Sum TEXT, Root_Sum TEXT);

CREATE TABLE Apart (Drawing TEXT, Numbers TEXT, First_Last_Distance TEXT, Max_Distance TEXT,
  Smallest_Distance TEXT, Different_Distance TEXT);

-- The page titles the group columns in use; the others keep their "Tmp" names and are hidden.
CREATE TABLE IntervalA (Drawing TEXT, Numbers TEXT, Tmp1 TEXT, Tmp2 TEXT, Tmp3 TEXT, Tmp4 TEXT);

CREATE TABLE ACA (Drawing TEXT, Numbers TEXT, AC TEXT);

CREATE TABLE Residue (Drawing TEXT, Numbers TEXT, Residue_Pattern TEXT,
  Residue_0 TEXT, Residue_1 TEXT, Residue_2 TEXT, Residue_3 TEXT, Residue_4 TEXT,
  Residue_5 TEXT, Residue_6 TEXT, Residue_7 TEXT, Residue_8 TEXT, Residue_9 TEXT);

CREATE TABLE Multiple (Drawing TEXT, Numbers TEXT, Multiple_Pattern TEXT,
  Multiple_7 TEXT, Multiple_5 TEXT, Multiple_3 TEXT, Multiple_2 TEXT, Multiple_1 TEXT);

-- Refilled with one row per number: the numbers drawn together with it 0, 1, 2, 3, 4+ times.
CREATE TABLE AppearCount (Number TEXT, Together_0 TEXT, Together_1 TEXT, Together_2 TEXT,
  Together_3 TEXT, Together_4_More TEXT, Extra_1 TEXT, Extra_2 TEXT, Extra_3 TEXT);

CREATE TABLE BeforeDrawings (Drawing TEXT, Numbers TEXT, Prior_1 TEXT, Prior_2 TEXT, Prior_3 TEXT,
  Prior_4 TEXT, Prior_1_2 TEXT, Prior_1_3 TEXT, Prior_1_4 TEXT, Prior_1_5 TEXT);
