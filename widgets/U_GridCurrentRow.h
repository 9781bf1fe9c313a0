#pragma once
// A grid that shows its query's current row as its own current row. A command acts on the
// query's row; when the query moves under the grid (a reopen, a requery, a command that walks
// the rows), the grid moves with it, so the row highlighted is the row a command takes.
#include <QObject>

#include <functional>

class QTableView;
class TDataSource;

class TGridCurrentRow : public QObject {
public:
    // Follows `source` (the grid's model) while `follows` holds, always when it is empty. The
    // current cell keeps the column the player last had, `column` before any.
    TGridCurrentRow(QTableView* grid, TDataSource* source, int column, std::function<bool()> follows = {});

    // Puts the grid's current cell on record `recNo` (1-based) and scrolls it into view;
    // nothing for 0 (no row).
    void ShowRecord(int recNo);

private:
    QTableView* grid_;
    TDataSource* source_;
    int column_;
};
