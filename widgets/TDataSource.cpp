/*
 * Adapts a TADOQuery to a Qt table model. Each view column maps to a dataset field by name, cells
 * show their values as text, and a listener on the query turns its change notices into model
 * resets, row updates and current-record signals. The model either borrows a query or owns one it
 * builds from a connection and query name. SetColumns picks, orders and titles the fields; without
 * it every field shows in dataset order. One field can show as a checkbox stored as "1" or "0",
 * named fields can be made editable, and edits are written straight back to the query.
 */
#include "widgets/TDataSource.h"

#include "platform/Exceptions.h"

#include <algorithm>

TDataSource::TDataSource(TADOQuery* dataset, QObject* parent) : QAbstractTableModel(parent), dataset_(dataset) {
    // The lambda captures this, so the destructor removes the listener.
    listener_ = dataset_->AddListener([this](TADOQuery::TChange change, int row) {
        switch (change) {
        case TADOQuery::TChange::AboutToReset: beginResetModel(); break;
        case TADOQuery::TChange::Reset:
            // Columns are remapped before endResetModel, since a reset can bring a different field
            // list.
            MapColumns();
            endResetModel();
            emit currentRecordChanged(dataset_->RecNo());
            break;
        case TADOQuery::TChange::Row:
            // max keeps the last index at 0 when no columns are mapped.
            emit dataChanged(index(row, 0), index(row, std::max(0, columnCount() - 1)));
            break;
        // Cursor notices carry a zero-based row, and the signal sends row + 1.
        case TADOQuery::TChange::Cursor: emit currentRecordChanged(row + 1); break;
        }
    });
    // Mapped here too, so a view attached before any reset already has columns.
    MapColumns();
}

TDataSource::TDataSource(TADOConnection* connection, const std::string& queryName, QObject* parent)
    : TDataSource(std::make_unique<TADOQuery>(connection, queryName), parent) {}

// The delegated constructor registers on own.get() before own_ takes ownership; moving the
// unique_ptr keeps the same pointer.
TDataSource::TDataSource(std::unique_ptr<TADOQuery> own, QObject* parent) : TDataSource(own.get(), parent) {
    own_ = std::move(own);
}

TDataSource::~TDataSource() { dataset_->RemoveListener(listener_); }

void TDataSource::SetColumns(const QStringList& fieldNames, const QStringList& titles) {
    beginResetModel();
    fieldNames_ = fieldNames;
    titles_ = titles;
    MapColumns();
    endResetModel();
}

void TDataSource::SetEditableColumns(const QStringList& fieldNames) { editable_ = fieldNames; }

void TDataSource::SetCheckColumn(const QString& fieldName) { checkField_ = fieldName; }

// With no chosen fields, every dataset field maps to itself. Otherwise each chosen name maps
// case-insensitively to the last matching field, or to -1 when none matches; such a column stays
// in the view but shows nothing and cannot be edited.
void TDataSource::MapColumns() {
    columns_.clear();
    const auto& names = dataset_->FieldNames();
    if (fieldNames_.isEmpty()) {
        for (size_t i = 0; i < names.size(); ++i) columns_.push_back(static_cast<int>(i));
        return;
    }
    for (const QString& f : fieldNames_) {
        int idx = -1;
        for (size_t i = 0; i < names.size(); ++i)
            if (QString::fromStdString(names[i]).compare(f, Qt::CaseInsensitive) == 0) idx = static_cast<int>(i);
        columns_.push_back(idx);
    }
}

// -1 both for a column out of range and for an unmatched field.
int TDataSource::FieldIndexOfColumn(int column) const {
    if (column < 0 || column >= static_cast<int>(columns_.size())) return -1;
    return columns_[static_cast<size_t>(column)];
}

int TDataSource::ColumnOfField(const std::string& fieldName) const {
    const auto& names = dataset_->FieldNames();
    for (int c = 0; c < columnCount(); ++c) {
        const int f = FieldIndexOfColumn(c);
        // An exact, case-sensitive compare, unlike MapColumns; the first view column with the
        // field wins.
        if (f >= 0 && names[static_cast<size_t>(f)] == fieldName) return c;
    }
    return -1;
}

int TDataSource::rowCount(const QModelIndex& parent) const {
    // An inactive query shows no rows.
    if (parent.isValid() || !dataset_->Active()) return 0;
    return dataset_->RecordCount();
}

int TDataSource::columnCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return static_cast<int>(columns_.size());
}

QString TDataSource::ValueText(const SqlValue& v) {
    if (auto p = std::get_if<int64_t>(&v)) return QString::number(*p);
    // 15 significant digits, so 0.1 shows as "0.1" rather than its full binary expansion.
    if (auto d = std::get_if<double>(&v)) return QString::number(*d, 'g', 15);
    if (auto s = std::get_if<std::string>(&v)) return QString::fromStdString(*s);
    // Any other alternative shows as empty text.
    return {};
}

QVariant TDataSource::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    int field = FieldIndexOfColumn(index.column());
    if (field < 0) return {};
    const SqlValue& v = dataset_->CellValue(index.row(), field);
    bool isCheck = !checkField_.isEmpty() &&
                   QString::fromStdString(dataset_->FieldNames()[static_cast<size_t>(field)])
                           .compare(checkField_, Qt::CaseInsensitive) == 0;
    if (isCheck) {
        // Checked only for the exact text "1", so "0", empty text or "true" show unchecked; a
        // check column shows no text.
        if (role == Qt::CheckStateRole) return ValueText(v) == "1" ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole) return ValueText(v);
    return {};
}

QVariant TDataSource::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // Row headers count from 1.
    if (orientation == Qt::Vertical) return section + 1;
    // Titles win by position; past them, the chosen field name shows for an unmapped column and
    // the dataset's field name otherwise.
    if (section < titles_.size()) return titles_[section];
    int field = FieldIndexOfColumn(section);
    if (field < 0) return section < fieldNames_.size() ? fieldNames_[section] : QString();
    return QString::fromStdString(dataset_->FieldNames()[static_cast<size_t>(field)]);
}

Qt::ItemFlags TDataSource::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    int field = FieldIndexOfColumn(index.column());
    if (field < 0) return f;
    QString name = QString::fromStdString(dataset_->FieldNames()[static_cast<size_t>(field)]);
    // The check field returns here, so it is never also editable as text.
    if (!checkField_.isEmpty() && name.compare(checkField_, Qt::CaseInsensitive) == 0) return f | Qt::ItemIsUserCheckable;
    for (const QString& e : editable_)
        if (e.compare(name, Qt::CaseInsensitive) == 0) return f | Qt::ItemIsEditable;
    return f;
}

bool TDataSource::setData(const QModelIndex& index, const QVariant& value, int role) {
    int field = FieldIndexOfColumn(index.column());
    if (!index.isValid() || field < 0) return false;
    // Values are written back as text: "1" or "0" for the check column, the edited string
    // otherwise.
    SqlValue v;
    if (role == Qt::CheckStateRole)
        v = std::string(value.toInt() == Qt::Checked ? "1" : "0");
    else if (role == Qt::EditRole)
        v = value.toString().toStdString();
    else
        return false;
    dataset_->SetCellValue(index.row(), field, v);  // the listener resets the model
    return true;
}
