#include "app/U_Main.h"

#include "conditions/ui/U_FilterGridSource.h"
#include "platform/SafeFile.h"
#include "widgets/TDataSource.h"
#include "widgets/WindowsColor.h"
#include "lottery/DrawingsFile.h"
#include "lottery/LotteryLoad.h"
#include "lottery/LotterySettings.h"
#include "widgets/U_Application.h"
#include "lottery/U_DataMod.h"
#include "widgets/U_Glyphs.h"
#include "widgets/U_RowListModel.h"
#include "widgets/U_WindowParts.h"
#include "lottery/WorkingState.h"
#include "tickets/TicketBuilds.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTime>
#include <QTimer>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

QPointer<TfrmMaim> frmMaim;

namespace {

constexpr int kLightYellow = 14286847;
constexpr int kFocusedCellColor = 15780518;  // the focused cell of the filter grids

// A stage's title bar: the panel's caption with its "Menu" button at the right.
QLabel* MakeTitleBar(QWidget* parent, const char* name, const QString& caption, QPushButton* menuButton) {
    QLabel* bar = MakeLabel(parent, name, caption);
    bar->setFrameShape(QFrame::StyledPanel);
    bar->setAutoFillBackground(true);
    QPalette pal = bar->palette();
    pal.setColor(QPalette::Window, QColor(0x3A, 0x6E, 0xA5));
    pal.setColor(QPalette::WindowText, Qt::white);
    bar->setPalette(pal);
    QFont f = bar->font();
    f.setBold(true);
    bar->setFont(f);
    bar->setFixedHeight(26);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 1, 2, 1);
    row->addStretch(1);
    menuButton->setParent(bar);
    row->addWidget(menuButton);
    return bar;
}

// A stage: a framed panel whose column starts with the title bar and its "Menu" button.
QVBoxLayout* MakeStage(QWidget* parent, QFrame*& panel, const char* panelName, QLabel*& title, const char* titleName,
                       const QString& caption, QPushButton*& menu, const char* menuName) {
    panel = MakePanel(parent, panelName);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);
    menu = MakeButton(panel, menuName, "Menu");
    title = MakeTitleBar(panel, titleName, caption, menu);
    column->addWidget(title);
    return column;
}

// A page of a page control, its controls in one column.
QVBoxLayout* MakePage(QWidget*& page, const char* name) {
    page = new QWidget;
    page->setObjectName(name);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(3, 3, 3, 3);
    return column;
}

}  // namespace

// ---- Construction --------------------------------------------------------------------

TfrmMaim::TfrmMaim(QWidget* owner) : TForm<QMainWindow>(owner) {
    setObjectName("frmMaim");
    setWindowTitle("Corvane");
    resize(895, 646);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));

    CreateToolBar();
    auto* central = new QWidget(this);
    central->setObjectName("ClientArea");
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(2, 2, 2, 0);
    column->setSpacing(2);
    auto* stages = new QHBoxLayout;
    stages->setSpacing(2);
    CreateFirstStage();
    stages->addWidget(RzPanel4);
    RzSplitter = new QSplitter(Qt::Horizontal, central);
    RzSplitter->setObjectName("RzSplitter");
    RzSplitter->addWidget(CreateSecondStage());
    RzSplitter->addWidget(CreateThirdStage());
    // Wide enough for whole filter names beside their conditions; a larger window widens both
    // grids, whose name columns take the extra width.
    RzSplitter->setStretchFactor(0, 1);
    RzSplitter->setStretchFactor(1, 1);
    RzSplitter->setSizes({385, 245});
    stages->addWidget(RzSplitter, 1);
    column->addLayout(stages, 1);
    column->addWidget(CreateBottomBar());
    setCentralWidget(central);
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
        if (*b.hint) SetHint(button, b.hint);
        QAction* slot = TbrMain->addWidget(button);
        slot->setVisible(b.visible);
        this->*b.member = button;
    }
}

