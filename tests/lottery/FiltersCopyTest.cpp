// Copies of table Filters between the lottery database and Filters_Data.mdb files.
#include "common/TestAppDir.h"
#include "platform/Dataset.h"
#include "platform/Exceptions.h"
#include "platform/SafeFile.h"
#include "lottery/FiltersCopy.h"
#include "lottery/U_DataMod.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace {

// Every row of a database's Filters, all eleven fields as text, in row order.
std::vector<std::string> Rows(TADOConnection& db, const std::string& table = "Filters") {
    // Ordering by rowid keeps the row order stable, so two databases holding the same rows in the
    // same order compare equal line by line; the table name is pasted into the SQL, and every call
    // passes a fixed literal.
    TADOQuery q(&db);
    q.SetSQL("select * from " + table + " order by rowid");
    q.Open();
    std::vector<std::string> rows;
    for (q.First(); !q.Eof(); q.Next()) {
        std::string row;
        // Each of the first eleven fields is followed by "|", so the fields 1, empty, x read as
        // "1||x|", and an emptied field cannot blend into its neighbour.
        for (int f = 0; f < 11; ++f) row += q.Fields(f).AsString() + "|";
        rows.push_back(row);
    }
    return rows;
}

// A connection of its own on the file, so the check sees what reached the disk rather than the
// fixture's connection.
std::vector<std::string> FileRows(const std::string& path) {
    TADOConnection db;
    db.Open(path);
    return Rows(db);
}

// Each test gets a fresh program folder and a connection open on its lottery database.
class FiltersCopy : public ::testing::Test {
protected:
    TestAppDir app;
    TADOConnection db;
    void SetUp() override {
        // Because row 1 is changed after opening, a load that brought back the shipped rows
        // instead of the saved ones fails every comparison with `before`.
        db.Open(TDataMod::LotteryDatabasePath(app.Path()));
        // The working copy differs from the shipped rows: Odd ticked with a condition.
        db.Execute("update Filters set Checked='1', \"Condition\"='1-2', Remark='left' where ID=1");
    }
    // The staging file sits under the test's program folder; SaveFiltersToFile writes it as well
    // as the given target, and both must hold the same rows.
    std::string Staging() const { return FiltersStagingPath(app.Path()); }
};

TEST_F(FiltersCopy, SaveThenLoadBringsBackEveryField) {
    const std::vector<std::string> before = Rows(db);
    const std::string own = app / "Lottery A/Filters_Data.mdb";
    std::filesystem::create_directories(app / "Lottery A");
    // One save writes two files: the staging copy and the lottery's own Filters_Data.mdb.
    SaveFiltersToFile(db, Staging(), own);
    EXPECT_EQ(FileRows(Staging()), before);
    EXPECT_EQ(FileRows(own), before);

    // Every field is blanked and an extra row 999 is added, so only a load that replaces the whole
    // table, rather than merging into it, gives back exactly `before`.
    db.Execute("update Filters set Checked='0', \"Condition\"='', Remark=''");
    db.Execute("insert into Filters (ID) values (999)");
    LoadFiltersFromFile(db, own);
    EXPECT_EQ(Rows(db), before);
}

TEST_F(FiltersCopy, ColumnsBeyondTheElevenAreNotCopied) {
    // Extra is added after the eleven fields and set on every row; after a save and a load no row
    // has it set, so only the eleven fields travel.
    db.ExecuteScript("alter table Filters add column Extra TEXT; update Filters set Extra='x'");
    SaveFiltersToFile(db, Staging(), app / "copy.mdb");
    LoadFiltersFromFile(db, app / "copy.mdb");
    TADOQuery q(&db);
    q.SetSQL("select count(*) from Filters where Extra is not null");
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 0);
}

