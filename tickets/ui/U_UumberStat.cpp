/*
 * Counts how often each run of one, two or three digits appears in the tickets file, writes the
 * counts to table nsStat and shows that table in a grid through DataSource over
 * DataMod->nsADOQuery. statBitBtnClick counts and writes with a progress form, then OpenRows
 * requeries, filtered to rows with a count above zero when the box is checked, and sets the column
 * widths. FormShow loads the mode buttons and the filter box from Current_Set.ini in the lottery
 * directory; FormClose closes the query and saves them, and done calls it on every close. Each
 * caller that reaches the data module first checks that DataMod exists.
 */
#include "tickets/ui/U_UumberStat.h"

#include "widgets/TDataSource.h"
#include "widgets/WindowsColor.h"
#include "lottery/LotterySettings.h"
#include "widgets/U_Application.h"
#include "lottery/U_DataMod.h"
#include "widgets/U_GridExport.h"
#include "widgets/U_ProgressForm.h"
#include "widgets/U_WindowParts.h"
#include "tickets/NumberSequences.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

QPointer<TnumstatForm> numstatForm;

namespace {

// Section of Current_Set.ini for this dialog's four keys.
constexpr const char* kSection = "Multi-Number Combination of Stat";
constexpr int kGround = 14286847;  // light yellow
constexpr int kFocusGround = 32768;  // green
constexpr int kAppearing = 128;    // maroon

// The grid's cells: the focused one on green, a count above 0 in maroon.
class TnsCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // AppearCount is column 2 in the field order given to DataSource->SetColumns.
    static constexpr int kCountColumn = 2;

protected:
    // Only changes colors on the option and leaves painting to the base delegate. The focus rule
    // runs after the count rule, so a focused count cell gets white text on green.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // index.data() is the display text; toLongLong gives 0 for text that isn't a number, so
        // such cells keep the default color.
        if (index.column() == kCountColumn && index.data().toLongLong() > 0)
            option->palette.setColor(QPalette::Text, WindowsColor(kAppearing));
        if (option->state & QStyle::State_HasFocus) {
            // The focused cell stands out of its selected row.
            option->state &= ~QStyle::State_Selected;
            option->backgroundBrush = WindowsColor(kFocusGround);
            option->palette.setColor(QPalette::Text, Qt::white);
        }
    }
};

}  // namespace

