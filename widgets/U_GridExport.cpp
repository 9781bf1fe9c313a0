/*
 * Exports a table view's rows to a text, Excel or HTML file. ExportGridToFile asks for a name in a
 * save dialog and passes it through ExportFileName for the kind. It then checks the name with
 * RefuseProgramOwnFile, asks before replacing an existing file, gathers the rows and hands
 * GridTableOf's table to WriteGridFile. GridTableOf turns the model's shown columns into titles
 * and each chosen row into cell texts. MakeGridSavePopup builds the grid's right-click menu with
 * three save entries and returns the menu and its actions.
 */
#include "widgets/U_GridExport.h"

#include "lottery/LotterySettings.h"
#include "lottery/ProgramFiles.h"

#include "widgets/U_Application.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QMenu>
#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QTableView>

#include <algorithm>
#include <set>

namespace {

// Any other kind gives an empty filter. The dialog then lists every file, and ExportGridToFile
// returns after it without writing.
QString DialogFilter(int kind) {
    switch (kind) {
    case kExportText: return "Txt File(*.txt)";
    case kExportExcel: return "Excel File(*.xlsx)";
    case kExportHtml: return "Html File(*.html)";
    default: return {};
    }
}

// Display text comes first. A cell without it gives "1" for Qt::Checked, "0" for any other check
// state, and an empty string when it has neither.
std::string CellText(const QAbstractItemModel& model, int row, int column) {
    const QModelIndex index = model.index(row, column);
    const QVariant shown = model.data(index, Qt::DisplayRole);
    if (shown.isValid()) return shown.toString().toStdString();
    // A check-box column shows no text: its value is the tick.
    const QVariant tick = model.data(index, Qt::CheckStateRole);
    if (tick.isValid()) return tick.toInt() == Qt::Checked ? "1" : "0";
    return {};
}

}  // namespace

TGridTable GridTableOf(const QAbstractItemModel& model, const QTableView* view, bool allRows,
                       const std::vector<int>& rows) {
    // Columns the view hides are left out of both titles and cells; with no view, every column is
    // kept.
    std::vector<int> columns;
    for (int c = 0; c < model.columnCount(); ++c)
        if (!view || !view->isColumnHidden(c)) columns.push_back(c);
    TGridTable table;
    for (int c : columns) table.Titles.push_back(model.headerData(c, Qt::Horizontal).toString().toStdString());
    std::vector<int> chosen = rows;
    // Given rows are used as they stand, in their order, whatever allRows says; allRows only fills
    // an empty list with rows 0 to rowCount - 1. With allRows false and no rows, the table holds
    // titles only.
    if (allRows && chosen.empty())
        for (int r = 0; r < model.rowCount(); ++r) chosen.push_back(r);
    for (int r : chosen) {
        std::vector<std::string> cells;
        for (int c : columns) cells.push_back(CellText(model, r, c));
        table.Rows.push_back(std::move(cells));
    }
    return table;
}

void ExportGridToFile(QTableView* grid, bool saveAll, int kind) {
    QFileDialog dialog(PlayerWindow(grid), "Save As");
    dialog.setObjectName("ExportSaveDialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The replacement question below is asked for the name with its ending settled.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QString filter = DialogFilter(kind);
    if (!filter.isEmpty()) dialog.setNameFilter(filter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    if (filter.isEmpty()) return;

    const std::string path = ExportFileName(dialog.selectedFiles().first().toStdString(), kind);
    RefuseProgramOwnFile(path, Lottery());
    if (QFileInfo::exists(QString::fromStdString(path))) {
        const QString question = QString::fromUtf8("File\uFF1A") + QString::fromStdString(path) +
                                 QString::fromUtf8("Exists Replace \uFF1F");
        if (QMessageBox::warning(PlayerWindow(grid), "Tip!", question, QMessageBox::Yes | QMessageBox::No) !=
            QMessageBox::Yes)
            return;
    }

    std::vector<int> rows;
    if (!saveAll && grid->selectionModel()) {
        // selectedIndexes gives one index per selected cell, so the set keeps each row once and in
        // ascending order: cells (3, 0), (3, 1) and (1, 2) give rows 1 and 3. With nothing
        // selected the current row is used, and with neither the file gets titles only.
        std::set<int> selected;
        for (const QModelIndex& index : grid->selectionModel()->selectedIndexes()) selected.insert(index.row());
        if (selected.empty() && grid->currentIndex().isValid()) selected.insert(grid->currentIndex().row());
        rows.assign(selected.begin(), selected.end());
    }
    // The file is written beside the old one and replaces it only when complete.
    WriteGridFile(path, GridTableOf(*grid->model(), grid, saveAll, rows), kind);
}

TGridSavePopup MakeGridSavePopup(QWidget* owner, QTableView* grid) {
    TGridSavePopup popup;
    popup.Menu = new QMenu(owner);
    popup.Menu->setObjectName("editPopupMenu");
    popup.Html = popup.Menu->addAction("Save To Html");
    popup.Html->setObjectName("SaveGridToHtmlH1");
    popup.Text = popup.Menu->addAction("Save To Txt");
    popup.Text->setObjectName("SaveGridToTxtT1");
    popup.Excel = popup.Menu->addAction("Save To Excel");
    popup.Excel->setObjectName("SaveToExcel1");
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    QMenu* menu = popup.Menu;
    // Under the custom policy the grid reports the click in its viewport's coordinates, which are
    // mapped to the screen to place the popup.
    ConnectGuarded(grid, &QWidget::customContextMenuRequested, menu,
                   [menu, grid](const QPoint& at) { menu->popup(grid->viewport()->mapToGlobal(at)); });
    return popup;
}
