#include "common/TestAppDir.h"
#include "platform/Dataset.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <thread>

namespace {

class DatasetTest : public testing::Test {
protected:
    void SetUp() override {
        CreateDatabaseFromScript(dir / "t.mdb",
                                 "CREATE TABLE Tickets (ID INTEGER, Tickets TEXT, Tag TEXT);"
                                 "CREATE TABLE Other (A TEXT);");
        conn.Open(dir / "t.mdb");
    }
    TempDir dir;
    TADOConnection conn;
};

TEST_F(DatasetTest, AppendPostAndReadBack) {
    TADOQuery q(&conn, "QueTickets");
    q.SetSQL("select * from Tickets");
    q.Open();
    EXPECT_EQ(q.RecordCount(), 0);
    EXPECT_TRUE(q.Eof());
    for (int i = 1; i <= 3; ++i) {
        q.Append();
        q.Fields(0).SetAsInteger(i);
        q.FieldByName("tickets").SetAsString("1 2 " + std::to_string(i));  // names ignore case
        q.Post();
    }
    q.Close();
    q.Open();
    ASSERT_EQ(q.RecordCount(), 3);
    q.First();
    std::vector<std::string> seen;
    while (!q.Eof()) {
        seen.push_back(q.FieldByName("ID").AsString() + ":" + q.Fields(1).AsString() + ":" + q.Fields(2).AsString());
        q.Next();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1:1 2 1:", "2:1 2 2:", "3:1 2 3:"}));

    q.SetRecNo(2);
    q.Edit();
    q.FieldByName("Tag").SetAsString("x");
    q.Post();
    q.Delete();  // deletes the edited second row
    q.Close();
    q.SetSQL("select * from Tickets where Tag = ?");
    q.Open({std::string("x")});
    EXPECT_EQ(q.RecordCount(), 0);
    q.SetSQL("select count(*) from Tickets");
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 2);
}

TEST_F(DatasetTest, RolledBackTransactionLeavesNoRows) {
    {
        TTransaction t(conn);
        conn.Execute("insert into Tickets (ID, Tickets) values (?, ?)", {int64_t{1}, std::string("1 2 3")});
    }  // no Commit: rolled back
    {
        TTransaction t(conn);
        conn.Execute("insert into Tickets (ID, Tickets) values (?, ?)", {int64_t{2}, std::string("4 5 6")});
        t.Commit();
    }
    TADOQuery q(&conn);
    q.SetSQL("select * from Tickets");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 2);
}

TEST_F(DatasetTest, ValuesAreBoundNotSpliced) {
    const std::string hostile = "x'); drop table Other; --";
    conn.Execute("insert into Tickets (Tickets) values (?)", {hostile});
    TADOQuery q(&conn);
    q.SetSQL("select * from Tickets where Tickets = ?");
    q.Open({hostile});
    EXPECT_EQ(q.RecordCount(), 1);
    q.SetSQL("select * from Other");
    EXPECT_NO_THROW(q.Open());
}

TEST_F(DatasetTest, ErrorsAreRaised) {
    TADOQuery q(&conn, "q");
    q.SetSQL("select * from NoSuchTable");
    EXPECT_THROW(q.Open(), EDatabaseError);
    q.SetSQL("select count(*) from Tickets");
    q.Open();
    EXPECT_THROW(q.Append(), EDatabaseError);  // an aggregate is read-only
    EXPECT_THROW(q.FieldByName("nope"), EDatabaseError);
    TADOConnection none;
    EXPECT_THROW(none.Open(dir / "missing.mdb"), EDatabaseError);
    TADOQuery unconnected(&none);
    unconnected.SetSQL("select * from Tickets");
    EXPECT_THROW(unconnected.Open(), EDatabaseError);
}

TEST_F(DatasetTest, AFullDiskNamesTheFileAndTheReason) {
    // The database may not grow: as a full disk does, every write that needs a page fails.
    conn.ExecuteScript("PRAGMA max_page_count = 3");
    const std::string big(5000, 'x');
    const std::function<void()> writes[] = {
        [&] { conn.Execute("insert into Tickets (Tickets) values (?)", {SqlValue{big}}); },
        [&] { conn.ExecuteScript("insert into Other values ('" + big + "')"); },
    };
    for (const auto& write : writes) {
        try {
            write();
            ADD_FAILURE() << "no error";
        } catch (const EDatabaseError& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot write file:  " + dir / "t.mdb" + " (database or disk is full)");
        }
    }
}

