#pragma once
#include <QTableView>

// A page grid: the label and numbers columns stay in view while the others scroll (a second
// view over the same model, laid over the first two columns), as long as every other column
// fits beside them; a grid too narrow for that (a large font) scrolls them with the rest.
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

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void updateGeometries() override;

private:
    QTableView* frozen_;
    int rowHeight_ = 0;
    void ApplyRowHeight();
    int FrozenWidth() const;
    void SyncFrozen();
    void UpdateFrozenGeometry();
};

// Every row of `view` `height` pixels high: one size for all rows, which the player cannot
// change row by row, set without a signal per row (a whole history has tens of thousands).
void SetUniformRowHeight(QTableView* view, int height);
