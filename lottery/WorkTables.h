#pragma once
// The work tables of the lottery database (statistics pages, the frequency table `tmp`, the
// prediction's verification, the assistant's drawings) and the one writer that fills them.
#include <functional>
#include <string>
#include <vector>

class TADOConnection;
class TADOQuery;

// Whether `table` is one of the lottery database's work tables: the only tables
// ReplaceWorkTableRows writes, so a name never reaches its SQL from anywhere else.
bool IsWorkTable(const std::string& table);

// Replaces every row of `table` by `rows` (field texts by position; a short row leaves the
// fields after it empty) in one transaction: when anything fails the old rows stay and the
// error (EDatabaseError) passes on. Only work tables (IsWorkTable) are accepted.
// `step` runs once per row written. Queries open on the table that read rows on demand read
// their rest first (another window's view keeps its rows), all but `reopened`: the caller's own
// view, opened again on the new rows.
void ReplaceWorkTableRows(TADOConnection& connection, const std::string& table,
                          const std::vector<std::vector<std::string>>& rows, const std::function<void()>& step = {},
                          const TADOQuery* reopened = nullptr);
