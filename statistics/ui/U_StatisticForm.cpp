#include "statistics/ui/U_StatisticForm.h"

#include "calculators/FrequencyTable.h"
#include "lottery/DrawingHistory.h"
#include "lottery/LotteryLoad.h"
#include "lottery/LotterySettings.h"
#include "lottery/U_DataMod.h"
#include "lottery/WorkTables.h"
#include "lottery/WorkingState.h"
#include "platform/Exceptions.h"
#include "platform/HeapSettings.h"
#include "platform/IniFile.h"
#include "platform/SafeFile.h"
#include "statistics/GridStyle.h"
#include "statistics/StatisticPages.h"
#include "statistics/ui/U_GridReport.h"
#include "widgets/U_Application.h"
#include "widgets/U_BadDrawingLines.h"
#include "widgets/U_ChartPage.h"
#include "widgets/U_FormBase.h"
#include "widgets/U_GridExport.h"
#include "widgets/U_IdleWrites.h"
#include "widgets/U_ProgressForm.h"
#include "widgets/U_ScreenFit.h"
#include "widgets/U_WindowParts.h"

#include <QAction>
#include <QDateTime>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QIcon>
#include <QLocale>
#include <QMenu>
#include <QPixmap>
#include <QPrinter>
#include <QUrl>
#include <QWindow>

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>

#include <sys/stat.h>

#include <optional>

QPointer<TstatisticForm> statisticForm;
int TstatisticForm::ProgressDelayMs = kWaitingWindowDelayMs;
std::vector<int> StatisticPositions;
std::string WorkTableName;

namespace {

const QColor kGridColour(255, 255, 217);
const char* const kDesignFont = "MS Sans Serif";
constexpr int kDesignFontSize = 9;
constexpr int kDesignRowHeight = 20;
constexpr int kFrequencyGridWidth = 250;
// The most memory backed ahead of a refresh over the whole history.
constexpr size_t kMostBackedRows = 64u << 20;

// The grid and, for a page grid, the view of its frozen columns: both show the same cells.
std::vector<QTableView*> ViewsOf(QTableView* grid) {
    std::vector<QTableView*> views{grid};
    if (auto* page = qobject_cast<TStatisticGrid*>(grid)) views.push_back(page->Frozen());
    return views;
}

void SetGridFont(QTableView* grid, const QFont& font) {
    for (QTableView* view : ViewsOf(grid)) view->setFont(font);
    // Rows follow the font, as the grids' own rows would; the design font keeps its 20 pixels.
    const bool design = font.family() == kDesignFont && font.pointSize() == kDesignFontSize;
    const int height = design ? kDesignRowHeight : QFontMetrics(font).height() + 6;
    if (auto* page = qobject_cast<TStatisticGrid*>(grid))
        page->SetRowHeight(height);
    else
        SetUniformRowHeight(grid, height);
}

void SetTitleFont(QTableView* grid, const QFont& font) {
    for (QTableView* view : ViewsOf(grid)) view->horizontalHeader()->setFont(font);
}

void SetGridBackground(QTableView* grid, const QColor& colour) {
    for (QTableView* view : ViewsOf(grid)) SetGround(view, colour);
}

QFont DesignFont() {
    QFont font(kDesignFont);
    font.setPointSize(kDesignFontSize);
    return font;
}

// The colour combo's items: "Default" (the grid's own design colour), then the sixteen basic colours.
const std::pair<const char*, QColor> kColourItems[] = {
    {"Black", QColor(0, 0, 0)},       {"Maroon", QColor(128, 0, 0)},    {"Green", QColor(0, 128, 0)},
    {"Olive", QColor(128, 128, 0)},   {"Navy", QColor(0, 0, 128)},      {"Purple", QColor(128, 0, 128)},
    {"Teal", QColor(0, 128, 128)},    {"Gray", QColor(128, 128, 128)},  {"Silver", QColor(192, 192, 192)},
    {"Red", QColor(255, 0, 0)},       {"Lime", QColor(0, 255, 0)},      {"Yellow", QColor(255, 255, 0)},
    {"Blue", QColor(0, 0, 255)},      {"Fuchsia", QColor(255, 0, 255)}, {"Aqua", QColor(0, 255, 255)},
    {"White", QColor(255, 255, 255)},
};
constexpr int kWhiteItem = 16;

// Keeps a window from painting until it goes: the window then paints once, with what changed
// meanwhile.
class TPausedPainting {
public:
    explicit TPausedPainting(QWidget* window) : window_(window), was_(window->updatesEnabled()) {
        window_->setUpdatesEnabled(false);
    }
    ~TPausedPainting() {
        if (was_) window_->setUpdatesEnabled(true);
    }
    TPausedPainting(const TPausedPainting&) = delete;
    TPausedPainting& operator=(const TPausedPainting&) = delete;

private:
    QWidget* window_;
    bool was_;
};

// The shared progress window of a refresh, shown only once the refresh has run for
// TstatisticForm::ProgressDelayMs (TDelayedProgress); the owner does not paint while it shows:
// the owner would paint the page's old rows, only to paint it again with the new ones.
class TRefreshProgress {
public:
    TRefreshProgress(QWidget* owner, int steps)
        : progress_(owner, steps, TstatisticForm::ProgressDelayMs, [this, owner] { paused_.emplace(owner); }) {}
    void Step() { progress_.Step(); }

private:
    std::optional<TPausedPainting> paused_;
    TDelayedProgress progress_;
};

// The drawings of the current lottery's file, read once per command.
TDrawingHistory ReadDrawings() {
    const TLotterySettings& lottery = Lottery();
    const std::string& path = lottery.DrawingsFile;
    TDrawingHistory history = TDrawingHistory::Read(path, {lottery.DigitCount, lottery.MaxNumber});
    if (!history.Readable()) throw EFileError("Cannot open file \"" + path + "\".");
    return history;
}

// What a page's rows were computed from: equal keys give equal rows.
struct TRowsKey {
    int Page, From, To;
    std::vector<int> Positions;
    int Option;  // the page's own option (groups, divisor); 0 on the pages without one
    bool operator==(const TRowsKey&) const = default;
};

int ComboNumber(const QComboBox* combo, int fallback) {
    bool ok = false;
    const int v = combo->currentText().toInt(&ok);
    return ok ? v : fallback;
}

}  // namespace

// The drawings file as last read, and the rows of the pages last computed from it. A refresh
// reads and computes again only what changed: the file (its inode, time or size: the drawings
// editor replaces it by a rename), the range, the positions or the page's option.
struct TstatisticForm::TKept {
    static constexpr size_t kPages = 3;  // rows of a whole history are megabytes a page
    std::string Path;
    struct stat File {};
    bool Read = false;
    TDrawingHistory Drawings;
    struct TPageRows {
        TRowsKey Key;
        std::shared_ptr<const TStatisticRows> Rows;
        std::shared_ptr<const TColumnTexts> Texts;  // the rows' texts the grid's columns are sized to
    };
    std::vector<TPageRows> Rows;  // latest last
    TNamedFaults Named;           // the lines that are no drawing the window has named

