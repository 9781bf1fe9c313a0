/*
 * Runs the prediction window: a trend map of a chosen range of drawings ending in a clickable
 * next-drawing row, a memo page, and a verification page with a chart and a frequency grid.
 * FormShow reads the labels, restores the controls and map look from Current_Set.ini, then builds
 * the map once; FormClose writes the same keys back. Range, position, mode and page changes
 * rebuild the map or verify. Each built grid goes both to a model and to a work-table write queued
 * for after painting. Next-drawing marks are kept alike in that last row, its work-table row and a
 * file in the lottery folder.
 */
#include "statistics/ui/U_PredictionForm.h"

#include "platform/Exceptions.h"
#include "platform/SafeFile.h"
#include "widgets/U_BadDrawingLines.h"
#include "widgets/WindowsColor.h"
#include "lottery/DrawingHistory.h"
#include "lottery/LotterySettings.h"
#include "widgets/U_Application.h"
#include "widgets/U_ChartPage.h"
#include "lottery/U_DataMod.h"
#include "widgets/U_GridExport.h"
#include "widgets/U_IdleWrites.h"
#include "widgets/U_ProgressForm.h"
#include "widgets/U_WindowParts.h"
#include "calculators/FrequencyTable.h"
#include "statistics/Prediction.h"
#include "lottery/WorkTables.h"
#include "statistics/ui/U_DrawingsDisplay.h"
#include "statistics/ui/U_ExportForm.h"
#include "statistics/ui/U_getnumForm.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>

#include <filesystem>

// Other dialogs reach this window through this pointer; being a QPointer, it reads null once the
// window is destroyed.
QPointer<TPredictionForm> PredictionForm;
// Filled by ReadSelectedPositions with the 1-based numbers of the ticked positions, in list order;
// the trend build passes it on as its positions.
std::vector<int> SelectedPositions;

namespace {

// Every key this window reads or writes in the settings file lies in this one section.
const char* const kSection = "LotteryParam";
constexpr int kDefaultCellColor = 17919;      // RGB (255, 69, 0)
constexpr int kDefaultGridColor = 14286847;   // RGB (255, 255, 217)

// Packs a colour as the settings store it, red lowest; for example, QColor(255, 69, 0) gives 255 +
// (69 << 8) = 17919, the default cell colour.
int ToWindowsColor(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

// The window's settings file sits in the application folder; it is read on show and written on
// close.
std::string SettingsPath() { return Lottery().AppDir + "Current_Set.ini"; }

// A missing drawings file is not an error here; only a file that exists yet cannot be read throws
// EFileError, which reaches the caller.
TDrawingHistory ReadDrawings() {
    const TLotterySettings& lottery = Lottery();
    const std::string& path = lottery.DrawingsFile;
    TDrawingHistory history = TDrawingHistory::Read(path, {lottery.DigitCount, lottery.MaxNumber});
    if (!history.Readable() && FileExists(path)) throw EFileError("Cannot open file \"" + path + "\".");
    return history;
}

// The memo's text colour.
QTextCharFormat NavyText() {
    QTextCharFormat navy;
    navy.setForeground(QColor(0, 0, 128));
    return navy;
}

// The query is closed before its SQL changes and opened again, so the new text takes effect on a
// fresh open.
void Reopen(TADOQuery& query, const std::string& sql) {
    query.Close();
    query.SetSQL(sql);
    query.Open();
}

}  // namespace

// ---- TPredictionForm --------------------------------------------------------------------

TPredictionForm::TPredictionForm(QWidget* owner)
    : TForm<QDialog>(owner, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      perdictionQuery_(DataMod ? &DataMod->daConnect : nullptr, "perdictionQuery") {
    setObjectName("PredictionForm");
    setWindowTitle("Prediction");
    resize(863, 531);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);

    // Top bar: range, total, formula and count, the page command.
    auto* top = new QHBoxLayout;
    FromLabel = MakeLabel(this, "FromLabel", "From:");
    ToLabel = MakeLabel(this, "ToLabel", "To:");
    // Both range lists start with no entries and no selection; LoadDrawingLabels fills them on
    // show.
    fromComboBox = MakeList(this, "fromComboBox", {}, -1);
    toComboBox = MakeList(this, "toComboBox", {}, -1);
    // A long daily game lists tens of thousands of labels: both lists share one model that makes
    // a label's text only when it is shown, lay their rows out at one height, and take the
    // width of a date's longest label rather than measuring every entry.
    drawingLabels_ = new TDrawingLabels([](const std::string& label) { return QString::fromStdString(label); }, this);
    for (QComboBox* combo : {fromComboBox, toComboBox}) {
        combo->setModel(drawingLabels_);
        // Only a QListView popup can take the uniform-height hint; any other view is left as it
        // is.
        if (auto* rows = qobject_cast<QListView*>(combo->view())) rows->setUniformItemSizes(true);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(10);
        combo->setIconSize(QSize(0, 0));
        combo->setMaxVisibleItems(20);
        combo->setMinimumWidth(110);
        QFont f = combo->font();
        f.setBold(true);
        combo->setFont(f);
        // Navy on light yellow, from one palette for every window (a style sheet or a palette of
        // the box's own gives the style's cached pixmaps new keys, kept by Qt's pixmap cache).
        combo->setStyle(NavyOnYellowStyle());
    }
    LabelTotal = MakeLabel(this, "LabelTotal", "Total: Drawings");
    LabelTotal->setMinimumWidth(140);
    Label3 = MakeLabel(this, "Label3", "Formula:");
    formulaComboBox = MakeList(this, "formulaComboBox", {"Formula-1", "Formula-2", "Formula-3", "Formula-4", "Formula-5"}, 0);
    Label5 = MakeLabel(this, "Label5", "Prediction Count:");
    // Index 3 is the entry "6", the starting prediction count.
    precountComboBox = MakeList(this, "precountComboBox", {"3", "4", "5", "6", "7", "8"}, 3);
    BitBtnBuild = MakeButton(this, "BitBtnBuild", "Predict Now");
    // Hidden on the trend page; RzPageControlChange shows it and sets its text on the other pages.
    BitBtnBuild->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{FromLabel, fromComboBox, ToLabel, toComboBox, LabelTotal, Label3,
                                                      formulaComboBox, Label5, precountComboBox, BitBtnBuild})
        top->addWidget(w);
    top->addStretch(1);
    outer->addLayout(top);

