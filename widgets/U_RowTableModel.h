#pragma once
// A read-only table model over rows a window computed and holds. A grid over it shows the
// window's own rows, never a work table that another window or a later fill may rewrite.
#include <QAbstractTableModel>
#include <QStringList>

#include <string>
#include <vector>

class TRowTableModel : public QAbstractTableModel {
public:
    using TRows = std::vector<std::vector<std::string>>;

    // One column per title; a row shorter than the titles shows empty cells after its end.
    explicit TRowTableModel(QStringList titles, QObject* parent = nullptr);

    void SetRows(TRows rows);
    void SetTitles(QStringList titles);
    const TRows& Rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList titles_;
    TRows rows_;
};