    const TDrawingHistory& DrawingsOf(const std::string& path) {
        struct stat file {};
        const bool known = stat(path.c_str(), &file) == 0;
        const bool same = known && Read && path == Path && file.st_ino == File.st_ino && file.st_dev == File.st_dev &&
                          file.st_size == File.st_size && file.st_mtim.tv_sec == File.st_mtim.tv_sec &&
                          file.st_mtim.tv_nsec == File.st_mtim.tv_nsec;
        if (!same) {
            Rows.clear();
            Read = false;
            Drawings = ReadDrawings();
            Read = known;
            Path = path;
            File = file;
        }
        return Drawings;
    }
    const TPageRows* RowsOf(const TRowsKey& key) const {
        for (const TPageRows& kept : Rows)
            if (kept.Key == key) return &kept;
        return nullptr;
    }
    const TPageRows& Keep(const TRowsKey& key, std::shared_ptr<const TStatisticRows> rows) {
        std::erase_if(Rows, [&key](const TPageRows& kept) { return kept.Key.Page == key.Page; });
        if (Rows.size() >= kPages) Rows.erase(Rows.begin());
        auto texts = std::make_shared<const TColumnTexts>(rows->Rows);
        return Rows.emplace_back(TPageRows{key, std::move(rows), std::move(texts)});
    }
};

// ---- TstatisticForm -------------------------------------------------------------------

TstatisticForm::TstatisticForm(QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint), kept_(std::make_unique<TKept>()) {
    setObjectName("statisticForm");
    setWindowTitle("Statistics");
    FitToScreenAtEachShow(this);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1053, 570);

    // A small screen has less room than the pages, the bottom bar and the tool column need: they
    // scroll there.
    auto* content = new QWidget(this);
    content->setObjectName("StatisticsContent");
    auto* outer = new QHBoxLayout(content);
    outer->setContentsMargins(4, 4, 4, 4);
    auto* column = new QVBoxLayout;
    outer->addLayout(column, 1);

    // The top bar is part of the design but hidden in the layout.
    TopBar = new QFrame(this);
    TopBar->setObjectName("TopBar");
    auto* top = new QHBoxLayout(TopBar);
    top->addWidget(new QLabel("Background Color:", TopBar));
    stayRzCheckBox = new QCheckBox("Stay On Top", TopBar);
    stayRzCheckBox->setObjectName("stayRzCheckBox");
    stayRzCheckBox->setChecked(true);
    stayRzCheckBox->hide();
    top->addWidget(stayRzCheckBox);
    BtnInsertImage = new QPushButton("Chart", TopBar);
    BtnInsertImage->setObjectName("BtnInsertImage");
    BtnInsertImage->setFocusPolicy(Qt::NoFocus);
    top->insertWidget(0, BtnInsertImage);
    auto* fontLabel = new QLabel("Font:", TopBar);
    fontLabel->hide();
    top->insertWidget(1, fontLabel);
    RzFontComboBox1 = new QComboBox(TopBar);
    RzFontComboBox1->setObjectName("RzFontComboBox1");
    RzFontComboBox1->setFocusPolicy(Qt::NoFocus);
    {
        // The design font is offered by name even where it is not installed.
        QStringList families = QFontDatabase::families();
        if (!families.contains(kDesignFont)) families << kDesignFont;
        families.sort(Qt::CaseInsensitive);
        RzFontComboBox1->addItems(families);
        RzFontComboBox1->setCurrentText(kDesignFont);
    }
    RzFontComboBox1->hide();
    top->insertWidget(2, RzFontComboBox1);
    TopBar->hide();
    column->addWidget(TopBar);

    // The window's own rows: the work tables it writes are never read back for its grids.
    RzPageControl = new TRzPageControl(this);
    column->addWidget(RzPageControl, 1);
    CreatePages();
    CreateBottomBar(column);
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
    // The grids are wide and short of cell: across the page their columns keep a readable size.
    printer_->setPageOrientation(QPageLayout::Landscape);

    ToolColumn = new QFrame(this);
    ToolColumn->setObjectName("ToolColumn");
    ToolColumnLayout = new QVBoxLayout(ToolColumn);
    ToolColumnLayout->setContentsMargins(0, 0, 0, 0);
    CreateMenus();
    CreateTools();
    outer->addWidget(ToolColumn);
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(new TScrolledContent(content, this));
    ConnectGuarded(RzPageControl, &TRzPageControl::Change, this, &TstatisticForm::RzPageControlChange);
    ConnectGuarded(fromComboBox, &QComboBox::currentIndexChanged, this, &TstatisticForm::fromComboBoxChange);
    ConnectGuarded(toComboBox, &QComboBox::currentIndexChanged, this, &TstatisticForm::fromComboBoxChange);
    ConnectGuarded(IntervalRzComboBox, &QComboBox::currentIndexChanged, this,
                   &TstatisticForm::IntervalRzComboBoxChange);
    ConnectGuarded(divRzComboBox, &QComboBox::currentIndexChanged, this, &TstatisticForm::IntervalRzComboBoxChange);
    ConnectGuarded(seposCheckList, &QListWidget::itemChanged, this, &TstatisticForm::seposCheckListChange);
    ConnectGuarded(stayRzCheckBox, &QCheckBox::clicked, this, &TstatisticForm::stayRzCheckBoxClick);
    const std::pair<TStatisticPage, void (TstatisticForm::*)()> cellClicks[] = {
        {TStatisticPage::Base, &TstatisticForm::comDBGridEhCellClick},
        {TStatisticPage::Drawings, &TstatisticForm::drawingsDBGridEhCellClick},
        {TStatisticPage::OddEven, &TstatisticForm::oddevenDBGridEhCellClick},
        {TStatisticPage::HighLow, &TstatisticForm::bigsmallDBGridEhCellClick},
        {TStatisticPage::Successive, &TstatisticForm::bejoinedDBGridEhCellClick},
        {TStatisticPage::Sum, &TstatisticForm::sumDBGridEhCellClick},
        {TStatisticPage::Distance, &TstatisticForm::apartDBGridEhCellClick},
        {TStatisticPage::Range, &TstatisticForm::intervalDBGridEhCellClick},
        {TStatisticPage::AC, &TstatisticForm::acDBGridEhCellClick},
        {TStatisticPage::Divided, &TstatisticForm::divDBGridEhCellClick},
        {TStatisticPage::Multiple, &TstatisticForm::multipleDBGridEhCellClick},
        {TStatisticPage::PriorDrawings, &TstatisticForm::beforedrawingsDBGridEhCellClick},
    };
    for (const auto& [page, handler] : cellClicks) {
        const TStatisticPageWidgets& w = Pages[static_cast<size_t>(page)];
        ConnectGuarded(w.Grid, &QTableView::clicked, this, handler);
        ConnectGuarded(w.ChartScroll, &QScrollBar::valueChanged, this,
                       [this, page](int first) { ShowChartPoints(static_cast<int>(page), first); });
    }
    ConnectGuarded(Grid(static_cast<int>(TStatisticPage::HotCold)), &QTableView::doubleClicked, this,
                   &TstatisticForm::hotcoldDBGridEhDblClick);

    // Every grid: the design font, titles of a page grid that return to it whenever the grid
    // gets new rows (its columns are built anew then; a frequency grid's titles keep the zoom),
    // the page's cell colours and the Save menu.
    for (QTableView* grid : AllGrids()) {
        SetGridFont(grid, DesignFont());
        SetTitleFont(grid, DesignFont());
        if (grid->model() && qobject_cast<TStatisticGrid*>(grid))
            connect(grid->model(), &QAbstractItemModel::modelReset, grid, [grid] { SetTitleFont(grid, DesignFont()); });
        if (grid == Grid(0)) continue;
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        ConnectGuarded(grid, &QWidget::customContextMenuRequested, this,
                       [this, grid](const QPoint& at) { editPopupMenu->popup(grid->viewport()->mapToGlobal(at)); });
    }
    for (int p = 0; p < kStatisticPageCount; ++p) {
        const auto page = static_cast<TStatisticPage>(p);
        if (!StatisticGridColouring(page)) continue;
        // Named as the page grid's draw handler.
        static const char* const handlers[kStatisticPageCount] = {"comDBGridEhDrawColumnCell",
                                                                  "distributingDBGridEhDrawColumnCell",
                                                                  "",
                                                                  "hotcoldDBGridEhDrawColumnCell",
                                                                  "oddevenDBGridEhDrawColumnCell",
                                                                  "bigsmallDBGridEhDrawColumnCell",
                                                                  "bejoinedDBGridEhDrawColumnCell",
                                                                  "sumDBGridEhDrawColumnCell",
                                                                  "apartDBGridEhDrawColumnCell",
                                                                  "intervalDBGridEhDrawColumnCell",
                                                                  "acDBGridEhDrawColumnCell",
                                                                  "divDBGridEhDrawColumnCell",
                                                                  "multipleDBGridEhDrawColumnCell",
                                                                  "",
                                                                  "beforedrawingsDBGridEhDrawColumnCell"};
        QTableView* grid = Grid(p);
        auto* colours = new TGridCellColours(page, grid);
        colours->setObjectName(handlers[p]);
        for (QTableView* view : ViewsOf(grid)) view->setItemDelegate(colours);
    }
    RzPageControl->setContextMenuPolicy(Qt::CustomContextMenu);
    ConnectGuarded(RzPageControl, &QWidget::customContextMenuRequested, this,
                   [this](const QPoint& at) { editPopupMenu->popup(RzPageControl->mapToGlobal(at)); });

    if (owner) move(owner->geometry().center() - rect().center());
}

