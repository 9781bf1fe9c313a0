#include "app/U_Main.h"
#include "app/U_Main_startup.h"

#include "conditions/ui/U_ConditionEditors.h"
#include "conditions/ui/U_FilterGridSource.h"
#include "lottery/DrawingsFile.h"
#include "lottery/LotteryLoad.h"
#include "lottery/LotterySettings.h"
#include "lottery/U_DataMod.h"
#include "lottery/WorkingState.h"
#include "platform/SafeFile.h"
#include "statistics/ui/U_StatisticForm.h"
#include "tickets/TicketBuilds.h"
#include "widgets/TDataSource.h"
#include "widgets/U_Application.h"
#include "widgets/U_Glyphs.h"
#include "widgets/U_GridCurrentRow.h"
#include "widgets/U_RowListModel.h"
#include "widgets/U_ScreenFit.h"
#include "widgets/U_WindowParts.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTableView>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

QPointer<TfrmMaim> frmMaim;

// ---- Construction --------------------------------------------------------------------

TfrmMaim::TfrmMaim(QWidget* owner) : TForm<QMainWindow>(owner) {
    setObjectName("frmMaim");
    setWindowTitle("Corvane");
    resize(895, 646);
    SetCentredOnScreen(true);

    CreateToolBar();
    auto* central = new QWidget(this);
    central->setObjectName("ClientArea");
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(2, 2, 2, 0);
    column->setSpacing(2);
    column->addLayout(LayOutStages(central), 1);
    column->addWidget(CreateBottomBar());
    // A small screen has less room than the stages and the bottom bar need: they scroll there.
    setCentralWidget(new TScrolledContent(central, this));
    CreateStatusBar();

    CreateMainMenu();
    CreatePopupMenus();
    BindDataSources();
    ConnectHandlers();
    CreateShellCommands();

    Timer = new QTimer(this);
    Timer->setObjectName("Timer");
    Timer->setInterval(1000);
    ConnectGuarded(Timer, &QTimer::timeout, this, &TfrmMaim::TimerTimer);
    Timer->start();

    Lottery().CurrentPage = 1;
    Lottery().StatisticsFormOpen = false;
    // The editors' "Statistic" button reaches the statistics window, which lies above them.
    StatisticOpener = [main = QPointer<QWidget>(this)](const TFilterKind& kind, QWidget* editor) {
        OpenStatisticFormFor(main, kind, editor);
    };
}

TfrmMaim::~TfrmMaim() {
    // Focus moves while the children go; this window no longer follows it.
    disconnect(qApp, nullptr, this, nullptr);
}

int TfrmMaim::Tag(const QObject* component) { return ::Tag(component); }

void TfrmMaim::SetTag(QObject* component, int tag) { ::SetTag(component, tag); }

void TfrmMaim::SetHint(QWidget* control, const QString& hint) { ::SetHint(control, hint); }

void TfrmMaim::SetItemIndex(QComboBox* list, int index) { ::SetItemIndex(list, index); }

namespace {
// The tool bar under the menu: a plain band between two lines. The style's bevelled band is
// drawn with gradient pens, the dearest single item of the main window's first paint.
class TPlainToolBar final : public QToolBar {
public:
    using QToolBar::QToolBar;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect band = rect();
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(band.topLeft(), band.topRight());
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(band.bottomLeft(), band.bottomRight());
    }
};
}  // namespace

