#pragma once
// The statistics grids' model and the colours of their cells.
#include "statistics/StatisticPages.h"
#include "widgets/U_RowTableModel.h"
#include "widgets/U_WindowParts.h"

#include <QColor>
#include <QMap>
#include <QStyledItemDelegate>
#include <QTableView>

#include <memory>

// A colour of the statistics palette.
QColor ColourOf(const TStatisticColour& c);

// The cell colours of one page's grid: the focused cell's background and the font colour of a
// cell by its value (GridStyle.h), then the cell drawn as usual. Also set on the grid's frozen
// columns, which share the grid's focus and current cell.
class TGridCellColours : public QStyledItemDelegate {
    Q_OBJECT
public:
    TGridCellColours(TStatisticPage page, QTableView* grid);
    // The colours the rule gives the cell, put into `option`.
    void ColourCell(QStyleOptionViewItem& option, const QModelIndex& index) const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    TStatisticPage page_;
    QTableView* grid_;
};

// The shared model of the page grids (and of the frequency grids): the rows of the last
// refresh under the page's field list, the texts their columns are sized to, and the title
// colours the active page sets on its columns.
class TStatisticSource : public TRowTableModel {
    Q_OBJECT
public:
    using TRowTableModel::TRowTableModel;
    // Shows `rows` as SetRows does; `texts` are the rows' texts, column by column.
    void SetRows(TFieldList fields, std::shared_ptr<const TRows> rows, std::shared_ptr<const TColumnTexts> texts);
    const TColumnTexts& Texts() const;
    void SetTitleColours(const QMap<int, QColor>& colours);
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::shared_ptr<const TColumnTexts> texts_;
    QMap<int, QColor> colours_;
};
