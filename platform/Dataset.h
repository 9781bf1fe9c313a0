#pragma once
// Connections and queries over SQLite in the shape the windows expect of a dataset:
// set the SQL text, open a select (a static cursor: rows are read when it opens) or
// execute a statement, walk with First/Next/Eof, read fields by index or name, and
// Append/Edit then Post. Values reach SQL only as bound parameters.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// One SQL value: NULL, integer, real or text.
using SqlValue = std::variant<std::monostate, int64_t, double, std::string>;

class TField {
public:
    const std::string& FieldName() const { return name_; }
    bool IsNull() const;
    std::string AsString() const;   // NULL reads as ""
    int AsInteger() const;          // throws EConvertError for a text that is not an integer
    double AsFloat() const;
    const SqlValue& Value() const;
    // Only while the dataset is in Edit or Append state.
    void SetAsString(const std::string& v);
    void SetAsInteger(int64_t v);
    void SetAsFloat(double v);
    void SetValue(const SqlValue& v);
    void Clear() { SetValue(SqlValue{}); }

private:
    friend class TADOQuery;
    class TADOQuery* owner_ = nullptr;
    int index_ = 0;
    std::string name_;
};

class TADOConnection;
class TADOQuery;

// A prepared statement lent by its connection's cache. While it is held the cache neither
// finalizes it nor lends it again (another user of the same text gets a statement of its own);
// it is reset when it goes. Keep it in a variable for as long as it is stepped.
class TStatement {
public:
    TStatement(TStatement&&) noexcept = default;
    TStatement& operator=(TStatement&&) = delete;
    TStatement(const TStatement&) = delete;
    TStatement& operator=(const TStatement&) = delete;
    ~TStatement();
    operator sqlite3_stmt*() const& { return st_.get(); }
    // A statement let go at once could be finalized while still in use.
    operator sqlite3_stmt*() const&& = delete;

private:
    friend class TADOConnection;
    explicit TStatement(std::shared_ptr<sqlite3_stmt> st) : st_(std::move(st)) {}
    std::shared_ptr<sqlite3_stmt> st_;
};

class TADOConnection {
public:
    TADOConnection() = default;
    ~TADOConnection();
    TADOConnection(const TADOConnection&) = delete;
    TADOConnection& operator=(const TADOConnection&) = delete;

    // Opens an existing database file; throws EDatabaseError when it is missing or not a database.
    // A database another program holds locked is waited for up to the busy timeout (5 s); then
    // EDatabaseError says that another program holds it.
    void Open(const std::string& path);
    void Close();
    // For the next Open (tests wait less).
    void SetBusyTimeout(int milliseconds) { busyTimeoutMs_ = milliseconds; }
    int BusyTimeout() const { return busyTimeoutMs_; }
    bool Connected() const { return db_ != nullptr; }
    const std::string& DatabasePath() const { return path_; }
    sqlite3* Handle() const { return db_; }

    // Runs one statement with bound parameters; returns the number of changed rows.
    int Execute(const std::string& sql, const std::vector<SqlValue>& params = {});
    // Runs a script of statements without parameters (schemas, fixed texts).
    void ExecuteScript(const std::string& sql);

    // Statements are kept prepared for reuse within this connection.
    TStatement Prepare(const std::string& sql);

    // Writes nobody waits for (the work tables a window refills while it shows its own rows).
    // One waits under its key until it runs, and a newer one under the same key replaces it.
    // Those waiting run together in one transaction before any other statement runs on the
    // connection (so a read never sees what they replace, and a transaction begun never takes
    // them in), when it closes, and at WriteDeferred. Inside a transaction the write runs at
    // once, as part of it. The window's thread alone defers.
    void Defer(const std::string& key, std::function<void(TADOConnection&)> write);
    // The write waiting under `key` is not needed any more (a newer one runs now).
    void DropDeferred(const std::string& key);
    bool HasDeferred() const { return !deferred_.empty(); }
    // Runs the writes waiting; when one fails the transaction rolls back, so each table keeps
    // its whole old rows, the writes are let go and the error (EDatabaseError) passes on.
    void WriteDeferred();
    // WriteDeferred on every connection with writes waiting.
    static void WriteEveryDeferred();

private:
    friend class TADOQuery;
    std::vector<std::pair<std::string, std::function<void(TADOConnection&)>>> deferred_;
    bool listed_ = false;  // in the list WriteEveryDeferred goes through (the window's thread's)
    sqlite3* db_ = nullptr;
    int busyTimeoutMs_ = 5000;
    std::string path_;
    std::map<std::string, std::shared_ptr<sqlite3_stmt>> cache_;
};