void TfrmMaim::CreateToolBar() {
    TbrMain = new TPlainToolBar(this);
    TbrMain->setObjectName("TbrMain");
    TbrMain->setMovable(false);
    TbrMain->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    TbrMain->setIconSize(QSize(20, 20));
    addToolBar(Qt::TopToolBarArea, TbrMain);
    struct Button {
        QToolButton* TfrmMaim::*member;
        const char* name;
        const char* caption;
        const char* hint;
        TGlyph image;
        bool visible;
    };
    static const Button buttons[] = {
        {&TfrmMaim::BtnNew, "BtnNew", "Lottery", "Select a Lottery", TGlyph::NewFolder, true},
        {&TfrmMaim::BtnJumptoLine, "BtnJumptoLine", "Drawings", "Edit Drawings", TGlyph::List, true},
        {&TfrmMaim::BttPrediction, "BttPrediction", "Prediction", "", TGlyph::Monitor, true},
        {&TfrmMaim::BtnOpen, "BtnOpen", "Load Project", "", TGlyph::OpenFolder, true},
        {&TfrmMaim::BtnSave, "BtnSave", "Save Project", "Save Project As", TGlyph::Disk, true},
        {&TfrmMaim::BtnInsertImage, "BtnInsertImage", "Statistics", "Statistic Drawings",
         TGlyph::Chart, true},
        {&TfrmMaim::BtnOK, "BtnOK", "Check Win", "Check Winnings", TGlyph::Check, true},
        {&TfrmMaim::videoButton, "videoButton", "Video", "", TGlyph::Play, true},
        {&TfrmMaim::BtnExit, "BtnExit", "Exit", "Exit Program", TGlyph::Close, true},
        {&TfrmMaim::BtnPrint, "BtnPrint", "Print", "", TGlyph::Page, false},
        {&TfrmMaim::onlineToolButton, "onlineToolButton", "Online", "Onlline Help", TGlyph::Help, false},
        {&TfrmMaim::BtnInternet, "BtnInternet", "Home", "Home Page", TGlyph::Home, false},
    };
    for (const Button& b : buttons) {
        auto* button = new QToolButton(TbrMain);
        button->setObjectName(b.name);
        button->setText(b.caption);
        button->setIcon(GlyphIcon(b.image));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(true);
        // Tab walks the window's controls, never the tool bar.
        button->setFocusPolicy(Qt::NoFocus);
        if (*b.hint) SetHint(button, b.hint);
        QAction* slot = TbrMain->addWidget(button);
        slot->setVisible(b.visible);
        this->*b.member = button;
    }
}

QWidget* TfrmMaim::CreateBottomBar() {
    RzPanel1 = MakePanel(this, "RzPanel1");
    // Its buttons' height and a thin margin: the stages above keep the height on a small screen.
    RzPanel1->setFixedHeight(44);
    RzPanel1->setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(RzPanel1);
    row->setContentsMargins(6, 4, 6, 4);
    row->setSpacing(8);
    BitBtnBuild = MakeButton(RzPanel1, "BitBtnBuild", "Building  Tickets >>", "Click Here Build Tickets Now");
    LabelLogical = MakeLabel(RzPanel1, "LabelLogical", "Logical Condition:");
    ComboRight = new QComboBox(RzPanel1);
    ComboRight->setObjectName("ComboRight");
    ComboRight->setEditable(true);
    ComboRight->addItems({"AND", "OR"});
    ComboRight->setEditText("AND");
    ComboRight->setMinimumWidth(90);
    SetHint(ComboRight, "Formate: N1-N2 N3");
    BitBtnFiltering = MakeButton(RzPanel1, "BitBtnFiltering", "Start Filtering  >>", "Click Here Filtering Now");
    LabelTotal = MakeLabel(RzPanel1, "LabelTotal", "Total: 0 Tickets.");
    checkRzBitBtn = MakeButton(RzPanel1, "checkRzBitBtn", "Check Winning");
    checkRzBitBtn->hide();
    for (QPushButton* b : {BitBtnBuild, BitBtnFiltering}) {
        b->setMinimumHeight(34);
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
    }
    setTabOrder(BitBtnBuild, ComboRight);
    setTabOrder(ComboRight, BitBtnFiltering);
    row->addWidget(BitBtnBuild);
    row->addSpacing(12);
    row->addWidget(LabelLogical);
    row->addWidget(ComboRight);
    row->addWidget(BitBtnFiltering);
    row->addSpacing(12);
    row->addWidget(LabelTotal);
    row->addWidget(checkRzBitBtn);
    row->addStretch(1);
    return RzPanel1;
}

void TfrmMaim::CreateStatusBar() {
    RzStatusBar1 = new QStatusBar(this);
    RzStatusBar1->setObjectName("RzStatusBar1");
    RzStatusBar1->setSizeGripEnabled(false);
    setStatusBar(RzStatusBar1);
    RzFieldStatus = MakeLabel(RzStatusBar1, "RzFieldStatus", QString());
    RzGlyphStatus1 = MakeLabel(RzStatusBar1, "RzGlyphStatus1", QString());
    RzGlyphStatus1->setFixedWidth(297);
    RzClockStatus1 = MakeLabel(RzStatusBar1, "RzClockStatus1", QString());
    RzClockStatus1->setFixedWidth(122);
    RzClockStatus1->setAlignment(Qt::AlignCenter);
    RzResourceStatus1 = MakeLabel(RzStatusBar1, "RzResourceStatus1", QString());
    RzStatusBar1->addWidget(RzFieldStatus, 1);
    RzStatusBar1->addPermanentWidget(RzGlyphStatus1);
    RzStatusBar1->addPermanentWidget(RzClockStatus1);
    RzStatusBar1->addPermanentWidget(RzResourceStatus1);
    RzResourceStatus1->hide();

    auto* clock = new QTimer(RzClockStatus1);
    auto tick = [this] { RzClockStatus1->setText(QTime::currentTime().toString("hh:mm:ss")); };
    ConnectGuarded(clock, &QTimer::timeout, this, tick);
    clock->start(1000);
    tick();
}

