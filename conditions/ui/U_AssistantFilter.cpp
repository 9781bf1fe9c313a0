/*
 * Runs the Filters Assistant: it shows the drawings of a chosen From..To range, computes a
 * statistic for the opener's condition tag and ticked positions, and shows the result as table
 * rows and as a paged bar or line chart. RunFiltersAssistant creates the dialog, Prepare sets the
 * tag, editor and position list, and exec runs it. Data flows from range_ and the global
 * AssistantPositions into RefreshAssistant, then through AssistantStatistic into a TValueView
 * whose rows fill the result grid and whose points fill the chart pages. Lottery().AssistantValue
 * is shared state: it is cleared at construction, set by a view's proposal or by the default
 * button, cleared by the bottom close button, and returned to the caller.
 */
#include "conditions/ui/U_AssistantFilter.h"

#include "calculators/FrequencyTable.h"
#include "lottery/LotterySettings.h"
#include "lottery/U_DataMod.h"
#include "lottery/WorkTables.h"
#include "platform/Dataset.h"
#include "platform/Exceptions.h"
#include "platform/SafeFile.h"
#include "widgets/U_BadDrawingLines.h"
#include "widgets/U_ChartPage.h"
#include "widgets/U_PagedPreview.h"
#include "widgets/U_RowTableModel.h"
#include "widgets/U_WindowParts.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBuffer>
#include <QButtonGroup>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <memory>

// Rebuilt from the ticks on each range or tick change, and read by RefreshAssistant as the
// statistic's positions.
std::vector<int> AssistantPositions;
QPointer<TassistantfilterForm> assistantfilterForm;

namespace {

// The number of points each chart page shows. For example, 120 points make 3 pages, and the last
// page holds 20.
constexpr int kPointsPerPage = 50;
const QColor kRed(255, 0, 0);

// The button is text-only and never takes keyboard focus; a hint is set only when one is given.
QToolButton* ToolButton(QToolBar* bar, const char* name, const QString& caption, const QString& hint = {}) {
    auto* button = new QToolButton(bar);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setFocusPolicy(Qt::NoFocus);
    if (!hint.isEmpty()) SetHint(button, hint);
    bar->addWidget(button);
    return button;
}

// A read-only grid that selects whole rows, has no row-number header, and uses fixed 20-pixel
// rows.
QTableView* Grid(QWidget* parent, const char* name) {
    auto* grid = new QTableView(parent);
    grid->setObjectName(name);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(20);
    return grid;
}

// Keeps a check list that wraps its items as high as its rows of items, so that they fill the box
// at every scale and width instead of standing in the top of it.
class TRowsHigh : public QObject {
public:
    // The helper is parented to the list, so it is deleted with the list. It refits when items are
    // inserted or removed and when the list is resized or its font changes.
    explicit TRowsHigh(QListWidget* list) : QObject(list), list_(list) {
        list->installEventFilter(this);
        connect(list->model(), &QAbstractItemModel::rowsInserted, this, &TRowsHigh::Fit);
        connect(list->model(), &QAbstractItemModel::rowsRemoved, this, &TRowsHigh::Fit);
        Fit();
    }

protected:
    // It returns false so the list still handles every event itself.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange) Fit();
        return false;
    }

private:
    static constexpr int kItemWidth = 48;
    QListWidget* list_;

    // Each cell is 48 pixels wide and one item tall. For example, 10 items in a 200-pixel-wide
    // contents rect give 4 per row and 3 rows, so the height is 3 rows plus two frame widths.
    // Values are set only when they differ, so the resize caused by setFixedHeight refits to the
    // same size and stops there.
    void Fit() {
        // With no items, the font height stands in for the row height.
        const int row = list_->count() > 0 ? list_->sizeHintForRow(0) : list_->fontMetrics().height();
        if (list_->gridSize() != QSize(kItemWidth, row)) list_->setGridSize(QSize(kItemWidth, row));
        // Its own width: a resize reaches this filter before the list has resized its viewport.
        const int perRow = std::max(1, list_->contentsRect().width() / kItemWidth);
        const int rows = std::max(1, (static_cast<int>(list_->count()) + perRow - 1) / perRow);
        const int height = rows * row + 2 * list_->frameWidth();
        if (list_->height() != height || list_->minimumHeight() != height) list_->setFixedHeight(height);
    }
};

}  // namespace

