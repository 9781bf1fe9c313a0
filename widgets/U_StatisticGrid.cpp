#include "widgets/U_StatisticGrid.h"

#include "widgets/U_WindowParts.h"

#include <QEvent>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

void SetUniformRowHeight(QTableView* view, int height) {
    QHeaderView* rows = view->verticalHeader();
    if (rows->count() == 0 || rows->sectionResizeMode(0) != QHeaderView::Fixed)
        rows->setSectionResizeMode(QHeaderView::Fixed);
    if (rows->defaultSectionSize() == height) return;
    {
        // The header would tell the view of every row resized; the view is laid out once instead.
        const QSignalBlocker quiet(rows);
        rows->setDefaultSectionSize(height);
    }
    view->doItemsLayout();
    rows->viewport()->update();
}

namespace {

// Row numbers as wide as the first and the last row's: the header's own measure reads the
// numbers of two hundred rows at every layout of the grid.
class TRowNumbers : public QHeaderView {
public:
    explicit TRowNumbers(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {
        // As a table's own row numbers: a click selects the row, the current row's is marked.
        setSectionsClickable(true);
        setHighlightSections(true);
    }
    QSize sizeHint() const override {
        if (count() == 0) return QHeaderView::sizeHint();
        return sectionSizeFromContents(0).expandedTo(sectionSizeFromContents(count() - 1));
    }
};

}  // namespace

TStatisticGrid::TStatisticGrid(QWidget* parent) : QTableView(parent), frozen_(new QTableView(this)) {
    setVerticalHeader(new TRowNumbers(this));
    // The titles of the distributing map have their colours: their sections are drawn as every
    // header's (one key in the style's pixmap cache for every window).
    horizontalHeader()->setStyle(TitleSectionStyle());
    frozen_->setObjectName("FrozenColumns");
    frozen_->installEventFilter(this);
    frozen_->horizontalHeader()->installEventFilter(this);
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
    // The rows of both views are one height, kept alike by SetRowHeight.
    SetRowHeight(verticalHeader()->defaultSectionSize());
    ApplyRowHeight();
    viewport()->stackUnder(frozen_);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (section < kFrozenColumns) {
            frozen_->setColumnWidth(section, size);
            if (!fitting_) wanted_[section] = size;
        }
        // A wider column leaves less room beside the frozen ones.
        UpdateFrozenGeometry();
    });
    connect(frozen_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, frozen_->verticalScrollBar(),
            &QAbstractSlider::setValue);
}

void TStatisticGrid::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    frozen_->setModel(model);
    frozen_->setSelectionModel(selectionModel());
    // The model rebuilds its columns at every reopen; the overlay then shows the first two again,
    // at the widths the new columns start with.
    const auto restart = [this] {
        for (int c = 0; c < kFrozenColumns; ++c) wanted_[c] = columnWidth(c);
        SyncFrozen();
    };
    connect(model, &QAbstractItemModel::modelReset, this, restart);
    connect(model, &QAbstractItemModel::headerDataChanged, this, &TStatisticGrid::SyncFrozen);
    restart();
}

void TStatisticGrid::SetRowHeight(int height) {
    rowHeight_ = height;
    if (isVisible()) ApplyRowHeight();
}

void TStatisticGrid::ApplyRowHeight() {
    SetUniformRowHeight(this, rowHeight_);
    SetUniformRowHeight(frozen_, rowHeight_);
}

void TStatisticGrid::showEvent(QShowEvent* event) {
    ApplyRowHeight();
    QTableView::showEvent(event);
}

void TStatisticGrid::SyncFrozen() {
    if (!model()) return;
    // The ground of the grid's cells, on the frozen view's cells alike (the titles keep the
    // application's palette).
    if (frozen_->viewport()->palette().color(QPalette::Base) != viewport()->palette().color(QPalette::Base))
        frozen_->viewport()->setPalette(viewport()->palette());
    for (int c = 0; c < model()->columnCount(); ++c) {
        frozen_->setColumnHidden(c, c >= kFrozenColumns || isColumnHidden(c));
        if (c < kFrozenColumns) frozen_->setColumnWidth(c, columnWidth(c));
    }
    UpdateFrozenGeometry();
}

int TStatisticGrid::FrozenWidth() const {
    int width = 0;
    for (int c = 0; c < kFrozenColumns && model() && c < model()->columnCount(); ++c)
        if (!isColumnHidden(c)) width += columnWidth(c);
    return width;
}

void TStatisticGrid::UpdateFrozenGeometry() {
    if (fitting_) return;
    FitFrozenColumns();
    const int width = FrozenWidth();
    frozen_->setVisible(width > 0 && frozenFits_);
    // A smaller font has a lower title row: the frozen titles keep the grid's title row's height.
    frozen_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    frozen_->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), width,
                         viewport()->height() + horizontalHeader()->height());
}

