-- Tables of the lottery database (placeholder; completed with the shipped data).
CREATE TABLE lottery (Groups TEXT, Country_State TEXT, Lottery_Name TEXT, "From" TEXT, "Match" TEXT, Bouns TEXT, Lottery_File TEXT);
CREATE TABLE Tickets (ID INTEGER, Tickets TEXT, Tag TEXT);