TEST(DataModule, ShippedDatabasesOpen) {
    TestAppDir app;
    TADOConnection c;
    c.Open(app / "Data/Quintara_data.mdb");
    TADOQuery q(&c);
    q.SetSQL("select * from Tickets");
    EXPECT_NO_THROW(q.Open());
    TADOConnection f;
    f.Open(app / "Data/Filters_Data.mdb");
    TADOQuery qf(&f);
    qf.SetSQL("select * from filters");
    qf.Open();
    EXPECT_EQ(qf.FieldCount(), 11);
}

}  // namespace

namespace {

TEST_F(DatasetTest, ADatabaseAnotherProgramWritesIsWaitedForThenReportedClearly) {
    // Another program in the middle of a write holds the file locked.
    TADOConnection other;
    other.Open(dir / "t.mdb");
    other.Execute("begin exclusive");
    other.Execute("insert into Tickets (ID, Tickets, Tag) values (7, 'x', '')");

    TADOConnection held;
    held.SetBusyTimeout(200);
    try {
        held.Open(dir / "t.mdb");
        FAIL() << "opened a locked database";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(std::string(e.what()), "The database \"" + dir / "t.mdb" +
                                             "\" is in use by another program and stayed locked. Close that program "
                                             "(or let it finish its changes) and try again.");
    }

    // A lock let go within the wait is waited for, at the first read of the file too.
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        other.Execute("commit");
    });
    TADOConnection waits;
    EXPECT_NO_THROW(waits.Open(dir / "t.mdb"));
    release.join();
    EXPECT_EQ(waits.Execute("update Tickets set Tag = 'y' where ID = 7"), 1);
}

}  // namespace

namespace {

std::vector<std::vector<SqlValue>> AllCells(TADOQuery& q, bool backwards) {
    std::vector<std::vector<SqlValue>> cells(static_cast<size_t>(q.RecordCount()));
    for (int k = 0; k < q.RecordCount(); ++k) {
        const int r = backwards ? q.RecordCount() - 1 - k : k;
        for (int c = 0; c < q.FieldCount(); ++c) cells[static_cast<size_t>(r)].push_back(q.CellValue(r, c));
    }
    return cells;
}

}  // namespace