TEST_F(FiltersCopy, MissingFileIsReportedAndNeverCreated) {
    const std::vector<std::string> before = Rows(db);
    const std::string missing = app / "Nowhere/Filters_Data.mdb";
    // Both directions must throw EFileError with two blanks after the colon, neither may create
    // the file, and the database rows must stay untouched.
    for (auto direction : {TFiltersCopyDirection::FromFile, TFiltersCopyDirection::ToFile}) {
        try {
            CopyFiltersTable(db, missing, direction);
            ADD_FAILURE() << "no error";
        } catch (const EFileError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot find file:  " + missing);
        }
    }
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_EQ(Rows(db), before);
}

// A source that fails half-way leaves the target as it was: nothing of the delete or of the
// rows copied so far stays.
TEST_F(FiltersCopy, FailedCopyLeavesTargetUnchanged) {
    const std::vector<std::string> before = Rows(db);
    const std::string damaged = app / "damaged.mdb";
    // 4096 bytes of 'Z' are not a database, so the load fails when it opens the source.
    WriteFileAtomically(damaged, std::string(4096, 'Z'));
    EXPECT_THROW(LoadFiltersFromFile(db, damaged), EDatabaseError);
    EXPECT_EQ(Rows(db), before);

    const std::string foreign = app / "foreign.mdb";
    // This file does have a Filters table, but with only two columns, so reading eleven fields
    // from it fails.
    CreateDatabaseFromScript(foreign, "CREATE TABLE Filters (ID INTEGER, Checked TEXT);"
                                      "INSERT INTO Filters VALUES (1, '1');");
    EXPECT_THROW(LoadFiltersFromFile(db, foreign), EDatabaseError);
    EXPECT_EQ(Rows(db), before);

    // The callback passed as the third argument throws; the exception must reach the caller, and
    // the rows must still be `before`.
    EXPECT_THROW(LoadFiltersFromFile(db, Staging(), [] { throw std::runtime_error("late failure"); }),
                 std::runtime_error);
    EXPECT_EQ(Rows(db), before);

    // The connection is usable afterwards: nothing stays attached.
    SaveFiltersToFile(db, Staging(), app / "after.mdb");
    // A save after three failed loads must still work and carry the unchanged rows.
    EXPECT_EQ(FileRows(app / "after.mdb"), before);
}

TEST_F(FiltersCopy, SourceFileIsOnlyRead) {
    const std::string source = app / "source.mdb";
    SaveFiltersToFile(db, Staging(), source);
    // With the source set to owner-read only, the load must still succeed, so it has to open the
    // file without writing; full rights are restored at the end.
    std::filesystem::permissions(source, std::filesystem::perms::owner_read);
    db.Execute("delete from Filters");
    LoadFiltersFromFile(db, source);
    EXPECT_EQ(Rows(db), FileRows(source));
    std::filesystem::permissions(source, std::filesystem::perms::owner_all);
}

// A path reaches SQLite as a bound value, whatever characters it holds.
TEST_F(FiltersCopy, PathsWithSpecialCharacters) {
    // A quote, ?, #, % and a semicolon with SQL text are each tried as a folder name; the rows are
    // deleted before the load, so matching rows can only have come from that file.
    for (const std::string dir : {"O'Hare Pick", "a?b#c", "100% sure", "x;DETACH main"}) {
        std::filesystem::create_directories(app / dir);
        const std::string file = app / (dir + "/Filters_Data.mdb");
        SaveFiltersToFile(db, Staging(), file);
        db.Execute("delete from Filters");
        LoadFiltersFromFile(db, file);
        EXPECT_EQ(Rows(db), FileRows(Staging())) << dir;
    }
}

TEST_F(FiltersCopy, FailedSaveCopyIsReportedAndTargetStays) {
    const std::string target = app / "Lottery B/Filters_Data.mdb";  // folder missing
    // The folder is missing, so the save throws EFileError and no target file appears.
    EXPECT_THROW(SaveFiltersToFile(db, Staging(), target), EFileError);
    EXPECT_FALSE(std::filesystem::exists(target));
}

}  // namespace
