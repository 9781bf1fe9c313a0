#include "widgets/U_GridCurrentRow.h"

#include "widgets/TDataSource.h"
#include "widgets/U_Application.h"

#include <QItemSelectionModel>
#include <QTableView>

TGridCurrentRow::TGridCurrentRow(QTableView* grid, TDataSource* source, int column, std::function<bool()> follows)
    : QObject(grid), grid_(grid), source_(source), column_(column) {
    // A model reset forgets the current cell, so the column is kept here while the player moves.
    ConnectGuarded(grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& now) {
        if (now.isValid()) column_ = now.column();
    });
    ConnectGuarded(source, &TDataSource::currentRecordChanged, this, [this, follows](int recNo) {
        if (!follows || follows()) ShowRecord(recNo);
    });
}

void TGridCurrentRow::ShowRecord(int recNo) {
    if (recNo < 1 || recNo > source_->rowCount()) return;
    int column = column_;
    if (column < 0 || column >= source_->columnCount() || grid_->isColumnHidden(column)) column = 0;
    const QModelIndex current = grid_->currentIndex();
    const QModelIndex wanted = source_->index(recNo - 1, current.isValid() ? current.column() : column);
    // Scrolled first: what stands over the current cell is placed when the cell changes.
    grid_->scrollTo(wanted);
    if (current != wanted) grid_->setCurrentIndex(wanted);
}