// A query that reads rows when they are shown holds the same cells as one that reads them all
// at once: over several blocks, rowid gaps, empty fields, and read in any order.
TEST_F(DatasetTest, RowsReadOnDemandMatchRowsReadAtOnce) {
    {
        TTransaction t(conn);
        for (int i = 0; i < 700; ++i)
            conn.Execute("insert into Tickets values (?, ?, ?)",
                         {int64_t{i}, std::to_string(i % 10) + " 2 3", i % 3 ? SqlValue{} : SqlValue{1.5 * i}});
        conn.Execute("delete from Tickets where ID % 7 = 0 or (ID > 250 and ID < 270)");
        t.Commit();
    }
    TADOQuery eager(&conn, "eager");
    eager.SetSQL("select * from Tickets");
    eager.Open();
    TADOQuery lazy(&conn, "lazy");
    lazy.FetchOnDemand = true;
    lazy.SetSQL("select * from Tickets");
    lazy.Open();
    ASSERT_EQ(lazy.RecordCount(), eager.RecordCount());
    ASSERT_EQ(lazy.FieldNames(), eager.FieldNames());
    EXPECT_EQ(lazy.CellValue(lazy.RecordCount() - 1, 0), eager.CellValue(eager.RecordCount() - 1, 0));
    EXPECT_EQ(AllCells(lazy, true), AllCells(eager, false));
    lazy.Close();
    lazy.Open();
    lazy.CellValue(300, 0);  // a block read, the rest not
    for (int c = 0; c < 3; ++c) {
        std::vector<SqlValue> column;
        for (int r = 0; r < eager.RecordCount(); ++r) column.push_back(eager.CellValue(r, c));
        EXPECT_EQ(lazy.ColumnValues(c), column) << c;
        EXPECT_EQ(eager.ColumnValues(c), column) << c;
    }
    lazy.Close();
    lazy.Open();
    EXPECT_EQ(AllCells(lazy, false), AllCells(eager, false));

    // Walking with the cursor, editing a row not read yet, adding and deleting rows.
    lazy.Close();
    lazy.Open();
    std::vector<std::string> walked, expected;
    for (lazy.First(); !lazy.Eof(); lazy.Next()) walked.push_back(lazy.Fields(1).AsString());
    for (eager.First(); !eager.Eof(); eager.Next()) expected.push_back(eager.Fields(1).AsString());
    EXPECT_EQ(walked, expected);
    lazy.Close();
    lazy.Open();
    ASSERT_EQ(lazy.RecordCount(), 584);
    lazy.SetRecNo(500);
    lazy.Edit();
    lazy.FieldByName("Tag").SetAsString("edited");
    lazy.Post();
    EXPECT_EQ(lazy.CellValue(499, 0), eager.CellValue(499, 0));
    lazy.Append();
    lazy.Fields(0).SetAsInteger(1000);
    lazy.Post();
    lazy.SetRecNo(1);
    lazy.Delete();
    eager.Requery();
    EXPECT_EQ(eager.CellValue(498, 2), SqlValue{std::string("edited")});
    EXPECT_EQ(lazy.ColumnValues(2), eager.ColumnValues(2));
    EXPECT_EQ(lazy.ColumnValues(0), eager.ColumnValues(0));
    EXPECT_EQ(AllCells(lazy, false), AllCells(eager, false));

    // Rows gone from the table since the open read as empty fields; a select with a
    // condition reads everything at once as before.
    lazy.Close();
    lazy.Open();
    conn.Execute("delete from Tickets where ID > 600");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(lazy.CellValue(lazy.RecordCount() - 1, 0)));
    lazy.Close();
    lazy.SetSQL("select * from Tickets where ID < ?");
    lazy.Open({int64_t{10}});
    EXPECT_EQ(lazy.RecordCount(), 7);  // 0 and 7 were never there, 1 was deleted above
    EXPECT_EQ(lazy.CellValue(6, 0), SqlValue{int64_t{9}});
}

// Rows read on demand come in rowid order, as rows read at once do, even where an index on the
// table would give its own order.
TEST_F(DatasetTest, RowsReadOnDemandKeepTheTableOrderUnderAnIndex) {
    conn.ExecuteScript("CREATE INDEX TicketsByText ON Tickets (Tickets)");
    {
        TTransaction t(conn);
        for (int i = 0; i < 300; ++i)
            conn.Execute("insert into Tickets values (?1, 999 - ?1, null)", {int64_t{i}});  // the text falls as i grows
        t.Commit();
    }
    TADOQuery lazy(&conn, "lazy");
    lazy.FetchOnDemand = true;
    lazy.SetSQL("select * from Tickets");
    lazy.Open();
    std::vector<SqlValue> ids, expected;
    for (int r = 0; r < lazy.RecordCount(); ++r) ids.push_back(lazy.CellValue(r, 0));
    for (int i = 0; i < 300; ++i) expected.push_back(int64_t{i});
    EXPECT_EQ(ids, expected);
}

// A statement held by its user is neither lent to another user of the same text nor finalized
// when the cache fills: the user steps on where it was.
TEST_F(DatasetTest, AHeldStatementStaysItsHoldersOwn) {
    for (int i = 1; i <= 3; ++i) conn.Execute("insert into Tickets (ID) values (?)", {int64_t{i}});
    const std::string sql = "select ID from Tickets order by ID";
    auto held = conn.Prepare(sql);
    ASSERT_EQ(sqlite3_step(held), SQLITE_ROW);
    conn.Execute(sql);  // the same text, stepped to its end
    for (int i = 0; i < 300; ++i) conn.Execute("select " + std::to_string(i));
    ASSERT_EQ(sqlite3_step(held), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(held, 0), 2);
}
