#pragma once
// A list model over rows of any kind that makes a row's text only when a view asks for it: a
// drawing history has tens of thousands of rows, of which a list shows a screenful.
#include <QAbstractListModel>
#include <QString>
#include <QVariant>

#include <cstddef>
#include <utility>
#include <vector>

template <class Row>
class TRowListModel : public QAbstractListModel {
public:
    using TextOf = QString (*)(const Row&);
    explicit TRowListModel(TextOf text, QObject* parent = nullptr) : QAbstractListModel(parent), text_(text) {}

    void SetRows(std::vector<Row> rows) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }
    const std::vector<Row>& Rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override {
        if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return text_(rows_[static_cast<std::size_t>(index.row())]);
    }
    // What a list clears or removes goes from the rows too.
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override {
        if (parent.isValid() || row < 0 || count < 1 || row + count > rowCount()) return false;
        beginRemoveRows(parent, row, row + count - 1);
        rows_.erase(rows_.begin() + row, rows_.begin() + row + count);
        endRemoveRows();
        return true;
    }

private:
    TextOf text_;
    std::vector<Row> rows_;
};
