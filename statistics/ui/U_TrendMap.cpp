#include "statistics/ui/U_TrendMap.h"

#include "statistics/Prediction.h"
#include "widgets/U_WindowParts.h"

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>

namespace {

const QColor kBlockColours[kTrendBlocks] = {QColor(128, 0, 0), QColor(0, 128, 0), QColor(0, 0, 128),
                                            QColor(0, 128, 128)};

// Most cells of the map are empty. Such a cell, neither selected nor current, shows nothing
// but the grid's background, which the view has painted already: the style's drawing of it is
// skipped, so a repaint of the map (also each time the window gains or loses activation)
// costs its marked cells only.
class TTrendCellDelegate final : public QStyledItemDelegate {
public:
    TTrendCellDelegate(const TTrendSource* source, QObject* parent) : QStyledItemDelegate(parent), source_(source) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (!(option.state & (QStyle::State_Selected | QStyle::State_HasFocus)) &&
            source_->Text(index.row(), index.column()).empty())
            return;
        QStyledItemDelegate::paint(painter, option, index);
    }

protected:
    // The cell's colour (the model's foreground) from a palette built once per colour.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->widget)
            option->palette = SharedTextPalette(option->widget->palette(), option->palette.color(QPalette::Text), false);
    }

private:
    const TTrendSource* source_;
};

}  // namespace

QVariant TTrendSource::data(const QModelIndex& index, int role) const {
    if (index.isValid()) {
        const int c = index.column();
        if (role == Qt::FontRole) return CellFont;
        if (role == Qt::ForegroundRole) return c >= 2 && c < 2 + DigitColumns ? kBlockColours[(c - 2) / 10] : CellColor;
        if (role == Qt::TextAlignmentRole && c >= 2) return Qt::AlignCenter;
    }
    return TRowTableModel::data(index, role);
}

QVariant TTrendSource::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal) {
        if (role == Qt::FontRole) return TitleFont;
        if (role == Qt::ForegroundRole) return TitleColor;
    }
    return TRowTableModel::headerData(section, orientation, role);
}

void TTrendSource::Refresh() {
    if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0 && columnCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void PaintMarkedCellsOnly(QTableView* map, const TTrendSource* source) {
    map->setItemDelegate(new TTrendCellDelegate(source, map));
    // The titles have their colour: their sections are drawn as every header's.
    map->horizontalHeader()->setStyle(TitleSectionStyle());
}