TstatisticForm::~TstatisticForm() {
    // However the window ends (closed, or destroyed with its owner), no opener may use it.
    Lottery().StatisticsFormOpen = false;
}

void TstatisticForm::CreatePages() {
    for (int p = 0; p < kStatisticPageCount; ++p) {
        const TStatisticPageInfo& info = StatisticPageInfo(p);
        TStatisticPageWidgets w;
        w.Sheet = new QWidget;
        w.Sheet->setObjectName(p == 0 ? QString("comanalyzeTabSheet") : QString(info.Grid) + "Sheet");
        w.Layout = new QVBoxLayout(w.Sheet);
        w.Layout->setContentsMargins(2, 2, 2, 2);
        auto* grid = new TStatisticGrid(w.Sheet);
        grid->SetRowHeight(kDesignRowHeight);
        w.Grid = grid;
        w.Grid->setObjectName(info.Grid);
        w.Grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
        w.Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        const bool white =
            p == static_cast<int>(TStatisticPage::HotCold) || p == static_cast<int>(TStatisticPage::AppearCount);
        SetGridBackground(w.Grid, white ? QColor(Qt::white) : kGridColour);
        if (white) w.Grid->setToolTip("Double Click Show Chart");
        w.Source = new TStatisticSource(this);
        w.Grid->setModel(w.Source);
        if (info.Chart)
            CreateChart(w, info);
        else
            w.Layout->addWidget(w.Grid, 1);
        RzPageControl->AddPage(w.Sheet, info.Caption, info.TabVisible);
        Pages.push_back(w);
    }

    auto optionRow = [](TStatisticPageWidgets& page, const QString& caption, QComboBox* combo) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(caption, page.Sheet));
        row->addWidget(combo);
        row->addStretch(1);
        page.Layout->addLayout(row);
    };
    IntervalRzComboBox = new QComboBox;
    IntervalRzComboBox->setObjectName("IntervalRzComboBox");
    IntervalRzComboBox->addItems({"2", "3", "4"});
    optionRow(Pages[static_cast<size_t>(TStatisticPage::Range)], "Range:", IntervalRzComboBox);
    divRzComboBox = new QComboBox;
    divRzComboBox->setObjectName("divRzComboBox");
    for (int d = 3; d <= 10; ++d) divRzComboBox->addItem(QString::number(d));
    optionRow(Pages[static_cast<size_t>(TStatisticPage::Divided)], "Divided by:", divRzComboBox);
}

void TstatisticForm::CreateChart(TStatisticPageWidgets& w, const TStatisticPageInfo& info) {
    auto* split = new QSplitter(Qt::Vertical, w.Sheet);
    auto* chartPanel = new QWidget(split);
    auto* chartColumn = new QVBoxLayout(chartPanel);
    chartColumn->setContentsMargins(0, 0, 0, 0);
    chartColumn->setSpacing(0);

    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setMargins(QMargins(4, 4, 4, 4));
    w.Series = new QLineSeries(chart);
    MarkLinePoints(w.Series, QColor(255, 0, 0));
    chart->addSeries(w.Series);
    AttachCategoryAxes(chart, w.Series);

    w.Chart = new QChartView(chart, chartPanel);
    w.Chart->setObjectName(info.Chart);
    w.Chart->setRenderHint(QPainter::Antialiasing);
    w.Chart->setMinimumHeight(150);
    chartColumn->addWidget(w.Chart, 1);
    w.ChartScroll = new QScrollBar(Qt::Horizontal, chartPanel);
    w.ChartScroll->setObjectName(QString(info.Chart) + "Scroll");
    w.ChartScroll->setPageStep(kChartPointsPerPage);
    w.ChartScroll->setRange(0, 0);
    chartColumn->addWidget(w.ChartScroll);

    auto* gridRow = new QWidget(split);
    auto* row = new QHBoxLayout(gridRow);
    row->setContentsMargins(0, 0, 0, 0);
    w.Grid->setParent(gridRow);
    row->addWidget(w.Grid, 1);
    w.FrequencyGrid = new QTableView(gridRow);
    w.FrequencyGrid->setObjectName(QString(info.Grid) + "Frequency");
    w.FrequencyGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    w.FrequencyGrid->verticalHeader()->hide();
    SetUniformRowHeight(w.FrequencyGrid, kDesignRowHeight);
    w.FrequencyGrid->horizontalHeader()->setDefaultSectionSize(64);
    w.FrequencyGrid->setFixedWidth(kFrequencyGridWidth);
    SetGround(w.FrequencyGrid, kGridColour);
    w.FrequencySource = new TStatisticSource(this);
    w.FrequencyGrid->setModel(w.FrequencySource);
    row->addWidget(w.FrequencyGrid);
    // The two grids share the row's width: a narrower row may take some of the frequency grid's.
    gridRow->installEventFilter(this);
    split->addWidget(chartPanel);
    split->addWidget(gridRow);
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 3);
    w.Layout->addWidget(split, 1);
}