// All writes inside one transaction; rolled back unless Commit() runs. Nests (savepoints).
// A write that failed may have made SQLite roll the whole transaction back itself (a full disk,
// an I/O error): then Rollback, and a Commit while that failure is being handled, have nothing
// left to do and do nothing, so that the player hears of that write's failure alone; a Commit
// otherwise (the failure was not passed on) throws, never telling lost changes as saved.
class TTransaction {
public:
    explicit TTransaction(TADOConnection& conn);
    ~TTransaction();
    TTransaction(const TTransaction&) = delete;
    TTransaction& operator=(const TTransaction&) = delete;
    void Commit();
    void Rollback();

private:
    bool UndoneBySqlite() const;
    TADOConnection& conn_;
    std::string name_;
    bool open_ = true;
};

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

class TADOQuery {
public:
    explicit TADOQuery(TADOConnection* conn = nullptr, std::string name = {});
    ~TADOQuery();
    TADOQuery(const TADOQuery&) = delete;
    TADOQuery& operator=(const TADOQuery&) = delete;

    TADOConnection* Connection = nullptr;
    const std::string& Name() const { return name_; }

    // The SQL text; a change closes nothing by itself (callers Close first, as usual).
    void SetSQL(const std::string& sql) { sql_ = sql; }
    const std::string& SQL() const { return sql_; }

    // Runs the select and reads its rows. Selects of the form "select * from <table> ..."
    // on one of the program's tables are updatable (Append/Edit/Post/Delete).
    void Open(const std::vector<SqlValue>& params = {});
    // Runs the SQL text as a statement (delete, update, insert); returns the changed rows.
    int ExecSQL(const std::vector<SqlValue>& params = {});
    void Close();
    bool Active() const { return state_ != TDataSetState::dsInactive; }
    TDataSetState State() const { return state_; }
    // Reads the rows again with the same text and parameters, keeping the position where it can.
    void Requery();

    void First();
    void Next();
    void Prior();
    void Last();
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    int RecordCount() const { return static_cast<int>(rows_.size()); }
    int RecNo() const { return rows_.empty() ? 0 : cur_ + 1; }  // 1-based
    void SetRecNo(int recNo);
    bool IsEmpty() const { return rows_.empty(); }

    int FieldCount() const { return static_cast<int>(names_.size()); }
    TField& Fields(int index);
    TField& FieldByName(const std::string& name);
    TField* FindField(const std::string& name);
    const std::vector<std::string>& FieldNames() const { return names_; }

    void Append();  // a new row, posted at the end
    void Edit();
    void Post();
    void Cancel();
    void Delete();

    // Values of row `row` (0-based) without moving the cursor; for grid models.
    const SqlValue& CellValue(int row, int col) const;
    // Sets one cell of row `row` and posts it at once (grid editing).
    void SetCellValue(int row, int col, const SqlValue& value);

    // Observers (grid models) hear every change: all rows (reopened, closed, a row added or
    // deleted; AboutToReset before the change, Reset after it, always in pairs), one row posted,
    // or only the current record moved.
    enum class TChange { AboutToReset, Reset, Row, Cursor };
    using Listener = std::function<void(TChange change, int row)>;
    int AddListener(Listener fn);
    void RemoveListener(int id);

    // Table name when the query is updatable, else "".
    const std::string& TableName() const { return table_; }

private:
    friend class TField;
    struct TResetNotice;
    TADOConnection* Conn();
    void Notify(TChange change, int row = -1);
    void Opened();
    void SetCurrent(int index);
    const SqlValue& Current(int col) const;
    void SetBuffer(int col, const SqlValue& v);
    int ColumnIndex(const std::string& name) const;

    std::string name_;
    std::string sql_;
    std::vector<SqlValue> params_;
    TDataSetState state_ = TDataSetState::dsInactive;
    std::string table_;
    std::vector<std::string> names_;
    std::vector<TField> fields_;
    std::vector<std::vector<SqlValue>> rows_;
    std::vector<int64_t> rowids_;
    std::vector<SqlValue> buffer_;
    std::vector<bool> changed_;
    int cur_ = 0;
    bool eof_ = true;
    bool bof_ = true;
    std::map<int, Listener> listeners_;
    int nextListener_ = 1;
};

// Builds a new database file from a SQL script (used by the build and by tests).
void CreateDatabaseFromScript(const std::string& path, const std::string& script);