TassistantfilterForm::TassistantfilterForm(QWidget* owner) : TForm<QDialog>(owner) {
    setObjectName("assistantfilterForm");
    setWindowTitle("Filters Assistant");
    resize(1000, 680);
    // Every opening starts without a proposal, so an earlier kind's value never reaches this one.
    Lottery().AssistantValue.clear();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);

    auto* tools = new QToolBar(this);
    tools->setObjectName("ToolBar");
    BtnSave = ToolButton(tools, "BtnSave", "Save");
    BtnPrint = ToolButton(tools, "BtnPrint", "Print");
    BtnLeft = ToolButton(tools, "BtnLeft", "Pre");
    BtnRight = ToolButton(tools, "BtnRight", "Next");
    RzToolButtonBar = ToolButton(tools, "RzToolButtonBar", "Bar", "Bar Chart");
    RzToolButtonLine = ToolButton(tools, "RzToolButtonLine", "Line", "Line Chart");
    BtnHelp = ToolButton(tools, "BtnHelp", "Help");
    BtnCancel = ToolButton(tools, "BtnCancel", "Close");
    // The group is exclusive, so exactly one of Bar and Line is checked, starting with Bar;
    // RefreshAssistant reads the Line button to choose the chart.
    auto* kinds = new QButtonGroup(this);
    kinds->setExclusive(true);
    for (QToolButton* b : {RzToolButtonBar, RzToolButtonLine}) {
        b->setCheckable(true);
        kinds->addButton(b);
    }
    RzToolButtonBar->setChecked(true);
    column->addWidget(tools);

    auto* rangePanel = MakePanel(this, "RangePanel");
    auto* range = new QHBoxLayout(rangePanel);
    range->setContentsMargins(4, 2, 4, 2);
    range->addWidget(MakeLabel(rangePanel, "Label1", "From:"));
    fromComboBox = MakeList(rangePanel, "fromComboBox", {}, -1);
    fromComboBox->setMaxVisibleItems(20);
    fromComboBox->setMinimumContentsLength(10);
    range->addWidget(fromComboBox);
    range->addWidget(MakeLabel(rangePanel, "Label2", "To:"));
    toComboBox = MakeList(rangePanel, "toComboBox", {}, -1);
    toComboBox->setMaxVisibleItems(20);
    toComboBox->setMinimumContentsLength(10);
    range->addWidget(toComboBox);
    Label = MakeLabel(rangePanel, "Label", "");
    Label->setMinimumWidth(130);
    range->addWidget(Label);
    Label3 = MakeLabel(rangePanel, "Label3", "Contain Positions:");
    range->addWidget(Label3);
    seposCheckList = new QListWidget(rangePanel);
    seposCheckList->setObjectName("seposCheckList");
    seposCheckList->setFlow(QListView::LeftToRight);
    seposCheckList->setWrapping(true);
    seposCheckList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    seposCheckList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The helper is owned by the list, so the pointer needs no variable.
    new TRowsHigh(seposCheckList);
    range->addWidget(seposCheckList, 1);
    column->addWidget(rangePanel);

    // The left splitter stacks the drawings grid over the result grid at equal stretch. The right
    // pane holds the two charts, which take all extra width, starting at 330 and 630 pixels.
    auto* body = new QSplitter(Qt::Horizontal, this);
    auto* left = new QSplitter(Qt::Vertical, body);
    DBGridEhdrawings = Grid(left, "DBGridEhdrawings");
    DBGridEhFBase = Grid(left, "DBGridEhFBase");
    left->setStretchFactor(0, 1);
    left->setStretchFactor(1, 1);
    auto* charts = new QWidget(body);
    auto* chartColumn = new QVBoxLayout(charts);
    chartColumn->setContentsMargins(0, 0, 0, 0);

    // The bar chart has a single red bar set with value labels outside the bar ends; ShowChartPage
    // replaces its values on every page.
    auto* barChart = new QChart;
    barChart->legend()->hide();
    auto* bars = new QBarSeries(barChart);
    bars->setObjectName("Series31");
    bars->setLabelsVisible(true);
    bars->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    Series31 = new QBarSet("", bars);
    Series31->setObjectName("Series31");
    Series31->setColor(kRed);
    bars->append(Series31);
    barChart->addSeries(bars);
    AttachBarAxes(barChart, bars);
    Chart = new QChartView(barChart, charts);
    Chart->setObjectName("Chart");
    Chart->setRenderHint(QPainter::Antialiasing);
    chartColumn->addWidget(Chart);

    // The line chart starts hidden, and RefreshAssistant swaps the two charts whenever the Line
    // button's state changes.
    auto* lineChart = new QChart;
    lineChart->legend()->hide();
    BarSeries1 = new QLineSeries(lineChart);
    BarSeries1->setObjectName("BarSeries1");
    MarkLinePoints(BarSeries1, kRed);
    lineChart->addSeries(BarSeries1);
    AttachCategoryAxes(lineChart, BarSeries1);
    Chart2 = new QChartView(lineChart, charts);
    Chart2->setObjectName("Chart2");
    Chart2->setRenderHint(QPainter::Antialiasing);
    Chart2->hide();
    chartColumn->addWidget(Chart2);
    body->addWidget(left);
    body->addWidget(charts);
    body->setStretchFactor(0, 0);
    body->setStretchFactor(1, 1);
    body->setSizes({330, 630});
    column->addWidget(body, 1);

    auto* bottom = MakePanel(this, "BottomPanel");
    auto* row = new QHBoxLayout(bottom);
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(MakeLabel(bottom, "Label4", "Default Condition Value:"));
    EditDefaultValue = new QLineEdit(bottom);
    EditDefaultValue->setObjectName("EditDefaultValue");
    EditDefaultValue->setReadOnly(true);
    row->addWidget(EditDefaultValue, 1);
    BitBtnOkDefault = MakeButton(bottom, "BitBtnOkDefault", "Default Value (&S)");
    BitBtnCnacel = MakeButton(bottom, "BitBtnCnacel", "Closel(&C)", "Close");
    row->addWidget(BitBtnOkDefault);
    row->addWidget(BitBtnCnacel);
    column->addWidget(bottom);

    // Both grids start with their field lists and no rows; ShowDrawings and ShowResults later
    // supply shared row sets.
    drawingsRows_ = new TRowTableModel(this);
    drawingsRows_->SetRows(WorkTableFields("tmpDrawings"), nullptr);
    DBGridEhdrawings->setModel(drawingsRows_);
    resultRows_ = new TRowTableModel(this);
    resultRows_->SetRows(FrequencyFields(), nullptr);
    DBGridEhFBase->setModel(resultRows_);

    // Only what the user does starts a refill: a choice in a date box, a tick, a button.
    ConnectGuarded(fromComboBox, &QComboBox::activated, this, &TassistantfilterForm::fromComboBoxChange);
    // QComboBox::activated fires only on user choice, so the programmatic index changes in
    // FormShow start no refill through this connection.
    ConnectGuarded(toComboBox, &QComboBox::activated, this, &TassistantfilterForm::fromComboBoxChange);
    // Only user ticks arrive here, because Prepare blocks the list's signals while it builds the
    // items.
    ConnectGuarded(seposCheckList, &QListWidget::itemChanged, this, &TassistantfilterForm::seposCheckListChange);
    ConnectGuarded(RzToolButtonBar, &QToolButton::clicked, this, &TassistantfilterForm::RzToolButtonBarClick);
    ConnectGuarded(RzToolButtonLine, &QToolButton::clicked, this, &TassistantfilterForm::RzToolButtonLineClick);
    ConnectGuarded(BtnLeft, &QToolButton::clicked, this, &TassistantfilterForm::BtnLeftClick);
    ConnectGuarded(BtnRight, &QToolButton::clicked, this, &TassistantfilterForm::BtnRightClick);
    ConnectGuarded(BtnSave, &QToolButton::clicked, this, &TassistantfilterForm::BtnSaveClick);
    ConnectGuarded(BtnPrint, &QToolButton::clicked, this, &TassistantfilterForm::BtnPrintClick);
    ConnectGuarded(BtnHelp, &QToolButton::clicked, this, &TassistantfilterForm::BtnHelpClick);
    ConnectGuarded(BtnCancel, &QToolButton::clicked, this, &TassistantfilterForm::BtnCancelClick);
    ConnectGuarded(BitBtnOkDefault, &QPushButton::clicked, this, &TassistantfilterForm::BitBtnOkDefaultClick);
    ConnectGuarded(BitBtnCnacel, &QPushButton::clicked, this, &TassistantfilterForm::BitBtnCnacelClick);
}

