#pragma once
// Writing computed rows into the statistics work tables and the frequency table `tmp`.
#include <functional>
#include <string>
#include <vector>

class TADOConnection;

// Replaces every row of `table` by `rows` (field texts by position; a short row leaves the
// fields after it empty) in one transaction: when anything fails the old rows stay and the
// error (EDatabaseError) passes on. Only the statistics work tables, "tmp", "Validation" and
// "tmpDrawings" are accepted.
// `step` runs once per row written.
void ReplaceWorkTableRows(TADOConnection& connection, const std::string& table,
                          const std::vector<std::vector<std::string>>& rows, const std::function<void()>& step = {});