void TstatisticForm::CreateMenus() {
    // Also the context menu of the Base grid; the other grids and the pages get it below.
    const TGridSavePopup save = MakeGridSavePopup(this, Grid(0));
    editPopupMenu = save.Menu;
    SaveGridToHtmlH1 = save.Html;
    SaveGridToTxtT1 = save.Text;
    SaveToExcel1 = save.Excel;
    ConnectGuarded(SaveGridToHtmlH1, &QAction::triggered, this, &TstatisticForm::SaveGridToHtmlH1Click);
    ConnectGuarded(SaveGridToTxtT1, &QAction::triggered, this, &TstatisticForm::SaveGridToTxtT1Click);
    ConnectGuarded(SaveToExcel1, &QAction::triggered, this, &TstatisticForm::SaveToExcel1Click);

    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName("PopupMenu");
    struct Item {
        QAction* TstatisticForm::*Member;
        const char* Name;
        const char* Caption;
        void (TstatisticForm::*Handler)();
        bool Visible;
    };
    const Item items[] = {
        {&TstatisticForm::Base1, "Base1", "Base", &TstatisticForm::Base1Click, true},
        {&TstatisticForm::DrawingsDistributing1, "DrawingsDistributing1", "Drawings Distributing",
         &TstatisticForm::DrawingsDistributing1Click, true},
        {&TstatisticForm::Drawings1, "Drawings1", "Drawings", &TstatisticForm::Drawings1Click, true},
        {&TstatisticForm::HotCold1, "HotCold1", "Hot-Cold", &TstatisticForm::HotCold1Click, false},
        {&TstatisticForm::OddEven1, "OddEven1", "Odd-Even", &TstatisticForm::OddEven1Click, true},
        {&TstatisticForm::LowHigh1, "LowHigh1", "Low-High", &TstatisticForm::LowHigh1Click, true},
        {&TstatisticForm::Successive1, "Successive1", "Successive", &TstatisticForm::Successive1Click, true},
        {&TstatisticForm::Sum1, "Sum1", "Sum", &TstatisticForm::Sum1Click, true},
        {&TstatisticForm::Distance1, "Distance1", "Distance", &TstatisticForm::Distance1Click, true},
        {&TstatisticForm::Range1, "Range1", "Range", &TstatisticForm::Range1Click, true},
        {&TstatisticForm::AC1, "AC1", "AC", &TstatisticForm::AC1Click, true},
        {&TstatisticForm::Divided1, "Divided1", "Divided", &TstatisticForm::Divided1Click, true},
        {&TstatisticForm::Multiple1, "Multiple1", "Multiple", &TstatisticForm::Multiple1Click, true},
        {&TstatisticForm::LockedNumber1, "LockedNumber1", "Locked Number", &TstatisticForm::LockedNumber1Click, false},
        {&TstatisticForm::PriorDrawing1, "PriorDrawing1", "Prior Drawing", &TstatisticForm::PriorDrawing1Click, true},
        {&TstatisticForm::UnitsNumber1, "UnitsNumber1", "Units Number", nullptr, false},
    };
    for (const Item& item : items) {
        QAction* action = PopupMenu->addAction(item.Caption);
        action->setObjectName(item.Name);
        action->setVisible(item.Visible);
        this->*item.Member = action;
        if (item.Handler) ConnectGuarded(action, &QAction::triggered, this, item.Handler);
    }
}

void TstatisticForm::CreateTools() {
    // The tool buttons take no focus: Save writes the grid that had it.
    auto button = [this](const char* name, const QString& caption, void (TstatisticForm::*handler)()) {
        auto* b = new QPushButton(caption, ToolColumn);
        b->setObjectName(name);
        b->setFocusPolicy(Qt::NoFocus);
        ToolColumnLayout->addWidget(b);
        ConnectGuarded(b, &QPushButton::clicked, this, handler);
        return b;
    };
    BtnPrint = button("BtnPrint", "Print", &TstatisticForm::BtnPrintClick);
    BtnInsertRecord = button("BtnInsertRecord", "Zoom In", &TstatisticForm::BtnInsertRecordClick);
    BtnDeleteRecord = button("BtnDeleteRecord", "Zoom Out", &TstatisticForm::BtnDeleteRecordClick);
    BtnUndo = button("BtnUndo", "Undo", &TstatisticForm::BtnUndoClick);
    BtnSave = new QToolButton(ToolColumn);
    BtnSave->setObjectName("BtnSave");
    BtnSave->setText("Save");
    BtnSave->setFocusPolicy(Qt::NoFocus);
    BtnSave->setPopupMode(QToolButton::InstantPopup);
    BtnSave->setMenu(editPopupMenu);
    BtnSave->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    ToolColumnLayout->addWidget(BtnSave);
    RzColorComboBox1 = new QComboBox(ToolColumn);
    RzColorComboBox1->setObjectName("RzColorComboBox1");
    RzColorComboBox1->setFocusPolicy(Qt::NoFocus);
    RzColorComboBox1->addItem("Default");
    for (const auto& [name, colour] : kColourItems) {
        QPixmap swatch(12, 12);
        swatch.fill(colour);
        RzColorComboBox1->addItem(QIcon(swatch), name, colour);
    }
    ToolColumnLayout->addWidget(RzColorComboBox1);
    ConnectGuarded(RzColorComboBox1, &QComboBox::activated, this, &TstatisticForm::RzColorComboBox1Change);
    ConnectGuarded(RzFontComboBox1, &QComboBox::activated, this, &TstatisticForm::RzFontComboBox1Change);
    BtnHelp = button("BtnHelp", "Help", &TstatisticForm::BtnHelpClick);
    ToolColumnLayout->addStretch(1);
    ExitButton = button("BtnExit", "Exit", &TstatisticForm::BtnExitClick);
    ConnectGuarded(BtnInsertImage, &QPushButton::clicked, this, &TstatisticForm::BtnInsertImageClick);
    switchMenuButton->setMenu(PopupMenu);
}