void TfrmMaim::CreateFirstStage() {
    QVBoxLayout* column = MakeStage(this, RzPanel4, "RzPanel4", RzPanel7, "RzPanel7", "  Setup 1: Build  Tickets",
                                    MenuButtonOne, "MenuButtonOne");
    RzPanel4->setFixedWidth(257);
    SetHint(RzPanel4, "Select Numbers");

    LabelLotteryName = MakeLabel(RzPanel4, "LabelLotteryName", "Lottery  Name: ");
    SetHint(LabelLotteryName, "Lottery Name");
    column->addWidget(LabelLotteryName);

    auto* drawn = new QHBoxLayout;
    LabelLastDrawing = MakeLabel(RzPanel4, "LabelLastDrawing", "Last Drawing:");
    ComboDrawndata = MakeList(RzPanel4, "ComboDrawndata", {}, -1);
    ComboDrawndata->setMaxVisibleItems(20);
    // A decades-long daily game has tens of thousands of drawings: the list takes them in one
    // go, makes the texts of the rows it shows only, lays its rows out at one height, and takes
    // the width of the longest label a date can have rather than measuring every entry.
    DrawingLabels =
        new TDrawingLabels([](const TDrawing& d) { return QString::fromStdString(d.Label); }, ComboDrawndata);
    ComboDrawndata->setModel(DrawingLabels);
    if (auto* rows = qobject_cast<QListView*>(ComboDrawndata->view())) rows->setUniformItemSizes(true);
    ComboDrawndata->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboDrawndata->setMinimumContentsLength(8);
    ComboDrawndata->setIconSize(QSize(0, 0));
    SetHint(ComboDrawndata, "Last Drawn Index");
    RzButton50 = MakeButton(RzPanel4, "RzButton50", "Edit");
    RzButton50->setFixedWidth(40);
    drawn->addWidget(LabelLastDrawing);
    drawn->addWidget(ComboDrawndata, 1);
    drawn->addWidget(RzButton50);
    column->addLayout(drawn);

    RzComboBox5 = MakeList(RzPanel4, "RzComboBox5", {}, -1);
    SetHint(RzComboBox5, "Select Last Drawn");
    RzComboBox5->hide();
    LabelWheel1 = MakeLabel(RzPanel4, "LabelWheel1", "Wheel:");
    LabelWheel2 = MakeLabel(RzPanel4, "LabelWheel2", "Wheel:");
    LabelWheel1->hide();
    LabelWheel2->hide();

    GenRzPageControl = new QTabWidget(RzPanel4);
    GenRzPageControl->setObjectName("GenRzPageControl");
    GenRzPageControl->addTab(CreateStandardPage(), "Standard");
    GenRzPageControl->addTab(CreateRandomPage(), "Random");
    GenRzPageControl->addTab(CreateSumPage(), "SUM");
    column->addWidget(GenRzPageControl, 1);
}