void TfrmMaim::ConnectClick(QAbstractButton* button, Handler handler) {
    ConnectGuarded(button, &QAbstractButton::clicked, this, handler);
}

// A list's change handler runs on the player's choice only, not on selections made from code.
void TfrmMaim::ConnectChange(QComboBox* list, Handler handler) {
    ConnectGuarded(list, &QComboBox::activated, this, handler);
}

void TfrmMaim::ConnectHandlers() {
    ConnectClick(BtnNew, &TfrmMaim::BtnNewClick);
    ConnectClick(BtnJumptoLine, &TfrmMaim::EditDraingsClick);
    ConnectClick(BttPrediction, &TfrmMaim::BttPredictionClick);
    ConnectClick(BtnOpen, &TfrmMaim::BtnOpenClick);
    ConnectClick(BtnSave, &TfrmMaim::BtnSaveClick);
    ConnectClick(BtnInsertImage, &TfrmMaim::BtnInsertImageClick);
    ConnectClick(BtnOK, &TfrmMaim::BtnOKClick);
    ConnectClick(videoButton, &TfrmMaim::videoButtonClick);
    ConnectClick(BtnExit, &TfrmMaim::BtnExitClick);
    ConnectClick(BtnPrint, &TfrmMaim::BitBtnPrintClick);
    ConnectClick(onlineToolButton, &TfrmMaim::onlineToolButtonClick);
    ConnectClick(BtnInternet, &TfrmMaim::BtnInternetClick);

    ConnectFirstStage();
    ConnectSecondStage();
    ConnectThirdStage();

    ConnectClick(checkRzBitBtn, &TfrmMaim::BitBtnPrintClick);
    ConnectClick(BitBtnBuild, &TfrmMaim::BitBtnBuildClick);
    ConnectClick(BitBtnFiltering, &TfrmMaim::BitBtnFilteringClick);
}

void TfrmMaim::BindDataSources() {
    if (!DataMod || FiltersSource) return;
    auto* filters = new TFiltersGridSource(&DataMod->QueFilters, this);
    filters->setObjectName("FiltersSource");
    filters->CheckUpdate = [this](const QModelIndex& index, const QString& text) {
        DBGridEhFBaseColumns1UpdateData(index, text);
    };
    FiltersSource = filters;
    for (QTableView* grid : {DBGridEhFBase, DBGridEhAdv1, DBGridEhAdv2}) {
        grid->setModel(FiltersSource);
        LayOutFilterGrid(grid);
        ConnectGuarded(FiltersSource, &QAbstractItemModel::modelReset, grid, [grid] { LayOutFilterGrid(grid); });
    }
    // The overlay edit stands over a cell of the rows shown; new rows need a new placement.
    connect(FiltersSource, &QAbstractItemModel::modelReset, condDBEditEh, &QWidget::hide);
    for (QTableView* grid : {DBGridEhFBase, DBGridEhAdv1}) {
        ConnectGuarded(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
                &TfrmMaim::DBGridEhFBaseDrawColumnCell);
        // The filter row the commands and the overlay edit take is the one the page's grid shows.
        new TGridCurrentRow(grid, FiltersSource, FiltersSource->ColumnOfField("Condition_Caption"),
                            [this, grid] { return RzPageControl2->currentWidget() == grid->parentWidget(); });
    }
    ConnectGuarded(FiltersSource, &QAbstractItemModel::dataChanged, this, &TfrmMaim::ShowConditionEditText);

    TicketsSource = new TDataSource(&DataMod->QueTickets, this);
    TicketsSource->setObjectName("TicketsSource");
    TicketsSource->SetColumns({"ID", "Tickets", "Tag"});
    DBGridEhTickets->setModel(TicketsSource);
    // A model reset forgets the column widths.
    LayOutTicketsGrid();
    ConnectGuarded(TicketsSource, &QAbstractItemModel::modelReset, this, &TfrmMaim::LayOutTicketsGrid);
    // After a page change the page's first row is current: Delete Ticket takes the row shown.
    new TGridCurrentRow(DBGridEhTickets, TicketsSource, TicketsSource->ColumnOfField("Tickets"));
    // A grid given its first row after a reload has entered no column: only a move from a cell counts.
    ConnectGuarded(DBGridEhTickets->selectionModel(), &QItemSelectionModel::currentColumnChanged, this,
                   [this](const QModelIndex&, const QModelIndex& previous) {
                       if (previous.isValid()) DBGridEhTicketsColEnter();
                   });
}

