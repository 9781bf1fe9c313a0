/*
 * Builds the statistics window: one page per statistic kind, each with a grid, and some pages also
 * with a line chart and a frequency grid, above a shared bar for the drawing range and positions.
 * Any change of page, range, positions or option combo runs RefreshStatisticsPage, which reads the
 * drawings file, computes rows with BuildStatisticPage, writes them into the page's work table and
 * reopens tmpStatistic, whose one model feeds every page's grid. Clicking a cell on a charted page
 * charts that column: its points go into the line series one page at a time, and its frequencies
 * go into table tmp, which the frequency grids show. TRzPageControl maps tabs to pages, and
 * TStatisticGrid keeps the first columns frozen. OpenStatisticForm and CloseStatisticForm manage
 * the single window through statisticForm and the lottery's StatisticsFormOpen flag.
 */
#include "statistics/U_StatisticForm.h"

#include "platform/Exceptions.h"
#include "shell/DrawingHistory.h"
#include "shell/LotterySettings.h"
#include "shell/U_Application.h"
#include "shell/U_DataMod.h"
#include "shell/U_ProgressForm.h"
#include "statistics/StatisticPages.h"
#include "statistics/StatisticTables.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QLineSeries>
#include <QPainter>
#include <QScrollBar>
#include <QSplitter>
#include <QValueAxis>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QResizeEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

// Guarded pointer to the one open statistics window; it becomes null when the window is deleted,
// which WA_DeleteOnClose does after a close.
QPointer<TstatisticForm> statisticForm;
// Position numbers (1-based, as listed) that are ticked in seposCheckList, in list order;
// ReadPositions refills it and ApplyPageLayout reads it for the Drawings page.
std::vector<int> StatisticPositions;
// Work table of the page computed last; RefreshStatisticsPage sets it before anything that can
// fail.
std::string WorkTableName;

namespace {

// Base colour of every grid except the HotCold and AppearCount pages, and of all frequency grids.
const QColor kGridColour(255, 255, 217);

// Steps the shared progress window, painting it only when the shown percentage changes.
class TRefreshProgress {
public:
    // The progress window belongs to this object and goes away with it, so it closes when the
    // refresh scope ends, whether normally or through an exception.
    TRefreshProgress(QWidget* owner, int steps) : steps_(steps), form_(TprogresForm::Create(owner, steps)) {}
    void Step() {
        ++done_;
        // 100LL keeps 100 * done_ from overflowing int; with zero steps the percentage is 100.
        // Example: 400 steps, third step gives 0, the same as shown_, so nothing is painted; the
        // fourth gives 1 and repaints.
        const int percent = steps_ > 0 ? static_cast<int>(100LL * done_ / steps_) : 100;
        if (percent == shown_) return;
        shown_ = percent;
        // The bar shows the step count, not the percentage, clamped so that steps beyond the bar's
        // maximum leave it full.
        form_->ProgressBar->setValue(std::min(done_, form_->ProgressBar->maximum()));
        form_->ProgressBar->repaint();
    }

private:
    int steps_;
    int done_ = 0;
    int shown_ = 0;
    std::unique_ptr<TprogresForm> form_;
};

// The drawings of the current lottery's file, read once per command.
TDrawingHistory ReadDrawings() {
    // Each call reads the file again; FormShow and every refresh both call it.
    const std::string& path = Lottery().DrawingsFile;
    TDrawingHistory history = TDrawingHistory::Read(path);
    if (!history.Readable()) throw EFileError("Cannot open file \"" + path + "\".");
    return history;
}

// Returns the combo's current text as an integer, or fallback when the text is empty or not a
// number (an empty selection gives fallback).
int ComboNumber(const QComboBox* combo, int fallback) {
    bool ok = false;
    const int v = combo->currentText().toInt(&ok);
    return ok ? v : fallback;
}

}  // namespace

// ---- TRzPageControl -------------------------------------------------------------------

TRzPageControl::TRzPageControl(QWidget* parent) : QWidget(parent) {
    // A tab bar above a stacked widget: pages may have no tab, so tabOfPage_ (page to tab, -1 when
    // hidden) and pageOfTab_ (tab to page) translate between the two.
    setObjectName("RzPageControl");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    tabs_ = new QTabBar(this);
    tabs_->setObjectName("RzPageControlTabs");
    tabs_->setExpanding(false);
    tabs_->setUsesScrollButtons(true);
    stack_ = new QStackedWidget(this);
    layout->addWidget(tabs_);
    layout->addWidget(stack_, 1);
    // A tab change becomes a page change; out-of-range tabs, such as -1 when the bar has none, are
    // ignored.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) {
        if (tab < 0 || tab >= static_cast<int>(pageOfTab_.size())) return;
        SetActivePageIndex(pageOfTab_[static_cast<size_t>(tab)]);
    });
}

int TRzPageControl::AddPage(QWidget* page, const QString& caption, bool tabVisible) {
    // The stack index is also the position in tabOfPage_, which holds only while pages are added
    // through AddPage alone.
    const int index = stack_->addWidget(page);
    if (tabVisible) {
        // Adding the first tab makes it current, and the signal would otherwise switch pages while
        // they are still being built.
        const QSignalBlocker block(tabs_);
        tabOfPage_.push_back(tabs_->addTab(caption));
        pageOfTab_.push_back(index);
    } else {
        tabOfPage_.push_back(-1);
    }
    // The caption is also kept as a dynamic property on the page widget.
    page->setProperty("Caption", caption);
    return index;
}

