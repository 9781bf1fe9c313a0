/*
 * Runs the Check Winning window, which matches a drawing against every ticket and lists the
 * tickets whose hit count meets a chosen comparison. FormShow fills the count list, reads the
 * drawings file into drawings_ and the drawing list, reopens the result rows and puts the last
 * drawing's numbers into the edit. The edit, the comparison and the count are read only when Check
 * Now runs CheckTickets. CheckTickets passes them with the tickets file to CheckWinningTickets,
 * then reopens DataMod->checkQuery over table CheckWinning to show the matches. Without a data
 * module the grid has no model and the data steps return early.
 */
#include "tickets/ui/U_CheckWinningForm.h"

#include "lottery/DrawingsFile.h"
#include "lottery/LotterySettings.h"
#include "lottery/U_DataMod.h"
#include "lottery/U_generalunit.h"
#include "platform/Exceptions.h"
#include "platform/SafeFile.h"
#include "tickets/CheckWinning.h"
#include "tickets/TicketPaging.h"
#include "widgets/TDataSource.h"
#include "widgets/U_Application.h"
#include "widgets/U_GridCurrentRow.h"
#include "widgets/U_GridExport.h"
#include "widgets/U_ProgressForm.h"
#include "widgets/U_WindowParts.h"
#include "widgets/WindowsColor.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

// Global handle to the window; being a QPointer, it reads null once the window is destroyed.
QPointer<TcheckForm> checkForm;

