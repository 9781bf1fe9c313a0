/*
 * Shows the last filtering report in a fixed-size dialog: one tab holds a read-only grid bound,
 * through a TDataSource, to DataMod->filterrepQuery when the data module exists. FormShow reopens
 * that query on each showing, sizes the columns and focuses the grid. A right-click menu on the
 * grid exports its contents as HTML, text or Excel through ExportGridToFile. Escape in the grid
 * rejects the dialog through eventFilter, and the Close button closes it.
 */
#include "evaluation/ui/U_FilterRepForm.h"

#include "evaluation/U_ThreadFiltering.h"
#include "widgets/TDataSource.h"
#include "widgets/U_Application.h"
#include "lottery/U_DataMod.h"
#include "widgets/U_GridExport.h"
#include "widgets/U_WindowParts.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

// A QPointer turns null when the form is deleted, so callers can test it before reusing the form.
QPointer<TfilterrepForm> filterrepForm;

TfilterrepForm::TfilterrepForm(QWidget* owner) : TForm<QDialog>(owner) {
    setObjectName("filterrepForm");
    setWindowTitle("Filters Report");
    // The children below use absolute geometry that assumes this size: the tab control is 369 by
    // 349 and the button sits at y 352, under it.
    setFixedSize(369, 382);
    // Above its owner, the main window, not above every window of the desktop.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    setFont(font);

    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName("RzPageControl1");
    RzPageControl1->setGeometry(0, 0, 369, 349);
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    RzPageControl1->addTab(TabSheet1, "Filters Report");

    DBGridEhFBase = new QTableView(TabSheet1);
    DBGridEhFBase->setObjectName("DBGridEhFBase");
    // Read-only with one selected row, so the grid only shows and exports the report.
    DBGridEhFBase->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridEhFBase->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridEhFBase->verticalHeader()->setDefaultSectionSize(18);
    // The row numbers take the width they need: a fixed narrow column showed 10 and up as "1".
    DBGridEhFBase->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Light yellow ground, bold orange-red cells, navy titles: by palette and delegate, which
    // keep their colours from one showing to the next (a style sheet makes new ones at each paint).
    SetGround(DBGridEhFBase, QColor(255, 255, 217));
    SetCellTextColour(DBGridEhFBase, QColor(255, 69, 0));
    QFont cells = DBGridEhFBase->font();
    cells.setBold(true);
    cells.setPixelSize(12);
    DBGridEhFBase->setFont(cells);
    QFont titles = DBGridEhFBase->horizontalHeader()->font();
    titles.setBold(false);
    titles.setPixelSize(11);
    // Both headers get the same non-bold 11 px title font and navy colour, unlike the bold 12 px
    // cells.
    for (QHeaderView* header : {DBGridEhFBase->horizontalHeader(), DBGridEhFBase->verticalHeader()}) {
        header->setFont(titles);
        SetTitleTextColour(header, QColor(0, 0, 128));
    }
    auto* sheetLayout = new QVBoxLayout(TabSheet1);
    // With zero margins the grid fills the whole tab.
    sheetLayout->setContentsMargins(0, 0, 0, 0);
    sheetLayout->addWidget(DBGridEhFBase);
    // The grid keeps Escape for itself; the report closes on it wherever the focus is.
    DBGridEhFBase->installEventFilter(this);
    // Without DataMod the grid gets no model and stays empty; FormShow makes the same check before
    // opening the query.
    if (DataMod) {
        tmpSource = new TDataSource(&DataMod->filterrepQuery, this);
        tmpSource->setObjectName("tmpSource");
        DBGridEhFBase->setModel(tmpSource);
    }

    editPopupMenu = new QMenu(this);
    editPopupMenu->setObjectName("editPopupMenu");
    SaveGridToHtmlH1 = editPopupMenu->addAction("Save To Html", this, &TfilterrepForm::SaveGridToHtmlH1Click);
    SaveGridToHtmlH1->setObjectName("SaveGridToHtmlH1");
    SaveGridToTxtT1 = editPopupMenu->addAction("Save To Txt", this, &TfilterrepForm::SaveGridToTxtT1Click);
    SaveGridToTxtT1->setObjectName("SaveGridToTxtT1");
    SaveToExcel1 = editPopupMenu->addAction("Save To Excel", this, &TfilterrepForm::SaveToExcel1Click);
    SaveToExcel1->setObjectName("SaveToExcel1");
    DBGridEhFBase->setContextMenuPolicy(Qt::CustomContextMenu);
    ConnectGuarded(DBGridEhFBase, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { editPopupMenu->popup(DBGridEhFBase->viewport()->mapToGlobal(at)); });

    BitBtnCnacel = new QPushButton("Close", this);
    BitBtnCnacel->setObjectName("BitBtnCnacel");
    // Centred horizontally under the tab control in the fixed 369 px width.
    BitBtnCnacel->setGeometry(139, 352, 78, 25);
    BitBtnCnacel->setStyleSheet(
        "QPushButton { background-color: rgb(244, 244, 240); color: navy; font-size: 12px;"
        " border: 1px solid rgb(160, 160, 160); }"
        "QPushButton:hover { border: 1px solid rgb(106, 139, 244); background-color: rgb(255, 199, 60); }");
    ConnectGuarded(BitBtnCnacel, &QPushButton::clicked, this, &TfilterrepForm::BitBtnCnacelClick);
}

TfilterrepForm::~TfilterrepForm() = default;

void TfilterrepForm::FormShow() {
    if (DataMod) {
        // The query is reopened at every showing, and only then are the first three columns set to
        // 45, 190 and 90 px.
        OpenFilterReport(DataMod->filterrepQuery);
        // Wide enough for "Total Selected" and the counts.
        static const int widths[] = {45, 190, 90};
        for (int c = 0; c < 3; ++c) DBGridEhFBase->setColumnWidth(c, widths[c]);
    }
    DBGridEhFBase->setFocus();
}

bool TfilterrepForm::eventFilter(QObject* watched, QEvent* event) {
    // Only an Escape key press aimed at the grid is taken; returning true keeps the grid from
    // seeing it.
    if (watched == DBGridEhFBase && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    // Every other event goes on to the base filter unchanged.
    return TForm<QDialog>::eventFilter(watched, event);
}

// The three export actions differ only in the format constant passed for the same grid.
void TfilterrepForm::SaveGridToHtmlH1Click() { ExportGridToFile(DBGridEhFBase, true, kExportHtml); }
void TfilterrepForm::SaveGridToTxtT1Click() { ExportGridToFile(DBGridEhFBase, true, kExportText); }
void TfilterrepForm::SaveToExcel1Click() { ExportGridToFile(DBGridEhFBase, true, kExportExcel); }
void TfilterrepForm::BitBtnCnacelClick() { close(); }