int TRzPageControl::PageCount() const { return stack_->count(); }

QWidget* TRzPageControl::Page(int index) const { return stack_->widget(index); }

// Is -1 while no page exists.
int TRzPageControl::ActivePageIndex() const { return stack_->currentIndex(); }

bool TRzPageControl::TabVisible(int index) const {
    return index >= 0 && index < static_cast<int>(tabOfPage_.size()) && tabOfPage_[static_cast<size_t>(index)] >= 0;
}

void TRzPageControl::SetActivePageIndex(int index) {
    // An invalid index or the page already shown only re-syncs the tab and emits no Change, so
    // choosing the current page recomputes nothing.
    if (index < 0 || index >= stack_->count() || index == stack_->currentIndex()) {
        SyncTab();
        return;
    }
    stack_->setCurrentIndex(index);
    SyncTab();
    // Emitted after the tab is synced, so handlers see tab and page agree.
    emit Change(index);
}

void TRzPageControl::SyncTab() {
    // A page with a hidden tab shows no tab as current.
    const QSignalBlocker block(tabs_);
    const int page = stack_->currentIndex();
    const int tab = page >= 0 && page < static_cast<int>(tabOfPage_.size()) ? tabOfPage_[static_cast<size_t>(page)] : -1;
    // For a page without a tab, the tab bar's current tab is left as it was; only the property
    // below marks the case.
    if (tab >= 0) tabs_->setCurrentIndex(tab);
    tabs_->setProperty("ShowsHiddenPage", tab < 0);
}

// ---- TStatisticGrid --------------------------------------------------------------------

TStatisticGrid::TStatisticGrid(QWidget* parent) : QTableView(parent), frozen_(new QTableView(this)) {
    frozen_->setObjectName("FrozenColumns");
    frozen_->setFocusPolicy(Qt::NoFocus);
    frozen_->verticalHeader()->hide();
    frozen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    frozen_->setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    // Puts the viewport below the overlay, so the frozen columns are painted on top of the
    // scrolled cells.
    viewport()->stackUnder(frozen_);
    // Width changes of frozen columns in the main header are copied to the overlay, which has
    // fixed sections of its own.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (section < kFrozenColumns) {
            frozen_->setColumnWidth(section, size);
            UpdateFrozenGeometry();
        }
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int, int size) { frozen_->setRowHeight(section, size); });
    // Two-way vertical sync; QAbstractSlider emits valueChanged only on a real change, so the pair
    // does not loop.
    connect(frozen_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(), &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, frozen_->verticalScrollBar(), &QAbstractSlider::setValue);
}

void TStatisticGrid::setModel(QAbstractItemModel* model) {
    // The base call must come first: selectionModel() below is the new one it creates.
    QTableView::setModel(model);
    frozen_->setModel(model);
    // A shared selection model makes a cell selected in either view show as selected in both.
    frozen_->setSelectionModel(selectionModel());
    // The model rebuilds its columns at every reopen; the overlay then shows the first two again.
    connect(model, &QAbstractItemModel::modelReset, this, &TStatisticGrid::SyncFrozen);
    connect(model, &QAbstractItemModel::headerDataChanged, this, &TStatisticGrid::SyncFrozen);
    SyncFrozen();
}

// Copies palette and row height to the overlay and hides every column except the frozen ones;
// frozen columns hidden in the main view are hidden there too.
void TStatisticGrid::SyncFrozen() {
    if (!model()) return;
    frozen_->setPalette(palette());
    frozen_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    for (int c = 0; c < model()->columnCount(); ++c) {
        frozen_->setColumnHidden(c, c >= kFrozenColumns || isColumnHidden(c));
        if (c < kFrozenColumns) frozen_->setColumnWidth(c, columnWidth(c));
    }
    UpdateFrozenGeometry();
}

// The overlay is as wide as the visible frozen columns (e.g. widths 100 and 60 give 160) and
// hidden at 0; it starts just right of the row header, inside the frame, and covers the column
// header and viewport.
void TStatisticGrid::UpdateFrozenGeometry() {
    int width = 0;
    for (int c = 0; c < kFrozenColumns && model() && c < model()->columnCount(); ++c)
        if (!isColumnHidden(c)) width += columnWidth(c);
    frozen_->setVisible(width > 0);
    frozen_->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), width,
                         viewport()->height() + horizontalHeader()->height());
}

void TStatisticGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    UpdateFrozenGeometry();
}

