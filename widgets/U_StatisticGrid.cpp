#include "widgets/U_StatisticGrid.h"

#include <QHeaderView>
#include <QScrollBar>

TStatisticGrid::TStatisticGrid(QWidget* parent) : QTableView(parent), frozen_(new QTableView(this)) {
    frozen_->setObjectName("FrozenColumns");
    // A click on the frozen columns focuses the grid itself, so Save knows which grid it is.
    frozen_->setFocusPolicy(Qt::ClickFocus);
    frozen_->setFocusProxy(this);
    // Without a frame of its own its columns and titles lie exactly over the grid's.
    frozen_->setFrameShape(QFrame::NoFrame);
    frozen_->verticalHeader()->hide();
    frozen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    frozen_->setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    viewport()->stackUnder(frozen_);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (section < kFrozenColumns) {
            frozen_->setColumnWidth(section, size);
            UpdateFrozenGeometry();
        }
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int, int size) { frozen_->setRowHeight(section, size); });
    connect(frozen_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, frozen_->verticalScrollBar(),
            &QAbstractSlider::setValue);
}

void TStatisticGrid::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    frozen_->setModel(model);
    frozen_->setSelectionModel(selectionModel());
    // The model rebuilds its columns at every reopen; the overlay then shows the first two again.
    connect(model, &QAbstractItemModel::modelReset, this, &TStatisticGrid::SyncFrozen);
    connect(model, &QAbstractItemModel::headerDataChanged, this, &TStatisticGrid::SyncFrozen);
    SyncFrozen();
}

void TStatisticGrid::SyncFrozen() {
    if (!model()) return;
    frozen_->setPalette(palette());
    frozen_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    for (int c = 0; c < model()->columnCount(); ++c) {
        frozen_->setColumnHidden(c, c >= kFrozenColumns || isColumnHidden(c));
        if (c < kFrozenColumns) frozen_->setColumnWidth(c, columnWidth(c));
    }
    UpdateFrozenGeometry();
}

void TStatisticGrid::UpdateFrozenGeometry() {
    int width = 0;
    for (int c = 0; c < kFrozenColumns && model() && c < model()->columnCount(); ++c)
        if (!isColumnHidden(c)) width += columnWidth(c);
    frozen_->setVisible(width > 0);
    frozen_->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), width,
                         viewport()->height() + horizontalHeader()->height());
}

void TStatisticGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    UpdateFrozenGeometry();
}

// The row numbers widen with the rows' count and with the font: the grid's columns then move,
// without a resize of the grid.
void TStatisticGrid::updateGeometries() {
    QTableView::updateGeometries();
    UpdateFrozenGeometry();
}

QModelIndex TStatisticGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex current = QTableView::moveCursor(action, modifiers);
    int frozenWidth = 0;
    for (int c = 0; c < kFrozenColumns; ++c) frozenWidth += columnWidth(c);
    // A cell moved to with the keys must not end up under the frozen columns.
    if (action == MoveLeft && current.column() >= kFrozenColumns && visualRect(current).topLeft().x() < frozenWidth) {
        const int value = horizontalScrollBar()->value() + visualRect(current).topLeft().x() - frozenWidth;
        horizontalScrollBar()->setValue(value);
    }
    return current;
}

void TStatisticGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (index.column() >= kFrozenColumns) QTableView::scrollTo(index, hint);
}