// The caption suffix is appended to the current title, so each call adds it again. The signal
// blocker keeps item creation from reaching seposCheckListChange before any drawings are read.
void TassistantfilterForm::Prepare(const TAssistantOpening& opening) {
    ConditionTag = opening.ConditionTag;
    EditorChoice = opening.Editor;
    setWindowTitle(windowTitle() + QString::fromStdString(opening.CaptionSuffix));
    const QSignalBlocker block(seposCheckList);
    seposCheckList->clear();
    for (const auto& [text, ticked] : opening.Positions) {
        auto* item = new QListWidgetItem(QString::fromStdString(text), seposCheckList);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
    seposCheckList->setVisible(opening.ShowPositions);
    Label3->setVisible(opening.ShowPositions);
    if (!opening.ShowPositions) seposCheckList->clear();  // a hidden list gives no positions
}

// This shows the last 20 drawings: with 300 drawings, From is index 280 and To is index 299. The
// lists are filled under signal blockers, and then a single explicit fromComboBoxChange does the
// refill.
void TassistantfilterForm::FormShow() {
    // A drawings file that cannot be read leaves the drawings work table empty, not with the rows
    // an earlier Assistant wrote there.
    range_ = {};
    ShowDrawings({});
    history_ = TDrawingHistory::Read(Lottery().DrawingsFile, {Lottery().DigitCount, Lottery().MaxNumber});
    if (!history_.Readable()) throw EFileError("Cannot open file \"" + Lottery().DrawingsFile + "\"");
    QStringList labels;
    labels.reserve(history_.Count());
    for (const std::string& label : history_.Labels()) labels << QString::fromStdString(label);
    {
        const QSignalBlocker blockFrom(fromComboBox), blockTo(toComboBox);
        fromComboBox->clear();
        toComboBox->clear();
        fromComboBox->addItems(labels);
        toComboBox->addItems(labels);
        const int count = history_.Count();
        SetItemIndex(fromComboBox, count - 20);
        SetItemIndex(toComboBox, count - 1);
    }
    fromComboBoxChange();
    DBGridEhFBase->scrollToTop();
}

// With no From selection, range_ becomes an empty history, which empties the drawings grid and
// shows a total of 0.
void TassistantfilterForm::CopyRange() {
    const int from = fromComboBox->currentIndex();
    range_ = from < 0 ? TDrawingHistory()
                      : LeaveOutBadLines(this, namedFaults_, history_.Range(from, toComboBox->currentIndex()));
    std::vector<std::vector<std::string>> rows;
    rows.reserve(static_cast<size_t>(range_.Count()));
    for (int i = 0; i < range_.Count(); ++i)
        rows.push_back({range_.Labels()[static_cast<size_t>(i)], range_.NumbersTexts()[static_cast<size_t>(i)]});
    ShowDrawings(std::move(rows));
    Label->setText("Total: " + QString::number(range_.Count()) + " Drawings");
}

// Returns each item's text and whether it is ticked, in list order.
std::vector<std::pair<std::string, bool>> CheckListItems(const QListWidget* list) {
    std::vector<std::pair<std::string, bool>> items;
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        items.emplace_back(item->text().toStdString(), item->checkState() == Qt::Checked);
    }
    return items;
}