    RzPageControl = new QTabWidget(this);
    RzPageControl->setObjectName("RzPageControl");
    outer->addWidget(RzPageControl, 1);

    // The grids show the rows this window computed: the statistics window writes the same
    // tables, and a closed window's rows are gone with it.
    distributingSource = new TTrendSource(this);
    validationSource = new TRowTableModel(this);
    tmpSource = new TRowTableModel(this);

    // Page 0: the trend map and its tools.
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    auto* mapRow = new QHBoxLayout(TabSheet1);
    mapRow->setContentsMargins(2, 2, 2, 2);
    distributingDBGridEh = new QTableView(TabSheet1);
    distributingDBGridEh->setObjectName("distributingDBGridEh");
    distributingDBGridEh->setEditTriggers(QAbstractItemView::NoEditTriggers);
    distributingDBGridEh->verticalHeader()->setDefaultSectionSize(20);
    distributingDBGridEh->horizontalHeader()->setDefaultSectionSize(22);
    distributingDBGridEh->setContextMenuPolicy(Qt::CustomContextMenu);
    distributingDBGridEh->setModel(distributingSource);
    PaintMarkedCellsOnly(distributingDBGridEh, distributingSource);
    mapRow->addWidget(distributingDBGridEh, 1);
    auto* tools = new QVBoxLayout;
    auto tool = [&](const char* name, const QString& text, const QString& hint) {
        auto* b = new QToolButton(TabSheet1);
        b->setObjectName(name);
        b->setText(text);
        b->setMinimumWidth(60);
        SetHint(b, hint);
        tools->addWidget(b);
        return b;
    };
    setSpeedButton = tool("setSpeedButton", "Display", "Drawings Display");
    expSpeedButton = tool("expSpeedButton", "Export", "Export");
    getnumSpeedButton = tool("getnumSpeedButton", "Pick", "Pick Nest Drawing Numbers");
    digitRadioButton = new QRadioButton("Digit", TabSheet1);
    digitRadioButton->setObjectName("digitRadioButton");
    digitRadioButton->setChecked(true);
    signRadioButton = new QRadioButton("Sign", TabSheet1);
    signRadioButton->setObjectName("signRadioButton");
    signComboBox = MakeList(TabSheet1, "signComboBox", {"A", "B", "C", "D", "E", "F", "G", "a", "b", "c", "d", "e", "f", "g"}, 0);
    // Enabled only while "Sign" is checked; the two radio clicks switch it.
    signComboBox->setEnabled(false);
    tools->addWidget(digitRadioButton);
    tools->addWidget(signRadioButton);
    tools->addWidget(signComboBox);
    tools->addStretch(1);
    mapRow->addLayout(tools);
    RzPageControl->addTab(TabSheet1, "Drawings Trend");

    // Page 1: the Predictor memo.
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName("TabSheet2");
    auto* memoBox = new QVBoxLayout(TabSheet2);
    RzMemo = new QPlainTextEdit(TabSheet2);
    RzMemo->setObjectName("RzMemo");
    RzMemo->setReadOnly(true);
    RzMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont memoFont = RzMemo->font();
    memoFont.setBold(true);
    memoFont.setPointSize(12);
    RzMemo->setFont(memoFont);
    // Navy by the text's own format: a palette of the memo's own would give its frame and scroll
    // bars new keys in the style's pixmap cache in every window.
    RzMemo->setCurrentCharFormat(NavyText());
    memoBox->addWidget(RzMemo);
    RzPageControl->addTab(TabSheet2, "Predictor");