std::vector<QTableView*> TstatisticForm::AllGrids() const {
    std::vector<QTableView*> grids;
    for (const TStatisticPageWidgets& w : Pages)
        for (QTableView* grid : {w.Grid, w.FrequencyGrid})
            if (grid && !grid->isHidden()) grids.push_back(grid);
    return grids;
}

QTableView* TstatisticForm::FocusedGrid() const {
    const std::vector<QTableView*> grids = AllGrids();
    // The window's focus widget: the grid that has the focus, or had it before a menu took it.
    for (QTableView* grid : grids)
        if (grid->hasFocus() || grid == focusWidget()) return grid;
    return grids.empty() ? nullptr : grids.back();
}

void TstatisticForm::SaveGridToHtmlH1Click() {
    if (QTableView* grid = FocusedGrid()) ExportGridToFile(grid, true, kExportHtml);
}
void TstatisticForm::SaveGridToTxtT1Click() {
    if (QTableView* grid = FocusedGrid()) ExportGridToFile(grid, true, kExportText);
}
void TstatisticForm::SaveToExcel1Click() {
    if (QTableView* grid = FocusedGrid()) ExportGridToFile(grid, true, kExportExcel);
}

TGridReport TstatisticForm::PrintReport(const std::function<void()>& rowDone) const {
    // The program name and website as the main window shows them: from the lottery's settings.
    TLinkTexts links;
    const std::string currentSet = CurrentSetPath(Lottery().LotteryDir);
    if (!Lottery().LotteryDir.empty() && FileExists(currentSet)) {
        TRzRegIniFile ini;
        ini.SetPath(currentSet);
        links = ReadWorkingState(ini).Links;
    }
    const QString caption = RzPageControl->Page(RzPageControl->ActivePageIndex())->property("Caption").toString();
    const QLocale locale;
    const QDateTime now = QDateTime::currentDateTime();
    TGridReport report;
    report.Header = QString::fromStdString(links.ProgramName) + " - Lottery Software";
    report.Title = QString::fromStdString(Lottery().LotteryName) + ": " + caption + " Analysis Report";
    report.FooterRight =
        locale.toString(now.time(), QLocale::ShortFormat) + " " + locale.toString(now.date(), QLocale::ShortFormat);
    report.FooterLeft = QString::fromStdString(links.Websiteurl);
    // The active page's grid as it shows: the fields its list shows (for the lottery and the
    // page's options), under their titles.
    const TStatisticSource* source = Pages.at(static_cast<size_t>(RzPageControl->ActivePageIndex())).Source;
    report.Grid = ShownFieldGrid(source->Fields(), source->Rows(), rowDone);
    return report;
}

void TstatisticForm::BtnPrintClick() {
    // The preview is this window's own: the window manager keeps it above the window, which
    // stays on top through the print and after it.
    // The report of a whole history takes a moment: the wait window steps through its rows and
    // goes before the preview shows, which paints a page when it comes into view.
    std::unique_ptr<TprogresForm> progress = TprogresForm::Create(this, kProgressSteps);
    TProgressSteps steps(progress.get(),
                         Pages.at(static_cast<size_t>(RzPageControl->ActivePageIndex())).Source->rowCount());
    const TGridReport report = PrintReport([&steps] { steps.Step(); });
    TGridReportPages pages(report);
    TPagedPreview preview(printer_.get(), pages, this);
    progress.reset();
    preview.exec();
}

void TstatisticForm::ZoomGrids(int (*zoomed)(int)) {
    const TBusyCursor busy;
    for (QTableView* grid : AllGrids()) {
        QFont font = grid->font();
        if (font.pointSize() > kZoomLimit) continue;
        font.setPointSize(zoomed(font.pointSize()));
        SetGridFont(grid, font);
        QFont title = grid->horizontalHeader()->font();
        title.setPointSize(zoomed(title.pointSize()));
        SetTitleFont(grid, title);
    }
    FitShownGridsToFont();
}

// The columns of the grids in view follow their fonts; the others are fitted when their page is
// next refreshed.
void TstatisticForm::FitShownGridsToFont() {
    for (const TStatisticPageWidgets& w : Pages) {
        if (w.Grid->isVisible()) FitToFont(w.Grid, w.Source->Texts());
        if (!w.FrequencyGrid || !w.FrequencyGrid->isVisible()) continue;
        FitToFont(w.FrequencyGrid, w.FrequencySource->Texts());
        FitFrequencyGrid(w);
    }
}

// A frequency grid is as wide as its columns, so each shows whole beside the page's grid, and
// never narrower than its design width. Where a large font leaves no room for both, the page's
// grid keeps what it needs to show its frozen columns beside its widest other one (the player
// reads a date's figures there) and the frequency grid scrolls, still as wide as its widest
// column, so that each comes whole into view.
void TstatisticForm::FitFrequencyGrid(const TStatisticPageWidgets& w) {
    QTableView* grid = w.FrequencyGrid;
    const int frame = 2 * grid->frameWidth() +
                      grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid->verticalScrollBar());
    QHeaderView* titles = grid->horizontalHeader();
    int widest = 0;
    for (int c = 0; c < titles->count(); ++c)
        if (!titles->isSectionHidden(c)) widest = std::max(widest, titles->sectionSize(c));
    // What the row's layout gives the two grids together.
    const QWidget* row = grid->parentWidget();
    const int shared = row->contentsRect().width() - row->layout()->contentsMargins().left() -
                       row->layout()->contentsMargins().right() - std::max(0, row->layout()->spacing());
    const int room = shared - static_cast<const TStatisticGrid*>(w.Grid)->LeastWidth();
    const int width = std::max(widest + frame, std::min(std::max(kFrequencyGridWidth, titles->length() + frame), room));
    if (grid->width() != width || grid->minimumWidth() != width) grid->setFixedWidth(width);
}

bool TstatisticForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize)
        for (const TStatisticPageWidgets& w : Pages)
            if (w.FrequencyGrid && w.FrequencyGrid->parent() == watched && w.FrequencyGrid->isVisible())
                FitFrequencyGrid(w);
    return QWidget::eventFilter(watched, event);
}

void TstatisticForm::BtnInsertRecordClick() { ZoomGrids(&ZoomedInSize); }
void TstatisticForm::BtnDeleteRecordClick() { ZoomGrids(&ZoomedOutSize); }

