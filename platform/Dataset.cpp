/*
 * Wraps SQLite in the connection, transaction and dataset classes the windows use. TADOConnection
 * opens an existing file, lends prepared statements from a per-text cache, and holds keyed writes
 * that wait until the next Prepare, ExecuteScript, Close or WriteDeferred runs them together
 * inside one TTransaction. TTransaction is a named SAVEPOINT, so transactions nest. TADOQuery
 * reads every row of its select into memory when it opens; for "select * from <table>" it also
 * reads each rowid, so Append, Edit, Post and Delete can write single rows back by rowid. Its
 * fields read the current row, or the edit buffer while editing, and listeners hear row changes as
 * AboutToReset/Reset pairs. Lock and disk failures reach the user as their own messages rather
 * than as SQL text.
 */
#include "platform/Dataset.h"

#include "platform/Exceptions.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <exception>
#include <optional>
#include <regex>

namespace {

// Case folding for column lookup; the cast through unsigned char keeps bytes above 127 from
// reaching tolower as negative values.
std::string Lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A null handle counts as not locked. After the busy timeout has run out, SQLite reports BUSY or
// LOCKED, and that code stays on the handle for this check.
bool Locked(sqlite3* db) {
    const int code = db ? sqlite3_errcode(db) : SQLITE_OK;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

// What the user is told when another program kept the database locked past the wait.
std::string LockedMessage(sqlite3* db) {
    const char* file = sqlite3_db_filename(db, "main");
    return std::string("The database \"") + (file ? file : "") +
           "\" is in use by another program and stayed locked. Close that program (or let it finish its "
           "changes) and try again.";
}

// A write the disk refused (full, failing, read-only) is told by the file and the reason: the
// statement means nothing to the player.
bool WriteRefused(sqlite3* db) {
    // The low byte of a result code is its primary code, so an extended code such as a particular
    // I/O failure still matches SQLITE_IOERR.
    const int code = db ? sqlite3_errcode(db) & 0xFF : SQLITE_OK;
    return code == SQLITE_FULL || code == SQLITE_IOERR || code == SQLITE_READONLY || code == SQLITE_CANTOPEN;
}

std::string WriteRefusedMessage(sqlite3* db) {
    const char* file = sqlite3_db_filename(db, "main");
    // SQLite says "disk I/O error" of every write the system refused; a file size limit
    // (`ulimit -f`) is told as every file save tells it. A full disk has SQLite's own reason.
    const bool tooLarge = (sqlite3_extended_errcode(db) & 0xFF) == SQLITE_IOERR && sqlite3_system_errno(db) == EFBIG;
    return std::string("Cannot write file:  ") + (file ? file : "") + " (" +
           (tooLarge ? std::strerror(EFBIG) : sqlite3_errmsg(db)) + ")";
}

// The order of the checks decides the message: a lock wins over a refused write, and only other
// failures show the caller's text followed by SQLite's own message.
[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
    if (Locked(db)) throw EDatabaseError(LockedMessage(db));
    if (WriteRefused(db)) throw EDatabaseError(WriteRefusedMessage(db));
    throw EDatabaseError(what + (db ? std::string(": ") + sqlite3_errmsg(db) : std::string()));
}

// Reset and clear come first because a cached statement may still hold the previous caller's step
// and values. The count must match exactly. SQLite numbers parameters from 1, so params {5, "x"}
// bind ?1 to the integer 5 and ?2 to the text "x". SQLITE_TRANSIENT makes SQLite copy the text, so
// the caller's string may go afterwards.
void Bind(sqlite3* db, sqlite3_stmt* st, const std::vector<SqlValue>& params) {
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    int expected = sqlite3_bind_parameter_count(st);
    if (static_cast<int>(params.size()) != expected)
        throw EDatabaseError("Parameter count mismatch: " + std::to_string(params.size()) + " given, " +
                             std::to_string(expected) + " expected");
    for (int i = 0; i < expected; ++i) {
        const SqlValue& v = params[static_cast<size_t>(i)];
        int rc = SQLITE_OK;
        if (std::holds_alternative<std::monostate>(v)) rc = sqlite3_bind_null(st, i + 1);
        else if (auto p = std::get_if<int64_t>(&v)) rc = sqlite3_bind_int64(st, i + 1, *p);
        else if (auto d = std::get_if<double>(&v)) rc = sqlite3_bind_double(st, i + 1, *d);
        else {
            const auto& s = std::get<std::string>(v);
            rc = sqlite3_bind_text(st, i + 1, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK) Fail(db, "Cannot bind parameter");
    }
}

// TEXT and BLOB both fall to the default case. The byte count is read after the text pointer, so
// it measures that text form, and zero bytes inside a value are kept.
SqlValue ColumnValue(sqlite3_stmt* st, int col) {
    switch (sqlite3_column_type(st, col)) {
    case SQLITE_INTEGER: return static_cast<int64_t>(sqlite3_column_int64(st, col));
    case SQLITE_FLOAT: return sqlite3_column_double(st, col);
    case SQLITE_NULL: return SqlValue{};
    default: {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
        return std::string(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(st, col)));
    }
    }
}

// A letter or underscore first, then letters, digits or underscores: "Lottery_1" passes, while
// "1x" and "" fail.
bool IsIdentifier(const std::string& s) {
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    return std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// Double quotes make an SQL identifier, so table and column names that are keywords or mixed case
// still work in built SQL.
std::string Quote(const std::string& ident) { return "\"" + ident + "\""; }

// Shared empty value that Current and CellValue return by reference, so it needs static storage.
const SqlValue kNull{};

}  // namespace

// ---- TADOConnection ----------------------------------------------------------

TADOConnection::~TADOConnection() { Close(); }

// Any earlier file is closed first, which also writes its waiting writes. Without
// SQLITE_OPEN_CREATE a missing file fails instead of being created. NOMUTEX leaves serialising to
// the caller, one thread per connection.
void TADOConnection::Open(const std::string& path) {
    Close();
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI, nullptr);
    // SQLite may hand back a handle even when opening fails; it is closed here so it does not
    // leak.
    if (rc != SQLITE_OK) {
        std::string msg = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw EDatabaseError("Cannot open database \"" + path + "\": " + msg);
    }
    // Another program writing the file holds it for a moment: wait for it, the first read too.
    sqlite3_busy_timeout(db, busyTimeoutMs_);
    // A file that is not a database only shows when it is first read.
    rc = sqlite3_exec(db, "select count(*) from sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        std::string msg = Locked(db) ? LockedMessage(db) : "Cannot open database \"" + path + "\": " + sqlite3_errmsg(db);
        sqlite3_close(db);
        throw EDatabaseError(msg);
    }
    // Handle and path are kept only after both checks pass, so a failed Open leaves the connection
    // closed.
    db_ = db;
    path_ = path;
}

// Resetting ends any unfinished step, so the next borrower of the cached statement starts fresh.
// The shared_ptr finalizes the statement once neither the cache nor any holder owns it. A
// moved-from statement has no pointer and skips this.
TStatement::~TStatement() {
    if (st_) sqlite3_reset(st_.get());
}

namespace {
// The connections with writes waiting (the window's thread alone defers).
std::vector<TADOConnection*>& Deferring() {
    // Function-local static list, created on first use.
    static std::vector<TADOConnection*> connections;
    return connections;
}
}  // namespace

// Without an open file there is nowhere to write, so this throws. Autocommit off means a
// transaction is open: the write runs now as part of it, and an older write under the same key is
// dropped because this one supersedes it.
void TADOConnection::Defer(const std::string& key, std::function<void(TADOConnection&)> write) {
    if (!db_) throw EDatabaseError("Connection is not open");
    if (!sqlite3_get_autocommit(db_)) {
        DropDeferred(key);
        return write(*this);
    }
    // A newer write under a waiting key replaces the old one in place and keeps its turn. For
    // example, A:w1, B:w2, then A:w3 leaves [A:w3, B:w2], which run w3 and then w2.
    const auto waiting =
        std::find_if(deferred_.begin(), deferred_.end(), [&](const auto& d) { return d.first == key; });
    if (waiting != deferred_.end())
        waiting->second = std::move(write);
    else
        deferred_.emplace_back(key, std::move(write));
    // listed_ keeps each connection in the shared list at most once.
    if (!listed_) Deferring().push_back(this);
    listed_ = true;
}

void TADOConnection::DropDeferred(const std::string& key) {
    std::erase_if(deferred_, [&](const auto& d) { return d.first == key; });
}

void TADOConnection::WriteDeferred() {
    // Only a connection that deferred touches the list: another thread's never does.
    if (listed_) std::erase(Deferring(), this);
    listed_ = false;
    // When the file is closed, the waiting writes are dropped without running.
    if (deferred_.empty() || !db_) return deferred_.clear();
    // Taken first: the transaction's own statements must not run them again.
    const auto writes = std::move(deferred_);
    deferred_.clear();
    TTransaction transaction(*this);
    for (const auto& [key, write] : writes) write(*this);
    transaction.Commit();
}

void TADOConnection::WriteEveryDeferred() {
    // A copy, because each WriteDeferred call removes its connection from the list being walked.
    const std::vector<TADOConnection*> connections = Deferring();
    for (TADOConnection* c : connections) c->WriteDeferred();
}

void TADOConnection::Close() {
    // What waits is written before the file is let go; a failure leaves the old rows whole.
    try {
        // A failed flush must not stop the close, so its error is swallowed here.
        WriteDeferred();
    } catch (const EDatabaseError&) {
    }
    // A statement still held is finalized by its holder; the connection closes after it.
    cache_.clear();
    // sqlite3_close_v2 lets SQLite finish closing only after the last statement still held
    // elsewhere is finalized.
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    path_.clear();
}

// Waiting writes run before any new statement, so a read never sees rows they are about to
// replace. A cached statement is lent again only when the cache is its sole owner (use_count 1).
TStatement TADOConnection::Prepare(const std::string& sql) {
    if (!db_) throw EDatabaseError("Connection is not open");
    if (!deferred_.empty()) WriteDeferred();
    auto it = cache_.find(sql);
    if (it != cache_.end() && it->second.use_count() == 1) {
        sqlite3_reset(it->second.get());
        return TStatement(it->second);
    }
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &raw, &tail) != SQLITE_OK)
        Fail(db_, "SQL error in \"" + sql + "\"");
    // SQLite yields no statement for text that is empty or holds only comments.
    if (!raw) throw EDatabaseError("Empty SQL text");
    std::shared_ptr<sqlite3_stmt> st(raw, sqlite3_finalize);
    while (tail && *tail && std::isspace(static_cast<unsigned char>(*tail))) ++tail;
    // Only blanks, or a semicolon, may follow the first statement: "select 1; select 2" throws.
    if (tail && *tail && *tail != ';') throw EDatabaseError("One statement at a time: \"" + sql + "\"");
    // The cached one is held by someone else: this one is not kept.
    if (it != cache_.end()) return TStatement(std::move(st));
    // Texts built with literal values would grow the cache without end: the statements nobody
    // holds go.
    if (cache_.size() >= 256) std::erase_if(cache_, [](const auto& cached) { return cached.second.use_count() == 1; });
    cache_.emplace(sql, st);
    return TStatement(std::move(st));
}