// The frozen width counts the first kFrozenColumns widths whether the model has that many columns
// or not.
QModelIndex TStatisticGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex current = QTableView::moveCursor(action, modifiers);
    int frozenWidth = 0;
    for (int c = 0; c < kFrozenColumns; ++c) frozenWidth += columnWidth(c);
    // A cell moved to with the keys must not end up under the frozen columns.
    if (action == MoveLeft && current.column() >= kFrozenColumns &&
        visualRect(current).topLeft().x() < frozenWidth) {
        // Scrolls left by the amount the cell's left edge lies under the overlay. Example: value
        // 500, cell at x 120, frozen width 160 gives 460, which puts the cell at x 160.
        const int value = horizontalScrollBar()->value() + visualRect(current).topLeft().x() - frozenWidth;
        horizontalScrollBar()->setValue(value);
    }
    return current;
}

void TStatisticGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    // Indexes in frozen columns cause no scrolling at all, vertical included, since the call is
    // skipped.
    if (index.column() >= kFrozenColumns) QTableView::scrollTo(index, hint);
}

// ---- TStatisticSource -----------------------------------------------------------------

void TStatisticSource::SetTitles(const QMap<int, QString>& titles, const QMap<int, QColor>& colours) {
    titles_ = titles;
    colours_ = colours;
    if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

// Only horizontal display text and foreground colour are overridden, per column; everything else
// comes from TDataSource.
QVariant TStatisticSource::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal) {
        if (role == Qt::DisplayRole && titles_.contains(section)) return titles_.value(section);
        if (role == Qt::ForegroundRole && colours_.contains(section)) return colours_.value(section);
    }
    return TDataSource::headerData(section, orientation, role);
}

// ---- TstatisticForm -------------------------------------------------------------------

TstatisticForm::TstatisticForm(QWidget* owner) : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint) {
    setObjectName("statisticForm");
    setWindowTitle("Statistics");
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1053, 570);

    auto* outer = new QHBoxLayout(this);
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
    TopBar->hide();
    column->addWidget(TopBar);

    // Without DataMod no models exist: grids stay empty, and a refresh throws once its rows are
    // built.
    if (DataMod) {
        DataSource = new TStatisticSource(&DataMod->tmpStatistic, this);
        tmpSource = new TDataSource(&DataMod->tmpQuery, this);
    }
    RzPageControl = new TRzPageControl(this);
    column->addWidget(RzPageControl, 1);
    // The pages create the Range and Divided combos, and the bottom bar creates From and To; all
    // of them must exist before the connections below.
    CreatePages();
    CreateBottomBar(column);

    ToolColumn = new QFrame(this);
    ToolColumn->setObjectName("ToolColumn");
    ToolColumnLayout = new QVBoxLayout(ToolColumn);
    ToolColumnLayout->setContentsMargins(0, 0, 0, 0);
    ToolColumnLayout->addStretch(1);
    ExitButton = new QPushButton("Exit", ToolColumn);
    ExitButton->setObjectName("BtnExit");
    ToolColumnLayout->addWidget(ExitButton);
    outer->addWidget(ToolColumn);

    ConnectGuarded(ExitButton, &QPushButton::clicked, this, &QWidget::close);
    ConnectGuarded(RzPageControl, &TRzPageControl::Change, this, &TstatisticForm::RzPageControlChange);
    ConnectGuarded(fromComboBox, &QComboBox::currentIndexChanged, this, &TstatisticForm::fromComboBoxChange);
    ConnectGuarded(toComboBox, &QComboBox::currentIndexChanged, this, &TstatisticForm::fromComboBoxChange);
    ConnectGuarded(IntervalRzComboBox, &QComboBox::currentIndexChanged, this, &TstatisticForm::IntervalRzComboBoxChange);
    ConnectGuarded(divRzComboBox, &QComboBox::currentIndexChanged, this, &TstatisticForm::IntervalRzComboBoxChange);
    ConnectGuarded(seposCheckList, &QListWidget::itemChanged, this, &TstatisticForm::seposCheckListChange);
    ConnectGuarded(stayRzCheckBox, &QCheckBox::clicked, this, &TstatisticForm::stayRzCheckBoxClick);
    // Cell-click handler for each page that charts a column.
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
        // Pages is indexed by the enum value, which holds because CreatePages pushes pages in
        // order from 0.
        const TStatisticPageWidgets& w = Pages[static_cast<size_t>(page)];
        ConnectGuarded(w.Grid, &QTableView::clicked, this, handler);
        ConnectGuarded(w.ChartScroll, &QScrollBar::valueChanged, this,
                       [this, page](int first) { ShowChartPoints(static_cast<int>(page), first); });
    }
    // HotCold reacts to a double click instead of a single one.
    ConnectGuarded(Grid(static_cast<int>(TStatisticPage::HotCold)), &QTableView::doubleClicked, this,
                   &TstatisticForm::hotcoldDBGridEhDblClick);

    // Centres the window on its owner.
    if (owner) move(owner->geometry().center() - rect().center());
}

TstatisticForm::~TstatisticForm() {
    // However the window ends (closed, or destroyed with its owner), no opener may use it.
    Lottery().StatisticsFormOpen = false;
}

