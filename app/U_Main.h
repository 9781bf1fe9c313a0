#pragma once
// The main window: the three stages, the tool bar, menus and status bar on which every
// command of the program hangs. app/U_Main.cpp builds the frame (tool bar, bottom bar, status
// bar), loads the current lottery and runs the show and close handlers; each stage is built and
// connected beside its handlers (the first stage and the third, the ticket list:
// app/U_Main_tickets.cpp; the second: app/U_Main_filters.cpp), the menus in app/U_Main_menus.cpp.
#include "platform/IniFile.h"
#include "widgets/U_FormBase.h"

#include <QFileDialog>
#include <QKeySequence>
#include <QMainWindow>
#include <QString>

#include <array>
#include <string>
#include <vector>

class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QModelIndex;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSplitter;
class QStatusBar;
class QTabWidget;
class QTableView;
class QTimer;
class QToolBar;
class QToolButton;
class TDataSource;
struct TDrawing;
template <class Row>
class TRowListModel;
using TDrawingLabels = TRowListModel<TDrawing>;
struct TLinkTexts;

class TfrmMaim : public TForm<QMainWindow> {
    Q_OBJECT
public:
    // Construction, tags, hints, link texts and the lottery load (app/U_Main.cpp).
    explicit TfrmMaim(QWidget* owner = nullptr);
    ~TfrmMaim() override;

    // The Tag a component carries (digit buttons, SUM boxes, menu items told apart by it).
    static int Tag(const QObject* component);
    static void SetTag(QObject* component, int tag);
    // A control's hint: its tool tip and the status pane's text while the pointer is over it.
    static void SetHint(QWidget* control, const QString& hint);
    // Selects `index` in a list; an index outside the list leaves no entry chosen. Like every
    // selection made from code, it runs no change handler.
    static void SetItemIndex(QComboBox* list, int index);

    // Link texts: the keys of section LotteryParam of the lottery's Current_Set.ini.
    QString ProgramName, Websiteurl, Websitehelpurl, WatchVideoTutorialurl, Mailtourl, Facebook, Twritter, Blog,
        Websitemylotto, Websiteshare;
    int RunCount = 0;  // key Run
    // The ten link texts into the members above.
    void ShowLinkTexts(const TLinkTexts& links);
    // Window caption, status text and application title from ProgramName.
    void ShowProgramName();

    // The application's current hint text; ShowHintInStatus puts it into RzFieldStatus.
    QString ApplicationHint;

    // Lottery loading.
    void LoadPlayLottery();
    bool LoadDrawnIndexList();  // false when a bad line of the drawings file was shown
    // Closes the statistics window when it is open (before the drawings may change)
    // (app/U_Main_commands.cpp).
    void CloseStatisticsForm();

    // Working state (app/U_Main_state.cpp).
    void LoadCurrentSet();
    void SaveCurrentSet();
    // Digit pad and tickets grid (app/U_Main_tickets.cpp).
    // Selection summary in MemInfo.
    void ShowSelectedNumbersInfo();
    // Only the digits 0 to MaxNumber can be built: the buttons above it are disabled and unmarked.
    void EnableDigitButtons();
    // Puts four number lists on the digit pad as the selections of positions 1 to 4.
    void ApplySelectedNumbers(const QString& text1, const QString& text2, const QString& text3,
                              const QString& text4);
    // Page reload: page CurrentPage into the grid. Full reload: the counters and their labels
    // from the tickets file, then page 1.
    void PageReload();
    void FullReload();
    // LabelPage and LabelTotal from the counters, after `total` ("Total: ", or "Total " as some
    // commands write it). `counted` false: the tickets file could not be read, and a "?" stands
    // in place of the counts, never a 0 that would read as if the tickets were gone.
    void ShowTicketTotals(bool counted, const QString& total = "Total: ");
    // The tickets grid's columns ID, Tickets and Tag at their widths.
    void LayOutTicketsGrid();
    // Default conditions of the base filters from the last `drawings` drawings
    // (app/U_Main_filters.cpp).
    // `read`: the drawings file as just read, which spares reading it again.
    void BuildDefaultConditions(int drawings, const std::vector<TDrawing>* read = nullptr);
    // Table Filters copies (app/U_Main_commands.cpp): the current rows to the staging file and
    // the lottery's own copy; the rows of a Filters_Data.mdb into table Filters, grids reopened.
    void SaveFiltersData();
    void LoadFiltersData(const std::string& path);