void TassistantfilterForm::RebuildPositions() { AssistantPositions = TickedPositions(CheckListItems(seposCheckList)); }

// The order matters: the range is copied first, then the positions are rebuilt, and only then does
// RefreshAssistant read both.
void TassistantfilterForm::fromComboBoxChange() {
    CopyRange();
    RebuildPositions();
    RefreshAssistant();
}

void TassistantfilterForm::seposCheckListChange() {
    RebuildPositions();
    RefreshAssistant();
}

// Both chart buttons only refresh, which swaps the visible chart and rebuilds its view with the
// matching statistic view.
void TassistantfilterForm::RzToolButtonBarClick() { RefreshAssistant(); }
void TassistantfilterForm::RzToolButtonLineClick() { RefreshAssistant(); }

void TassistantfilterForm::RefreshAssistant() {
    const bool line = RzToolButtonLine->isChecked();
    Chart->setVisible(!line);
    Chart2->setVisible(line);
    DBGridEhdrawings->scrollToTop();
    // The result table is emptied unless a view refills it: a failing or absent statistic
    // leaves it empty.
    const auto emptyResults = [this] { ShowResults({}); };

    TAssistantInput input;
    input.ConditionTag = ConditionTag;
    input.Drawings.Numbers = range_.Numbers();
    input.Positions = AssistantPositions;
    input.MaxNumber = Lottery().MaxNumber;
    input.DigitCount = Lottery().DigitCount;
    input.Editor = EditorChoice;
    TAssistantStatistic statistic;
    // A throwing statistic first empties the result table, so no rows from an earlier range
    // remain, and then rethrows to the caller.
    try {
        statistic = AssistantStatistic(input);
    } catch (...) {
        emptyResults();
        throw;
    }
    if (!statistic.WindowCaption.empty()) setWindowTitle(QString::fromStdString(statistic.WindowCaption));
    if (!statistic.Computed) emptyResults();
    if (statistic.Computed) {
        // The line chart plots value frequency against each drawing label, while the bar chart
        // plots the distribution of values.
        const TValueView view =
            line ? ValueFrequency(statistic.Values, range_.Labels(), statistic.Caption, statistic.PositionsText)
                 : ValueDistribution(statistic.Values, statistic.Caption, statistic.PositionsText);
        ShowView(view, line, statistic.Caption);
    }

    // The columns take the grid's whole width; the first, titled with the statistic's caption,
    // never cuts it.
    FitColumns(DBGridEhFBase, 0, {0, 0, 90});
    // A caption too long for the panel widens the panel, at the chart's cost; the chart keeps
    // three fifths of the body, and a longer caption scrolls in its grid.
    const int missing = DBGridEhFBase->horizontalHeader()->length() - DBGridEhFBase->viewport()->width();
    // The body splitter is the result grid's grandparent. For example, with a 330/630 split and
    // 100 missing pixels, the widening is min(100, 630 − 960·3/5) = 54, giving 384/576.
    if (auto* body = qobject_cast<QSplitter*>(DBGridEhFBase->parentWidget()->parentWidget()); body && missing > 0) {
        const int panel = body->sizes().value(0), charts = body->sizes().value(1);
        const int widen = std::min(missing, charts - (panel + charts) * 3 / 5);
        if (widen > 0) body->setSizes({panel + widen, charts - widen});
    }
    DBGridEhdrawings->setColumnWidth(1, 120);
    // This shows the proposal ShowView may have just stored; without one, the earlier
    // AssistantValue stays.
    EditDefaultValue->setText(QString::fromStdString(Lottery().AssistantValue));
}