// Builds one sheet per page description in page order; each grid gets the same DataSource, so all
// grids show tmpStatistic, which holds the work table of the active page.
void TstatisticForm::CreatePages() {
    for (int p = 0; p < kStatisticPageCount; ++p) {
        const TStatisticPageInfo& info = StatisticPageInfo(p);
        TStatisticPageWidgets w;
        w.Sheet = new QWidget;
        // Page 0 gets a fixed sheet name; the others take their grid name plus "Sheet".
        w.Sheet->setObjectName(p == 0 ? QString("comanalyzeTabSheet") : QString(info.Grid) + "Sheet");
        w.Layout = new QVBoxLayout(w.Sheet);
        w.Layout->setContentsMargins(2, 2, 2, 2);
        w.Grid = new TStatisticGrid(w.Sheet);
        w.Grid->setObjectName(info.Grid);
        w.Grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
        w.Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        w.Grid->verticalHeader()->setDefaultSectionSize(20);
        // HotCold and AppearCount get a white background and a tooltip; all others get
        // kGridColour.
        const bool white = p == static_cast<int>(TStatisticPage::HotCold) || p == static_cast<int>(TStatisticPage::AppearCount);
        QPalette pal = w.Grid->palette();
        pal.setColor(QPalette::Base, white ? QColor(Qt::white) : kGridColour);
        w.Grid->setPalette(pal);
        if (white) w.Grid->setToolTip("Double Click Show Chart");
        if (DataSource) w.Grid->setModel(DataSource);
        if (info.Chart)
            CreateChart(w, info);
        else
            w.Layout->addWidget(w.Grid, 1);
        // AddPage returns p here, since pages are added in order.
        RzPageControl->AddPage(w.Sheet, info.Caption, info.TabVisible);
        Pages.push_back(w);
    }

    // Appends a caption and combo row below a page's existing content.
    auto optionRow = [](TStatisticPageWidgets& page, const QString& caption, QComboBox* combo) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(caption, page.Sheet));
        row->addWidget(combo);
        row->addStretch(1);
        page.Layout->addLayout(row);
    };
    IntervalRzComboBox = new QComboBox;
    IntervalRzComboBox->setObjectName("IntervalRzComboBox");
    // After addItems the first entry is current, so Range starts at 2; ComboNumber's fallback of 3
    // applies only when there is no valid text.
    IntervalRzComboBox->addItems({"2", "3", "4"});
    optionRow(Pages[static_cast<size_t>(TStatisticPage::Range)], "Range:", IntervalRzComboBox);
    divRzComboBox = new QComboBox;
    divRzComboBox->setObjectName("divRzComboBox");
    // Divisors from 3 to 10, with 3 current at first.
    for (int d = 3; d <= 10; ++d) divRzComboBox->addItem(QString::number(d));
    optionRow(Pages[static_cast<size_t>(TStatisticPage::Divided)], "Divided by:", divRzComboBox);
}

// Splits the sheet: chart plus horizontal scroll bar on top (2 parts), the page grid and its
// frequency grid below (3 parts).
void TstatisticForm::CreateChart(TStatisticPageWidgets& w, const TStatisticPageInfo& info) {
    auto* split = new QSplitter(Qt::Vertical, w.Sheet);
    auto* chartPanel = new QWidget(split);
    auto* chartColumn = new QVBoxLayout(chartPanel);
    chartColumn->setContentsMargins(0, 0, 0, 0);
    chartColumn->setSpacing(0);

    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setMargins(QMargins(4, 4, 4, 4));
    // Red series owned by the chart; ShowChartPoints replaces its points.
    w.Series = new QLineSeries(chart);
    w.Series->setColor(QColor(255, 0, 0));
    // Small square markers and a mark with each point's value.
    QImage marker(7, 7, QImage::Format_ARGB32);
    // An opaque 7x7 red square used as the point marker.
    marker.fill(QColor(255, 0, 0));
    w.Series->setLightMarker(marker);
    w.Series->setPointLabelsVisible(true);
    // Each point's label shows its y value.
    w.Series->setPointLabelsFormat("@yPoint");
    w.Series->setPointLabelsClipping(true);
    chart->addSeries(w.Series);
    // X labels sit on the point values and are turned vertical; ShowChartPoints replaces the
    // categories on each redraw.
    auto* axisX = new QCategoryAxis(chart);
    axisX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axisX->setLabelsAngle(-90);
    QFont small = axisX->labelsFont();
    small.setPointSize(7);
    axisX->setLabelsFont(small);
    auto* axisY = new QValueAxis(chart);
    // Y labels are printed as whole numbers.
    axisY->setLabelFormat("%d");
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    w.Series->attachAxis(axisX);
    w.Series->attachAxis(axisY);

    w.Chart = new QChartView(chart, chartPanel);
    w.Chart->setObjectName(info.Chart);
    w.Chart->setRenderHint(QPainter::Antialiasing);
    w.Chart->setMinimumHeight(150);
    chartColumn->addWidget(w.Chart, 1);
    w.ChartScroll = new QScrollBar(Qt::Horizontal, chartPanel);
    w.ChartScroll->setObjectName(QString(info.Chart) + "Scroll");
    // One page step equals one chart page of points; the range stays empty until ShowColumnChart
    // sets it.
    w.ChartScroll->setPageStep(kChartPointsPerPage);
    w.ChartScroll->setRange(0, 0);
    chartColumn->addWidget(w.ChartScroll);

    auto* gridRow = new QWidget(split);
    auto* row = new QHBoxLayout(gridRow);
    row->setContentsMargins(0, 0, 0, 0);
    // The grid made in CreatePages moves from the sheet into the lower row.
    w.Grid->setParent(gridRow);
    row->addWidget(w.Grid, 1);
    w.FrequencyGrid = new QTableView(gridRow);
    w.FrequencyGrid->setObjectName(QString(info.Grid) + "Frequency");
    w.FrequencyGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    w.FrequencyGrid->verticalHeader()->hide();
    w.FrequencyGrid->verticalHeader()->setDefaultSectionSize(20);
    w.FrequencyGrid->horizontalHeader()->setDefaultSectionSize(64);
    w.FrequencyGrid->setFixedWidth(250);
    QPalette pal = w.FrequencyGrid->palette();
    pal.setColor(QPalette::Base, kGridColour);
    w.FrequencyGrid->setPalette(pal);
    // Every frequency grid shares tmpSource, which shows table tmp, written by ShowColumnChart.
    if (tmpSource) w.FrequencyGrid->setModel(tmpSource);
    row->addWidget(w.FrequencyGrid);
    split->addWidget(chartPanel);
    split->addWidget(gridRow);
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 3);
    w.Layout->addWidget(split, 1);
}