namespace {

// Text-only, flat toolbar buttons that take no focus, so clicking one leaves the caret in the
// drawing edit or the lists.
QToolButton* MakeToolButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

TcheckForm::TcheckForm(QWidget* owner) : TForm<QDialog>(owner) {
    setObjectName("checkForm");
    setWindowTitle("Check Winning");
    resize(682, 401);

    auto* toolBar = MakePanel(this, "ToolBar1");
    auto* bar = new QHBoxLayout(toolBar);
    bar->setContentsMargins(2, 2, 2, 2);
    bar->setSpacing(2);
    // Filled by FormShow, one item per drawing; it starts empty with no current item.
    fromComboBox = MakeList(toolBar, "fromComboBox", {}, -1);
    fromComboBox->setMaxVisibleItems(20);
    fromComboBox->setMinimumContentsLength(10);
    winRzEdit = new QLineEdit(toolBar);
    winRzEdit->setObjectName("winRzEdit");
    // The item order matters: CheckTickets casts the selected index directly to THitComparison, so
    // reordering these changes what each choice means; "=" is preselected.
    winfhRzComboBox = MakeList(toolBar, "winfhRzComboBox", {">", "<", "=", ">=", "<="}, 2);
    // Filled by FormShow with the possible hit counts.
    winRzComboBox = MakeList(toolBar, "winRzComboBox", {}, -1);
    BtnPost = MakeToolButton(toolBar, "BtnPost", "Check Now !");
    QFont bold = BtnPost->font();
    bold.setBold(true);
    BtnPost->setFont(bold);
    BtnHelp = MakeToolButton(toolBar, "BtnHelp", "Help");
    BtnCancel = MakeToolButton(toolBar, "BtnCancel", "Close");
    bar->addWidget(MakeLabel(toolBar, "Label1", "  Check: "));
    bar->addWidget(fromComboBox);
    bar->addWidget(MakeLabel(toolBar, "Label2", "Drawing: "));
    // The drawing edit takes all spare toolbar width.
    bar->addWidget(winRzEdit, 1);
    bar->addWidget(MakeLabel(toolBar, "Label3", "Matching:  "));
    bar->addWidget(winfhRzComboBox);
    bar->addWidget(winRzComboBox);
    bar->addWidget(BtnPost);
    bar->addWidget(BtnHelp);
    bar->addWidget(BtnCancel);

    RzPageControl = new QTabWidget(this);
    RzPageControl->setObjectName("RzPageControl");
    winTabSheet = new QWidget;
    winTabSheet->setObjectName("winTabSheet");
    RzPageControl->addTab(winTabSheet, "Matching Tickets ");
    checkDBGridEh = new QTableView(winTabSheet);
    checkDBGridEh->setObjectName("checkDBGridEh");
    checkDBGridEh->setEditTriggers(QAbstractItemView::NoEditTriggers);
    checkDBGridEh->setSelectionBehavior(QAbstractItemView::SelectRows);
    checkDBGridEh->setSelectionMode(QAbstractItemView::ExtendedSelection);
    checkDBGridEh->verticalHeader()->setDefaultSectionSize(18);
    checkDBGridEh->verticalHeader()->hide();  // the first column numbers the rows
    checkDBGridEh->horizontalHeader()->setStretchLastSection(true);
    // Bold orange-red text (Windows colour 17919).
    checkDBGridEh->setStyleSheet(QString("QTableView { color: %1; font-weight: bold; }")
                                     .arg(WindowsColor(17919).name()));
    auto* sheet = new QVBoxLayout(winTabSheet);
    sheet->setContentsMargins(0, 0, 0, 0);
    sheet->addWidget(checkDBGridEh);
    // Without the data module there is no model, so the grid stays empty and Clear and the result
    // reload do nothing.
    if (DataMod) {
        DataSource = new TDataSource(&DataMod->checkQuery, this);
        DataSource->setObjectName("DataSource");
        checkDBGridEh->setModel(DataSource);
        // A new check shows its first row, not the place the last one was scrolled to.
        new TGridCurrentRow(checkDBGridEh, DataSource, 0);
    }

    // The helper builds the popup and its three save actions; they are kept as members so they can
    // be connected below.
    const TGridSavePopup popup = MakeGridSavePopup(this, checkDBGridEh);
    editPopupMenu = popup.Menu;
    SaveGridToHtmlH1 = popup.Html;
    SaveGridToTxtT1 = popup.Text;
    SaveToExcel1 = popup.Excel;
    editPopupMenu->addSeparator();
    Clear1 = editPopupMenu->addAction("Clear...");
    Clear1->setObjectName("Clear1");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(RzPageControl, 1);

    // activated fires only on a choice by the player, not on SetItemIndex, so FormShow calls
    // fromComboBoxChange itself after selecting a drawing.
    ConnectGuarded(fromComboBox, &QComboBox::activated, this, &TcheckForm::fromComboBoxChange);
    ConnectGuarded(winfhRzComboBox, &QComboBox::activated, this, &TcheckForm::winfhRzComboBoxChange);
    // Both the comparison and the count list go to a handler that does nothing; their values are
    // read at check time.
    ConnectGuarded(winRzComboBox, &QComboBox::activated, this, &TcheckForm::winfhRzComboBoxChange);
    ConnectGuarded(BtnPost, &QToolButton::clicked, this, &TcheckForm::BtnPostClick);
    ConnectGuarded(BtnHelp, &QToolButton::clicked, this, &TcheckForm::BtnHelpClick);
    ConnectGuarded(BtnCancel, &QToolButton::clicked, this, &TcheckForm::BtnCancelClick);
    ConnectGuarded(SaveGridToHtmlH1, &QAction::triggered, this, &TcheckForm::SaveGridToHtmlH1Click);
    ConnectGuarded(SaveGridToTxtT1, &QAction::triggered, this, &TcheckForm::SaveGridToTxtT1Click);
    ConnectGuarded(SaveToExcel1, &QAction::triggered, this, &TcheckForm::SaveToExcel1Click);
    ConnectGuarded(Clear1, &QAction::triggered, this, &TcheckForm::Clear1Click);
    fromComboBox->setFocus();
}

TcheckForm::~TcheckForm() = default;

void TcheckForm::FormShow() {
    const TLotterySettings& lottery = Lottery();
    // The counts come first: typed numbers are checked whatever the drawings file holds.
    winRzComboBox->clear();
    // Counts run from DigitCount down to 0; with DigitCount 6 the items are "6" to "0" and index 0
    // selects 6.
    for (int c = lottery.DigitCount; c >= 0; --c) winRzComboBox->addItem(QString::number(c));
    SetItemIndex(winRzComboBox, 0);
    fromComboBox->clear();
    // The vector is emptied before the file is read, so drawings_ and the list items are built by
    // the same loop and an item's index is its drawing's index.
    drawings_.clear();
    ReadDrawingsFile(lottery.DrawingsFile, drawings_, {lottery.DigitCount, lottery.MaxNumber});
    for (const TDrawing& d : drawings_) fromComboBox->addItem(QString::fromStdString(d.Label));
    // The rows are reloaded even when the file has no drawings, so earlier results still show.
    ReopenRows();
    fromComboBox->setFocus();

    if (drawings_.empty()) {
        // Typed numbers can still be checked; say why the list is empty once the window shows.
        QTimer::singleShot(0, this, [this] {
            QMessageBox::information(PlayerWindow(this), "Information", "There is no drawing to check.");
        });
        return;
    }
    // Selects the file's last drawing.
    SetItemIndex(fromComboBox, fromComboBox->count() - 1);
    fromComboBoxChange();
}

void TcheckForm::fromComboBoxChange() {
    const int index = fromComboBox->currentIndex();
    // Guards against no selection (-1) and an index beyond the drawings read.
    if (index < 0 || index >= static_cast<int>(drawings_.size())) return;
    const TDrawing& drawing = drawings_[static_cast<size_t>(index)];
    winRzEdit->setText(QString::fromStdString(ShownText(drawing.Numbers)));
    // A drawing without a fault needs nothing more.
    if (drawing.Fault.empty()) return;
    // A line that is no drawing costs only itself: say why, once the window shows; its text
    // stays in the edit to be mended or replaced by typed numbers.
    const QString fault = QString::fromStdString(drawing.Fault);
    // The fault text is copied into the lambda; with this as the timer's context, the message is
    // dropped if the window is gone first.
    QTimer::singleShot(0, this, [this, fault] { QMessageBox::warning(PlayerWindow(this), "Error", fault); });
}

void TcheckForm::BtnPostClick() { CheckTickets(); }
void TcheckForm::BtnCancelClick() { close(); }
// Help and the comparison handler do nothing.
void TcheckForm::BtnHelpClick() {}
void TcheckForm::winfhRzComboBoxChange() {}

void TcheckForm::ReopenRows() {
    if (!DataMod) return;
    TADOQuery& query = DataMod->checkQuery;
    // Closed first so the new open reads the table as it is now, after a check or a clear.
    query.Close();
    query.SetSQL("select * from CheckWinning");
    query.Open();
    query.First();
}

void TcheckForm::CheckTickets() {
    const TLotterySettings& lottery = Lottery();
    // No data module, an empty ticket query or a missing tickets file all end here without a
    // check.
    if (!DataMod || DataMod->QueTickets.IsEmpty() || !FileExists(lottery.TicketsFile)) {
        // ThrowIfTicketsFileUnreadable runs before the message, so it can raise first; only when
        // it returns does the player see the empty-tickets message.
        ThrowIfTicketsFileUnreadable(lottery.TicketsFile, "File error!\n");
        QMessageBox::information(PlayerWindow(this), "Information", "Tickets is emptry!");
        return;
    }
    TCheckWinningArgs args;
    args.TicketsFile = lottery.TicketsFile;
    // The count list's text is the hit count to compare with, for example "5" gives 5.
    args.Count = winRzComboBox->currentText().toInt();
    try {
        // On a text that is no number list, the player is told and the caret goes back to the
        // edit; nothing is checked.
        args.Drawing = ParseNumberList(winRzEdit->text().trimmed().toStdString());
    } catch (const EConvertError&) {
        QMessageBox::information(PlayerWindow(this), "Error", "Win number formate error!");
        winRzEdit->setFocus();
        return;
    }
    // The clamp maps no selection (-1) to 0, the ">" item, and keeps the cast within the five
    // comparisons listed.
    args.Comparison = static_cast<THitComparison>(std::clamp(winfhRzComboBox->currentIndex(), 0, 4));
    args.DigitCount = lottery.DigitCount;
    args.BonusCount = lottery.BonusCount;

    TCheckWinningResult result;
    {
        // The bar counts percents: repainting it for every one of a million tickets would
        // take longer than the check.
        auto progress = TprogresForm::Create(this, 100);
        // At least 1, so a ticket count of 0 cannot divide by zero below.
        const int64_t total = std::max(lottery.TicketCount, 1);
        // Percent is checked*100/total, capped at 100; with total 1,000,000 and 250,000 checked it
        // is 25, and the bar steps up to 25. It never steps back, and only while the block runs,
        // as progress is captured by reference.
        args.Progress = [&progress, total](int64_t checked) {
            const int64_t percent = std::min<int64_t>(checked * 100 / total, 100);
            while (progress->Position() < percent) progress->StepIt();
        };
        result = CheckWinningTickets(args, DataMod->daConnect);
    }
    if (!result.Checked) return;  // a tickets file of 0 bytes: nothing to check
    // Reloads the table so the grid shows the rows the check wrote.
    ReopenRows();
    // The total is the number of rows of the reopened query.
    QMessageBox::information(PlayerWindow(this), "Information",
                             QString("Total: %1 tickets.").arg(DataMod->checkQuery.RecordCount()));
    // Returns to the first row after the message box.
    DataMod->checkQuery.First();
}

// Each save action exports the grid in its own format.
void TcheckForm::SaveGridToHtmlH1Click() { ExportGridToFile(checkDBGridEh, true, kExportHtml); }
void TcheckForm::SaveGridToTxtT1Click() { ExportGridToFile(checkDBGridEh, true, kExportText); }
void TcheckForm::SaveToExcel1Click() { ExportGridToFile(checkDBGridEh, true, kExportExcel); }

void TcheckForm::Clear1Click() {
    if (!DataMod) return;
    // The query is closed before the table is cleared and reopened afterwards, so the grid shows
    // the emptied table.
    DataMod->checkQuery.Close();
    ClearCheckWinning(DataMod->daConnect);
    ReopenRows();
}