// Only the shown chart's points are replaced and reset to page 1; the other chart keeps its old
// points and page. A view without a proposal leaves AssistantValue as it was.
void TassistantfilterForm::ShowView(const TValueView& view, bool line, const std::string& caption) {
    ShowResults(view.Rows, caption);
    DBGridEhFBase->scrollToTop();
    if (view.Proposal) Lottery().AssistantValue = *view.Proposal;

    QChartView* chart = line ? Chart2 : Chart;
    SetWholeTitle(chart->chart(), QString::fromStdString(view.Title));
    ChartPoints& points = PointsOf(chart);
    points.Points = view.Points;
    points.Page = 1;
    ShowChartPage(chart);
}

// The work tables are filled as before for whoever reads them; the grids show the window's rows.
void TassistantfilterForm::ShowDrawings(std::vector<std::vector<std::string>> rows) {
    // The work table is written only when DataMod exists; the grid always gets the rows.
    if (DataMod) ReplaceWorkTableRows(DataMod->daConnect, drawingsRows_->Fields(), rows);
    drawingsRows_->SetRows(drawingsRows_->Fields(),
                           std::make_shared<const TRowTableModel::TRows>(std::move(rows)));
}

// The work table receives the unchanged field list; only the grid's copy has its Value column
// retitled with the caption.
void TassistantfilterForm::ShowResults(std::vector<std::vector<std::string>> rows, const std::string& caption) {
    TFieldList fields = resultRows_->Fields();
    if (DataMod) ReplaceWorkTableRows(DataMod->daConnect, fields, rows);
    if (!caption.empty()) fields.Field("Value").Title = caption;
    resultRows_->SetRows(std::move(fields), std::make_shared<const TRowTableModel::TRows>(std::move(rows)));
}