// Controls shared by all pages: drawing range, total, ticked positions and a switch button.
void TstatisticForm::CreateBottomBar(QVBoxLayout* column) {
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel("From:", this));
    fromComboBox = new QComboBox(this);
    fromComboBox->setObjectName("fromComboBox");
    bar->addWidget(fromComboBox);
    bar->addWidget(new QLabel("To:", this));
    toComboBox = new QComboBox(this);
    toComboBox->setObjectName("toComboBox");
    bar->addWidget(toComboBox);
    for (QComboBox* c : {fromComboBox, toComboBox}) {
        c->setMaxVisibleItems(20);
        c->setMinimumContentsLength(10);
    }
    totalLabel = new QLabel(this);
    totalLabel->setObjectName("totalLabel");
    totalLabel->setMinimumWidth(140);
    bar->addWidget(totalLabel);
    bar->addWidget(new QLabel("Contain Position:", this));
    seposCheckList = new QListWidget(this);
    seposCheckList->setObjectName("seposCheckList");
    // Items run left to right in one fixed-height row, so the positions read like a row of check
    // boxes.
    seposCheckList->setFlow(QListView::LeftToRight);
    seposCheckList->setFixedHeight(26);
    seposCheckList->setMinimumWidth(200);
    seposCheckList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bar->addWidget(seposCheckList, 1);
    switchMenuButton = new QToolButton(this);
    switchMenuButton->setObjectName("switchMenuButton");
    switchMenuButton->setText("Switch");
    switchMenuButton->setPopupMode(QToolButton::InstantPopup);
    bar->addWidget(switchMenuButton);
    column->addLayout(bar);
}

void TstatisticForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first show builds the lists and computes; later shows or raises change nothing.
    if (shown_) return;
    shown_ = true;
    // Shown from inside an opener's command: a drawings file that cannot be read is reported
    // here and leaves the window empty.
    RunGuarded([this] { FormShow(); });
}

void TstatisticForm::FormShow() {
    const TLotterySettings& lottery = Lottery();
    {
        // Blocks itemChanged so adding and ticking items does not refresh once per item.
        const QSignalBlocker block(seposCheckList);
        seposCheckList->clear();
        // Example: 5 digits and 2 bonus gives positions 1 to 7, with 1 to 5 ticked.
        const int positions = lottery.DigitCount + lottery.BonusCount;
        for (int p = 1; p <= positions; ++p) {
            auto* item = new QListWidgetItem(QString::number(p), seposCheckList);
            item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
            // Bonus positions start unticked.
            item->setCheckState(p <= lottery.DigitCount ? Qt::Checked : Qt::Unchecked);
        }
    }
    // These blockers last to the end of the function, so neither filling nor selecting the combos
    // refreshes; the explicit call below computes once.
    const QSignalBlocker blockFrom(fromComboBox), blockTo(toComboBox);
    fromComboBox->clear();
    toComboBox->clear();
    const TDrawingHistory drawings = ReadDrawings();
    QStringList labels;
    labels.reserve(drawings.Count());
    for (const std::string& label : drawings.Labels()) labels << QString::fromStdString(label);
    fromComboBox->addItems(labels);
    toComboBox->addItems(labels);
    const int count = static_cast<int>(labels.size());
    // Selects the last 20 drawings. Example: 100 labels gives From 80 and To 99; with fewer than
    // 20, From has no selection (-1).
    fromComboBox->setCurrentIndex(count - 20 >= 0 ? count - 20 : -1);
    toComboBox->setCurrentIndex(count - 1);
    // Computes the page shown first, which is page 0 for a new window.
    RefreshStatisticsPage();
}

// Parses each ticked item's text as its position number.
void TstatisticForm::ReadPositions() {
    StatisticPositions.clear();
    for (int i = 0; i < seposCheckList->count(); ++i) {
        const QListWidgetItem* item = seposCheckList->item(i);
        if (item->checkState() == Qt::Checked) StatisticPositions.push_back(item->text().toInt());
    }
}

