/*
 * Holds field names and a shared pointer to the rows, plus a writable pointer that is set only
 * while the model owns them. Every reset passes through Show, between beginResetModel and
 * endResetModel. SetRow copies borrowed rows before its first write. Cells are read through Text,
 * which returns an empty string for any position outside the rows.
 */
#include "widgets/U_RowTableModel.h"

#include <algorithm>

TRowTableModel::TRowTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void TRowTableModel::SetRows(std::vector<std::string> fields, std::shared_ptr<const TRows> rows) {
    Show(std::move(fields), std::move(rows), nullptr);
}

void TRowTableModel::SetRows(std::vector<std::string> fields, TRows rows) {
    auto own = std::make_shared<TRows>(std::move(rows));
    // Both pointers name the same vector, so SetRow writes in place without copying.
    Show(std::move(fields), own, own);
}

void TRowTableModel::Show(std::vector<std::string> fields, std::shared_ptr<const TRows> rows,
                          std::shared_ptr<TRows> own) {
    beginResetModel();
    fields_ = std::move(fields);
    rows_ = std::move(rows);
    own_ = std::move(own);
    endResetModel();
}

// The fields are copied into the argument before Show replaces fields_, so the columns keep their
// names.
void TRowTableModel::Clear() { SetRows(fields_, nullptr); }

const TRowTableModel::TRows& TRowTableModel::Rows() const {
    static const TRows none;
    return rows_ ? *rows_ : none;
}

const std::string& TRowTableModel::Text(int row, int field) const {
    static const std::string empty;
    const TRows& rows = Rows();
    if (row < 0 || field < 0 || static_cast<size_t>(row) >= rows.size()) return empty;
    const TRow& cells = rows[static_cast<size_t>(row)];
    return static_cast<size_t>(field) < cells.size() ? cells[static_cast<size_t>(field)] : empty;
}

void TRowTableModel::SetRow(int row, TRow cells) {
    if (row < 0 || row >= rowCount()) return;
    if (!own_) {
        // The row check above means rows_ is non-null here; the copy detaches the model from
        // whoever shares the rows.
        own_ = std::make_shared<TRows>(*rows_);
        rows_ = own_;
    }
    (*own_)[static_cast<size_t>(row)] = std::move(cells);
    if (columnCount() > 0) emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

int TRowTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(Rows().size());
}

int TRowTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(fields_.size());
}

QVariant TRowTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    return QString::fromStdString(Text(index.row(), index.column()));
}

QVariant TRowTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // Rows are numbered from 1: section 0 shows 1.
    if (orientation == Qt::Vertical) return section + 1;
    if (section < 0 || static_cast<size_t>(section) >= fields_.size()) return {};
    return QString::fromStdString(fields_[static_cast<size_t>(section)]);
}