int TADOConnection::Execute(const std::string& sql, const std::vector<SqlValue>& params) {
    TStatement st = Prepare(sql);
    Bind(db_, st, params);
    int rc;
    // Rows a statement returns are stepped past and discarded; the loop ends with DONE or an error
    // code.
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {}
    sqlite3_reset(st);
    if (rc != SQLITE_DONE) Fail(db_, "SQL error in \"" + sql + "\"");
    // Counts the rows changed by the last insert, update or delete on this connection.
    return sqlite3_changes(db_);
}

// Several statements may run here, but none can take parameters. Waiting writes still run first.
void TADOConnection::ExecuteScript(const std::string& sql) {
    if (!db_) throw EDatabaseError("Connection is not open");
    if (!deferred_.empty()) WriteDeferred();
    char* err = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        // SQLite's text is copied before it is freed. The code checks for a lock or a refused
        // write after that.
        std::string msg = err ? err : "unknown error";
        sqlite3_free(err);
        if (Locked(db_)) throw EDatabaseError(LockedMessage(db_));
        if (WriteRefused(db_)) throw EDatabaseError(WriteRefusedMessage(db_));
        throw EDatabaseError("SQL error: " + msg);
    }
}

// ---- TTransaction ------------------------------------------------------------

TTransaction::TTransaction(TADOConnection& conn) : conn_(conn) {
    // One counter shared by every connection gives each savepoint a distinct name: the first is
    // sp1, and one nested inside it is sp2.
    static std::atomic<int> counter{0};
    name_ = "sp" + std::to_string(++counter);
    conn_.ExecuteScript("SAVEPOINT " + name_);
}

