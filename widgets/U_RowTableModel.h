#pragma once
// A read-only table model over rows a window computed: field texts by position, each column
// titled with its field's name. The rows are shared with the window or handed over to the
// model, never read back from a table another window may rewrite, and changed by the model
// alone (SetRow), so that its views hear of every change.
#include <QAbstractTableModel>
#include <QString>

#include <memory>
#include <string>
#include <vector>

class TRowTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using TRow = std::vector<std::string>;
    using TRows = std::vector<TRow>;

    explicit TRowTableModel(QObject* parent = nullptr);

    // Shows `rows` under one column per field of `fields`; a row shorter than the fields shows
    // empty cells after its end. Null rows show none.
    void SetRows(std::vector<std::string> fields, std::shared_ptr<const TRows> rows);
    // The same over rows handed over: the model holds them, and SetRow changes them in place.
    void SetRows(std::vector<std::string> fields, TRows rows);
    // No rows; the columns stay.
    void Clear();
    // The rows shown (empty when none).
    const TRows& Rows() const;
    const std::vector<std::string>& Fields() const { return fields_; }
    // The text of field `field` of row `row`; "" past the row's end.
    const std::string& Text(int row, int field) const;
    // Row `row` becomes `cells` and the views are told; no such row: nothing. Shared rows are
    // copied first, so whoever shares them keeps them as they were.
    void SetRow(int row, TRow cells);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<std::string> fields_;
    std::shared_ptr<const TRows> rows_;
    std::shared_ptr<TRows> own_;  // the same rows when the model holds them, else null
    void Show(std::vector<std::string> fields, std::shared_ptr<const TRows> rows, std::shared_ptr<TRows> own);
};