    // Page 2: the Correct Count chart over the Validation rows and their frequency rows.
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName("TabSheet3");
    auto* verify = new QVBoxLayout(TabSheet3);
    verify->setContentsMargins(2, 2, 2, 2);
    auto* chart = new QChart;
    chart->legend()->hide();
    BarSeries1 = new QLineSeries;
    BarSeries1->setObjectName("BarSeries1");
    BarSeries1->setColor(QColor(0, 0, 255));
    BarSeries1->setPointsVisible(true);
    BarSeries1->setPointLabelsVisible(true);
    BarSeries1->setPointLabelsFormat("@yPoint");
    chart->addSeries(BarSeries1);
    AttachCategoryAxes(chart, BarSeries1);
    comChart2 = new QChartView(chart, TabSheet3);
    comChart2->setObjectName("comChart2");
    comChart2->setMinimumHeight(170);
    ChartScroll = new QScrollBar(Qt::Horizontal, TabSheet3);
    ChartScroll->setObjectName("ChartScroll");
    auto* grids = new QSplitter(Qt::Horizontal, TabSheet3);
    validationDBGridEh = new QTableView(grids);
    validationDBGridEh->setObjectName("validationDBGridEh");
    validationDBGridEh->setSelectionMode(QAbstractItemView::ExtendedSelection);
    validationDBGridEh->setEditTriggers(QAbstractItemView::NoEditTriggers);
    validationDBGridEh->verticalHeader()->setDefaultSectionSize(20);
    validationDBGridEh->setContextMenuPolicy(Qt::CustomContextMenu);
    validationDBGridEh->setModel(validationSource);
    DBGridEh1 = new QTableView(grids);
    DBGridEh1->setObjectName("DBGridEh1");
    DBGridEh1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridEh1->verticalHeader()->setDefaultSectionSize(20);
    DBGridEh1->setContextMenuPolicy(Qt::CustomContextMenu);
    DBGridEh1->setModel(tmpSource);
    grids->setStretchFactor(0, 3);
    grids->setStretchFactor(1, 1);
    verify->addWidget(comChart2, 2);
    verify->addWidget(ChartScroll);
    verify->addWidget(grids, 3);
    RzPageControl->addTab(TabSheet3, "Verification");
    // Must follow the chart view, scroll bar and frequency model above, since clearing uses all
    // three.
    ClearVerificationStats();  // nothing verified yet

    // Bottom bar: the positions the map shows.
    auto* bottom = new QHBoxLayout;
    posLabel = MakeLabel(this, "posLabel", "Contain Positions:");
    seposCheckList = new QListWidget(this);
    seposCheckList->setObjectName("seposCheckList");
    seposCheckList->setFlow(QListView::LeftToRight);
    seposCheckList->setFixedHeight(26);
    seposCheckList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bottom->addWidget(posLabel);
    bottom->addWidget(seposCheckList, 1);
    outer->addLayout(bottom);

    editPopupMenu = new QMenu(this);
    editPopupMenu->setObjectName("editPopupMenu");
    auto item = [&](const char* name, const QString& caption) {
        QAction* a = editPopupMenu->addAction(caption);
        a->setObjectName(name);
        return a;
    };
    SaveGridToHtmlH1 = item("SaveGridToHtmlH1", "Save To Html");
    SaveGridToTxtT1 = item("SaveGridToTxtT1", "Save To Txt");
    SaveToExcel1 = item("SaveToExcel1", "Save To Excel");
    editPopupMenu->addSeparator();
    PickNestDrawingNumbers1 = item("PickNestDrawingNumbers1", "Pick Next Drawing Numbers");
    ClearNextDrawingsNumbers1 = item("ClearNextDrawingsNumbers1", "Clear Next Drawings Numbers");
    // Each of the three grids opens the same menu at the clicked point, mapped from its viewport
    // to the screen.
    for (QTableView* grid : {distributingDBGridEh, validationDBGridEh, DBGridEh1})
        connect(grid, &QWidget::customContextMenuRequested, this,
                [this, grid](const QPoint& at) { editPopupMenu->popup(grid->viewport()->mapToGlobal(at)); });

    // The design's look of the map until the settings say otherwise.
    QFont title = font();
    title.setPointSize(8);
    title.setBold(true);
    QFont cell = font();
    cell.setPointSize(8);
    // Title colour 0 and the two constants are colour values in the settings' packing, as
    // SetMapDisplay expects; FormShow may replace them all.
    SetMapDisplay(title, 0, cell, kDefaultCellColor, kDefaultGridColor);

    ConnectGuarded(fromComboBox, &QComboBox::currentIndexChanged, this, &TPredictionForm::fromComboBoxChange);
    // Both range lists run one handler, so a change at either end rebuilds the map from the
    // drawings file.
    ConnectGuarded(toComboBox, &QComboBox::currentIndexChanged, this, &TPredictionForm::fromComboBoxChange);
    ConnectGuarded(seposCheckList, &QListWidget::itemChanged, this, &TPredictionForm::seposCheckListChange);
    ConnectGuarded(digitRadioButton, &QRadioButton::clicked, this, &TPredictionForm::digitRadioButtonClick);
    ConnectGuarded(signRadioButton, &QRadioButton::clicked, this, &TPredictionForm::signRadioButtonClick);
    ConnectGuarded(signComboBox, &QComboBox::currentIndexChanged, this, &TPredictionForm::signComboBoxChange);
    ConnectGuarded(RzPageControl, &QTabWidget::currentChanged, this, &TPredictionForm::RzPageControlChange);
    ConnectGuarded(BitBtnBuild, &QPushButton::clicked, this, &TPredictionForm::BitBtnBuildClick);
    ConnectGuarded(distributingDBGridEh, &QTableView::clicked, this, &TPredictionForm::distributingDBGridEhCellClick);
    ConnectGuarded(getnumSpeedButton, &QToolButton::clicked, this, &TPredictionForm::getnumSpeedButtonClick);
    ConnectGuarded(setSpeedButton, &QToolButton::clicked, this, &TPredictionForm::setSpeedButtonClick);
    ConnectGuarded(expSpeedButton, &QToolButton::clicked, this, &TPredictionForm::expSpeedButtonClick);
    ConnectGuarded(PickNestDrawingNumbers1, &QAction::triggered, this, &TPredictionForm::PickNestDrawingNumbers1Click);
    ConnectGuarded(ClearNextDrawingsNumbers1, &QAction::triggered, this, &TPredictionForm::ClearNextDrawingsNumbers1Click);
    ConnectGuarded(SaveGridToHtmlH1, &QAction::triggered, this, &TPredictionForm::SaveGridToHtmlH1Click);
    ConnectGuarded(SaveGridToTxtT1, &QAction::triggered, this, &TPredictionForm::SaveGridToTxtT1Click);
    ConnectGuarded(SaveToExcel1, &QAction::triggered, this, &TPredictionForm::SaveToExcel1Click);
    // The scroll value is the index of the first chart point shown.
    ConnectGuarded(ChartScroll, &QScrollBar::valueChanged, this, &TPredictionForm::ShowChartPoints);