TnumstatForm::TnumstatForm(QWidget* owner) : TForm<QDialog>(owner) {
    setObjectName("numstatForm");
    setWindowTitle("Tickets Numbers Statistics");
    // These flags replace the dialog's defaults: title, system menu, maximize and close, with no
    // minimize button.
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    resize(702, 510);

    statBitBtn = MakeButton(this, "statBitBtn", "Stat. ");
    MenuButtonOne = MakeButton(this, "MenuButtonOne", "Export");
    RzBitBtn2 = MakeButton(this, "RzBitBtn2", "Help");
    RzBitBtn3 = MakeButton(this, "RzBitBtn3", "Close");
    for (QPushButton* b : {statBitBtn, MenuButtonOne, RzBitBtn2, RzBitBtn3}) b->setAutoDefault(false);

    RzPageControl = new QTabWidget(this);
    RzPageControl->setObjectName("RzPageControl");
    winTabSheet = new QWidget;
    winTabSheet->setObjectName("winTabSheet");
    RzPageControl->addTab(winTabSheet, "Multi-Number Combination of Stat.");
    nsRadioButton1 = new QRadioButton("1 Number: 10 lines", winTabSheet);
    nsRadioButton1->setObjectName("nsRadioButton1");
    nsRadioButton2 = new QRadioButton("2 Number: 100 lines", winTabSheet);
    nsRadioButton2->setObjectName("nsRadioButton2");
    // Two-number mode is the starting choice, matching FormShow's default.
    nsRadioButton2->setChecked(true);
    nsRadioButton3 = new QRadioButton("3 Number: 1000 lines", winTabSheet);
    nsRadioButton3->setObjectName("nsRadioButton3");
    for (QRadioButton* r : {nsRadioButton1, nsRadioButton2, nsRadioButton3}) SetHint(r, "Full Wheels");
    onlyCheckBox = new QCheckBox("Only Show Appear Count > 0", winTabSheet);
    onlyCheckBox->setObjectName("onlyCheckBox");
    onlyCheckBox->setChecked(true);

    nsDBGridEh = new QTableView(winTabSheet);
    nsDBGridEh->setObjectName("nsDBGridEh");
    nsDBGridEh->setEditTriggers(QAbstractItemView::NoEditTriggers);
    nsDBGridEh->setSelectionBehavior(QAbstractItemView::SelectRows);
    nsDBGridEh->setSelectionMode(QAbstractItemView::ExtendedSelection);
    nsDBGridEh->verticalHeader()->setDefaultSectionSize(18);
    nsDBGridEh->verticalHeader()->hide();  // the first column numbers the rows
    SetBackground(nsDBGridEh, kGround);
    // Navy text except where the delegate recolors a positive count or the focused cell.
    nsDBGridEh->setStyleSheet("QTableView { color: navy; }");
    nsDBGridEh->setItemDelegate(new TnsCellDelegate(nsDBGridEh));
    // Without the data module the grid has no model, and statBitBtnClick returns at once.
    if (DataMod) {
        DataSource = new TDataSource(&DataMod->nsADOQuery, this);
        DataSource->setObjectName("DataSource");
        // Fields are matched to titles by position; this order puts AppearCount in column 2.
        DataSource->SetColumns({"ID", "Numbers", "AppearCount", "Percent"},
                               {"ID", "Numbers", "Appear Count", "Percent"});
        nsDBGridEh->setModel(DataSource);
    }

    // The popup's three save actions are kept as members for the connections below, and Export
    // opens the same menu.
    const TGridSavePopup popup = MakeGridSavePopup(this, nsDBGridEh);
    editPopupMenu = popup.Menu;
    SaveGridToHtmlH1 = popup.Html;
    SaveGridToTxtT1 = popup.Text;
    SaveToExcel1 = popup.Excel;
    MenuButtonOne->setMenu(editPopupMenu);

    auto* modes = new QHBoxLayout;
    modes->addWidget(nsRadioButton1);
    modes->addWidget(nsRadioButton2);
    modes->addWidget(nsRadioButton3);
    modes->addStretch();
    modes->addWidget(onlyCheckBox);
    auto* sheet = new QVBoxLayout(winTabSheet);
    sheet->addLayout(modes);
    sheet->addWidget(nsDBGridEh, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(statBitBtn);
    buttons->addWidget(MenuButtonOne);
    buttons->addStretch();
    buttons->addWidget(RzBitBtn2);
    buttons->addWidget(RzBitBtn3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RzPageControl, 1);
    layout->addLayout(buttons);

    ConnectGuarded(statBitBtn, &QPushButton::clicked, this, &TnumstatForm::statBitBtnClick);
    ConnectGuarded(RzBitBtn2, &QPushButton::clicked, this, &TnumstatForm::RzBitBtn2Click);
    ConnectGuarded(RzBitBtn3, &QPushButton::clicked, this, &TnumstatForm::RzBitBtn3Click);
    // clicked, not toggled, so only a user click requeries; setChecked in FormShow does not.
    ConnectGuarded(onlyCheckBox, &QCheckBox::clicked, this, &TnumstatForm::onlyCheckBoxClick);
    ConnectGuarded(SaveGridToHtmlH1, &QAction::triggered, this, &TnumstatForm::SaveGridToHtmlH1Click);
    ConnectGuarded(SaveGridToTxtT1, &QAction::triggered, this, &TnumstatForm::SaveGridToTxtT1Click);
    ConnectGuarded(SaveToExcel1, &QAction::triggered, this, &TnumstatForm::SaveToExcel1Click);
}

TnumstatForm::~TnumstatForm() = default;

// Keys are read whether or not the file exists; missing keys give two-number mode with the filter
// on.
void TnumstatForm::FormShow() {
    RzRegIniFile.SetPath(Lottery().LotteryDir + "Current_Set.ini");
    // The stored state may check no mode at all; exclusive buttons could not show that.
    const bool checked[] = {RzRegIniFile.ReadBool(kSection, "nsRadioButton1", false),
                            RzRegIniFile.ReadBool(kSection, "nsRadioButton2", true),
                            RzRegIniFile.ReadBool(kSection, "nsRadioButton3", false)};
    QRadioButton* const radios[] = {nsRadioButton1, nsRadioButton2, nsRadioButton3};
    for (QRadioButton* r : radios) {
        // Exclusivity off, so all three can be cleared.
        r->setAutoExclusive(false);
        r->setChecked(false);
    }
    // Example: stored true, false, true checks button 1, clears it when button 3 is checked, and
    // leaves button 3 on.
    for (int i = 0; i < 3; ++i)
        if (checked[i]) {
            for (QRadioButton* r : radios) r->setChecked(false);
            radios[i]->setChecked(true);  // the last stored one wins, as when set one after another
        }
    // With exclusivity back on, a state with no button checked stays that way until the user picks
    // one.
    for (QRadioButton* r : radios) r->setAutoExclusive(true);
    onlyCheckBox->setChecked(RzRegIniFile.ReadBool(kSection, "onlyCheckBox", true));
}

// Closes the query, then saves the four keys as one update.
void TnumstatForm::FormClose() {
    if (DataMod) DataMod->nsADOQuery.Close();
    RzRegIniFile.SetPath(Lottery().LotteryDir + "Current_Set.ini");
    RzRegIniFile.BeginUpdate();
    RzRegIniFile.WriteBool(kSection, "nsRadioButton1", nsRadioButton1->isChecked());
    RzRegIniFile.WriteBool(kSection, "nsRadioButton2", nsRadioButton2->isChecked());
    RzRegIniFile.WriteBool(kSection, "nsRadioButton3", nsRadioButton3->isChecked());
    RzRegIniFile.WriteBool(kSection, "onlyCheckBox", onlyCheckBox->isChecked());
    RzRegIniFile.EndUpdate();
}

// FormClose runs before the dialog closes, so the settings are saved whether it was accepted or
// rejected.
void TnumstatForm::done(int result) {
    RunGuarded([this] { FormClose(); });
    QDialog::done(result);
}

void TnumstatForm::statBitBtnClick() {
    if (!DataMod) return;
    // Precedence is 3, then 2, then 1; with no mode checked the length is 0 and is passed on as it
    // is.
    const int length = nsRadioButton3->isChecked() ? 3 : nsRadioButton2->isChecked() ? 2
                       : nsRadioButton1->isChecked() ? 1 : 0;
    const TNumberSequenceCounts counts = CountNumberSequences(Lottery().TicketsFile, length);
    // The progress form is sized by the number of counted sequences, and the lambda steps it
    // during the write.
    auto progress = TprogresForm::Create(this, static_cast<int>(counts.Counts.size()));
    // Closed before nsStat is rewritten; OpenRows reopens it on the new rows.
    DataMod->nsADOQuery.Close();
    WriteNumberStatistics(DataMod->daConnect, counts, [&progress] { progress->StepIt(); });
    OpenRows();
}

// Uses DataMod without a check; both callers test it first.
void TnumstatForm::OpenRows() {
    TADOQuery& query = DataMod->nsADOQuery;
    query.Close();
    query.SetSQL(onlyCheckBox->isChecked() ? "select * from nsStat where AppearCount > 0" : "select * from nsStat");
    query.Open();
    LayOutGrid();
}

void TnumstatForm::LayOutGrid() {
    // Widths for the four columns set in the constructor: ID, then Numbers, Appear Count and
    // Percent.
    static const int widths[] = {40, 110, 110, 110};
    for (int c = 0; c < 4; ++c) nsDBGridEh->setColumnWidth(c, widths[c]);
}

void TnumstatForm::onlyCheckBoxClick() {
    // Requeries only while the query is open; before the first Stat. the box's state is just kept
    // for the next OpenRows.
    if (DataMod && DataMod->nsADOQuery.Active()) OpenRows();
}

void TnumstatForm::RzBitBtn2Click() {}
void TnumstatForm::RzBitBtn3Click() { close(); }
void TnumstatForm::SaveGridToHtmlH1Click() { ExportGridToFile(nsDBGridEh, true, kExportHtml); }
void TnumstatForm::SaveGridToTxtT1Click() { ExportGridToFile(nsDBGridEh, true, kExportText); }
void TnumstatForm::SaveToExcel1Click() { ExportGridToFile(nsDBGridEh, true, kExportExcel); }
