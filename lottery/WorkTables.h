#pragma once
// The work tables of the lottery database (statistics pages, the frequency table `tmp`, the
// prediction's verification, the assistant's drawings) and the one writer that fills them.
#include "lottery/FieldList.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TADOConnection;

// Whether `table` is one of the lottery database's work tables: the only tables
// ReplaceWorkTableRows writes, so a name never reaches its SQL from anywhere else.
bool IsWorkTable(const std::string& table);

// Replaces every row of the list's table by `rows` in one transaction, each row's texts going
// to the list's fields by name (a short row leaves the fields after it empty, and the table's
// fields outside the list stay empty): when anything fails the old rows stay and the error
// (EDatabaseError) passes on. Only work tables (IsWorkTable) and their fields are accepted.
// `step` runs once per row written. Windows show the rows they wrote, never the table.
void ReplaceWorkTableRows(TADOConnection& connection, const TFieldList& fields,
                          const std::vector<std::vector<std::string>>& rows, const std::function<void()>& step = {});
// The same, by all of the table's fields (WorkTableFields).
void ReplaceWorkTableRows(TADOConnection& connection, const std::string& table,
                          const std::vector<std::vector<std::string>>& rows, const std::function<void()>& step = {});

// ReplaceWorkTableRows, left waiting on the connection (TADOConnection::Defer) until the window
// has painted the rows, a statement runs there or it closes; a newer write of the same table,
// waiting or not, replaces it. The rows are shared, never copied.
void DeferWorkTableRows(TADOConnection& connection, const TFieldList& fields,
                        std::shared_ptr<const std::vector<std::vector<std::string>>> rows);

// The fields of work table `table` in the table's order, each titled with its name, at the
// grid's width and shown; a grid's own list starts from these. Throws EDatabaseError for a
// table that is no work table.
TFieldList WorkTableFields(const std::string& table);

// The last row of `table` takes the texts of `row`, when its first field holds row[0]: the row
// the caller wrote there, not one of another window's that rewrote the table since.
void ReplaceLastWorkTableRow(TADOConnection& connection, const std::string& table,
                             const std::vector<std::string>& row);