    // Centres the window on its owner at the design size.
    if (owner) move(owner->geometry().center() - rect().center());
}

TPredictionForm::~TPredictionForm() = default;

// ---- Display of the map

QFont TPredictionForm::TitleFont() const { return distributingSource->TitleFont; }
QFont TPredictionForm::CellFont() const { return distributingSource->CellFont; }
int TPredictionForm::TitleFontColor() const { return ToWindowsColor(distributingSource->TitleColor); }
int TPredictionForm::CellFontColor() const { return ToWindowsColor(distributingSource->CellColor); }
int TPredictionForm::GridColor() const { return gridColor_; }

// The grid colour is kept in gridColor_ as given, for GridColor and the settings. The fonts and
// text colours go to the model, and the model is then refreshed.
void TPredictionForm::SetMapDisplay(const QFont& title, int titleColor, const QFont& cell, int cellColor, int gridColor) {
    gridColor_ = gridColor;
    SetBackground(distributingDBGridEh, gridColor);
    distributingDBGridEh->horizontalHeader()->setFont(title);
    distributingSource->TitleFont = title;
    distributingSource->TitleColor = WindowsColor(titleColor);
    distributingSource->CellFont = cell;
    distributingSource->CellColor = WindowsColor(cellColor);
    distributingSource->Refresh();
}

// ---- Opening and closing

TDrawingHistory TPredictionForm::LoadDrawingLabels() {
    {
        // Signals are blocked so the switch to the trend page does not run RzPageControlChange,
        // which would reopen the query or verify; FormShow calls it itself at the end.
        const QSignalBlocker block(RzPageControl);
        RzPageControl->setCurrentIndex(0);
    }
    const TDrawingHistory drawings = ReadDrawings();
    {
        // Blocked so setting the two indices does not rebuild the map once per change.
        const QSignalBlocker blockFrom(fromComboBox), blockTo(toComboBox);
        drawingLabels_->SetRows(drawings.Labels());
        const int count = drawings.Count();
        // Picks the last twenty drawings: with 150 labels, from 130 to 149.
        SetItemIndex(fromComboBox, count - 20);
        SetItemIndex(toComboBox, count - 1);
    }
    const std::string& dir = Lottery().LotteryDir;
    // A missing lottery folder is created for the next-drawing file; a failure is kept in ec and
    // otherwise ignored.
    if (!dir.empty() && !DirectoryExists(dir)) {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
    }
    // Positions are rebuilt on each show, since the digit and bonus counts come from the lottery
    // settings.
    RebuildPositions();
    return drawings;
}

void TPredictionForm::RebuildPositions() {
    // Blocked so the check states set below do not run seposCheckListChange and rebuild the map.
    const QSignalBlocker block(seposCheckList);
    seposCheckList->clear();
    // With 6 digits and 1 bonus this lists "1" to "7", ticks 1 to 6, and leaves SelectedPositions
    // as 1 to 6.
    const int positions = Lottery().DigitCount + Lottery().BonusCount;
    for (int p = 1; p <= positions; ++p) {
        auto* i = new QListWidgetItem(QString::number(p), seposCheckList);
        i->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        // Bonus positions start unticked.
        i->setCheckState(p <= Lottery().DigitCount ? Qt::Checked : Qt::Unchecked);
    }
    ReadSelectedPositions();
}

void TPredictionForm::ReadSelectedPositions() {
    // Each item's text is its position number, so the vector holds 1-based positions.
    SelectedPositions.clear();
    for (int i = 0; i < seposCheckList->count(); ++i)
        if (seposCheckList->item(i)->checkState() == Qt::Checked) SelectedPositions.push_back(seposCheckList->item(i)->text().toInt());
}