// Computes the active page: rows are built from the chosen drawings and positions, written into
// the page's work table, tmpStatistic is reopened on that table, then titles and columns are laid
// out and, on charted pages, the current column is charted.
void TstatisticForm::RefreshStatisticsPage() {
    const int page = RzPageControl->ActivePageIndex();
    const TStatisticPageInfo& info = StatisticPageInfo(page);
    WorkTableName = info.WorkTable;
    ReadPositions();

    // Everything is computed before the table changes, so a failure keeps the old rows.
    TStatisticInput input;
    // The file is read again, and the drawings from the From index to the To index are taken.
    input.Drawings = ReadDrawings().Range(fromComboBox->currentIndex(), toComboBox->currentIndex());
    input.Positions = StatisticPositions;
    input.MaxNumber = Lottery().MaxNumber;
    input.DigitCount = Lottery().DigitCount;
    // Both options fall back to 3 when their combo has no number.
    input.RangeGroups = ComboNumber(IntervalRzComboBox, 3);
    input.Divisor = ComboNumber(divRzComboBox, 3);
    const auto kind = static_cast<TStatisticPage>(page);

    // The progress window stays open until this function returns or throws.
    TRefreshProgress progress(this, StatisticRefreshSteps(kind, input));
    const TStatisticRows rows = BuildStatisticPage(kind, input, [&] { progress.Step(); });
    if (!DataMod) throw EDatabaseError("Connection is not open");
    TADOQuery& query = DataMod->tmpStatistic;
    // Each written row steps the same progress bar; on failure the old rows stay and the error
    // propagates.
    ReplaceWorkTableRows(DataMod->daConnect, WorkTableName, rows.Rows, [&] { progress.Step(); });
    totalLabel->setText(QString("Total: %1 Drawings").arg(input.Drawings.Count()));
    QTableView* grid = Grid(page);
    // Taken before the reopen, which rebuilds the model's columns.
    const QModelIndex selected = grid->currentIndex();
    query.Close();
    query.SetSQL("select * from " + WorkTableName);
    query.Open();
    // Must follow Open: the column count and headers come from the reopened table.
    ApplyPageLayout(page, rows.Titles);

    // Pages without a chart, and the case with no model, end here.
    if (!info.Chart || !DataSource) return;
    // The grid keeps its selected column over the reopen; a new grid starts on the first
    // statistic, so the page opens with a chart.
    const int column = selected.isValid() && selected.column() >= 2 ? selected.column() : 2;
    // Keeps the row within the new table. Example: row 30 with 12 rows left gives 11; an empty
    // table gives 0.
    const int row = std::clamp(selected.isValid() ? selected.row() : 0, 0, std::max(0, DataSource->rowCount() - 1));
    // Sets the current cell only when the column exists in the new table; the chart then uses the
    // grid's current column either way.
    if (column < DataSource->columnCount()) grid->setCurrentIndex(DataSource->index(row, column));
    ShowColumnChart(page);
}

// Charts the current column of a page's grid: ColumnChartOf turns it into points and frequency
// rows, the frequencies are written to tmp and shown, the Y axis is fitted, and the view jumps to
// the last page of points.
void TstatisticForm::ShowColumnChart(int page) {
    TStatisticPageWidgets& w = Pages.at(static_cast<size_t>(page));
    const TStatisticPageInfo& info = StatisticPageInfo(page);
    if (!w.Chart || !DataMod || !DataSource) return;
    const int column = w.Grid->currentIndex().column();
    // The label and numbers columns are not charted; chart and tmp keep what they show.
    if (column < 2) return;
    TColumnChart chart = ColumnChartOf(DataMod->tmpStatistic, column);
    // If writing tmp fails, the exception leaves before tmpQuery, the title or the points change.
    ReplaceWorkTableRows(DataMod->daConnect, "tmp", chart.Frequency);
    DataMod->tmpQuery.Close();
    DataMod->tmpQuery.SetSQL("select * from tmp");
    DataMod->tmpQuery.Open();
    w.FrequencyGrid->setColumnWidth(0, 104);

    w.Chart->chart()->setTitle(QString(info.ChartTitle) + " (" +
                               DataSource->headerData(column, Qt::Horizontal).toString() + ")");
    w.Points = std::move(chart.Points);
    const int count = static_cast<int>(w.Points.size());
    auto* axisY = qobject_cast<QValueAxis*>(w.Chart->chart()->axes(Qt::Vertical).value(0));
    if (axisY && count > 0) {
        const auto [lo, hi] = std::minmax_element(w.Points.begin(), w.Points.end(),
                                                  [](const TChartPoint& a, const TChartPoint& b) { return a.Y < b.Y; });
        // Room above the highest point for its mark.
        const double bottom = static_cast<double>(std::min<long long>(0, lo->Y));
        const double top = static_cast<double>(hi->Y);
        // Headroom is 15% of the span, but at least 1. Example: Y from 2 to 40 gives bottom 0, top
        // 40, high 46.
        const double high = top + std::max(1.0, (top - bottom) * 0.15);
        // Whole-number ticks: 1, 2 or 5 times a power of ten, about five of them. The interval is
        // set before the range, so a wide range never meets a narrow interval.
        double step = 1;
        while ((high - bottom) / step > 6) step *= (std::to_string(static_cast<long long>(step))[0] == '2') ? 2.5 : 2;
        axisY->setTickType(QValueAxis::TicksDynamic);
        axisY->setTickAnchor(0);
        // Example: with a previous interval of 1 and a new range 0..460, setting the range first
        // would need 460 ticks for a moment.
        axisY->setTickInterval(std::max(step, axisY->tickInterval()));
        axisY->setRange(bottom, high);
        axisY->setTickInterval(step);
    }
    // The latest drawings first come into view; the scroll bar pans back over the others.
    const int last = std::max(0, count - kChartPointsPerPage);
    // Blocked so setRange and setValue do not each redraw through the scroll connection; the page
    // is drawn once below.
    const QSignalBlocker block(w.ChartScroll);
    w.ChartScroll->setRange(0, last);
    w.ChartScroll->setValue(last);
    ShowChartPoints(page, last);
}

