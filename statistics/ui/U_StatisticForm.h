#pragma once
// The statistics window: fifteen analyses of the drawings between a From and a To drawing,
// one page each, over the ticked positions. The rows come from the core (StatisticPages.h) and
// are the window's own; every change of page, range, positions or option shows the active
// page's rows and refills its work table.
#include "evaluation/FilterKinds.h"
#include "statistics/ColumnChart.h"
#include "statistics/StatisticPages.h"
#include "statistics/ui/U_StatisticSource.h"
#include "widgets/U_PageControl.h"
#include "widgets/U_RowTableModel.h"
#include "widgets/U_StatisticGrid.h"

#include <QColor>
#include <QMap>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QPrinter;
class QChartView;
class QLineSeries;
class QScrollBar;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QToolButton;
class QVBoxLayout;
class QHBoxLayout;
class QFrame;
class TstatisticForm;
class TColumnTexts;
struct TStatisticPageInfo;
struct TGridReport;

// One page: its grid and, on the charted pages, the column chart above it and the frequency
// grid beside it. Each grid has a model of its own: a page shows, prints and saves only the rows
// of its own last refresh, and a refresh of one page leaves the others' models alone.
struct TStatisticPageWidgets {
    QWidget* Sheet = nullptr;
    QVBoxLayout* Layout = nullptr;  // page contents, top to bottom
    QTableView* Grid = nullptr;
    TStatisticSource* Source = nullptr;           // the grid's rows
    TStatisticSource* FrequencySource = nullptr;  // the frequency grid's rows; null without a chart
    QString Total;                                // the "Total" text of the page's rows
    QChartView* Chart = nullptr;                  // null on the pages without a chart
    QLineSeries* Series = nullptr;                // series 0: the shown page of points
    QScrollBar* ChartScroll = nullptr;            // pans the chart by points
    QTableView* FrequencyGrid = nullptr;          // the charted column's frequency rows (as table tmp holds them)
    std::vector<TChartPoint> Points;              // every point of the charted column
};

class TstatisticForm : public QWidget {
    Q_OBJECT
public:
    explicit TstatisticForm(QWidget* owner = nullptr);
    ~TstatisticForm() override;

    TRzPageControl* RzPageControl;
    std::vector<TStatisticPageWidgets> Pages;  // by page index 0..14
    QComboBox* IntervalRzComboBox;             // Range page: "2", "3", "4"
    QComboBox* divRzComboBox;                  // Divided page: "3" .. "10"
    QComboBox* fromComboBox;
    QComboBox* toComboBox;
    QLabel* totalLabel;
    QListWidget* seposCheckList;
    QToolButton* switchMenuButton;
    QFrame* ToolColumn;  // the right tool column
    QVBoxLayout* ToolColumnLayout;
    QPushButton* ExitButton;
    QPushButton* BtnPrint;
    QPushButton* BtnInsertRecord;  // "Zoom In"
    QPushButton* BtnDeleteRecord;  // "Zoom Out"
    QPushButton* BtnUndo;
    QToolButton* BtnSave;         // drops down editPopupMenu
    QComboBox* RzColorComboBox1;  // grid background: "Default", then the sixteen basic colours
    QPushButton* BtnHelp;
    QFrame* TopBar;  // hidden in the layout
    QCheckBox* stayRzCheckBox;
    QPushButton* BtnInsertImage;  // "Chart"
    QComboBox* RzFontComboBox1;   // font names, hidden
    // "Save To Html", "Save To Txt", "Save To Excel"; also the context menu of the pages and grids.
    QMenu* editPopupMenu;
    QAction *SaveGridToHtmlH1, *SaveGridToTxtT1, *SaveToExcel1;
    QMenu* PopupMenu;  // the Switch menu
    QAction *Base1, *DrawingsDistributing1, *Drawings1, *HotCold1, *OddEven1, *LowHigh1, *Successive1, *Sum1,
        *Distance1, *Range1, *AC1, *Divided1, *Multiple1, *LockedNumber1, *PriorDrawing1, *UnitsNumber1;

    // Every grid of the window whose own visible flag is set, in creation order: each page's
    // grid, then its frequency grid.
    std::vector<QTableView*> AllGrids() const;
    // The grid Save writes: the first in creation order with the keyboard focus, else the last
    // (the Prior Drawings page's frequency grid).
    QTableView* FocusedGrid() const;
    // What Print previews: the Base page's grid under the header, title and footers;
    // `rowDone` runs after each row read.
    TGridReport PrintReport(const std::function<void()>& rowDone = {}) const;
    // The printer the preview shows and prints on.
    QPrinter* Printer() const { return printer_.get(); }

    // The grid of page `page`.
    QTableView* Grid(int page) const { return Pages.at(static_cast<size_t>(page)).Grid; }