void TPredictionForm::FormShow() {
    const TBusyCursor busy;
    // The controls are set up first; the map is built once, at the end.
    building_ = true;
    struct Built {
        bool& flag;
        ~Built() { flag = false; }
    } built{building_};
    const TDrawingHistory drawings = LoadDrawingLabels();
    // Without the settings file, the controls keep their defaults and the map keeps its
    // constructor look.
    if (FileExists(SettingsPath())) {
        RzMemo->clear();
        QStringList memo;
        for (int i = 0; i < Lottery().DigitCount; ++i) memo << " ";
        RzRegIniFile.SetPath(SettingsPath());
        const TRzRegIniFile& ini = RzRegIniFile;
        {
            const QSignalBlocker a(fromComboBox), b(toComboBox), c(signComboBox);
            // A missing range key keeps the range chosen above (the last twenty drawings).
            SetItemIndex(fromComboBox, ini.ReadInteger(kSection, "DraingsIndex", fromComboBox->currentIndex()));
            SetItemIndex(toComboBox, ini.ReadInteger(kSection, "DraingsIndex2", toComboBox->currentIndex()));
            // Missing keys give the first entries, "Formula-1" and "3".
            SetItemIndex(formulaComboBox, ini.ReadInteger(kSection, "Formulaindex", 0));
            SetItemIndex(precountComboBox, ini.ReadInteger(kSection, "Precount", 0));
            const char* memoKeys[] = {"Pre", "Pre_1", "Pre_2", "Pre_3"};
            for (int i = 0; i < 4 && i < memo.size(); ++i)
                memo[i] = QString::fromStdString(ini.ReadString(kSection, memoKeys[i], ""));
            RzMemo->setPlainText(memo.join('\n'));
            // setPlainText drops the earlier format, so navy is laid over the whole text and set
            // again as the format for later insertions.
            QTextCursor all(RzMemo->document());
            all.select(QTextCursor::Document);
            all.mergeCharFormat(NavyText());
            RzMemo->setCurrentCharFormat(NavyText());
            digitRadioButton->setChecked(ini.ReadBool(kSection, "digitRadioButton", true));
            signRadioButton->setChecked(ini.ReadBool(kSection, "signRadioButton", false));
            SetItemIndex(signComboBox, ini.ReadInteger(kSection, "signComboBox", 0));
            // The sign list is usable only in sign mode, as the radio clicks keep it.
            signComboBox->setEnabled(signRadioButton->isChecked());
        }
        // Starting from the current fonts keeps their other attributes, such as the title's bold,
        // and replaces only size and family; a missing size key gives 9 points.
        QFont title = TitleFont();
        title.setPointSize(ini.ReadInteger(kSection, "DBGridEh-Title-Font-Size", 9));
        title.setFamily(QString::fromStdString(ini.ReadString(kSection, "DBGridEh-Title-Font-Name", "MS Sans Serif")));
        const int titleColor = ini.ReadInteger(kSection, "DBGridEh-Title-Font-Color", 0);
        QFont cell = CellFont();
        cell.setFamily(QString::fromStdString(ini.ReadString(kSection, "DBGridEh-Font-Name", "MS Sans Serif")));
        cell.setPointSize(ini.ReadInteger(kSection, "DBGridEh-Font-Size", 9));
        const int cellColor = ini.ReadInteger(kSection, "DBGridEh-Font-Color", kDefaultCellColor);
        SetMapDisplay(title, titleColor, cell, cellColor, ini.ReadInteger(kSection, "DBGridEh-Color", kDefaultGridColor));
    }
    // Cleared here, before the build, so ShowRange is not stopped by the guard.
    building_ = false;
    // Builds the map once, from the drawings already read for the labels.
    ShowRange(drawings);
    // Called directly because the page switch above ran with signals blocked; on page 0 it lays
    // the controls out for the trend map.
    RzPageControlChange();
}

// Writes every key FormShow reads, inside one BeginUpdate and EndUpdate pair.
void TPredictionForm::FormClose() {
    RzRegIniFile.SetPath(SettingsPath());
    TRzRegIniFile& ini = RzRegIniFile;
    const QString text = RzMemo->toPlainText();
    // An empty memo gives no lines rather than one empty line, so all four memo keys are written
    // empty.
    const QStringList memo = text.isEmpty() ? QStringList() : text.split('\n');
    ini.BeginUpdate();
    ini.WriteInteger(kSection, "DraingsIndex", fromComboBox->currentIndex());
    ini.WriteInteger(kSection, "DraingsIndex2", toComboBox->currentIndex());
    ini.WriteInteger(kSection, "Formulaindex", formulaComboBox->currentIndex());
    ini.WriteInteger(kSection, "Precount", precountComboBox->currentIndex());
    const char* memoKeys[] = {"Pre", "Pre_1", "Pre_2", "Pre_3"};
    // Only the memo's first four lines are kept; any line it lacks is written empty.
    for (int i = 0; i < 4; ++i)
        ini.WriteString(kSection, memoKeys[i], i < memo.size() ? memo[i].toStdString() : "");
    ini.WriteBool(kSection, "digitRadioButton", digitRadioButton->isChecked());
    ini.WriteBool(kSection, "signRadioButton", signRadioButton->isChecked());
    ini.WriteInteger(kSection, "signComboBox", signComboBox->currentIndex());
    const QFont title = TitleFont(), cell = CellFont();
    ini.WriteInteger(kSection, "DBGridEh-Title-Font-Size", title.pointSize());
    ini.WriteString(kSection, "DBGridEh-Title-Font-Name", title.family().toStdString());
    ini.WriteInteger(kSection, "DBGridEh-Title-Font-Color", TitleFontColor());
    ini.WriteString(kSection, "DBGridEh-Font-Name", cell.family().toStdString());
    ini.WriteInteger(kSection, "DBGridEh-Font-Size", cell.pointSize());
    ini.WriteInteger(kSection, "DBGridEh-Font-Color", CellFontColor());
    ini.WriteInteger(kSection, "DBGridEh-Color", GridColor());
    ini.EndUpdate();
}

// ---- Range, positions, mode and page