void TstatisticForm::RzFontComboBox1Change() {
    const TBusyCursor busy;
    const QString name = RzFontComboBox1->currentText();
    for (QTableView* grid : AllGrids()) {
        QFont font = grid->font();
        font.setFamily(name);
        SetGridFont(grid, font);
        QFont title = grid->horizontalHeader()->font();
        title.setFamily(name);
        SetTitleFont(grid, title);
    }
    FitShownGridsToFont();
}

void TstatisticForm::RzColorComboBox1Change() {
    const TBusyCursor busy;
    const QString name = RzFontComboBox1->currentText();
    // A grid takes the colour once it has columns: a page grid once any page has shown its rows,
    // a frequency grid once any chart has shown its frequencies (a page not yet shown takes the
    // colour with the others).
    bool pages = false, frequencies = false;
    for (const TStatisticPageWidgets& w : Pages) {
        pages = pages || w.Source->columnCount() > 0;
        frequencies = frequencies || (w.FrequencySource && w.FrequencySource->columnCount() > 0);
    }
    for (QTableView* grid : AllGrids()) {
        QFont font = grid->font();
        font.setFamily(name);
        SetGridFont(grid, font);
        if (!(qobject_cast<TStatisticGrid*>(grid) ? pages : frequencies)) continue;
        QColor colour = RzColorComboBox1->currentData().value<QColor>();
        if (!colour.isValid()) {
            // "Default": the grid's colour as the window was made.
            const bool white = grid == Grid(static_cast<int>(TStatisticPage::HotCold)) ||
                               grid == Grid(static_cast<int>(TStatisticPage::AppearCount));
            colour = white ? QColor(Qt::white) : kGridColour;
        }
        SetGridBackground(grid, colour);
    }
    FitShownGridsToFont();
}

void TstatisticForm::BtnUndoClick() {
    const TBusyCursor busy;
    for (QTableView* grid : AllGrids()) {
        SetGridFont(grid, DesignFont());
        SetTitleFont(grid, DesignFont());
        SetGridBackground(grid, Qt::white);
    }
    FitShownGridsToFont();
    const QSignalBlocker blockFont(RzFontComboBox1), blockColour(RzColorComboBox1);
    RzFontComboBox1->setCurrentText(kDesignFont);
    RzColorComboBox1->setCurrentIndex(kWhiteItem);
}

void TstatisticForm::BtnHelpClick() {
    // Whether the manual opens is the desktop's business; nothing is reported.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(Lottery().AppDir + "Manual.Chm")));
}

void TstatisticForm::BtnExitClick() { close(); }

void TstatisticForm::SelectPage(TStatisticPage page) {
    if (statisticForm) statisticForm->RzPageControl->SetActivePageIndex(static_cast<int>(page));
}

void TstatisticForm::Base1Click() { SelectPage(TStatisticPage::Base); }
void TstatisticForm::DrawingsDistributing1Click() { SelectPage(TStatisticPage::DrawingsDistributing); }
void TstatisticForm::Drawings1Click() { SelectPage(TStatisticPage::Drawings); }
void TstatisticForm::HotCold1Click() { SelectPage(TStatisticPage::HotCold); }
void TstatisticForm::OddEven1Click() { SelectPage(TStatisticPage::OddEven); }
void TstatisticForm::LowHigh1Click() { SelectPage(TStatisticPage::HighLow); }
void TstatisticForm::Successive1Click() { SelectPage(TStatisticPage::Successive); }
void TstatisticForm::Sum1Click() { SelectPage(TStatisticPage::Sum); }
void TstatisticForm::Distance1Click() { SelectPage(TStatisticPage::Distance); }
void TstatisticForm::Range1Click() { SelectPage(TStatisticPage::Range); }
void TstatisticForm::AC1Click() { SelectPage(TStatisticPage::AC); }
void TstatisticForm::Divided1Click() { SelectPage(TStatisticPage::Divided); }
void TstatisticForm::Multiple1Click() { SelectPage(TStatisticPage::Multiple); }
void TstatisticForm::LockedNumber1Click() { SelectPage(TStatisticPage::AppearCount); }
void TstatisticForm::PriorDrawing1Click() { SelectPage(TStatisticPage::PriorDrawings); }

void TstatisticForm::CreateBottomBar(QVBoxLayout* column) {
    // On a small screen the positions and Switch fold under the range, so that the window keeps
    // the tab bar and the tool column in view.
    auto* bar = new TFoldingBar(this);
    bar->setObjectName("BottomBar");
    QHBoxLayout* range = bar->First();
    QHBoxLayout* positions = bar->Second();
    range->addWidget(new QLabel("From:", this));
    fromComboBox = new QComboBox(this);
    fromComboBox->setObjectName("fromComboBox");
    range->addWidget(fromComboBox);
    range->addWidget(new QLabel("To:", this));
    toComboBox = new QComboBox(this);
    toComboBox->setObjectName("toComboBox");
    range->addWidget(toComboBox);
    for (QComboBox* c : {fromComboBox, toComboBox}) {
        c->setMaxVisibleItems(20);
        c->setMinimumContentsLength(10);
    }
    totalLabel = new QLabel(this);
    totalLabel->setObjectName("totalLabel");
    totalLabel->setMinimumWidth(140);
    range->addWidget(totalLabel);
    positions->addWidget(new QLabel("Contain Position:", this));
    seposCheckList = new QListWidget(this);
    seposCheckList->setObjectName("seposCheckList");
    seposCheckList->setFlow(QListView::LeftToRight);
    seposCheckList->setFixedHeight(26);
    seposCheckList->setMinimumWidth(200);
    seposCheckList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    positions->addWidget(seposCheckList, 1);
    switchMenuButton = new QToolButton(this);
    switchMenuButton->setObjectName("switchMenuButton");
    switchMenuButton->setText("Switch");
    switchMenuButton->setPopupMode(QToolButton::InstantPopup);
    // The style draws the menu's arrow in the bottom right corner, over a text that fills the button.
    switchMenuButton->setMinimumWidth(switchMenuButton->sizeHint().width() +
                                      2 * switchMenuButton->style()->pixelMetric(QStyle::PM_MenuButtonIndicator));
    positions->addWidget(switchMenuButton);
    column->addWidget(bar);
}

void TstatisticForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown_) return;
    shown_ = true;
    // Shown from inside an opener's command: a drawings file that cannot be read is reported
    // here and leaves the window empty.
    RunGuarded([this] { FormShow(); });
}