TTransaction::~TTransaction() {
    // A destructor must not throw, so a failed rollback is dropped here.
    if (open_) {
        try {
            Rollback();
        } catch (...) {
        }
    }
}

// The outermost SAVEPOINT opened the transaction, so autocommit being back on means SQLite has
// ended it.
bool TTransaction::UndoneBySqlite() const {
    // A savepoint keeps a transaction open: without one, SQLite rolled the whole transaction back
    // after a failed write (a full disk, an I/O error), and that write told the failure.
    return conn_.Handle() && sqlite3_get_autocommit(conn_.Handle());
}

// Nothing to do after an earlier Commit or Rollback.
void TTransaction::Commit() {
    if (!open_) return;
    if (!UndoneBySqlite()) {
        // A release that fails (the database held) leaves the transaction open: it is rolled back.
        conn_.ExecuteScript("RELEASE " + name_);
        open_ = false;
        return;
    }
    open_ = false;
    // Inside a catch handler current_exception is set, so a Commit made while handling the failed
    // write stays silent and only that failure is reported.
    if (!std::current_exception())
        throw EDatabaseError("The changes to " + conn_.DatabasePath() +
                             " were not saved: a write failed and the database undid them.");
}

// ROLLBACK TO undoes the changes but keeps the savepoint; the RELEASE after it removes the
// savepoint from SQLite's stack.
void TTransaction::Rollback() {
    if (!open_) return;
    open_ = false;
    if (UndoneBySqlite()) return;
    conn_.ExecuteScript("ROLLBACK TO " + name_ + "; RELEASE " + name_);
}