// ---- Show, close, hints --------------------------------------------------------------

bool TfrmMaim::event(QEvent* event) {
    // Every hint change ends here, an empty hint included (the pointer left a hinted control).
    if (event->type() == QEvent::StatusTip) {
        ApplicationHint = static_cast<QStatusTipEvent*>(event)->tip();
        ShowHintInStatus();
        return true;
    }
    return QMainWindow::event(event);
}

void TfrmMaim::ShowHintInStatus() { RzFieldStatus->setText(ApplicationHint); }

void TfrmMaim::BtnExitClick() { close(); }

void TfrmMaim::FormClose() { SaveCurrentSet(); }

void TfrmMaim::FormShow() {
    BindDataSources();
    if (DataMod && DataMod->daConnect.Connected()) {
        for (TADOQuery* query : {&DataMod->QueTickets, &DataMod->QueFilters}) {
            if (!query->Active()) query->Open();
            query->First();
        }
    }

    LoadPlayLottery();

    const std::string currentSet = CurrentSetPath(Lottery().LotteryDir);
    if (FileExists(currentSet)) {
        RzRegIniFile.SetPath(currentSet);
        const TWorkingState state = ReadWorkingState(RzRegIniFile);
        ComboDrawndata->setCurrentIndex(SavedDrawingIndex(state.DraingsIndex, ComboDrawndata->count()));
        ShowLinkTexts(state.Links);
        RunCount = state.Run;
    }
    ShowProgramName();

    LoadCurrentSet();
    RzPageControl2Change();

    const int digitCount = Lottery().DigitCount;
    if (digitCount == 3 || digitCount == 4) {
        QLabel* labels[] = {Label1, Label2, Label3, Label4};
        for (int i = 0; i < digitCount; ++i) labels[i]->setText(QString("Positon %1:").arg(i + 1));
    }
    ShowSelectedNumbersInfo();
    Lottery().AssistantValue.clear();
}

void TfrmMaim::ShowLinkTexts(const TLinkTexts& links) {
    const std::pair<const std::string TLinkTexts::*, QString TfrmMaim::*> texts[] = {
        {&TLinkTexts::ProgramName, &TfrmMaim::ProgramName},
        {&TLinkTexts::Websiteurl, &TfrmMaim::Websiteurl},
        {&TLinkTexts::Websitehelpurl, &TfrmMaim::Websitehelpurl},
        {&TLinkTexts::WatchVideoTutorialurl, &TfrmMaim::WatchVideoTutorialurl},
        {&TLinkTexts::Mailtourl, &TfrmMaim::Mailtourl},
        {&TLinkTexts::Facebook, &TfrmMaim::Facebook},
        {&TLinkTexts::Twritter, &TfrmMaim::Twritter},
        {&TLinkTexts::Blog, &TfrmMaim::Blog},
        {&TLinkTexts::Websitemylotto, &TfrmMaim::Websitemylotto},
        {&TLinkTexts::Websiteshare, &TfrmMaim::Websiteshare},
    };
    for (const auto& [from, to] : texts) this->*to = QString::fromStdString(links.*from);
}

void TfrmMaim::ShowProgramName() {
    setWindowTitle(ProgramName);
    RzFieldStatus->setText(ProgramName);
    SetApplicationTitle(ProgramName);
}

// ---- The current lottery -------------------------------------------------------------

