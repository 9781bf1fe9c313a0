#pragma once
// The prediction window's drawings trend map: its model and how its cells are painted.
#include "widgets/U_RowTableModel.h"

#include <QColor>
#include <QFont>

class QTableView;

// The map's model: the digit columns in the colour of their block, titles and cells in the
// map's fonts and colours.
class TTrendSource : public TRowTableModel {
    Q_OBJECT
public:
    using TRowTableModel::TRowTableModel;
    int DigitColumns = 30;
    QFont TitleFont, CellFont;
    QColor TitleColor, CellColor;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void Refresh();
};

// The map paints only its marked cells (and the current or selected one): most cells are
// empty, and a repaint of a whole history's map then costs its marks alone.
void PaintMarkedCellsOnly(QTableView* map, const TTrendSource* source);