// ---- TField ------------------------------------------------------------------

const SqlValue& TField::Value() const { return owner_->Current(index_); }

bool TField::IsNull() const { return std::holds_alternative<std::monostate>(Value()); }

std::string TField::AsString() const {
    const SqlValue& v = Value();
    if (auto p = std::get_if<int64_t>(&v)) return std::to_string(*p);
    if (auto d = std::get_if<double>(&v)) {
        char buf[64];
        // %.15g prints 0.1 as "0.1" and 2.0 as "2".
        std::snprintf(buf, sizeof buf, "%.15g", *d);
        return buf;
    }
    if (auto s = std::get_if<std::string>(&v)) return *s;
    return {};
}

// Doubles are truncated toward zero (2.9 gives 2), NULL gives 0, and int64 values are narrowed to
// int.
int TField::AsInteger() const {
    const SqlValue& v = Value();
    if (auto p = std::get_if<int64_t>(&v)) return static_cast<int>(*p);
    if (auto d = std::get_if<double>(&v)) return static_cast<int>(*d);
    if (std::holds_alternative<std::monostate>(v)) return 0;
    const auto& s = std::get<std::string>(v);
    int out = 0;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    // from_chars refuses a leading '+', so it is skipped: "+7" gives 7, while "", "+", " 12" and
    // "12a" fail.
    if (first != last && *first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, last, out);
    if (s.empty() || ec != std::errc() || ptr != last)
        ThrowNotAnInteger(s);
    return out;
}