// Chart2 maps to the line points, and every other chart to the bar points.
TassistantfilterForm::ChartPoints& TassistantfilterForm::PointsOf(const QChartView* chart) {
    return chart == Chart2 ? line_ : bars_;
}
const TassistantfilterForm::ChartPoints& TassistantfilterForm::PointsOf(const QChartView* chart) const {
    return chart == Chart2 ? line_ : bars_;
}

// isVisibleTo works even while the dialog itself is hidden; if the bar chart is not visible, the
// line chart is used.
QChartView* TassistantfilterForm::VisibleChart() const { return Chart->isVisibleTo(this) ? Chart : Chart2; }

int TassistantfilterForm::ChartPage(const QChartView* chart) const { return PointsOf(chart).Page; }

// There is always at least one page, even with no points. For example, 101 points make 3 pages.
int TassistantfilterForm::ChartPages(const QChartView* chart) const {
    const int count = static_cast<int>(PointsOf(chart).Points.size());
    return std::max(1, (count + kPointsPerPage - 1) / kPointsPerPage);
}

// The page's slice runs from first to end: page 3 of 120 points covers indices 100 to 119. The Y
// range starts at 0, so the axis always includes zero; for example, values 3 to 9 scale the axis
// from 0 to 9.
void TassistantfilterForm::ShowChartPage(QChartView* chart) {
    const ChartPoints& page = PointsOf(chart);
    const int count = static_cast<int>(page.Points.size());
    const int first = std::min(count, (page.Page - 1) * kPointsPerPage);
    const int end = std::min(count, first + kPointsPerPage);
    long long low = 0, high = 0;
    for (int i = first; i < end; ++i) {
        low = std::min(low, page.Points[static_cast<size_t>(i)].Y);
        high = std::max(high, page.Points[static_cast<size_t>(i)].Y);
    }
    auto* axisY = qobject_cast<QValueAxis*>(chart->chart()->axes(Qt::Vertical).value(0));
    if (axisY) ScaleWholeNumberAxis(axisY, low, high);

    if (chart == Chart) {
        QList<qreal> heights;
        QStringList labels;
        for (int i = first; i < end; ++i) {
            heights << static_cast<qreal>(page.Points[static_cast<size_t>(i)].Y);
            labels << QString::fromStdString(page.Points[static_cast<size_t>(i)].Label);
        }
        Series31->remove(0, Series31->count());
        Series31->append(heights);
        if (auto* axisX = qobject_cast<QBarCategoryAxis*>(chart->chart()->axes(Qt::Horizontal).value(0)))
            ShowBarNames(chart->chart(), axisX, labels);
        return;
    }
    ShowCategoryPoints(BarSeries1, qobject_cast<QCategoryAxis*>(chart->chart()->axes(Qt::Horizontal).value(0)),
                       page.Points, first, end);
}

// Both charts page together, each only while above page 1, so the hidden chart moves too.
void TassistantfilterForm::BtnLeftClick() {
    for (QChartView* chart : {Chart, Chart2}) {
        ChartPoints& page = PointsOf(chart);
        if (page.Page > 1) {
            --page.Page;
            ShowChartPage(chart);
        }
    }
}