    // ---- Components ------------------------------------------------------------------
    TRzRegIniFile RzRegIniFile;  // pointed at the file each routine reads or writes

    QToolBar* TbrMain;
    QToolButton *BtnNew, *BtnJumptoLine, *BttPrediction, *BtnOpen, *BtnSave, *BtnInsertImage, *BtnOK, *videoButton,
        *BtnExit, *BtnPrint, *onlineToolButton, *BtnInternet;

    // First stage.
    QFrame* RzPanel4;
    QLabel* RzPanel7;  // title bar
    QPushButton* MenuButtonOne;
    QLabel* LabelLotteryName;
    QLabel* LabelLastDrawing;
    QComboBox* ComboDrawndata;
    TDrawingLabels* DrawingLabels;  // ComboDrawndata's entries
    QPushButton* RzButton50;
    QComboBox* RzComboBox5;
    QLabel *LabelWheel1, *LabelWheel2;
    QTabWidget* GenRzPageControl;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3;  // "Standard", "Random", "SUM"
    QLabel *Label1, *Label2, *Label3, *Label4;
    // RzButton1 .. RzButton40, index Tag - 1: row n holds Tags 10(n-1)+1 .. 10n.
    std::array<QPushButton*, 40> DigitButtons{};
    QComboBox *RzComboBox1, *RzComboBox2, *RzComboBox3, *RzComboBox4;
    QPushButton *RzButton82, *RzButton42, *RzButton45, *RzButton48;  // "Input"
    QPushButton *RzButton83, *RzButton43, *RzButton46, *RzButton49;  // "Clear"
    QPushButton *charRzBitBtn, *RzBitBtn2, *RzBitBtn3, *RzBitBtn4;   // "All"
    QPushButton *gensteRzBitBtn, *RzBitBtn15, *RzBitBtn16, *RzBitBtn17;  // assistant
    QFrame* Panel13;  // the row of position 4
    QPushButton *RzButton51, *RzButton41, *pickRzMenuButton;
    QPlainTextEdit* MemInfo;
    QGroupBox* RzRadioGroup1;
    QRadioButton *RzRadioButton1, *RzRadioButton2, *RzRadioButton3;
    QLabel *LabelRandomLines, *LabelRandomCount;
    QListWidget* randomRzListBox;
    QComboBox* randomRzComboBox;
    QPushButton* RzButton85;
    QLabel* LabelNumbersSum;
    std::array<QCheckBox*, 37> sumChecked{};  // sumChecked0 .. sumChecked36, Tag = sum + 1
    QPushButton *RzMenuButton1, *sumchekedRzBitBtn, *sumclearRzBitBtn, *assistantRzBitBtn2;
    QPlainTextEdit* sumRzMemo;

    // Second stage.
    QSplitter* RzSplitter;
    QFrame* RzPanel2;
    QLabel* RzPanel5;
    QPushButton* MenuButtonTwo;
    QTabWidget* RzPageControl2;
    QWidget *TabSheet4, *TabSheet5, *TabSheet6;  // "Base Filters", "Advanced Filters", "Advanced 2"
    QTableView *DBGridEhFBase, *DBGridEhAdv1, *DBGridEhAdv2;
    QLineEdit* condDBEditEh;
    QAction* condDBEditEhEditButton;  // its ellipsis button
    TDataSource* FiltersSource = nullptr;  // over DataMod->QueFilters, once the data module exists