void TfrmMaim::LoadPlayLottery() {
    TLotterySettings& lottery = Lottery();
    const TPlayLotteryLoad load = LoadPlayLotterySettings(lottery, RzRegIniFile);
    if (!load.Refusal.empty()) QMessageBox::warning(PlayerWindow(this), "Error", QString::fromStdString(load.Refusal));
    for (const std::string& fault : load.Faults)
        QMessageBox::warning(PlayerWindow(this), "Error", QString::fromStdString(fault));
    if (!load.Loaded) return;

    if (lottery.DigitCount == 3)
        ShowPositionRow4(false);
    else if (lottery.DigitCount == 4)
        ShowPositionRow4(true);
    EnableDigitButtons();
    LabelLotteryName->setText("Lottery  Name: " + QString::fromStdString(lottery.LotteryName));
    if (lottery.DigitCount == 3 || lottery.DigitCount == 4) {
        QLabel* labels[] = {Label1, Label2, Label3, Label4};
        for (int i = 0; i < lottery.DigitCount; ++i) labels[i]->setText(QString("Position %1:").arg(i + 1));
    }
    // A lottery without a working state of its own restores nothing, so the memo follows here.
    ShowSelectedNumbersInfo();
    // Only the sums the lottery's digits can reach have a box.
    for (QCheckBox* box : sumChecked) box->setVisible(Tag(box) <= SumTagLimit(lottery.DigitCount));
    // A page not on display keeps the sizes its layouts had until it shows: the page control, as
    // high as its highest page, follows the sums shown now.
    for (QLayout* layout : TabSheet3->findChildren<QLayout*>()) layout->invalidate();
    TabSheet3->updateGeometry();
    // What the start said cannot be saved is not made or stored: the window shows what is kept.
    const bool folderReadOnly = StartFoundUnsavable(TSavedWork::WorkingState, CurrentSetPath(lottery.LotteryDir));
    const bool databaseReadOnly = StartFoundUnsavable(TSavedWork::Database, lottery.AppDir);
    const std::string folderFault = folderReadOnly ? std::string() : PrepareLotteryFolder(lottery);
    if (!folderFault.empty()) QMessageBox::warning(PlayerWindow(this), "Error", QString::fromStdString(folderFault));
    // The list has just read the drawings file: the defaults take its rows (a bad line is
    // reported only when the defaults' window holds it).
    if (LoadDrawnIndexList() && !databaseReadOnly) BuildDefaultConditions(20, &DrawingLabels->Rows());
}

void TfrmMaim::ShowPositionRow4(bool visible) {
    for (QWidget* w : std::initializer_list<QWidget*>{Label4, Panel13, RzComboBox4, RzBitBtn17, RzButton48, RzButton49,
                                                       RzBitBtn4})
        w->setVisible(visible);
    for (size_t i = 30; i < 40; ++i) DigitButtons[i]->setVisible(visible);
}

bool TfrmMaim::LoadDrawnIndexList() {
    // Without drawings nothing of a former list or lottery may stay on show.
    ComboDrawndata->clear();
    ClearChosenDrawing();
    std::vector<TDrawing> drawings;
    bool read = false;
    const TLotterySettings& lottery = Lottery();
    // A line that is no drawing keeps its entry; the commands that need it report it.
    if (!RunGuarded([&] {
            read = ReadDrawingsFile(lottery.DrawingsFile, drawings, {lottery.DigitCount, lottery.MaxNumber});
        }))
        return false;
    if (!read || drawings.empty()) return true;
    DrawingLabels->SetRows(std::move(drawings));
    ComboDrawndata->setCurrentIndex(ComboDrawndata->count() - 1);
    ShowChosenDrawing(DrawingLabels->Rows());
    return true;
}

void TfrmMaim::ComboDrawndataChange() {
    // An empty list (no drawings) has nothing to choose.
    // The index is one of the list's rows: the drawing shown is that row, never a line of a
    // file changed since the list was read.
    if (ComboDrawndata->count() == 0) return;
    ShowChosenDrawing(DrawingLabels->Rows());
}

void TfrmMaim::ShowChosenDrawing(const std::vector<TDrawing>& drawings) {
    TChosenDrawing chosen;
    if (!ChooseDrawing(drawings, ComboDrawndata->currentIndex(), chosen)) return;
    RzGlyphStatus1->setText(QString::fromStdString(chosen.StatusText));
    Lottery().LastDrawn = chosen.Numbers;
}

void TfrmMaim::ClearChosenDrawing() {
    Lottery().LastDrawn.clear();
    RzGlyphStatus1->clear();
}

QFileDialog* TfrmMaim::NumbersFileDialog(QFileDialog::AcceptMode mode) {
    // Made on first use: a file dialog is among the dearest widgets to build at start-up.
    QFileDialog*& dialog = mode == QFileDialog::AcceptSave ? SaveDialog1 : OpenDialog1;
    if (!dialog) {
        dialog = new QFileDialog(this);
        dialog->setObjectName(mode == QFileDialog::AcceptSave ? "SaveDialog1" : "OpenDialog1");
        dialog->setAcceptMode(mode);
        dialog->setNameFilter("Numbers file(*.Num)");
        dialog->setDefaultSuffix("Num");
    }
    return dialog;
}
