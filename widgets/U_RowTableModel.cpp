#include "widgets/U_RowTableModel.h"

#include <utility>

TRowTableModel::TRowTableModel(QStringList titles, QObject* parent)
    : QAbstractTableModel(parent), titles_(std::move(titles)) {}

void TRowTableModel::SetRows(TRows rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void TRowTableModel::SetTitles(QStringList titles) {
    if (titles == titles_) return;
    if (titles.size() == titles_.size()) {
        titles_ = std::move(titles);
        emit headerDataChanged(Qt::Horizontal, 0, static_cast<int>(titles_.size()) - 1);
        return;
    }
    beginResetModel();
    titles_ = std::move(titles);
    endResetModel();
}

int TRowTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TRowTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(titles_.size());
}

QVariant TRowTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const std::vector<std::string>& row = rows_[static_cast<size_t>(index.row())];
    const auto column = static_cast<size_t>(index.column());
    return column < row.size() ? QString::fromStdString(row[column]) : QString();
}

QVariant TRowTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    return section >= 0 && section < titles_.size() ? titles_[section] : QVariant();
}