void TstatisticForm::FormShow() {
    const TLotterySettings& lottery = Lottery();
    {
        const QSignalBlocker block(seposCheckList);
        seposCheckList->clear();
        const int positions = lottery.DigitCount + lottery.BonusCount;
        for (int p = 1; p <= positions; ++p) {
            auto* item = new QListWidgetItem(QString::number(p), seposCheckList);
            item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
            // Bonus positions start unticked.
            item->setCheckState(p <= lottery.DigitCount ? Qt::Checked : Qt::Unchecked);
        }
    }
    const QSignalBlocker blockFrom(fromComboBox), blockTo(toComboBox);
    fromComboBox->clear();
    toComboBox->clear();
    const TDrawingHistory& drawings = kept_->DrawingsOf(Lottery().DrawingsFile);
    QStringList labels;
    labels.reserve(drawings.Count());
    for (const std::string& label : drawings.Labels()) labels << QString::fromStdString(label);
    fromComboBox->addItems(labels);
    toComboBox->addItems(labels);
    const int count = static_cast<int>(labels.size());
    fromComboBox->setCurrentIndex(count - 20 >= 0 ? count - 20 : -1);
    toComboBox->setCurrentIndex(count - 1);
    RefreshStatisticsPage();
    // The first refresh over the whole history builds its rows, and the columns they are made
    // from, in tens of megabytes of fresh memory: backed while the player looks at the window,
    // not page by page while the player waits for that refresh.
    const size_t width =
        static_cast<size_t>(Pages.at(static_cast<size_t>(RzPageControl->ActivePageIndex())).Source->columnCount());
    const size_t bytes =
        std::min(kMostBackedRows, 2 * sizeof(std::string) * width * static_cast<size_t>(drawings.Count()));
    RunAfterPaint(this, [bytes] { BackFreeHeap(bytes); });
}

void TstatisticForm::ReadPositions() {
    StatisticPositions.clear();
    for (int i = 0; i < seposCheckList->count(); ++i) {
        const QListWidgetItem* item = seposCheckList->item(i);
        if (item->checkState() == Qt::Checked) StatisticPositions.push_back(item->text().toInt());
    }
}

void TstatisticForm::RefreshStatisticsPage() {
    const int page = RzPageControl->ActivePageIndex();
    const TStatisticPageInfo& info = StatisticPageInfo(page);
    WorkTableName = info.WorkTable;
    ReadPositions();
    TStatisticPageWidgets& shown = Pages.at(static_cast<size_t>(page));
    // Until its rows are computed the page tells the count of its own rows, never another page's.
    totalLabel->setText(shown.Total);

    // Everything is computed before the table changes, so a failure keeps the old rows.
    TStatisticInput input;
    input.Drawings = LeaveOutBadLines(
        this, kept_->Named,
        kept_->DrawingsOf(Lottery().DrawingsFile).Range(fromComboBox->currentIndex(), toComboBox->currentIndex()));
    input.Positions = StatisticPositions;
    input.MaxNumber = Lottery().MaxNumber;
    input.DigitCount = Lottery().DigitCount;
    input.RangeGroups = ComboNumber(IntervalRzComboBox, 3);
    input.Divisor = ComboNumber(divRzComboBox, 3);
    const auto kind = static_cast<TStatisticPage>(page);
    const TRowsKey key{page, fromComboBox->currentIndex(), toComboBox->currentIndex(), StatisticPositions,
                       kind == TStatisticPage::Range     ? input.RangeGroups
                       : kind == TStatisticPage::Divided ? input.Divisor
                                                         : 0};

    const TBusyCursor busy;
    const TKept::TPageRows* kept = kept_->RowsOf(key);
    // One step per drawing computed: the work table is written after the paint, and kept rows
    // still refill it there, as every refresh does.
    TRefreshProgress progress(this, kept ? 0 : input.Drawings.Count());
    if (!kept)
        kept = &kept_->Keep(
            key, std::make_shared<const TStatisticRows>(BuildStatisticPage(kind, input, [&] { progress.Step(); })));
    const TStatisticRows& rows = *kept->Rows;
    if (!DataMod) throw EDatabaseError("Connection is not open");
    TFieldList fields = StatisticPageFields(kind, input);
    // The grid keeps its selected column over the new rows; a new grid starts on the first
    // statistic, so the page opens with a chart.
    QTableView* grid = Grid(page);
    const QModelIndex selected = grid->currentIndex();
    const int column = selected.isValid() && selected.column() >= 2 ? selected.column() : 2;
    const bool charted = info.Chart && column < static_cast<int>(fields.Fields.size());
    TColumnChart chart;
    // The page's table and, for its chart, table tmp are written once the page has painted
    // (in one commit), or sooner when anything reads the database.
    DeferWorkTableRows(DataMod->daConnect, fields,
                       std::shared_ptr<const TRowTableModel::TRows>(kept->Rows, &kept->Rows->Rows));
    if (charted) {
        chart = ColumnChartOf(rows.Rows, column);
        DeferWorkTableRows(DataMod->daConnect, FrequencyFields(),
                           std::make_shared<const TRowTableModel::TRows>(chart.Frequency));
    }
    WriteDeferredAfterPaint();
    shown.Total = QString("Total: %1 Drawings").arg(input.Drawings.Count());
    totalLabel->setText(shown.Total);
    // The grid shows the rows computed, shared with what the window keeps.
    shown.Source->SetRows(fields, std::shared_ptr<const TRowTableModel::TRows>(kept->Rows, &kept->Rows->Rows),
                          kept->Texts);
    ApplyPageLayout(page, fields);
    if (!charted) return;
    const int row = std::clamp(selected.isValid() ? selected.row() : 0, 0, std::max(0, shown.Source->rowCount() - 1));
    grid->setCurrentIndex(shown.Source->index(row, column));
    ShowChart(page, column, std::move(chart));
}

void TstatisticForm::ShowColumnChart(int page) {
    const TStatisticPageWidgets& w = Pages.at(static_cast<size_t>(page));
    if (!w.Chart || !DataMod) return;
    const int column = w.Grid->currentIndex().column();
    // The label and numbers columns are not charted; chart and tmp keep what they show.
    if (column < 2) return;
    const TBusyCursor busy;
    TColumnChart chart = ColumnChartOf(w.Source->Rows(), column);
    DeferWorkTableRows(DataMod->daConnect, FrequencyFields(),
                       std::make_shared<const TRowTableModel::TRows>(chart.Frequency));
    WriteDeferredAfterPaint();
    ShowChart(page, column, std::move(chart));
}

void TstatisticForm::ShowChart(int page, int column, TColumnChart chart) {
    TStatisticPageWidgets& w = Pages.at(static_cast<size_t>(page));
    const TStatisticPageInfo& info = StatisticPageInfo(page);
    auto frequency = std::make_shared<const TRowTableModel::TRows>(std::move(chart.Frequency));
    w.FrequencySource->SetRows(FrequencyFields(), frequency, std::make_shared<const TColumnTexts>(*frequency));
    ShowFields(w.FrequencyGrid, w.FrequencySource->Fields());
    KeepLayoutWidths(w.FrequencyGrid, w.FrequencySource->Texts());
    FitFrequencyGrid(w);

    w.Chart->chart()->setTitle(QString(info.ChartTitle) + " (" +
                               w.Source->headerData(column, Qt::Horizontal).toString() + ")");
    w.Points = std::move(chart.Points);
    const int count = static_cast<int>(w.Points.size());
    auto* axisY = qobject_cast<QValueAxis*>(w.Chart->chart()->axes(Qt::Vertical).value(0));
    if (axisY && count > 0) {
        const auto [lo, hi] = std::minmax_element(w.Points.begin(), w.Points.end(),
                                                  [](const TChartPoint& a, const TChartPoint& b) { return a.Y < b.Y; });
        ScaleWholeNumberAxis(axisY, lo->Y, hi->Y);
    }
    // The latest drawings first come into view; the scroll bar pans back over the others.
    const int last = std::max(0, count - kChartPointsPerPage);
    const QSignalBlocker block(w.ChartScroll);
    w.ChartScroll->setRange(0, last);
    w.ChartScroll->setValue(last);
    ShowChartPoints(page, last);
}