void TPredictionForm::fromComboBoxChange() {
    // Range changes made while FormShow sets the lists are ignored, since it builds once at the
    // end.
    if (building_) return;
    const TBusyCursor busy;
    // The drawings file is read again on each range change.
    ShowRange(ReadDrawings());
}

void TPredictionForm::ShowRange(const TDrawingHistory& drawings) {
    const TDrawingHistory range = drawings.Range(fromComboBox->currentIndex(), toComboBox->currentIndex());
    const int count = range.DrawingsBefore(range.Count());  // the lines that are no drawing are left out
    LabelTotal->setText(QString("Total Drawings: %1").arg(count));
    // The whole history is passed, not the range; BuildDrawingsTrendOf cuts the range itself from
    // the two lists.
    BuildDrawingsTrendOf(&drawings);
}

void TPredictionForm::seposCheckListChange(QListWidgetItem*) {
    // A tick or untick refreshes SelectedPositions before the map is rebuilt from the file.
    ReadSelectedPositions();
    BuildDrawingsTrend();
}

void TPredictionForm::digitRadioButtonClick() {
    // Digit mode disables the sign list, and the rebuilt map has Sign off.
    signComboBox->setEnabled(false);
    BuildDrawingsTrend();
}

void TPredictionForm::signRadioButtonClick() {
    signComboBox->setEnabled(true);
    BuildDrawingsTrend();
}

void TPredictionForm::signComboBoxChange() { BuildDrawingsTrend(); }

// Page 0 is the trend map, 1 the Predictor memo, 2 the verification.
void TPredictionForm::RzPageControlChange() {
    const int page = RzPageControl->currentIndex();
    BitBtnBuild->setVisible(page != 0);
    // Set before the verify below, since BitBtnBuildClick acts only when the text reads
    // "Verification".
    BitBtnBuild->setText(page == 2 ? "Verification" : "Predict Now");
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, formulaComboBox, Label5, precountComboBox}) w->setVisible(page != 0);
    // The range lists are disabled on the memo page only; the position list works only on the
    // trend page.
    for (QWidget* w : std::initializer_list<QWidget*>{FromLabel, ToLabel, fromComboBox, toComboBox}) w->setEnabled(page != 1);
    posLabel->setEnabled(page == 0);
    seposCheckList->setEnabled(page == 0);
    // The trend page needs no query, and nothing below runs without a data module.
    if (page == 0 || !DataMod) return;
    Reopen(perdictionQuery_, "select * from perdiction");
    // The page verifies at once; its chart is built by the verification alone.
    if (page == 2) BitBtnBuildClick();
}

// ---- The trend map

std::string TPredictionForm::NextDrawingPath() const { return Lottery().LotteryDir + kNextDrawingFile; }

// With no history given, BuildDrawingsTrendOf reads the drawings file itself.
void TPredictionForm::BuildDrawingsTrend() { BuildDrawingsTrendOf(nullptr); }

void TPredictionForm::BuildDrawingsTrendOf(const TDrawingHistory* drawings) {
    // Nothing is built while FormShow sets up the controls, or without a data module.
    if (building_ || !DataMod) return;
    const TBusyCursor busy;
    const std::string& path = Lottery().DrawingsFile;
    const int n = TrendDigitColumns(Lottery().DigitCount);
    std::vector<std::vector<std::string>> rows;
    if (!FileExists(path)) {
        // A missing drawings file is laid down empty; the map then holds nothing.
        try {
            // Errors in laying down the file are swallowed; the rows stay empty and no
            // next-drawing row is added.
            WriteFileAtomically(path, "");
        } catch (const EFileError&) {
        }
    } else {
        TTrendOptions options;
        // Re-read so the positions match the list even when this build did not come from a tick.
        ReadSelectedPositions();
        options.Positions = SelectedPositions;
        options.Sign = signRadioButton->isChecked();
        options.SignText = signComboBox->currentText().toStdString();
        options.DigitCount = Lottery().DigitCount;
        // The file is read only when no history was passed; otherwise read stays empty and all
        // refers to the caller's history.
        const TDrawingHistory read = drawings ? TDrawingHistory() : ReadDrawings();
        const TDrawingHistory& all = drawings ? *drawings : read;
        rows = BuildTrendRows(
            LeaveOutBadLines(this, namedFaults_, all.Range(fromComboBox->currentIndex(), toComboBox->currentIndex())),
            options);
        std::string marks;
        // The marks count only with a lottery folder set, the file present and its read
        // succeeding; otherwise the next-drawing row is built without them.
        const bool haveMarks =
            !Lottery().LotteryDir.empty() && FileExists(NextDrawingPath()) && ReadFileBytes(NextDrawingPath(), marks);
        // The next-drawing row is always appended last; the click, pick and clear handlers look
        // for it there.
        rows.push_back(NextDrawingRow(NextDrawingCells(haveMarks ? &marks : nullptr, n)));
    }
    const TFieldList fields = TrendFields(Lottery().DigitCount);
    // The model and the table's write, once the map has painted, share the rows.
    auto shared = std::make_shared<const TRowTableModel::TRows>(std::move(rows));
    DeferWorkTableRows(DataMod->daConnect, fields, shared);
    WriteDeferredAfterPaint();
    // Set before SetRows, so the model has the digit column count when the new rows arrive.
    distributingSource->DigitColumns = n;
    distributingSource->SetRows(fields, std::move(shared));
    ShowFields(distributingDBGridEh, fields);
    // Selects the last row, the next-drawing one when present, and scrolls it into view.
    if (distributingSource->rowCount() > 0) {
        const QModelIndex last = distributingSource->index(distributingSource->rowCount() - 1, 0);
        distributingDBGridEh->setCurrentIndex(last);
        distributingDBGridEh->scrollToBottom();
    }
}