    // Charts the selected column of the page's rows (from column 2 on; nothing for the label and
    // numbers columns), shows its frequency rows and rewrites table tmp with them.
    void ShowColumnChart(int page);
    // Shows the points of the page's chart from point `first` on (kChartPointsPerPage of them).
    void ShowChartPoints(int page, int first);

    // How long a refresh runs before it shows the progress window, in milliseconds.
    static int ProgressDelayMs;

    // Refills and recomputes the active page. Throws what reading the drawings, computing or
    // writing throws; the page then keeps the rows and "Total" text of its own last refresh
    // (none on a page not yet shown).
    void RefreshStatisticsPage();

public slots:
    void FormShow();
    void fromComboBoxChange();
    void RzPageControlChange();
    void IntervalRzComboBoxChange();
    void seposCheckListChange(QListWidgetItem* item);
    void stayRzCheckBoxClick();
    void FormClose();
    // Cell clicks of the charted grids.
    void comDBGridEhCellClick();
    void drawingsDBGridEhCellClick();
    void oddevenDBGridEhCellClick();
    void bigsmallDBGridEhCellClick();
    void bejoinedDBGridEhCellClick();
    void sumDBGridEhCellClick();
    void apartDBGridEhCellClick();
    void intervalDBGridEhCellClick();
    void acDBGridEhCellClick();
    void divDBGridEhCellClick();
    void multipleDBGridEhCellClick();
    void beforedrawingsDBGridEhCellClick();
    // The hot-cold grid's double click: no action of its own.
    void hotcoldDBGridEhDblClick() {}
    // The Chart button: the double-click action of the active page's grid. Only the hot-cold
    // grid has one, and it does nothing, so neither does the button.
    void BtnInsertImageClick() {}
    void BtnPrintClick();
    void BtnInsertRecordClick();  // Zoom In
    void BtnDeleteRecordClick();  // Zoom Out
    void BtnUndoClick();
    void RzColorComboBox1Change();
    void RzFontComboBox1Change();
    void BtnHelpClick();
    void BtnExitClick();
    void SaveGridToHtmlH1Click();
    void SaveGridToTxtT1Click();
    void SaveToExcel1Click();
    // The Switch menu: each selects its page of the statistics window.
    void Base1Click();
    void DrawingsDistributing1Click();
    void Drawings1Click();
    void HotCold1Click();
    void OddEven1Click();
    void LowHigh1Click();
    void Successive1Click();
    void Sum1Click();
    void Distance1Click();
    void Range1Click();
    void AC1Click();
    void Divided1Click();
    void Multiple1Click();
    void LockedNumber1Click();
    void PriorDrawing1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool shown_ = false;
    std::unique_ptr<QPrinter> printer_;
    struct TKept;
    std::unique_ptr<TKept> kept_;  // the drawings read and the pages' rows computed from them
    void CreatePages();
    void CreateBottomBar(QVBoxLayout* column);
    void CreateTools();
    void CreateMenus();
    void ZoomGrids(int (*zoomed)(int));
    void FitShownGridsToFont();
    void FitFrequencyGrid(const TStatisticPageWidgets& w);
    void SelectPage(TStatisticPage page);
    void ApplyPageLayout(int page, const TFieldList& fields);
    // Shows `chart`, of the page's column `column`, written into table tmp: its frequency rows
    // and its points.
    void ShowChart(int page, int column, TColumnChart chart);
    void ReadPositions();
    void CreateChart(TStatisticPageWidgets& page, const TStatisticPageInfo& info);
};

// The statistics window, while one exists.
extern QPointer<TstatisticForm> statisticForm;
// The ticked positions of the last refresh, 1-based, in list order.
extern std::vector<int> StatisticPositions;
// The work table of the active page at the last refresh.
extern std::string WorkTableName;

// Opens the statistics window (the one window, created owned by `owner`, the main window,
// when none exists) and selects `page`; page -1 keeps the page shown (a new window: "Base").
TstatisticForm* OpenStatisticForm(QWidget* owner, int page = -1);
// The advanced editor's "Statistic" button, by the kind's row: "Locked Numbers" opens the Same
// Time Appear Count page, a "Divided by" kind the Divided page with its divisor chosen,
// "Multiple Filter" the Multiple page; any other kind nothing. `owner` (the main window) owns
// the window. While `editor` is shown modally the window is transient for the editor, so that it
// takes input; as the editor ends its showing it is its owner's transient again, still shown
// where it was.
TstatisticForm* OpenStatisticFormFor(QWidget* owner, const TFilterKind& kind, QWidget* editor = nullptr);
// Closes the statistics window if one is open (before another lottery or the drawings
// editor changes what it shows).
void CloseStatisticForm();