    // Third stage.
    QFrame* RzPanel3;
    QLabel* RzPanel6;
    QPushButton *MenuButtonThree, *playRzBitBtn, *printRzBitBtn;
    QTabWidget* RzPageControl3;
    QWidget* TabSheet7;  // "Tickets   "
    QTableView* DBGridEhTickets;
    TDataSource* TicketsSource = nullptr;  // over DataMod->QueTickets
    QFrame* RzPanel8;
    QLabel* LabelPage;
    QPushButton *BitBtnPrior, *BitBtnNext;
    QFrame* Panel14;
    // The strip, top to bottom: Check Win, Save Tickets to Txt File, Print to paper, Load
    // Tickets From Txt File, Delete Ticket, Clear All Tickets, Tickets Numbers Statistics, Add
    // Ticket, Formate Export, Delete 'x' Tag Tickets.
    QPushButton *RzBitBtn5, *RzBitBtn6, *RzBitBtn7, *RzBitBtn8, *RzBitBtn9, *RzBitBtn10, *RzBitBtn11, *RzBitBtn12,
        *RzBitBtn13, *RzBitBtn14;

    // Bottom bar and status bar.
    QFrame* RzPanel1;
    QPushButton* BitBtnBuild;
    QLabel* LabelLogical;
    QComboBox* ComboRight;
    QPushButton* BitBtnFiltering;
    QLabel* LabelTotal;
    QPushButton* checkRzBitBtn;
    QStatusBar* RzStatusBar1;
    QLabel *RzFieldStatus, *RzGlyphStatus1, *RzClockStatus1, *RzResourceStatus1;

    // Digit selections (*.Num); made by NumbersFileDialog on first use (app/U_Main.cpp).
    QFileDialog* SaveDialog1 = nullptr;
    QFileDialog* OpenDialog1 = nullptr;
    QFileDialog* NumbersFileDialog(QFileDialog::AcceptMode mode);
    QTimer* Timer;

    // Main menu.
    QMenuBar* MainMenu1;
    QMenu *Lottery1, *Statistics1, *Filters1, *Tickets1, *System1, *Help1;
    QAction *MnuWelcome, *EditDraings1, *DrawingsUpdate2, *LoadProject1, *SaveProject1, *Exit1;
    QAction *ComprehensiveAnalyze1, *DrawingsDistributing1, *DrawingsNumber1, *HotColdAnalyze1, *OddEvenAnalyze1,
        *BigSmallAnalyze1, *BeJoinedAnalyze1, *SumAnalyze1, *ApartAnalyze1, *IntervalAnalyze1, *ACAnalyze1,
        *ResidueAnalyze1, *MultipleAnalyze1, *SameTheTimeAppearCountAnalyze1, *DraingsAnalyze1, *ChartGraph1;
    QAction *SelectAllFilters2, *UnselectAllFilters2, *SaveFilters2, *LoadFilters2, *ClearFiltersValue2,
        *BuildDefaultValue1, *FilteringNow2;
    QAction *Prediction1, *buildTickets1, *CheckWinning1, *SavetoTicketsFile1, *LoadTicketsFile1, *LoadDrawings2,
        *SaveToTxtFile1, *LoadFromTxtFile1, *StatNumbersCont1, *ArraySmallBig1, *AddBonusNumber1, *DeleteTagX1,
        *DeleteTag1, *ClearTickets1, *PrintTickets1;
    QAction *DisplaySet1, *Notepad1, *calculatorcounter1;
    QAction *Manual1, *DrawingsUpdate1, *Share1, *VisitUsBlog1, *VisitUsOnFacebook1, *VisitUsOnTwitter1,
        *CheckUpdate1, *VisitHomepage1, *ContactUs1, *SubmitBug1, *About1;