std::vector<std::string> TPredictionForm::NextDrawingRowCells() const {
    const int last = distributingSource->rowCount() - 1;
    // Gives no cells unless the map's last row is labelled as the next drawing; an empty build,
    // for example, gives none.
    if (last < 0 || distributingSource->Text(last, distributingSource->Fields().IndexOf("Drawing")) != kNextDrawingLabel) return {};
    std::vector<std::string> cells;
    // Cells come in the order TrendCellPlaces lists the digit columns.
    for (size_t f : TrendCellPlaces(distributingSource->Fields(), TrendDigitColumns(Lottery().DigitCount)))
        cells.push_back(distributingSource->Text(last, static_cast<int>(f)));
    return cells;
}

void TPredictionForm::SetNextDrawingRow(TRowTableModel::TRow row) {
    // Callers make sure the last row is the next-drawing row before it is replaced.
    distributingSource->SetRow(distributingSource->rowCount() - 1, std::move(row));
    // The same row replaces the last row of the "DrawingsDistributing" work table, keeping it in
    // step with the map.
    if (DataMod) ReplaceLastWorkTableRow(DataMod->daConnect, "DrawingsDistributing", distributingSource->Rows().back());
}

void TPredictionForm::WriteNextDrawingFile(const std::vector<std::string>& cells) {
    // Without a lottery folder there is no place for the marks.
    if (Lottery().LotteryDir.empty()) return;
    // Any EFileError from the write is not caught here.
    WriteFileAtomically(NextDrawingPath(), NextDrawingFileText(cells));
}

void TPredictionForm::distributingDBGridEhCellClick(const QModelIndex& index) {
    if (!index.isValid()) return;
    // Only the digit cells of the next-drawing row (the map's last) are marks.
    const std::vector<size_t> cells =
        TrendCellPlaces(distributingSource->Fields(), TrendDigitColumns(Lottery().DigitCount));
    if (index.row() != distributingSource->rowCount() - 1 ||
        distributingSource->Text(index.row(), distributingSource->Fields().IndexOf("Drawing")) != kNextDrawingLabel ||
        std::find(cells.begin(), cells.end(), static_cast<size_t>(index.column())) == cells.end())
        return;
    // The column's header caption is passed with the cell's text to ToggledNextDrawingCell.
    const std::string caption = distributingSource->headerData(index.column(), Qt::Horizontal).toString().toStdString();
    TRowTableModel::TRow row = distributingSource->Rows().back();
    // A row shorter than the clicked column is first padded with empty cells.
    if (row.size() <= static_cast<size_t>(index.column())) row.resize(static_cast<size_t>(index.column()) + 1);
    std::string& cell = row[static_cast<size_t>(index.column())];
    cell = ToggledNextDrawingCell(cell, caption);
    SetNextDrawingRow(std::move(row));
    // The file is rewritten from the updated model, so it holds every mark of the row, not only
    // this one.
    WriteNextDrawingFile(NextDrawingRowCells());
    // Keeps the clicked cell current after its row was replaced.
    distributingDBGridEh->setCurrentIndex(distributingSource->index(index.row(), index.column()));
}

void TPredictionForm::getnumSpeedButtonClick() {
    std::vector<std::string> cells = NextDrawingRowCells();
    // Padded with empty cells to the digit column count, or cut to it; with no next-drawing row,
    // all of them are empty.
    cells.resize(static_cast<size_t>(TrendDigitColumns(Lottery().DigitCount)));
    TgetmnuForm form(this);
    // getmnuForm points at the local dialog while it runs and, being a QPointer, reads null once
    // the dialog is destroyed on return.
    getmnuForm = &form;
    form.Memo->clear();
    for (const std::string& line : PickedNextDrawingLines(cells)) form.Memo->appendPlainText(QString::fromStdString(line));
    form.exec();
}

void TPredictionForm::PickNestDrawingNumbers1Click() { getnumSpeedButtonClick(); }

void TPredictionForm::ClearNextDrawingsNumbers1Click() {
    // Without a next-drawing row there is nothing to clear.
    if (NextDrawingRowCells().empty()) return;
    const int n = TrendDigitColumns(Lottery().DigitCount);
    // Each of the n digit cells becomes "=".
    std::vector<std::string> cells(static_cast<size_t>(n), "=");
    // The marks are cleared for good: the file the next build reads is rewritten too.
    WriteNextDrawingFile(cells);
    // The row is replaced after the file is written, in the model and in the work table.
    SetNextDrawingRow(NextDrawingRow(cells));
}

// The three save actions export the trend map grid, whichever grid the menu was opened on.
void TPredictionForm::SaveGridToHtmlH1Click() { ExportGridToFile(distributingDBGridEh, true, kExportHtml); }
void TPredictionForm::SaveGridToTxtT1Click() { ExportGridToFile(distributingDBGridEh, true, kExportText); }
void TPredictionForm::SaveToExcel1Click() { ExportGridToFile(distributingDBGridEh, true, kExportExcel); }

void TPredictionForm::setSpeedButtonClick() {
    TdrdisForm form(this);
    // drdisForm points at this modal dialog while it runs and reads null after it is destroyed.
    drdisForm = &form;
    form.exec();
}

