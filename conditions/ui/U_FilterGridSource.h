#pragma once
// The filter grids' source over table Filters: the columns the grids show, and a toggled
// Checked cell handed to the window, which decides what to write.
#include "widgets/TDataSource.h"

#include <functional>

class QTableView;

class TFiltersGridSource : public TDataSource {
public:
    // Over `filters`, with the grid columns and the check column set.
    TFiltersGridSource(TADOQuery* filters, QObject* owner);
    std::function<void(const QModelIndex&, const QString&)> CheckUpdate;

    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
};

// Columns of a filter grid; a model reset forgets them, so they are laid out again after each.
void LayOutFilterGrid(QTableView* grid);

// A grid whose current cell is a Condition cell moves it to the filter's name in that row: an
// open cell editor commits its text, and the overlay edit leaves, when the current cell changes.
void MoveOffConditionCell(QTableView* grid);
