#pragma once
#include <QTableView>

// A page grid: the label and numbers columns stay in view while the others scroll (a second
// view over the same model, laid over the first two columns). Where they and the widest other
// column do not fit side by side (a large font, a small screen) they narrow, their font with
// them, so that every other column can still be scrolled whole into view beside them; only where
// even their least font leaves no room do they scroll with the rest.
class TStatisticGrid : public QTableView {
    Q_OBJECT
public:
    static constexpr int kFrozenColumns = 2;
    explicit TStatisticGrid(QWidget* parent = nullptr);
    void setModel(QAbstractItemModel* model) override;
    QTableView* Frozen() const { return frozen_; }
    // Every row of the grid and of its frozen columns `height` pixels high; a grid not in view
    // takes the height when it is shown.
    void SetRowHeight(int height);
    int RowHeight() const { return rowHeight_; }
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    // The narrowest the grid can be and still show its frozen columns, at their least font,
    // beside its widest other column (with its row numbers, frame and vertical scroll bar): what
    // a widget beside it leaves the grid.
    int LeastWidth() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void updateGeometries() override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView* frozen_;
    int rowHeight_ = 0;
    int wanted_[kFrozenColumns] = {};  // the frozen columns' widths as the grid's layout set them
    bool fitting_ = false;             // the frozen columns are being narrowed or widened back
    bool frozenFits_ = true;           // they fit beside the widest other column, narrowed or not
    static constexpr double kLeastPoints = 8;
    void ApplyRowHeight();
    int FrozenWidth() const;
    // The frozen columns' own widths together, and the widest other column.
    void Measure(int& wanted, int& widest) const;
    // The least of the frozen columns' widths, as a share of their own: their font no smaller
    // than kLeastPoints.
    double LeastScale() const;
    // Frozen column `column`'s width at `scale` of its own, no narrower than the titles let a
    // column be; and the frozen columns' widths together.
    int FrozenColumnAt(int column, double scale) const;
    int FrozenWidthAt(double scale) const;
    void SyncFrozen();
    void UpdateFrozenGeometry();
    // Narrows the frozen columns and their font where they and the widest other column do not
    // fit the grid side by side; widens them back to their own widths where they do.
    void FitFrozenColumns();
};

// Every row of `view` `height` pixels high: one size for all rows, which the player cannot
// change row by row, set without a signal per row (a whole history has tens of thousands).
void SetUniformRowHeight(QTableView* view, int height);