    // Popup menus.
    QMenu *PopupMenu1, *PopupMenu2, *PopupMenu3, *PopupMenu4, *PopupMenu5;
    QAction *SaveSelectedNumbers1, *LoadSelectedNumbers1, *SelectAllNumbers1, *ClearNumbers1, *Random1, *FullWheels1,
        *Wheels1, *Input1, *BuildeTickets1;
    QAction *SelectAllFilters1, *UnselectAllFilters1, *SaveFilters1, *LoadFilters1, *ClearFiltersValue1, *Default1,
        *GenerateCurrentDrawingsCondition1, *GenerateDefaultConditionLeast2Drawings1,
        *GenerateDefaultConditionLeast3Drawings1, *GenerateDefaultConditionLeast5Drawings1,
        *GenerateDefaultConditionLeast20Drawings1, *GenerateDefaultConditionLeast30Drawings1,
        *GenerateDefaultConditionTheLast50Drawings1, *FilteringNow1, *FiltersReport1;
    QAction *SaveToTxtFile2, *LoadFromTxtFile2, *Goto1, *SavetoTicketsFile2, *LoadTicketsFile2, *AddaTicket1,
        *DeleteaTicket1, *ArraySmallBig2, *CopySelected1, *AddBonusNumber2, *StatNumbersCont2, *DeleteTagX2,
        *DeleteTag2, *ClearTickets2, *PrintTickets2;
    QMenu* LoadDrawings1;
    QAction *Last10Drawings1, *Last20Drawings1, *Last30Drawings1, *Last50Drawings1, *Last100Drawings1,
        *Last200Drawings1, *Last500Drawings1, *AllDrawings1;
    QAction *FormateExport1, *NumbersStatistics1, *ShowLastFilteringReport1;
    QAction *PickHotNumbersLast10Drawings1, *PickHotNumbersLast20Drawings1, *PickHotNumbersLast30Drawings1,
        *PickHotNumbersLast50Drawings1, *PickColdNumbersLast10Drawings1, *PickColdNumbersLast20Drawings1,
        *PickColdNumbersLast30Drawings1, *PickColdNumbersLast50Drawings1;
    // "Last Drawing Numbers" .. "Last 10 Drawings Numbers" (Tags 1-10), then the hidden
    // "Un-Before 1 Drawings Numbers" .. "Un-Before 10 Drawings Numbers" (Tags 11-20).
    std::array<QAction*, 20> BeforeNumbersItems{};
    QAction *PickHotNumbers1, *PickColdNumbers1, *Least1DrawingsSUMValue1, *Least2DrawingsSUMValue1,
        *Least3DrawingsSUMValue1, *Least5DrawingsSUMValue1, *Least10DrawingsSUMValue1, *Least15DrawingsSUMValue1,
        *Least20DrawingsSUMValue1, *Least30DrawingsSUMValue1;

public slots:
    // ---- Frame, show and close (app/U_Main.cpp) ----------------------------------------
    void FormShow() override;
    void FormClose() override;
    void BtnExitClick();
    void ShowHintInStatus();
    void ComboDrawndataChange();

    // ---- Lottery change, drawings, projects, menu commands (app/U_Main_commands.cpp) ----
    void BtnNewClick();
    void MnuWelcomeClick();
    void EditDraingsClick();
    void BtnOpenClick();
    void BtnSaveClick();
    void videoButtonClick();
    void onlineToolButtonClick();
    void BtnInternetClick();
    void RzBitBtn13Click();
    void playRzBitBtnClick();
    void TimerTimer();
    void DrawingsUpdate2Click();
    void DisplaySet1Click();
    void Notepad1Click();
    void calculatorcounter1Click();
    void Manual1Click();
    void DrawingsUpdate1Click();
    void Share1Click();
    void VisitUsBlog1Click();
    void VisitUsOnFacebook1Click();
    void VisitUsOnTwitter1Click();
    void CheckUpdate1Click();
    void VisitHomepage1Click();
    void ContactUs1Click();
    void SubmitBug1Click();
    void About1Click();
    void ShowLastFilteringReport1Click();

    // ---- Check winning, printing, tickets numbers statistics (app/U_Main_check.cpp) ----
    void BtnOKClick();
    void BitBtnPrintClick();
    void RzBitBtn11Click();

    // ---- Prediction (app/U_Main_prediction.cpp) ----------------------------------------
    void BttPredictionClick();