// Puts only the points from first up to one page after it into the series and the category axis.
void TstatisticForm::ShowChartPoints(int page, int first) {
    TStatisticPageWidgets& w = Pages.at(static_cast<size_t>(page));
    if (!w.Series) return;
    // Only the shown page of points is in the series, so nothing is laid out for the others.
    const int count = static_cast<int>(w.Points.size());
    // Clamped into the points. With no points, first and end are 0, the series is empty and the
    // axis range becomes 0 to 1.
    first = std::clamp(first, 0, std::max(0, count - 1));
    const int end = std::min(count, first + kChartPointsPerPage);
    QList<QPointF> points;
    points.reserve(end - first);
    auto* axisX = qobject_cast<QCategoryAxis*>(w.Chart->chart()->axes(Qt::Horizontal).value(0));
    if (axisX)
        for (const QString& label : axisX->categoriesLabels()) axisX->remove(label);
    for (int i = first; i < end; ++i) {
        const TChartPoint& p = w.Points[static_cast<size_t>(i)];
        points.append(QPointF(p.X, static_cast<double>(p.Y)));
        // Category labels must be unique; equal labels are told apart by an invisible suffix.
        if (axisX) {
            QString label = QString::fromStdString(p.Label);
            while (axisX->categoriesLabels().contains(label)) label += QChar(0x200B);
            axisX->append(label, p.X);
        }
    }
    w.Series->replace(points);
    if (axisX) {
        if (first < end)
            axisX->setRange(w.Points[static_cast<size_t>(first)].X - 0.5, w.Points[static_cast<size_t>(end - 1)].X + 0.5);
        else
            axisX->setRange(0, 1);
        // The first category starts at the axis minimum.
        axisX->setStartValue(axisX->min());
    }
}

// Shows every column at the default width, applies the titles BuildStatisticPage returned plus
// page-specific titles and colours, then hides or widens columns according to the page's setup
// kind and a few page-specific rules.
void TstatisticForm::ApplyPageLayout(int page, const std::vector<std::pair<int, std::string>>& titles) {
    QTableView* grid = Grid(page);
    const int columns = DataSource ? DataSource->columnCount() : 0;
    // The grid shows every column of the reopened table until the page's set-up hides some.
    for (int c = 0; c < columns; ++c) grid->setColumnHidden(c, false);
    // Resets the header's sections to the interactive mode before widths are reset below.
    grid->horizontalHeader()->resizeSections(QHeaderView::Interactive);
    for (int c = 0; c < columns; ++c) grid->setColumnWidth(c, grid->horizontalHeader()->defaultSectionSize());

    QMap<int, QString> pageTitles;
    QMap<int, QColor> colours;
    // Titles are keyed by field index, the same index the grid uses for columns.
    for (const auto& [field, title] : titles) pageTitles.insert(field, QString::fromStdString(title));
    const auto kind = static_cast<TStatisticPage>(page);
    if (kind == TStatisticPage::DrawingsDistributing) {
        // Ten digit columns per position in use, titled 0..9 in the colour of their block.
        const int w = Lottery().DigitCount == 4 ? 40 : 30;
        for (int f = 2; f < columns; ++f) {
            // Fields past the last digit block are hidden.
            if (f > w + 1) {
                grid->setColumnHidden(f, true);
                continue;
            }
            pageTitles.insert(f, QString::number((f - 2) % 10));
            // Example: field 23 is titled 1 and takes palette colour 2, because (23 - 2) / 10 = 2.
            const TStatisticColour& c = kStatisticPalette[(f - 2) / 10];
            colours.insert(f, QColor(c.R, c.G, c.B));
            grid->setColumnWidth(f, 24);
        }
        grid->setColumnWidth(1, 60);
    }
    if (DataSource) DataSource->SetTitles(pageTitles, colours);

    switch (StatisticPageInfo(page).Setup) {
        case TPageSetup::None: break;
        case TPageSetup::A: grid->setColumnWidth(1, 60); break;
        case TPageSetup::B: grid->setColumnWidth(1, 60); break;
        case TPageSetup::C:
            for (int c = 2; c < columns; ++c)
                if (DataSource->headerData(c, Qt::Horizontal).toString().startsWith("Tmp")) grid->setColumnHidden(c, true);
            grid->setColumnWidth(1, 60);
            break;
        case TPageSetup::AThenD: {
            grid->setColumnWidth(1, 60);
            const int divisor = ComboNumber(divRzComboBox, 3);
            // Columns 2 through divisor+2 stay visible. Example: divisor 5 hides 8 to 12; divisor
            // 10 hides none, since 13 is past 12.
            for (int c = divisor + 3; c <= 12 && c < columns; ++c) grid->setColumnHidden(c, true);
            break;
        }
        case TPageSetup::E:
            grid->setColumnWidth(1, 300);
            for (int c = 2; c <= 5 && c < columns; ++c) grid->setColumnWidth(c, 200);
            // Hides columns 6 to 8.
            for (int c = 6; c <= 8 && c < columns; ++c) grid->setColumnHidden(c, true);
            break;
    }
    // Column i+1 is hidden when fewer than i positions are ticked. Example: 5 ticked keeps 2 to 6
    // and hides 7 to 16.
    if (kind == TStatisticPage::Drawings)
        for (int i = 1; i <= 15 && i + 1 < columns; ++i)
            if (static_cast<int>(StatisticPositions.size()) < i) grid->setColumnHidden(i + 1, true);
    if (kind == TStatisticPage::HotCold) {
        grid->setColumnWidth(1, 60);
        for (int c = 2; c <= 4 && c < columns; ++c) grid->setColumnWidth(c, 270);
    }
}