void TStatisticGrid::Measure(int& wanted, int& widest) const {
    wanted = widest = 0;
    for (int c = 0; model() && c < model()->columnCount(); ++c) {
        if (isColumnHidden(c)) continue;
        if (c < kFrozenColumns)
            wanted += wanted_[c];
        else
            widest = std::max(widest, columnWidth(c));
    }
}

double TStatisticGrid::LeastScale() const {
    return font().pointSizeF() > kLeastPoints ? kLeastPoints / font().pointSizeF() : 1.0;
}

int TStatisticGrid::FrozenColumnAt(int column, double scale) const {
    const int own = wanted_[column];
    return scale < 1.0 ? std::max(horizontalHeader()->minimumSectionSize(), static_cast<int>(own * scale)) : own;
}

int TStatisticGrid::FrozenWidthAt(double scale) const {
    int width = 0;
    for (int c = 0; c < kFrozenColumns && model() && c < model()->columnCount(); ++c)
        if (!isColumnHidden(c)) width += FrozenColumnAt(c, scale);
    return width;
}

int TStatisticGrid::LeastWidth() const {
    int wanted = 0, widest = 0;
    Measure(wanted, widest);
    const int numbers = verticalHeader()->isHidden() ? 0 : verticalHeader()->sizeHint().width();
    return FrozenWidthAt(LeastScale()) + widest + numbers + 2 * frameWidth() +
           style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
}

void TStatisticGrid::FitFrozenColumns() {
    if (!model()) return;
    const QScopedValueRollback<bool> fitting(fitting_, true);
    int wanted = 0, widest = 0;
    Measure(wanted, widest);
    // The room beside the widest other column. Their font shrinks no smaller than kLeastPoints:
    // where even that leaves too little room, they scroll with the others (at their own widths),
    // so that every column still comes into view whole.
    const int room = viewport()->width() - widest;
    const double least = LeastScale();
    // Whether they fit is asked of their least widths, as laid out (room / wanted * wanted need
    // not come back as room exactly, and a column is no narrower than its titles allow); then
    // the largest share of their widths that fits.
    frozenFits_ = FrozenWidthAt(least) <= room;
    double scale = 1.0;
    if (frozenFits_ && wanted > room) {
        scale = static_cast<double>(room) / wanted;
        while (scale > least && FrozenWidthAt(scale) > room) scale -= 0.01;
        scale = std::max(scale, least);
    }
    for (int c = 0; c < kFrozenColumns && c < model()->columnCount(); ++c) {
        const int width = FrozenColumnAt(c, scale);
        if (width > 0 && columnWidth(c) != width) setColumnWidth(c, width);
    }
    // Their texts shrink with them: each column's text had its width less the cell's margins.
    QFont cells = font(), titles = horizontalHeader()->font();
    if (scale < 1.0) {
        const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
        double shrink = scale;
        for (int c = 0; c < kFrozenColumns; ++c)
            if (wanted_[c] > margin + 1)
                shrink = std::min(shrink, (wanted_[c] * scale - margin - 1) / (wanted_[c] - margin));
        shrink = std::max(shrink, 0.1);
        if (cells.pointSizeF() > 0) cells.setPointSizeF(cells.pointSizeF() * shrink);
        if (titles.pointSizeF() > 0) titles.setPointSizeF(titles.pointSizeF() * shrink);
    }
    if (frozen_->font() != cells) frozen_->setFont(cells);
    if (frozen_->horizontalHeader()->font() != titles) frozen_->horizontalHeader()->setFont(titles);
}

// The window sets the frozen view's fonts with the grid's (a zoom, a font or colour chosen), and
// not every such change resizes a column: the frozen ones take their narrowed font back.
bool TStatisticGrid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FontChange && (watched == frozen_ || watched == frozen_->horizontalHeader()))
        UpdateFrozenGeometry();
    return QTableView::eventFilter(watched, event);
}

// The view narrows without a resize of the grid too (the row numbers widen, a scroll bar comes).
bool TStatisticGrid::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Resize) UpdateFrozenGeometry();
    return QTableView::viewportEvent(event);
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

void TStatisticGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    const int across = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    if (!index.isValid() || frozen_->isHidden()) return;
    // The frozen columns are in view wherever the grid stands across: only the row is brought in.
    if (index.column() < kFrozenColumns) {
        horizontalScrollBar()->setValue(across);
        return;
    }
    // A column brought in from the left stops beside the frozen columns, not under them.
    const int left = columnViewportPosition(index.column());
    if (left < FrozenWidth()) horizontalScrollBar()->setValue(horizontalScrollBar()->value() + left - FrozenWidth());
}