QWidget* TfrmMaim::CreateStandardPage() {
    QVBoxLayout* column = MakePage(TabSheet1, "TabSheet1");
    column->setSpacing(2);

    QLabel* labels[4];
    QComboBox* picks[4];
    QPushButton *inputs[4], *clears[4], *alls[4], *assistants[4];
    static const char* labelNames[] = {"Label1", "Label2", "Label3", "Label4"};
    static const char* pickNames[] = {"RzComboBox1", "RzComboBox2", "RzComboBox3", "RzComboBox4"};
    static const char* inputNames[] = {"RzButton82", "RzButton42", "RzButton45", "RzButton48"};
    static const char* clearNames[] = {"RzButton83", "RzButton43", "RzButton46", "RzButton49"};
    static const char* allNames[] = {"charRzBitBtn", "RzBitBtn2", "RzBitBtn3", "RzBitBtn4"};
    static const char* assistantNames[] = {"gensteRzBitBtn", "RzBitBtn15", "RzBitBtn16", "RzBitBtn17"};
    static const char* rowNames[] = {"PositionRow1", "PositionRow2", "PositionRow3", "Panel13"};
    for (int row = 0; row < 4; ++row) {
        QFrame* panel = MakePanel(TabSheet1, rowNames[row]);
        auto* rows = new QVBoxLayout(panel);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(1);
        labels[row] = MakeLabel(panel, labelNames[row], QString("Position %1:").arg(row + 1));
        rows->addWidget(labels[row]);
        auto* digits = new QHBoxLayout;
        digits->setSpacing(1);
        for (int d = 0; d < 10; ++d) {
            const int tag = row * 10 + d + 1;
            QPushButton* b = MakeButton(panel, QString("RzButton%1").arg(tag).toLatin1().constData(), QString::number(d));
            b->setFixedSize(23, 23);
            QFont f = b->font();
            f.setBold(true);
            b->setFont(f);
            SetTag(b, tag);
            DigitButtons[static_cast<size_t>(tag - 1)] = b;
            digits->addWidget(b);
        }
        digits->addStretch(1);
        rows->addLayout(digits);
        auto* commands = new QHBoxLayout;
        commands->setSpacing(2);
        picks[row] = MakeList(panel, pickNames[row], {"Random", "Odd", "Even", "High", "Low"}, 0);
        inputs[row] = MakeButton(panel, inputNames[row], "Input");
        clears[row] = MakeButton(panel, clearNames[row], "Clear");
        alls[row] = MakeButton(panel, allNames[row], "All");
        assistants[row] = MakeImageButton(panel, assistantNames[row], TGlyph::Info);
        for (QPushButton* b : {inputs[row], clears[row], alls[row]}) b->setFixedWidth(b == alls[row] ? 34 : 44);
        commands->addWidget(picks[row], 1);
        commands->addWidget(inputs[row]);
        commands->addWidget(clears[row]);
        commands->addWidget(alls[row]);
        commands->addWidget(assistants[row]);
        rows->addLayout(commands);
        column->addWidget(panel);
        if (row == 3) Panel13 = panel;
    }
    Label1 = labels[0], Label2 = labels[1], Label3 = labels[2], Label4 = labels[3];
    RzComboBox1 = picks[0], RzComboBox2 = picks[1], RzComboBox3 = picks[2], RzComboBox4 = picks[3];
    RzButton82 = inputs[0], RzButton42 = inputs[1], RzButton45 = inputs[2], RzButton48 = inputs[3];
    RzButton83 = clears[0], RzButton43 = clears[1], RzButton46 = clears[2], RzButton49 = clears[3];
    charRzBitBtn = alls[0], RzBitBtn2 = alls[1], RzBitBtn3 = alls[2], RzBitBtn4 = alls[3];
    gensteRzBitBtn = assistants[0], RzBitBtn15 = assistants[1], RzBitBtn16 = assistants[2], RzBitBtn17 = assistants[3];

    auto* pageCommands = new QHBoxLayout;
    RzButton51 = MakeButton(TabSheet1, "RzButton51", "Select All");
    RzButton41 = MakeButton(TabSheet1, "RzButton41", "Clear All");
    pickRzMenuButton = MakeButton(TabSheet1, "pickRzMenuButton", "Pick");
    pageCommands->addWidget(RzButton51);
    pageCommands->addWidget(RzButton41);
    pageCommands->addWidget(pickRzMenuButton);
    column->addLayout(pageCommands);

    MemInfo = new QPlainTextEdit(TabSheet1);
    MemInfo->setObjectName("MemInfo");
    MemInfo->setReadOnly(true);
    SetHint(MemInfo, "Selected Numbers Information");
    SetBackground(MemInfo, kLightYellow);
    QPalette pal = MemInfo->palette();
    pal.setColor(QPalette::Text, WindowsColor(kSelectionColor));
    MemInfo->setPalette(pal);
    MemInfo->setMinimumHeight(40);
    column->addWidget(MemInfo, 1);

    RzRadioGroup1 = new QGroupBox(TabSheet1);
    RzRadioGroup1->setObjectName("RzRadioGroup1");
    auto* radios = new QHBoxLayout(RzRadioGroup1);
    RzRadioButton1 = new QRadioButton("Standard", RzRadioGroup1);
    RzRadioButton2 = new QRadioButton("Wheel", RzRadioGroup1);
    RzRadioButton3 = new QRadioButton("Random", RzRadioGroup1);
    RzRadioButton1->setObjectName("RzRadioButton1");
    RzRadioButton2->setObjectName("RzRadioButton2");
    RzRadioButton3->setObjectName("RzRadioButton3");
    RzRadioButton1->setChecked(true);
    for (QRadioButton* r : {RzRadioButton1, RzRadioButton2, RzRadioButton3}) radios->addWidget(r);
    RzRadioGroup1->hide();
    return TabSheet1;
}