    // ---- Statistics (app/U_Main_statistics.cpp) ----------------------------------------
    void BtnInsertImageClick();
    void ComprehensiveAnalyze1Click();
    void DrawingsDistributing1Click();
    void DrawingsNumber1Click();
    void HotColdAnalyze1Click();
    void OddEvenAnalyze1Click();
    void BigSmallAnalyze1Click();
    void BeJoinedAnalyze1Click();
    void SumAnalyze1Click();
    void ApartAnalyze1Click();
    void IntervalAnalyze1Click();
    void ACAnalyze1Click();
    void ResidueAnalyze1Click();
    void MultipleAnalyze1Click();
    void SameTheTimeAppearCountAnalyze1Click();
    void DraingsAnalyze1Click();
    void ChartGraph1Click();

    // ---- Number selection and tickets (app/U_Main_tickets.cpp) -------------------------
    void GenRzPageControlChange();
    void RzButton1Click();  // digit buttons of row 1 (sender: the button)
    void RzButton11Click();
    void RzButton21Click();
    void RzButton31Click();
    void RzComboBox1Change();
    void RzComboBox2Change();
    void RzComboBox3Change();
    void RzComboBox4Change();
    void RzButton82Click();
    void RzButton42Click();
    void RzButton45Click();
    void RzButton48Click();
    void RzButton83Click();
    void RzButton43Click();
    void RzButton46Click();
    void RzButton49Click();
    void charRzBitBtnClick();
    void RzBitBtn2Click();
    void RzBitBtn3Click();
    void RzBitBtn4Click();
    void SelectAllNumbers1Click();
    void RzButton85Click();
    void sumChecked0Click();  // every SUM box (sender: the box)
    void sumchekedRzBitBtnClick();
    void sumclearRzBitBtnClick();
    void BitBtnPriorClick();
    void BitBtnNextClick();
    void BitBtnBuildClick();
    void SaveToTxtFile1Click();
    void LoadFromTxtFile1Click();
    void SavetoTicketsFile1Click();
    void LoadTicketsFile1Click();
    void DeleteaTicket1Click();
    void ClearTickets1Click();
    void AddaTicket1Click();
    void DeleteTagX1Click();
    void DeleteTag1Click();
    void StatNumbersCont1Click();
    void ArraySmallBig1Click();
    void AddBonusNumber1Click();
    void Goto1Click();
    void CopySelected1Click();
    void PopupMenu3Popup();
    void SaveSelectedNumbers1Click();
    void LoadSelectedNumbers1Click();
    void Last10Drawings1Click();
    void Last20Drawings1Click();
    void Last30Drawings1Click();
    void Last50Drawings1Click();
    void Last100Drawings1Click();
    void Last200Drawings1Click();
    void Last500Drawings1Click();
    void AllDrawings1Click();
    void PickHotNumbersLast10Drawings1Click();
    void PickHotNumbersLast20Drawings1Click();
    void PickHotNumbersLast30Drawings1Click();
    void PickHotNumbersLast50Drawings1Click();
    void PickColdNumbersLast10Drawings1Click();
    void PickColdNumbersLast20Drawings1Click();
    void PickColdNumbersLast30Drawings1Click();
    void PickColdNumbersLast50Drawings1Click();
    void Before1Numbers1Click();  // every item of BeforeNumbersItems (sender: the item, by Tag)
    void PickHotNumbers1Click();
    void PickColdNumbers1Click();
    void Least1DrawingsSUMValue1Click();
    void Least2DrawingsSUMValue1Click();
    void Least3DrawingsSUMValue1Click();
    void Least5DrawingsSUMValue1Click();
    void Least10DrawingsSUMValue1Click();
    void Least15DrawingsSUMValue1Click();
    void Least20DrawingsSUMValue1Click();
    void Least30DrawingsSUMValue1Click();

