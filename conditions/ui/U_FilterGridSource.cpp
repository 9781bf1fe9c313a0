#include "conditions/ui/U_FilterGridSource.h"

#include "widgets/U_WindowParts.h"

#include <QHeaderView>
#include <QTableView>

#include <string>

#include <algorithm>

namespace {

const QStringList kFilterFields = {"ID",           "Checked",       "Condition_Caption", "Condition_Name",
                                   "Condition_Type", "Condition_Tag", "Condition",         "Condition_Memo"};
const QStringList kFilterTitles = {"ID", "Checked", "Filter Name", "", "", "", "Condition", ""};

}  // namespace

TFiltersGridSource::TFiltersGridSource(TADOQuery* filters, QObject* owner) : TDataSource(filters, owner) {
    SetColumns(kFilterFields, kFilterTitles);
    SetCheckColumn("Checked");
}

bool TFiltersGridSource::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role == Qt::CheckStateRole && CheckUpdate) {
        CheckUpdate(index, value.toInt() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0"));
        return true;
    }
    return TDataSource::setData(index, value, role);
}

void LayOutFilterGrid(QTableView* grid) {
    for (int c = 0; c < kFilterFields.size(); ++c) {
        const bool hidden = kFilterTitles[c].isEmpty();
        // After a model reset the header can keep a section marked hidden while it still takes its
        // width, which pushes the condition column out of view; showing it first makes the hide
        // take the width away again.
        if (hidden) grid->setColumnHidden(c, false);
        grid->setColumnHidden(c, hidden);
    }
    // Names are never cut; the condition column takes the width the others leave, and a long
    // condition shows its start (the condition edit shows the rest).
    FitColumns(grid, static_cast<int>(kFilterFields.indexOf("Condition")), {20, 48, 93, 55, 0, 0, 70, 0}, 70,
               static_cast<int>(kFilterFields.indexOf("Condition_Caption")));
}

void MoveOffConditionCell(QTableView* grid) {
    auto* source = qobject_cast<TDataSource*>(grid->model());
    if (!source) return;
    const QModelIndex current = grid->currentIndex();
    const int caption = source->ColumnOfField("Condition_Caption");
    if (current.isValid() && caption >= 0 && current.column() == source->ColumnOfField("Condition"))
        grid->setCurrentIndex(source->index(current.row(), caption));
}
