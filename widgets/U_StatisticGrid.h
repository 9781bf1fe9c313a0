#pragma once
#include <QTableView>

// A page grid: the label and numbers columns stay in view while the others scroll (a second
// view over the same model, laid over the first two columns).
class TStatisticGrid : public QTableView {
    Q_OBJECT
public:
    static constexpr int kFrozenColumns = 2;
    explicit TStatisticGrid(QWidget* parent = nullptr);
    void setModel(QAbstractItemModel* model) override;
    QTableView* Frozen() const { return frozen_; }
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    QTableView* frozen_;
    void SyncFrozen();
    void UpdateFrozenGeometry();
};
