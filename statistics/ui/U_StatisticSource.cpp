/*
 * Colours statistic grids and holds their rows. TGridCellColours, the delegate of one grid,
 * recolours each cell as it is styled: the focused cell takes its page's focused colour in place
 * of the selection, and its text colour follows the cell's value. TStatisticSource adds to the row
 * model the column texts of its rows and per-column header title colours.
 */
#include "statistics/ui/U_StatisticSource.h"

#include "lottery/LotterySettings.h"
#include "statistics/GridStyle.h"


QColor ColourOf(const TStatisticColour& c) { return QColor(c.R, c.G, c.B); }


// ---- TGridCellColours -----------------------------------------------------------------

TGridCellColours::TGridCellColours(TStatisticPage page, QTableView* grid)
    : QStyledItemDelegate(grid), page_(page), grid_(grid) {}

void TGridCellColours::ColourCell(QStyleOptionViewItem& option, const QModelIndex& index) const {
    const std::optional<TGridColouring> colouring = StatisticGridColouring(page_);
    // Pages without a colouring keep the default look.
    if (!colouring) return;
    const bool focused = grid_->hasFocus() && index == grid_->currentIndex();
    if (focused) {
        // The focused cell shows the page's own colour instead of the selection's.
        option.state.setFlag(QStyle::State_Selected, false);
        option.backgroundBrush = ColourOf(colouring->Focused);
    }
    const std::optional<TStatisticColour> font =
        StatisticCellFontColour(page_, index.column(), index.data().toString().toStdString(), Lottery().DigitCount);
    // Lightness runs 0..255, so below 128 counts as a dark ground; the white text then wins over
    // any value colour.
    if (focused && ColourOf(colouring->Focused).lightness() < 128) {
        // A dark focused ground (green) takes light text: a value in the palette's green or
        // another dark colour could not be read on it.
        option.palette = SharedTextPalette(option.palette, Qt::white, true);
    } else if (font) {
        option.palette = SharedTextPalette(option.palette, ColourOf(*font), true);
    }
}

void TGridCellColours::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    // The base styling runs first so these colours override it.
    QStyledItemDelegate::initStyleOption(option, index);
    ColourCell(*option, index);
}

// ---- TStatisticSource -----------------------------------------------------------------

void TStatisticSource::SetRows(TFieldList fields, std::shared_ptr<const TRows> rows,
                               std::shared_ptr<const TColumnTexts> texts) {
    texts_ = std::move(texts);
    TRowTableModel::SetRows(std::move(fields), std::move(rows));
}

const TColumnTexts& TStatisticSource::Texts() const {
    static const TColumnTexts none;
    // Without texts this returns a shared empty set, never a null reference.
    return texts_ ? *texts_ : none;
}

void TStatisticSource::SetTitleColours(const QMap<int, QColor>& colours) {
    colours_ = colours;
    // With no columns the range 0..-1 would be invalid, so nothing is signalled.
    if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

QVariant TStatisticSource::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal sections listed in the map get a title colour; all else falls back to the
    // base model.
    if (orientation == Qt::Horizontal && role == Qt::ForegroundRole && colours_.contains(section))
        return colours_.value(section);
    return TRowTableModel::headerData(section, orientation, role);
}