QWidget* TfrmMaim::CreateRandomPage() {
    QVBoxLayout* column = MakePage(TabSheet2, "TabSheet2");
    LabelRandomLines = MakeLabel(TabSheet2, "LabelRandomLines", "[ Random Lines ]");
    column->addWidget(LabelRandomLines);
    randomRzListBox = new QListWidget(TabSheet2);
    randomRzListBox->setObjectName("randomRzListBox");
    column->addWidget(randomRzListBox, 1);
    auto* row = new QHBoxLayout;
    LabelRandomCount = MakeLabel(TabSheet2, "LabelRandomCount", "Random Count:");
    randomRzComboBox = MakeList(TabSheet2, "randomRzComboBox", {"1", "5", "10", "20", "50", "100", "200"}, 1);
    RzButton85 = MakeButton(TabSheet2, "RzButton85", "Generate");
    row->addWidget(LabelRandomCount);
    row->addWidget(randomRzComboBox, 1);
    row->addWidget(RzButton85);
    column->addLayout(row);
    return TabSheet2;
}

QWidget* TfrmMaim::CreateSumPage() {
    QVBoxLayout* column = MakePage(TabSheet3, "TabSheet3");
    LabelNumbersSum = MakeLabel(TabSheet3, "LabelNumbersSum", "[ Numbers SUM]");
    column->addWidget(LabelNumbersSum);
    auto* boxes = new QGridLayout;
    boxes->setHorizontalSpacing(4);
    boxes->setVerticalSpacing(1);
    for (int sum = 0; sum <= 36; ++sum) {
        auto* box = new QCheckBox(QString::number(sum), TabSheet3);
        box->setObjectName(QString("sumChecked%1").arg(sum));
        SetTag(box, sum + 1);
        sumChecked[static_cast<size_t>(sum)] = box;
        boxes->addWidget(box, sum / 5, sum % 5);
    }
    column->addLayout(boxes);
    auto* commands = new QGridLayout;
    commands->setSpacing(2);
    RzMenuButton1 = MakeButton(TabSheet3, "RzMenuButton1", "Default");
    sumchekedRzBitBtn = MakeButton(TabSheet3, "sumchekedRzBitBtn", "Cheked All");
    sumclearRzBitBtn = MakeButton(TabSheet3, "sumclearRzBitBtn", "Clear All");
    assistantRzBitBtn2 = MakeButton(TabSheet3, "assistantRzBitBtn2", "Assistant");
    commands->addWidget(RzMenuButton1, 0, 0);
    commands->addWidget(sumchekedRzBitBtn, 0, 1);
    commands->addWidget(sumclearRzBitBtn, 1, 0);
    commands->addWidget(assistantRzBitBtn2, 1, 1);
    column->addLayout(commands);
    sumRzMemo = new QPlainTextEdit(TabSheet3);
    sumRzMemo->setObjectName("sumRzMemo");
    sumRzMemo->setReadOnly(true);
    SetBackground(sumRzMemo, kLightYellow);
    column->addWidget(sumRzMemo, 1);
    return TabSheet3;
}