double TField::AsFloat() const {
    const SqlValue& v = Value();
    if (auto p = std::get_if<int64_t>(&v)) return static_cast<double>(*p);
    if (auto d = std::get_if<double>(&v)) return *d;
    if (std::holds_alternative<std::monostate>(v)) return 0.0;
    const auto& s = std::get<std::string>(v);
    try {
        size_t used = 0;
        // stod skips leading blanks but must use the whole text, so "1.5x" fails. Its own
        // exceptions for bad or out-of-range text turn into EConvertError below.
        double d = std::stod(s, &used);
        if (used == s.size()) return d;
    } catch (...) {
    }
    throw EConvertError(QuotedInput(s) + " is not a valid floating point value");
}

// Each setter goes through SetBuffer, which throws unless the query is in Edit or Insert state.
void TField::SetValue(const SqlValue& v) { owner_->SetBuffer(index_, v); }
void TField::SetAsString(const std::string& v) { SetValue(v); }
void TField::SetAsInteger(int64_t v) { SetValue(v); }
void TField::SetAsFloat(double v) { SetValue(v); }

// ---- TADOQuery ---------------------------------------------------------------

TADOQuery::TADOQuery(TADOConnection* conn, std::string name) : Connection(conn), name_(std::move(name)) {}

TADOQuery::~TADOQuery() = default;

// Listeners hear of a change to the rows before it is made and again once it is done.
struct TADOQuery::TResetNotice {
    // Its destructor sends Reset even when the change between throws, so the two notices stay
    // paired.
    explicit TResetNotice(TADOQuery& query) : query_(query) { query_.Notify(TChange::AboutToReset); }
    ~TResetNotice() { query_.Notify(TChange::Reset); }
    TResetNotice(const TResetNotice&) = delete;
    TResetNotice& operator=(const TResetNotice&) = delete;
    TADOQuery& query_;
};

TADOConnection* TADOQuery::Conn() {
    if (!Connection || !Connection->Connected())
        throw EDatabaseError((name_.empty() ? std::string("Query") : name_) + ": connection is not open");
    return Connection;
}

// Ids start at 1 and are never reused, so removing a stale id cannot drop a newer listener.
int TADOQuery::AddListener(Listener fn) {
    int id = nextListener_++;
    listeners_.emplace(id, std::move(fn));
    return id;
}

void TADOQuery::RemoveListener(int id) { listeners_.erase(id); }

void TADOQuery::Notify(TChange change, int row) {
    // Listeners are called in the order they were added, which is id order in the map.
    for (auto& [id, fn] : listeners_) fn(change, row);
}

void TADOQuery::Open(const std::vector<SqlValue>& params) {
    TADOConnection* conn = Conn();
    // An open query is closed first, so a select that then fails leaves the query closed.
    if (state_ != TDataSetState::dsInactive) Close();
    // "select * from <table> [rest]" is read with the rowid, so its rows can be written back.
    static const std::regex simple(R"(^\s*select\s+\*\s+from\s+([A-Za-z_][A-Za-z0-9_]*)\b(.*)$)",
                                   std::regex::icase);
    std::smatch m;
    std::string sql = sql_;
    std::string table;
    // For "SELECT * FROM lottery where x = ?", the table is looked up case-insensitively. Its
    // stored name builds select rowid as "__rowid", * from "Lottery" where x = ?. A view or an
    // unknown name runs unchanged and stays read-only.
    if (std::regex_match(sql_, m, simple) && IsIdentifier(m[1].str())) {
        TStatement chk = conn->Prepare("select name from sqlite_master where type='table' and name = ? collate nocase");
        Bind(conn->Handle(), chk, {m[1].str()});
        if (sqlite3_step(chk) == SQLITE_ROW) {
            table = reinterpret_cast<const char*>(sqlite3_column_text(chk, 0));
            sql = "select rowid as \"__rowid\", * from " + Quote(table) + m[2].str();
        }
        sqlite3_reset(chk);
    }
    TStatement st = conn->Prepare(sql);
    Bind(conn->Handle(), st, params);
    // With a table, column 0 is the rowid: it is left out of names and rows and kept in rowids_ at
    // the same index as its row.
    int offset = table.empty() ? 0 : 1;
    int cols = sqlite3_column_count(st);
    std::vector<std::string> names;
    for (int c = offset; c < cols; ++c) names.emplace_back(sqlite3_column_name(st, c));
    std::vector<std::vector<SqlValue>> rows;
    std::vector<int64_t> rowids;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        std::vector<SqlValue> row;
        row.reserve(static_cast<size_t>(cols - offset));
        for (int c = offset; c < cols; ++c) row.push_back(ColumnValue(st, c));
        rows.push_back(std::move(row));
        if (offset) rowids.push_back(sqlite3_column_int64(st, 0));
    }
    sqlite3_reset(st);
    if (rc != SQLITE_DONE) Fail(conn->Handle(), "SQL error in \"" + sql_ + "\"");

    // The query's state changes only after every row has been read, bracketed by one
    // AboutToReset/Reset pair.
    TResetNotice notice(*this);
    params_ = params;
    table_ = table;
    names_ = std::move(names);
    rows_ = std::move(rows);
    rowids_ = std::move(rowids);
    Opened();
}

