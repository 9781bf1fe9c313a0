/*
 * Tries at start-up whether the program's saves and database writes can succeed, leaving files and
 * database unchanged. SaveRefusal rehearses the first steps of a file save, and
 * DatabaseWriteRefusal begins a write and rolls it back. When the database cannot be written,
 * KeepScratchTablesAside re-creates the scratch tables as temporary tables of the same names, and
 * UnsavableWorkMessage gathers the refusals into one message.
 */
#include "lottery/ProgramFolderCheck.h"

#include "lottery/WorkTables.h"
#include "platform/Dataset.h"
#include "platform/Exceptions.h"
#include "platform/SafeFile.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include <unistd.h>

namespace {

std::string FolderOfPath(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    // The folder keeps its trailing slash: "Data/x.txt" gives "Data/", and a bare name gives ".".
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

}  // namespace

std::string SaveRefusal(const std::string& path) {
    const std::string folder = FolderOfPath(path);
    if (!DirectoryExists(folder)) {
        // The save makes the folder in its parent first.
        std::string parent = folder;
        while (parent.size() > 1 && parent.back() == '/') parent.pop_back();
        // Trailing slashes are dropped first so the parent is found: "/app/Data/" becomes
        // "/app/Data", then "/app/".
        parent = FolderOfPath(parent);
        // A writable parent means the save could make the missing folder.
        if (::access(parent.c_str(), W_OK) == 0) return {};
        return "Cannot create folder:  " + folder + " (" + std::strerror(errno) + ")";
    }
    try {
        // Building the writer does what a save does first; Discard undoes it, so the file stays as
        // it was.
        SafeFileWriter writer(path);
        writer.Discard();
    } catch (const EFileError& e) {
        return e.what();
    }
    return {};
}

std::string DatabaseWriteRefusal(TADOConnection& connection) {
    sqlite3* db = connection.Handle();
    if (!db) return "Connection is not open";
    // sqlite3_db_readonly gives 1 only for a read-only database; 0 or -1 fall through to the write
    // probe.
    if (sqlite3_db_readonly(db, "main") == 1) return "attempt to write a readonly database";
    // A change of the schema needs the journal beside the file, as every write does. A database
    // another program is writing is not waited for: it can be written, once that one is done.
    sqlite3_busy_timeout(db, 0);
    std::string why;
    // BEGIN IMMEDIATE takes the write lock, and creating a table forces a schema change, which
    // needs the journal file.
    const int rc =
        sqlite3_exec(db, "begin immediate; create table main.corvane_write_probe (x)", nullptr, nullptr, nullptr);
    // Masking with 0xff keeps the primary code, so extended busy and locked codes also count as
    // writable later.
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_BUSY && (rc & 0xff) != SQLITE_LOCKED) why = sqlite3_errmsg(db);
    // A transaction left open by the probe is rolled back, so the probe table is never committed.
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "rollback", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(db, connection.BusyTimeout());
    return why;
}

bool IsScratchTable(const std::string& table) {
    return IsWorkTable(table) || table == "CheckWinning" || table == "nsStat";
}

void KeepScratchTablesAside(TADOConnection& connection) {
    std::vector<std::pair<std::string, std::string>> tables;
    {
        // The block ends the schema query before any table is created through the same connection.
        TADOQuery schema(&connection, "schema");
        schema.SetSQL("select name, sql from main.sqlite_master where type = 'table'");
        schema.Open();
        for (schema.First(); !schema.Eof(); schema.Next())
            if (IsScratchTable(schema.Fields(0).AsString()))
                tables.emplace_back(schema.Fields(0).AsString(), schema.Fields(1).AsString());
        schema.Close();
    }
    // SQLite keeps each table's statement as "CREATE TABLE ..."; an unqualified name finds a
    // temporary table before the main database's one.
    static const std::string created = "CREATE TABLE ";
    for (const auto& [name, sql] : tables) {
        if (sql.compare(0, created.size(), created) != 0)
            throw EDatabaseError("Cannot keep table " + name + " aside: " + sql);
        // "CREATE TABLE Work1 (a, b)" becomes "CREATE TEMP TABLE Work1 (a, b)", so later
        // unqualified uses of Work1 reach the temporary table.
        connection.ExecuteScript("CREATE TEMP TABLE " + sql.substr(created.size()));
    }
}

std::string UnsavableWorkMessage(const std::string& appDir, const std::vector<TUnsavable>& unsavable) {
    // Nothing unsavable gives an empty message, so the start-up shows nothing.
    if (unsavable.empty()) return {};
    std::string text = "In the program folder " + appDir + " these cannot be saved:\n";
    for (const TUnsavable& u : unsavable) text += "\n" + u.What + ": " + u.Why;
    return text +
           "\n\nThe program starts so that you can look at the work kept there; each of these saves will fail with "
           "a message.";
}