QWidget* TfrmMaim::CreateSecondStage() {
    QVBoxLayout* column = MakeStage(this, RzPanel2, "RzPanel2", RzPanel5, "RzPanel5", "  Setup 2: Filter.",
                                    MenuButtonTwo, "MenuButtonTwo");

    RzPageControl2 = new QTabWidget(RzPanel2);
    RzPageControl2->setObjectName("RzPageControl2");
    auto makeGrid = [this](QWidget* page, const char* name, bool readOnly) {
        auto* grid = new QTableView(page);
        grid->setObjectName(name);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->verticalHeader()->setDefaultSectionSize(20);
        grid->verticalHeader()->hide();
        grid->horizontalHeader()->setStretchLastSection(true);
        QFont f = grid->font();
        f.setBold(true);
        grid->setFont(f);
        SetBackground(grid, kLightYellow);
        QPalette focused = grid->palette();
        focused.setColor(QPalette::Highlight, WindowsColor(kFocusedCellColor));
        focused.setColor(QPalette::HighlightedText, Qt::black);
        grid->setPalette(focused);
        SetHint(grid, "Filters");
        if (!readOnly) {
            grid->setContextMenuPolicy(Qt::CustomContextMenu);
            ConnectGuarded(grid, &QWidget::customContextMenuRequested, this,
                    [this, grid](const QPoint& at) { PopupMenu2->popup(grid->viewport()->mapToGlobal(at)); });
        }
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(grid);
        return grid;
    };
    TabSheet4 = new QWidget;
    TabSheet4->setObjectName("TabSheet4");
    TabSheet5 = new QWidget;
    TabSheet5->setObjectName("TabSheet5");
    TabSheet6 = new QWidget;
    TabSheet6->setObjectName("TabSheet6");
    DBGridEhFBase = makeGrid(TabSheet4, "DBGridEhFBase", false);
    DBGridEhAdv1 = makeGrid(TabSheet5, "DBGridEhAdv1", false);
    DBGridEhAdv2 = makeGrid(TabSheet6, "DBGridEhAdv2", true);

    // Laid over the current Condition cell by the filter handlers; not part of the page layout.
    condDBEditEh = new QLineEdit(TabSheet4);
    condDBEditEh->setObjectName("condDBEditEh");
    condDBEditEh->setReadOnly(true);
    SetHint(condDBEditEh, "Set Condition");
    condDBEditEhEditButton =
        condDBEditEh->addAction(GlyphIcon(TGlyph::List), QLineEdit::TrailingPosition);
    condDBEditEhEditButton->setObjectName("condDBEditEhEditButton");
    condDBEditEhEditButton->setText("...");
    condDBEditEh->hide();

    RzPageControl2->addTab(TabSheet4, "Base Filters");
    RzPageControl2->addTab(TabSheet5, "Advanced Filters");
    RzPageControl2->addTab(TabSheet6, "Advanced 2");
    RzPageControl2->setTabVisible(2, false);
    column->addWidget(RzPageControl2, 1);
    return RzPanel2;
}

QWidget* TfrmMaim::CreateThirdStage() {
    QVBoxLayout* column = MakeStage(this, RzPanel3, "RzPanel3", RzPanel6, "RzPanel6", "  Setup 3: Tickets.",
                                    MenuButtonThree, "MenuButtonThree");
    playRzBitBtn = MakeButton(RzPanel6, "playRzBitBtn", "Play Online");
    printRzBitBtn = MakeButton(RzPanel6, "printRzBitBtn", "Print Tickets >>");
    playRzBitBtn->hide();
    printRzBitBtn->hide();

    RzPageControl3 = new QTabWidget(RzPanel3);
    RzPageControl3->setObjectName("RzPageControl3");
    TabSheet7 = new QWidget;
    TabSheet7->setObjectName("TabSheet7");
    auto* page = new QHBoxLayout(TabSheet7);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(2);
    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    DBGridEhTickets = new QTableView(TabSheet7);
    DBGridEhTickets->setObjectName("DBGridEhTickets");
    DBGridEhTickets->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridEhTickets->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridEhTickets->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DBGridEhTickets->verticalHeader()->setDefaultSectionSize(20);
    DBGridEhTickets->verticalHeader()->hide();
    DBGridEhTickets->horizontalHeader()->setStretchLastSection(true);
    DBGridEhTickets->setContextMenuPolicy(Qt::CustomContextMenu);
    ConnectGuarded(DBGridEhTickets, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        PopupMenu3->popup(DBGridEhTickets->viewport()->mapToGlobal(at));
    });
    left->addWidget(DBGridEhTickets, 1);

    RzPanel8 = MakePanel(TabSheet7, "RzPanel8");
    auto* bar = new QHBoxLayout(RzPanel8);
    bar->setContentsMargins(2, 0, 2, 0);
    LabelPage = MakeLabel(RzPanel8, "LabelPage", "Total: 0 Page.");
    BitBtnPrior = MakeImageButton(RzPanel8, "BitBtnPrior", TGlyph::ArrowLeft);
    BitBtnNext = MakeImageButton(RzPanel8, "BitBtnNext", TGlyph::ArrowRight);
    bar->addWidget(LabelPage, 1);
    bar->addWidget(BitBtnPrior);
    bar->addWidget(BitBtnNext);
    left->addWidget(RzPanel8);
    page->addLayout(left, 1);

    Panel14 = MakePanel(TabSheet7, "Panel14");
    auto* strip = new QVBoxLayout(Panel14);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(2);
    struct Strip {
        QPushButton* TfrmMaim::*member;
        const char* name;
        const char* hint;
        TGlyph image;
    };
    static const Strip buttons[] = {
        {&TfrmMaim::RzBitBtn5, "RzBitBtn5", "Check Win", TGlyph::Check},
        {&TfrmMaim::RzBitBtn6, "RzBitBtn6", "Save Tickets to Txt File", TGlyph::Disk},
        {&TfrmMaim::RzBitBtn7, "RzBitBtn7", "Print to paper", TGlyph::Page},
        {&TfrmMaim::RzBitBtn8, "RzBitBtn8", "Load Tickets From Txt File", TGlyph::OpenFolder},
        {&TfrmMaim::RzBitBtn9, "RzBitBtn9", "Delete Ticket", TGlyph::Trash},
        {&TfrmMaim::RzBitBtn10, "RzBitBtn10", "Clear All Tickets", TGlyph::Reset},
        {&TfrmMaim::RzBitBtn11, "RzBitBtn11", "Tickets Numbers Statistics", TGlyph::Chart},
        {&TfrmMaim::RzBitBtn12, "RzBitBtn12", "Add Ticket", TGlyph::NewFolder},
        {&TfrmMaim::RzBitBtn13, "RzBitBtn13", "Formate Export", TGlyph::Export},
        {&TfrmMaim::RzBitBtn14, "RzBitBtn14", "Delete 'x' Tag Tickets", TGlyph::Cross},
    };
    for (const Strip& s : buttons) {
        QPushButton* b = MakeImageButton(Panel14, s.name, s.image, s.hint);
        strip->addWidget(b);
        this->*s.member = b;
    }
    strip->addStretch(1);
    page->addWidget(Panel14);

    RzPageControl3->addTab(TabSheet7, "Tickets   ");
    column->addWidget(RzPageControl3, 1);
    return RzPanel3;
}

