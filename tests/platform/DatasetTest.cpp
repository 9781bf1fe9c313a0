#include "common/FileSizeLimit.h"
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

// A file size limit (`ulimit -f`) met inside a transaction: SQLite rolls the whole transaction back
// itself. The write that met it is told as every save tells it; the transaction around it, kept
// or undone after that failure, says nothing more, and the connection goes on.
TEST_F(DatasetTest, AWriteOverAFileSizeLimitIsToldOnce) {
    enum class Then { KeepWhatWasDone, UndoIt, GoOnAsIfSaved };
    for (const Then then : {Then::KeepWhatWasDone, Then::UndoIt, Then::GoOnAsIfSaved}) {
        std::string told, later;
        {
            const FileSizeLimit limit(4096);
            TTransaction outer(conn);
            try {
                TTransaction inner(conn);
                for (int i = 0; i < 100; ++i)
                    conn.Execute("insert into Tickets (Tickets) values (?)", {SqlValue{std::string(1000, 'x')}});
                inner.Commit();
            } catch (const EDatabaseError& e) {
                told = e.what();
                // While the failure is handled, ending the transaction tells nothing more.
                if (then == Then::KeepWhatWasDone) {
                    EXPECT_NO_THROW(outer.Commit());
                } else if (then == Then::UndoIt) {
                    EXPECT_NO_THROW(outer.Rollback());
                }
            }
            // A failure not passed on: the commit does not tell the lost rows as saved.
            if (then == Then::GoOnAsIfSaved) {
                try {
                    outer.Commit();
                } catch (const EDatabaseError& e) {
                    later = e.what();
                }
                EXPECT_EQ(later, "The changes to " + dir / "t.mdb" +
                                     " were not saved: a write failed and the database undid them.");
            }
        }
        EXPECT_EQ(told, "Cannot write file:  " + dir / "t.mdb" + " (File too large)");
        // Nothing of the transaction stayed, and the next one goes as ever.
        TADOQuery rows(&conn);
        rows.SetSQL("select count(*) from Tickets");
        rows.Open();
        EXPECT_EQ(rows.Fields(0).AsInteger(), 0);
        rows.Close();
        TTransaction next(conn);
        conn.Execute("insert into Other (A) values ('a')");
        EXPECT_NO_THROW(next.Commit());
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