void TPredictionForm::expSpeedButtonClick() {
    TexportForm form(this);
    // As with the display dialog, exportForm follows the stack dialog's life.
    exportForm = &form;
    form.exec();
}

// ---- Verification

void TPredictionForm::BitBtnBuildClick() {
    // On the Predictor page the button reads "Predict Now" and does nothing here; verification
    // runs only with a data module.
    if (BitBtnBuild->text() != "Verification" || !DataMod) return;
    const std::string refused = Verify();
    // A refusal message from Verify is shown in an information box; success shows nothing.
    if (!refused.empty())
        QMessageBox::information(PlayerWindow(this), ApplicationTitle(), QString::fromStdString(refused));
}

std::string TPredictionForm::Verify() {
    const TBusyCursor busy;
    TVerificationOptions options;
    options.From = fromComboBox->currentIndex();
    options.To = toComboBox->currentIndex();
    // FormulaWindow maps the formula's list index to the window passed on.
    options.Window = FormulaWindow(formulaComboBox->currentIndex());
    // The count is the entry's text, so index 3 gives 6.
    options.Count = precountComboBox->currentText().toInt();
    options.DigitCount = Lottery().DigitCount;
    options.MaxNumber = Lottery().MaxNumber;
    const TDrawingHistory history = ReadDrawings();
    TVerification result;
    {
        // The progress form lives only in this block, so it is gone before a refusal is charted or
        // shown.
        TDelayedProgress progress(this, VerificationSteps(history, options));
        result = VerifyPredictions(history, options, [&] { progress.Step(); });
        const int digits = Lottery().DigitCount;
        auto shown = std::make_shared<TRowTableModel::TRows>();
        shown->reserve(result.Rows.size());
        // The result is done with once shown: its rows move into the model.
        for (auto& row : result.Rows) shown->push_back(ValidationShown(std::move(row), digits));
        DeferWorkTableRows(DataMod->daConnect, ValidationFields(digits), shown);
        WriteDeferredAfterPaint();
        // The rows are shown and queued for writing even when the verification is refused.
        validationSource->SetRows(ValidationFields(digits), std::move(shown));
    }
    // Runs after the progress form is gone, with the faults from this run.
    NameBadLine(this, namedFaults_, result.Faults);
    if (!result.Message.empty()) {
        // Refused: nothing verified, so nothing to chart.
        ClearVerificationStats();
        return result.Message;
    }
    ShowFields(validationDBGridEh, validationSource->Fields());
    validationDBGridEh->setFocus();
    // Charts the correct-count column of the rows just shown.
    BuildVerificationStats(comChart2, "Correct Count", CorrectCountField(Lottery().DigitCount));
    return {};
}

void TPredictionForm::BuildVerificationStats(QChartView* chart, const QString& title, int column) {
    // The chart's points and the frequency rows both come from one column of the validation rows.
    TColumnChart stats = ColumnChartOf(validationSource->Rows(), column);
    const TFieldList fields = FrequencyFields();
    auto frequency = std::make_shared<const TRowTableModel::TRows>(std::move(stats.Frequency));
    DeferWorkTableRows(DataMod->daConnect, fields, frequency);
    WriteDeferredAfterPaint();
    tmpSource->SetRows(fields, std::move(frequency));
    chart->chart()->setTitle(title);
    points_ = std::move(stats.Points);
    auto* axisY = qobject_cast<QValueAxis*>(chart->chart()->axes(Qt::Vertical).value(0));
    long long top = 0;
    for (const TChartPoint& p : points_) top = std::max(top, p.Y);
    // The Y axis runs one past the highest count. With a top of 3 it spans 0 to 4 with 5 ticks,
    // one per whole number; any top from 4 on gets 6 ticks.
    axisY->setRange(0, static_cast<double>(top) + 1);
    axisY->setTickCount(static_cast<int>(std::min<long long>(top + 2, 6)));
    // The latest drawings come into view first; the scroll bar pans back over the others.
    const int last = std::max(0, static_cast<int>(points_.size()) - kChartPointsPerPage);
    // Blocked so setting the value does not draw the points a second time; ShowChartPoints is
    // called once below.
    const QSignalBlocker block(ChartScroll);
    // With P points per page and 100 points, the range is 0 to 100 − P and the view starts there;
    // with P or fewer points, both ends are 0.
    ChartScroll->setRange(0, last);
    ChartScroll->setValue(last);
    ShowChartPoints(last);
}

void TPredictionForm::ClearVerificationStats() {
    // Empties the frequency grid and the chart points; the scroll bar is pinned at 0, and the
    // series shows nothing.
    tmpSource->Clear();
    points_.clear();
    const QSignalBlocker block(ChartScroll);
    ChartScroll->setRange(0, 0);
    ShowChartPoints(0);
}

void TPredictionForm::ShowChartPoints(int first) {
    const int count = static_cast<int>(points_.size());
    // The first index is held between 0 and the last point; with no points, first and end are both
    // 0.
    first = std::clamp(first, 0, std::max(0, count - 1));
    // At most one page of points, fewer at the end of the list.
    const int end = std::min(count, first + kChartPointsPerPage);
    ShowCategoryPoints(BarSeries1, qobject_cast<QCategoryAxis*>(comChart2->chart()->axes(Qt::Horizontal).value(0)),
                       points_, first, end);
}