    // ---- Filter conditions and their assistants (app/U_Main_filters.cpp) ---------------
    void RzPageControl2Change();
    void TabSheet4Enter();
    void TabSheet5Enter();
    void TabSheet6Enter();
    void DBGridEhFBaseCellClick(const QModelIndex& index);  // both visible filter grids
    void DBGridEhAdv2CellClick(const QModelIndex& index);
    void DBGridEhFBaseDblClick(const QModelIndex& index);
    // The current cell of a filter grid changed (sender: that grid's selection model).
    void DBGridEhFBaseDrawColumnCell(const QModelIndex& current);
    // The player toggled a Checked cell of a filter grid; `newText` is "1" or "0". The grid
    // writes nothing itself.
    void DBGridEhFBaseColumns1UpdateData(const QModelIndex& index, const QString& newText);
    void condDBEditEhEditButtons0Click();
    void DBGridEhTicketsColEnter();
    void PopupMenu2Popup();
    void SelectAllFilters1Click();
    void UnselectAllFilters1Click();
    void SaveFilters1Click();
    void LoadFilters1Click();
    void ClearFiltersValue1Click();
    void Default1Click();
    void GenerateCurrentDrawingsCondition1Click();
    void GenerateDefaultConditionLeast2Drawings1Click();
    void GenerateDefaultConditionLeast3Drawings1Click();
    void GenerateDefaultConditionLeast5Drawings1Click();
    void GenerateDefaultConditionLeast20Drawings1Click();
    void GenerateDefaultConditionLeast30Drawings1Click();
    void GenerateDefaultConditionTheLast50Drawings1Click();
    void gensteRzBitBtnClick();
    void RzBitBtn15Click();
    void RzBitBtn16Click();
    void RzBitBtn17Click();
    void assistantRzBitBtn2Click();

    // ---- Filter evaluation (app/U_Main_filtering.cpp) ----------------------------------
    void BitBtnFilteringClick();

protected:
    // Hints into the status bar (app/U_Main.cpp).
    bool event(QEvent* event) override;

private:
    using Handler = void (TfrmMaim::*)();
    // The frame (app/U_Main.cpp).
    void CreateToolBar();
    QWidget* CreateBottomBar();
    void CreateStatusBar();
    // Connects the frame's controls, then each stage's.
    void ConnectHandlers();
    void ConnectClick(QAbstractButton* button, Handler handler);
    void ConnectChange(QComboBox* list, Handler handler);
    // Grids over the data module's queries; the data module may be created after this window.
    void BindDataSources();
    void ShowPositionRow4(bool visible);
    void ShowChosenDrawing(const std::vector<TDrawing>& drawings);
    void ClearChosenDrawing();
    // The stages side by side (app/U_Main_stages.cpp).
    QHBoxLayout* LayOutStages(QWidget* central);
    // First stage (app/U_Main_tickets.cpp).
    void CreateFirstStage();
    QWidget* CreateStandardPage();
    QWidget* CreateRandomPage();
    QWidget* CreateSumPage();
    void ConnectFirstStage();
    // Second stage (app/U_Main_filters.cpp).
    QWidget* CreateSecondStage();
    void ConnectSecondStage();
    void FocusChanged(QWidget* old, QWidget* now);
    // The overlay edit shows the Condition cell it stands over, written or not.
    void ShowConditionEditText();
    // Third stage, the ticket list (app/U_Main_tickets.cpp).
    QWidget* CreateThirdStage();
    void ConnectThirdStage();
    // Menus (app/U_Main_menus.cpp).
    QAction* AddItem(QMenu* menu, const char* name, const QString& caption, Handler handler,
                     const QKeySequence& shortcut = QKeySequence(), bool visible = true);
    void CreateMainMenu();
    void CreatePopupMenus();
    void AddBeforeNumbersItems();
    // Bindings of the shell's commands (app/U_Main_commands.cpp).
    void CreateShellCommands();
};

extern QPointer<TfrmMaim> frmMaim;

// The commands' save dialog ("expSaveDialog") or open dialog ("impOpenDialog") with `filter`,
// fresh for each use (app/U_Main_tickets.cpp); the chosen file, or "" on cancel.
std::string RunFileDialog(QWidget* owner, QFileDialog::AcceptMode mode, const QString& filter);

// Asks `question` (title "Tip!", a warning, Yes and No) before a command replaces or deletes
// files the player keeps; No is the default, so that Enter pressed in haste changes nothing. The
// box is named `name` (app/U_Main_commands.cpp). True on Yes.
bool AskBeforeReplacing(QWidget* owner, const std::string& question, const QString& name);
