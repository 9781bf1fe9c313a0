#pragma once
// The grids' "Save To Txt", "Save To Excel" and "Save To Html" commands: one routine for
// every grid of the program.
#include "lottery/GridExport.h"

#include <vector>

class QAbstractItemModel;
class QAction;
class QMenu;
class QTableView;
class QWidget;

// Asks for a file in a "Save As" dialog (kind 1 text, 2 Excel, 3 HTML), settles its ending,
// asks before replacing an existing file, and writes the grid's shown columns: every row when
// saveAll is set, else the selected rows. A cancelled dialog or a refused replacement writes
// nothing; a write failure throws EFileError and leaves an existing file as it was.
void ExportGridToFile(QTableView* grid, bool saveAll, int kind);

// What the model shows: its header titles and the display texts of the given rows (all rows
// when `rows` is empty and allRows is set), skipping the columns hidden in `view` if given.
TGridTable GridTableOf(const QAbstractItemModel& model, const QTableView* view, bool allRows,
                       const std::vector<int>& rows = {});

// The popup of a grid that saves ("editPopupMenu"): "Save To Html", "Save To Txt" and "Save To
// Excel" (SaveGridToHtmlH1, SaveGridToTxtT1, SaveToExcel1), opened on the grid by the context
// menu key or the right button. The window connects the items to its own handlers.
struct TGridSavePopup {
    QMenu* Menu;
    QAction *Html, *Text, *Excel;
};
TGridSavePopup MakeGridSavePopup(QWidget* owner, QTableView* grid);