void TADOQuery::Opened() {
    // Fields hold no values; each one reads through Current using its index, so they follow the
    // cursor and the edit buffer.
    fields_.assign(names_.size(), TField{});
    for (size_t i = 0; i < names_.size(); ++i) {
        fields_[i].owner_ = this;
        fields_[i].index_ = static_cast<int>(i);
        fields_[i].name_ = names_[i];
    }
    state_ = TDataSetState::dsBrowse;
    SetCurrent(0);
}

int TADOQuery::ExecSQL(const std::vector<SqlValue>& params) {
    // Runs the text as a statement and leaves the rows already read untouched.
    int n = Conn()->Execute(sql_, params);
    return n;
}

void TADOQuery::Close() {
    std::optional<TResetNotice> notice;
    // The notice is sent only when the query was open, so closing a closed query is silent; Reset
    // follows once the rows are cleared.
    if (state_ != TDataSetState::dsInactive) notice.emplace(*this);
    state_ = TDataSetState::dsInactive;
    rows_.clear();
    rowids_.clear();
    buffer_.clear();
    cur_ = 0;
    eof_ = bof_ = true;
}

void TADOQuery::Requery() {
    // The position is clamped to the new row count: row 7 of what are now 5 rows becomes row 4,
    // the last.
    int keep = cur_;
    Open(params_);
    if (!rows_.empty()) SetCurrent(std::min(keep, RecordCount() - 1));
    Notify(TChange::Cursor, cur_);
}

void TADOQuery::SetCurrent(int index) {
    // For example, with 3 rows, index 5 becomes 2 and -1 becomes 0. With no rows, cur_ is 0 and
    // both Eof and Bof are set.
    cur_ = std::clamp(index, 0, std::max(0, RecordCount() - 1));
    eof_ = rows_.empty();
    bof_ = rows_.empty() || cur_ == 0;
}

void TADOQuery::First() {
    // Moving always posts a pending edit first, so its values are not lost.
    if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert) Post();
    SetCurrent(0);
    bof_ = true;
}

void TADOQuery::Next() {
    if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert) Post();
    // Past the last row only Eof is set and the cursor stays, so "while (!Eof()) { ...; Next(); }"
    // visits each row once.
    if (rows_.empty() || cur_ + 1 >= RecordCount()) {
        eof_ = true;
        return;
    }
    ++cur_;
    bof_ = false;
}

void TADOQuery::Prior() {
    if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert) Post();
    if (cur_ == 0) {
        bof_ = true;
        return;
    }
    --cur_;
    eof_ = false;
}

void TADOQuery::Last() {
    if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert) Post();
    SetCurrent(RecordCount() - 1);
    // Eof is set on the last row itself, so a Next-driven loop started after Last ends at once.
    eof_ = true;
}

void TADOQuery::SetRecNo(int recNo) {
    if (rows_.empty()) return;
    // RecNo is 1-based, so SetRecNo(3) selects index 2. The Cursor notice lets a grid move its
    // selection.
    SetCurrent(recNo - 1);
    Notify(TChange::Cursor, cur_);
}