void TstatisticForm::ShowChartPoints(int page, int first) {
    TStatisticPageWidgets& w = Pages.at(static_cast<size_t>(page));
    if (!w.Series) return;
    // Only the shown page of points is in the series, so nothing is laid out for the others.
    const int count = static_cast<int>(w.Points.size());
    first = std::clamp(first, 0, std::max(0, count - 1));
    const int end = std::min(count, first + kChartPointsPerPage);
    ShowCategoryPoints(w.Series, qobject_cast<QCategoryAxis*>(w.Chart->chart()->axes(Qt::Horizontal).value(0)),
                       w.Points, first, end);
}

void TstatisticForm::ApplyPageLayout(int page, const TFieldList& fields) {
    QTableView* grid = Grid(page);
    grid->horizontalHeader()->resizeSections(QHeaderView::Interactive);
    ShowFields(grid, fields);
    // The digit cells of the distributing map are titled in the colour of their block of ten.
    QMap<int, QColor> colours;
    if (const int first = fields.IndexOf("P1_0"); first >= 0)
        for (int f = first; f < static_cast<int>(fields.Fields.size()); ++f)
            if (!fields.Fields[static_cast<size_t>(f)].Hidden)
                colours.insert(f, ColourOf(kStatisticPalette[(f - first) / 10]));
    TStatisticSource* source = Pages.at(static_cast<size_t>(page)).Source;
    source->SetTitleColours(colours);
    // A zoomed font widens the columns beyond the page's own widths.
    KeepLayoutWidths(grid, source->Texts());
}

void TstatisticForm::fromComboBoxChange() { RefreshStatisticsPage(); }

void TstatisticForm::comDBGridEhCellClick() { ShowColumnChart(static_cast<int>(TStatisticPage::Base)); }
void TstatisticForm::drawingsDBGridEhCellClick() { ShowColumnChart(static_cast<int>(TStatisticPage::Drawings)); }
void TstatisticForm::oddevenDBGridEhCellClick() { ShowColumnChart(static_cast<int>(TStatisticPage::OddEven)); }
void TstatisticForm::bigsmallDBGridEhCellClick() { ShowColumnChart(static_cast<int>(TStatisticPage::HighLow)); }
void TstatisticForm::bejoinedDBGridEhCellClick() { ShowColumnChart(static_cast<int>(TStatisticPage::Successive)); }
void TstatisticForm::sumDBGridEhCellClick() { ShowColumnChart(static_cast<int>(TStatisticPage::Sum)); }
void TstatisticForm::apartDBGridEhCellClick() { ShowColumnChart(static_cast<int>(TStatisticPage::Distance)); }
void TstatisticForm::intervalDBGridEhCellClick() { ShowColumnChart(static_cast<int>(TStatisticPage::Range)); }
void TstatisticForm::acDBGridEhCellClick() { ShowColumnChart(static_cast<int>(TStatisticPage::AC)); }
void TstatisticForm::divDBGridEhCellClick() { ShowColumnChart(static_cast<int>(TStatisticPage::Divided)); }
void TstatisticForm::multipleDBGridEhCellClick() { ShowColumnChart(static_cast<int>(TStatisticPage::Multiple)); }
void TstatisticForm::beforedrawingsDBGridEhCellClick() {
    ShowColumnChart(static_cast<int>(TStatisticPage::PriorDrawings));
}

void TstatisticForm::RzPageControlChange() { RefreshStatisticsPage(); }

void TstatisticForm::IntervalRzComboBoxChange() { RefreshStatisticsPage(); }

void TstatisticForm::seposCheckListChange(QListWidgetItem*) {
    ReadPositions();
    RefreshStatisticsPage();
}

void TstatisticForm::stayRzCheckBoxClick() {
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, stayRzCheckBox->isChecked());
    if (visible) show();
}

void TstatisticForm::FormClose() { Lottery().StatisticsFormOpen = false; }

void TstatisticForm::closeEvent(QCloseEvent* event) {
    FormClose();
    QWidget::closeEvent(event);
}

// ---- Opening and closing --------------------------------------------------------------

TstatisticForm* OpenStatisticForm(QWidget* owner, int page) {
    if (statisticForm) {
        statisticForm->show();
        statisticForm->raise();
        statisticForm->activateWindow();
    } else {
        statisticForm = new TstatisticForm(owner);
        // Shown first: the new window computes its first page, then the opener's.
        statisticForm->show();
    }
    Lottery().StatisticsFormOpen = true;
    if (page >= 0 && statisticForm) statisticForm->RzPageControl->SetActivePageIndex(page);
    return statisticForm;
}

TstatisticForm* OpenStatisticFormFor(QWidget* owner, const TFilterKind& kind, QWidget* editor) {
    TStatisticPage page = TStatisticPage::Base;
    switch (kind.StatisticPage) {
    case TStatisticButtonPage::None: return nullptr;
    case TStatisticButtonPage::AppearCount: page = TStatisticPage::AppearCount; break;
    case TStatisticButtonPage::Divided: page = TStatisticPage::Divided; break;
    case TStatisticButtonPage::Multiple: page = TStatisticPage::Multiple; break;
    }
    // A modal editor blocks every window that is not its own: for this showing the window is
    // lent to the editor, and its owner's again as the editor ends.
    QWidget* modal =
        editor && editor->window()->isModal() && editor->window()->isVisible() ? editor->window() : nullptr;
    if (!statisticForm) statisticForm = new TstatisticForm(owner);
    LendWindow(statisticForm, modal);
    TstatisticForm* form = OpenStatisticForm(owner, static_cast<int>(page));
    // Choosing the divisor refreshes the page when it differs from the one shown.
    if (form && kind.StatisticPage == TStatisticButtonPage::Divided)
        form->divRzComboBox->setCurrentIndex(form->divRzComboBox->findText(QString::number(kind.Argument)));
    return form;
}

void CloseStatisticForm() {
    if (statisticForm) {
        statisticForm->close();
        delete statisticForm.data();
    }
    Lottery().StatisticsFormOpen = false;
}