QWidget* TfrmMaim::CreateBottomBar() {
    RzPanel1 = MakePanel(this, "RzPanel1");
    RzPanel1->setFixedHeight(54);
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

void TfrmMaim::ConnectHandlers() {
    auto click = [this](QAbstractButton* b, Handler h) { ConnectGuarded(b, &QAbstractButton::clicked, this, h); };
    // A list's change handler runs on the player's choice only, not on selections made from code.
    auto change = [this](QComboBox* c, Handler h) { ConnectGuarded(c, &QComboBox::activated, this, h); };

    click(BtnNew, &TfrmMaim::BtnNewClick);
    click(BtnJumptoLine, &TfrmMaim::EditDraingsClick);
    click(RzButton50, &TfrmMaim::EditDraingsClick);
    click(BttPrediction, &TfrmMaim::BttPredictionClick);
    click(BtnOpen, &TfrmMaim::BtnOpenClick);
    click(BtnSave, &TfrmMaim::BtnSaveClick);
    click(BtnInsertImage, &TfrmMaim::BtnInsertImageClick);
    click(BtnOK, &TfrmMaim::BtnOKClick);
    click(RzBitBtn5, &TfrmMaim::BtnOKClick);
    click(videoButton, &TfrmMaim::videoButtonClick);
    click(BtnExit, &TfrmMaim::BtnExitClick);
    click(BtnPrint, &TfrmMaim::BitBtnPrintClick);
    click(onlineToolButton, &TfrmMaim::onlineToolButtonClick);
    click(BtnInternet, &TfrmMaim::BtnInternetClick);

    change(ComboDrawndata, &TfrmMaim::ComboDrawndataChange);
    change(RzComboBox5, &TfrmMaim::ComboDrawndataChange);
    change(randomRzComboBox, &TfrmMaim::ComboDrawndataChange);
    // A page change runs the handler also when code sets the page.
    ConnectGuarded(GenRzPageControl, &QTabWidget::currentChanged, this, &TfrmMaim::GenRzPageControlChange);

    static const Handler rowClicks[] = {&TfrmMaim::RzButton1Click, &TfrmMaim::RzButton11Click,
                                        &TfrmMaim::RzButton21Click, &TfrmMaim::RzButton31Click};
    for (size_t i = 0; i < DigitButtons.size(); ++i) click(DigitButtons[i], rowClicks[i / 10]);
    change(RzComboBox1, &TfrmMaim::RzComboBox1Change);
    change(RzComboBox2, &TfrmMaim::RzComboBox2Change);
    change(RzComboBox3, &TfrmMaim::RzComboBox3Change);
    change(RzComboBox4, &TfrmMaim::RzComboBox4Change);
    click(RzButton82, &TfrmMaim::RzButton82Click);
    click(RzButton42, &TfrmMaim::RzButton42Click);
    click(RzButton45, &TfrmMaim::RzButton45Click);
    click(RzButton48, &TfrmMaim::RzButton48Click);
    click(gensteRzBitBtn, &TfrmMaim::gensteRzBitBtnClick);
    click(RzBitBtn15, &TfrmMaim::RzBitBtn15Click);
    click(RzBitBtn16, &TfrmMaim::RzBitBtn16Click);
    click(RzBitBtn17, &TfrmMaim::RzBitBtn17Click);
    click(RzButton83, &TfrmMaim::RzButton83Click);
    click(RzButton41, &TfrmMaim::RzButton83Click);
    click(RzButton43, &TfrmMaim::RzButton43Click);
    click(RzButton46, &TfrmMaim::RzButton46Click);
    click(RzButton49, &TfrmMaim::RzButton49Click);
    click(charRzBitBtn, &TfrmMaim::charRzBitBtnClick);
    click(RzBitBtn2, &TfrmMaim::RzBitBtn2Click);
    click(RzBitBtn3, &TfrmMaim::RzBitBtn3Click);
    click(RzBitBtn4, &TfrmMaim::RzBitBtn4Click);
    click(RzButton51, &TfrmMaim::SelectAllNumbers1Click);
    click(RzButton85, &TfrmMaim::RzButton85Click);
    // A check box's handler runs whenever its state changes, also when code sets it.
    for (QCheckBox* box : sumChecked) ConnectGuarded(box, &QCheckBox::toggled, this, &TfrmMaim::sumChecked0Click);
    click(sumchekedRzBitBtn, &TfrmMaim::sumchekedRzBitBtnClick);
    click(sumclearRzBitBtn, &TfrmMaim::sumclearRzBitBtnClick);
    click(assistantRzBitBtn2, &TfrmMaim::assistantRzBitBtn2Click);

    ConnectGuarded(RzPageControl2, &QTabWidget::currentChanged, this, &TfrmMaim::RzPageControl2Change);
    ConnectGuarded(qApp, &QApplication::focusChanged, this, &TfrmMaim::FocusChanged);
    for (QTableView* grid : {DBGridEhFBase, DBGridEhAdv1})
        ConnectGuarded(grid, &QAbstractItemView::clicked, this, &TfrmMaim::DBGridEhFBaseCellClick);
    ConnectGuarded(DBGridEhAdv2, &QAbstractItemView::clicked, this, &TfrmMaim::DBGridEhAdv2CellClick);
    ConnectGuarded(DBGridEhFBase, &QAbstractItemView::doubleClicked, this, &TfrmMaim::DBGridEhFBaseDblClick);
    ConnectGuarded(condDBEditEhEditButton, &QAction::triggered, this, &TfrmMaim::condDBEditEhEditButtons0Click);
    ConnectGuarded(PopupMenu2, &QMenu::aboutToShow, this, &TfrmMaim::PopupMenu2Popup);
    ConnectGuarded(PopupMenu3, &QMenu::aboutToShow, this, &TfrmMaim::PopupMenu3Popup);

    click(BitBtnPrior, &TfrmMaim::BitBtnPriorClick);
    click(BitBtnNext, &TfrmMaim::BitBtnNextClick);
    click(RzBitBtn6, &TfrmMaim::SaveToTxtFile1Click);
    click(RzBitBtn7, &TfrmMaim::BitBtnPrintClick);
    click(RzBitBtn8, &TfrmMaim::LoadFromTxtFile1Click);
    click(RzBitBtn9, &TfrmMaim::DeleteaTicket1Click);
    click(RzBitBtn10, &TfrmMaim::ClearTickets1Click);
    click(RzBitBtn11, &TfrmMaim::RzBitBtn11Click);
    click(RzBitBtn12, &TfrmMaim::AddaTicket1Click);
    click(RzBitBtn13, &TfrmMaim::RzBitBtn13Click);
    click(RzBitBtn14, &TfrmMaim::DeleteTagX1Click);
    click(playRzBitBtn, &TfrmMaim::playRzBitBtnClick);
    click(printRzBitBtn, &TfrmMaim::BitBtnPrintClick);
    click(checkRzBitBtn, &TfrmMaim::BitBtnPrintClick);
    click(BitBtnBuild, &TfrmMaim::BitBtnBuildClick);
    click(BitBtnFiltering, &TfrmMaim::BitBtnFilteringClick);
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
    for (QTableView* grid : {DBGridEhFBase, DBGridEhAdv1})
        ConnectGuarded(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
                &TfrmMaim::DBGridEhFBaseDrawColumnCell);

    TicketsSource = new TDataSource(&DataMod->QueTickets, this);
    TicketsSource->setObjectName("TicketsSource");
    TicketsSource->SetColumns({"ID", "Tickets", "Tag"});
    DBGridEhTickets->setModel(TicketsSource);
    // A model reset forgets the column widths.
    LayOutTicketsGrid();
    ConnectGuarded(TicketsSource, &QAbstractItemModel::modelReset, this, &TfrmMaim::LayOutTicketsGrid);
    ConnectGuarded(DBGridEhTickets->selectionModel(), &QItemSelectionModel::currentColumnChanged, this,
            &TfrmMaim::DBGridEhTicketsColEnter);
}

// Pages are entered when the focus moves into them from outside.
void TfrmMaim::FocusChanged(QWidget* old, QWidget* now) {
    const std::pair<QWidget*, Handler> pages[] = {{TabSheet4, &TfrmMaim::TabSheet4Enter},
                                                  {TabSheet5, &TfrmMaim::TabSheet5Enter},
                                                  {TabSheet6, &TfrmMaim::TabSheet6Enter}};
    for (const auto& [page, enter] : pages)
        if (now && page->isAncestorOf(now) && !(old && page->isAncestorOf(old))) (this->*enter)();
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
    if (!load.Refusal.empty()) QMessageBox::warning(this, "Error", QString::fromStdString(load.Refusal));
    for (const std::string& fault : load.Faults) QMessageBox::warning(this, "Error", QString::fromStdString(fault));
    if (!load.Loaded) return;

    if (lottery.DigitCount == 3)
        ShowPositionRow4(false);
    else if (lottery.DigitCount == 4)
        ShowPositionRow4(true);
    LabelLotteryName->setText("Lottery  Name: " + QString::fromStdString(lottery.LotteryName));
    if (lottery.DigitCount == 3 || lottery.DigitCount == 4) {
        QLabel* labels[] = {Label1, Label2, Label3, Label4};
        for (int i = 0; i < lottery.DigitCount; ++i) labels[i]->setText(QString("Position %1:").arg(i + 1));
    }
    // A lottery without a working state of its own restores nothing, so the memo follows here.
    ShowSelectedNumbersInfo();
    // Only the sums the lottery's digits can reach have a box.
    for (QCheckBox* box : sumChecked) box->setVisible(Tag(box) <= SumTagLimit(lottery.DigitCount));
    const std::string folderFault = PrepareLotteryFolder(lottery);
    if (!folderFault.empty()) QMessageBox::warning(this, "Error", QString::fromStdString(folderFault));
    // A bad line of the drawings file is shown once, here; the rest of the load goes on.
    // The list has just read the drawings file: the defaults take its rows.
    if (LoadDrawnIndexList()) BuildDefaultConditions(20, &DrawingLabels->Rows());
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
    if (!RunGuarded([&] { read = ReadDrawingsFile(Lottery().DrawingsFile, drawings); })) return false;
    if (!read || drawings.empty()) return true;
    DrawingLabels->SetRows(std::move(drawings));
    ComboDrawndata->setCurrentIndex(ComboDrawndata->count() - 1);
    ShowChosenDrawing(DrawingLabels->Rows());
    return true;
}

void TfrmMaim::ComboDrawndataChange() {
    // An empty list (no drawings, or a bad line already shown) has nothing to choose.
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
