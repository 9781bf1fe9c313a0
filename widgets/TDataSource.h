#pragma once
// A grid's view of a query: a table model that follows the query (reopen, post, delete,
// cursor moves) and writes edited cells back through it.
#include "platform/Dataset.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>

class TDataSource : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TDataSource(TADOQuery* dataset, QObject* parent = nullptr);
    // Over a query of its own on `connection`, which no other window reopens.
    TDataSource(TADOConnection* connection, const std::string& queryName, QObject* parent = nullptr);
    ~TDataSource() override;

    TADOQuery* DataSet() const { return dataset_; }

    // Shown columns by field name with their titles; empty = every field under its own name.
    void SetColumns(const QStringList& fieldNames, const QStringList& titles = {});
    // Columns whose cells may be edited in the grid.
    void SetEditableColumns(const QStringList& fieldNames);
    // A column shown as a check box: its field holds "1" or "0".
    void SetCheckColumn(const QString& fieldName);
    int FieldIndexOfColumn(int column) const;
    // The column that shows `fieldName` (exactly as the query names it); -1 when none does.
    int ColumnOfField(const std::string& fieldName) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    static QString ValueText(const SqlValue& v);

signals:
    // The query's current row changed (record number, 1-based; 0 when empty).
    void currentRecordChanged(int recNo);

private:
    TDataSource(std::unique_ptr<TADOQuery> own, QObject* parent);
    std::unique_ptr<TADOQuery> own_;
    TADOQuery* dataset_;
    int listener_ = 0;
    QStringList fieldNames_;
    QStringList titles_;
    QStringList editable_;
    QString checkField_;
    std::vector<int> columns_;  // field index per shown column
    void MapColumns();
};