// Both From and To call this; any change of range recomputes the active page.
void TstatisticForm::fromComboBoxChange() { RefreshStatisticsPage(); }

// Each click handler charts its page's current column, which the click has just made current.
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

// A page switch recomputes the new page, since all grids share one model.
void TstatisticForm::RzPageControlChange() { RefreshStatisticsPage(); }

// Both the Range and the Divided combos recompute the active page.
void TstatisticForm::IntervalRzComboBoxChange() { RefreshStatisticsPage(); }

void TstatisticForm::seposCheckListChange(QListWidgetItem*) {
    // Rereads the ticks, then recomputes the page.
    ReadPositions();
    RefreshStatisticsPage();
}

void TstatisticForm::stayRzCheckBoxClick() {
    const bool visible = isVisible();
    // Qt hides a visible window when its window flags change, so it is shown again afterwards.
    setWindowFlag(Qt::WindowStaysOnTopHint, stayRzCheckBox->isChecked());
    if (visible) show();
}

// Clears the open flag on close; the destructor clears it again for windows that are destroyed
// without closing.
void TstatisticForm::FormClose() { Lottery().StatisticsFormOpen = false; }

void TstatisticForm::closeEvent(QCloseEvent* event) {
    FormClose();
    QWidget::closeEvent(event);
}

// ---- Opening and closing --------------------------------------------------------------

TstatisticForm* OpenStatisticForm(QWidget* owner, int page) {
    // An existing window is shown and brought to the front; its pages are not recomputed unless
    // the page changes below.
    if (statisticForm) {
        statisticForm->show();
        statisticForm->raise();
        statisticForm->activateWindow();
    } else {
        // The owner becomes the parent, but the window flags keep it a separate top-level window.
        statisticForm = new TstatisticForm(owner);
        // Shown first: the new window computes its first page, then the opener's.
        statisticForm->show();
    }
    Lottery().StatisticsFormOpen = true;
    // Switching page emits Change and recomputes; a negative page, or the page already shown,
    // keeps what is displayed.
    if (page >= 0 && statisticForm) statisticForm->RzPageControl->SetActivePageIndex(page);
    return statisticForm;
}

// Opens the page that matches an editor caption; any other caption returns nullptr and opens
// nothing.
TstatisticForm* OpenStatisticFormFor(QWidget* owner, const QString& editorCaption) {
    if (editorCaption == "Locked Numbers") return OpenStatisticForm(owner, static_cast<int>(TStatisticPage::AppearCount));
    if (editorCaption == "Multiple Filter") return OpenStatisticForm(owner, static_cast<int>(TStatisticPage::Multiple));
    if (!editorCaption.startsWith("Div")) return nullptr;
    TstatisticForm* form = OpenStatisticForm(owner, static_cast<int>(TStatisticPage::Divided));
    bool ok = false;
    // The divisor is the last space-separated word. Example: "Div 7" selects 7. Without a number
    // nothing changes; a number outside 3..10 gives index -1, which clears the selection so
    // ComboNumber falls back to 3.
    const int divisor = editorCaption.section(' ', -1).toInt(&ok);
    // Choosing the divisor refreshes the page when it differs from the one shown.
    if (form && ok) form->divRzComboBox->setCurrentIndex(form->divRzComboBox->findText(QString::number(divisor)));
    return form;
}

// Closes the window (which runs FormClose), then deletes it at once instead of waiting for the
// deferred deletion that WA_DeleteOnClose schedules.
void CloseStatisticForm() {
    if (statisticForm) {
        statisticForm->close();
        delete statisticForm.data();
    }
    // Cleared even when no window exists.
    Lottery().StatisticsFormOpen = false;
}