// Each chart advances only while below its own page count, so charts with different point counts
// can stop on different pages.
void TassistantfilterForm::BtnRightClick() {
    for (QChartView* chart : {Chart, Chart2}) {
        ChartPoints& page = PointsOf(chart);
        if (page.Page < ChartPages(chart)) {
            ++page.Page;
            ShowChartPage(chart);
        }
    }
}

void TassistantfilterForm::BtnSaveClick() {
    // The window asks its own replace question, on the name with ".Bmp" appended.
    const QString chosen = QFileDialog::getSaveFileName(PlayerWindow(this), "Save", {}, "Bitmap file (*.Bmp)", nullptr,
                                                        QFileDialog::DontConfirmOverwrite);
    // An empty name means the dialog was cancelled.
    if (chosen.isEmpty()) return;
    SaveChartPicture(chosen);
}

// The picture is encoded into memory first, so a failed grab throws before any file is touched; a
// declined replace question returns with nothing written.
void TassistantfilterForm::SaveChartPicture(const QString& chosen) {
    const std::string name = BitmapFileName(chosen.toStdString());
    if (FileExists(name) && QMessageBox::warning(PlayerWindow(this), "Replace?", "File exists replace it? ",
                                                 QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!VisibleChart()->grab().save(&buffer, "BMP")) throw EFileError("Cannot write the picture of the chart");
    WriteFileAtomically(name, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

// Prints at once on the default printer.
void TassistantfilterForm::BtnPrintClick() {
    QPrinter printer;
    // When no printer can be used, nothing is printed.
    if (NoPrinterToPrintOn(printer, this)) return;
    PrintChart(printer);
}

namespace {

// The chart on one page, in the page's middle.
class TChartSheet : public TPagedDocument {
public:
    explicit TChartSheet(QChartView* chart) : chart_(chart) {}
    int LayOut(QPrinter* printer) override {
        page_ = printer->pageLayout().paintRectPixels(printer->resolution());
        return 1;
    }
    void PaintPage(QPainter& painter, int) override {
        const int w = page_.width(), h = page_.height();
        const QRect target(w / 5, h / 3, w - w / 5 - w / 5, h - h / 5 - h / 3);
        chart_->render(&painter, target, chart_->rect());
    }

private:
    QChartView* chart_;
    QRect page_;
};

}  // namespace

void TassistantfilterForm::PrintChart(QPrinter& printer) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The deleter restores the cursor on every exit, exceptions included. A non-null pointer is
    // passed because unique_ptr calls its deleter only for a non-null pointer.
    const std::unique_ptr<void, void (*)(void*)> restore(this, [](void*) { QApplication::restoreOverrideCursor(); });
    TChartSheet sheet(VisibleChart());
    PrintPagedDocument(&printer, sheet, this);
}

void TassistantfilterForm::BtnHelpClick() {
    // Opens Manual.Chm from the application folder with the desktop's handler for that file type.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(Lottery().AppDir + "Manual.Chm")));
}

void TassistantfilterForm::BtnCancelClick() { close(); }

// The read-only edit's text becomes the returned value.
void TassistantfilterForm::BitBtnOkDefaultClick() {
    Lottery().AssistantValue = EditDefaultValue->text().toStdString();
    close();
}

// Clearing the value makes the caller receive an empty string; the toolbar Close keeps whatever
// value is set.
void TassistantfilterForm::BitBtnCnacelClick() {
    Lottery().AssistantValue.clear();
    close();
}

// The unique_ptr deletes the dialog after exec, which turns the global QPointer null. The return
// value is read after that deletion, from the shared settings rather than from the dialog.
std::string RunFiltersAssistant(QWidget* owner, const TAssistantOpening& opening) {
    auto* form = new TassistantfilterForm(owner);
    assistantfilterForm = form;
    const std::unique_ptr<TassistantfilterForm> free(form);
    form->Prepare(opening);
    form->exec();
    return Lottery().AssistantValue;
}