int TADOQuery::ColumnIndex(const std::string& name) const {
    for (size_t i = 0; i < names_.size(); ++i)
        if (Lower(names_[i]) == Lower(name)) return static_cast<int>(i);
    return -1;
}

TField& TADOQuery::Fields(int index) {
    if (state_ == TDataSetState::dsInactive) throw EDatabaseError(name_ + ": Cannot perform this operation on a closed dataset");
    if (index < 0 || index >= FieldCount()) throw EDatabaseError(name_ + ": field index out of range");
    return fields_[static_cast<size_t>(index)];
}

TField* TADOQuery::FindField(const std::string& name) {
    int i = ColumnIndex(name);
    return i < 0 ? nullptr : &fields_[static_cast<size_t>(i)];
}

TField& TADOQuery::FieldByName(const std::string& name) {
    if (state_ == TDataSetState::dsInactive) throw EDatabaseError(name_ + ": Cannot perform this operation on a closed dataset");
    TField* f = FindField(name);
    if (!f) throw EDatabaseError(name_ + ": Field '" + name + "' not found");
    return *f;
}

const SqlValue& TADOQuery::Current(int col) const {
    // While editing, reads return the unposted buffer; with no rows they return the shared NULL.
    if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert) return buffer_[static_cast<size_t>(col)];
    if (rows_.empty()) return kNull;
    return rows_[static_cast<size_t>(cur_)][static_cast<size_t>(col)];
}

const SqlValue& TADOQuery::CellValue(int row, int col) const {
    // Out-of-range cells read as NULL. Only posted rows are read, never the edit buffer.
    if (row < 0 || row >= RecordCount() || col < 0 || col >= FieldCount()) return kNull;
    return rows_[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

void TADOQuery::SetBuffer(int col, const SqlValue& v) {
    if (state_ != TDataSetState::dsEdit && state_ != TDataSetState::dsInsert)
        throw EDatabaseError(name_ + ": Dataset not in edit or insert mode");
    buffer_[static_cast<size_t>(col)] = v;
    // Only columns marked here are written by Post, so columns nobody set keep what the database
    // holds.
    changed_[static_cast<size_t>(col)] = true;
}

void TADOQuery::Append() {
    if (state_ == TDataSetState::dsInactive) throw EDatabaseError(name_ + ": Cannot perform this operation on a closed dataset");
    // An empty table name means the select was not a plain "select * from <table>".
    if (table_.empty()) throw EDatabaseError(name_ + ": Cannot modify a read-only dataset");
    if (state_ != TDataSetState::dsBrowse) Post();
    // The new row starts all NULL with nothing marked, which Post turns into "default values".
    buffer_.assign(names_.size(), SqlValue{});
    changed_.assign(names_.size(), false);
    state_ = TDataSetState::dsInsert;
}

void TADOQuery::Edit() {
    if (state_ == TDataSetState::dsInactive) throw EDatabaseError(name_ + ": Cannot perform this operation on a closed dataset");
    if (state_ != TDataSetState::dsBrowse) return;
    if (table_.empty()) throw EDatabaseError(name_ + ": Cannot modify a read-only dataset");
    // Editing an empty dataset starts a new row instead.
    if (rows_.empty()) {
        Append();
        return;
    }
    buffer_ = rows_[static_cast<size_t>(cur_)];
    changed_.assign(names_.size(), false);
    state_ = TDataSetState::dsEdit;
}

void TADOQuery::Cancel() {
    if (state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert) state_ = TDataSetState::dsBrowse;
    // The buffer is dropped; rows_ was never touched, so nothing needs undoing.
    buffer_.clear();
}

void TADOQuery::Post() {
    if (state_ != TDataSetState::dsEdit && state_ != TDataSetState::dsInsert) return;
    TADOConnection* conn = Conn();
    std::vector<SqlValue> params;
    std::string cols, marks, sets;
    // With Name and State changed, cols is "\"Name\", \"State\"", marks is "?, ?", and sets is
    // "\"Name\" = ?, \"State\" = ?", with the values in the same order.
    for (size_t i = 0; i < names_.size(); ++i) {
        if (!changed_[i]) continue;
        if (!params.empty()) {
            cols += ", ";
            marks += ", ";
            sets += ", ";
        }
        cols += Quote(names_[i]);
        marks += "?";
        sets += Quote(names_[i]) + " = ?";
        params.push_back(buffer_[i]);
    }
    if (state_ == TDataSetState::dsInsert) {
        std::string sql = params.empty() ? "insert into " + Quote(table_) + " default values"
                                         : "insert into " + Quote(table_) + " (" + cols + ") values (" + marks + ")";
        conn->Execute(sql, params);
        int64_t rowid = sqlite3_last_insert_rowid(conn->Handle());
        // Read the row back so defaults and autoincrement keys show.
        TStatement st = conn->Prepare("select * from " + Quote(table_) + " where rowid = ?");
        Bind(conn->Handle(), st, {rowid});
        std::vector<SqlValue> row = buffer_;
        if (sqlite3_step(st) == SQLITE_ROW) {
            int n = std::min(sqlite3_column_count(st), FieldCount());
            for (int c = 0; c < n; ++c) row[static_cast<size_t>(c)] = ColumnValue(st, c);
        }
        sqlite3_reset(st);
        // A new row changes the row count, so listeners get a reset pair, not a Row notice.
        TResetNotice notice(*this);
        rows_.push_back(std::move(row));
        rowids_.push_back(rowid);
        state_ = TDataSetState::dsBrowse;
        SetCurrent(RecordCount() - 1);
        buffer_.clear();
    } else {
        if (!params.empty()) {
            // The rowid is the last parameter, matching the final ? of the update. When nothing
            // was changed, no SQL runs, but the buffer is still copied back.
            params.push_back(rowids_[static_cast<size_t>(cur_)]);
            conn->Execute("update " + Quote(table_) + " set " + sets + " where rowid = ?", params);
        }
        rows_[static_cast<size_t>(cur_)] = buffer_;
        state_ = TDataSetState::dsBrowse;
        buffer_.clear();
        Notify(TChange::Row, cur_);
    }
}

void TADOQuery::Delete() {
    if (state_ == TDataSetState::dsInactive || rows_.empty()) throw EDatabaseError(name_ + ": Cannot perform this operation on an empty dataset");
    if (table_.empty()) throw EDatabaseError(name_ + ": Cannot modify a read-only dataset");
    Cancel();
    // The database row goes first; if the delete throws, the rows in memory stay as they were.
    Conn()->Execute("delete from " + Quote(table_) + " where rowid = ?", {rowids_[static_cast<size_t>(cur_)]});
    TResetNotice notice(*this);
    rows_.erase(rows_.begin() + cur_);
    rowids_.erase(rowids_.begin() + cur_);
    // The same index now shows the following row, or the new last row: deleting index 2 of 3
    // leaves the cursor on index 1.
    SetCurrent(cur_);
}

void TADOQuery::SetCellValue(int row, int col, const SqlValue& value) {
    // Rows outside the dataset are ignored. A column out of range throws from Fields.
    if (row < 0 || row >= RecordCount()) return;
    if (state_ != TDataSetState::dsBrowse) Post();
    SetCurrent(row);
    Edit();
    Fields(col).SetValue(value);
    Post();
}

void CreateDatabaseFromScript(const std::string& path, const std::string& script) {
    // Any old file is removed, so the script always builds a fresh database.
    std::remove(path.c_str());
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        std::string msg = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw EDatabaseError("Cannot create database \"" + path + "\": " + msg);
    }
    char* err = nullptr;
    // The script runs in one transaction, so a failing statement leaves none of its changes. The
    // partly built file is then removed.
    std::string wrapped = "BEGIN;\n" + script + "\nCOMMIT;";
    if (sqlite3_exec(db, wrapped.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        std::string msg = err ? err : "unknown error";
        sqlite3_free(err);
        sqlite3_close(db);
        std::remove(path.c_str());
        throw EDatabaseError("SQL error: " + msg);
    }
    sqlite3_close(db);
}
