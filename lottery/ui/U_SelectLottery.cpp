/*
 * Builds the lottery chooser: a group combo, a state combo and a grid over DataMod's QueLottery
 * through a TDataSource. Picking a group reopens the query on that group's states, fills the state
 * combo, then reopens the query on the chosen state's lotteries. Grid row and query record are
 * kept in step in both directions. Ok stores the combo positions and record number through
 * RzRegIniFile, loads the lottery's own filters file if there is one, then loads the lottery
 * itself. FormShow replays that stored choice. Closing by any path closes both catalogue queries.
 */
#include "lottery/ui/U_SelectLottery.h"

#include "platform/SafeFile.h"
#include "widgets/TDataSource.h"
#include "lottery/FiltersCopy.h"
#include "lottery/LotteryCatalogue.h"
#include "lottery/LotterySettings.h"
#include "widgets/U_Application.h"
#include "lottery/U_DataMod.h"
#include "widgets/U_WindowParts.h"
#include "lottery/ui/U_NewLottery.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

QPointer<TLotteryForm> LotteryForm;

namespace {

// The focused cell on green; every other cell as the grid paints it.
class TFocusedCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The focused cell gets the selected and active flags on a copy of the option, so it is
    // painted dark green with white text even when the view lacks focus.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
        if (!view || view->currentIndex() != index) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem green(option);
        green.state |= QStyle::State_Selected | QStyle::State_Active;
        green.palette.setColor(QPalette::Highlight, QColor(0, 128, 0));
        green.palette.setColor(QPalette::HighlightedText, Qt::white);
        QStyledItemDelegate::paint(painter, green, index);
    }
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.column() == 1) option->displayAlignment = Qt::AlignCenter;  // Match
    }
};

QString Text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

TLotteryForm::TLotteryForm(QWidget* owner) : TForm<QDialog>(owner) {
    setObjectName("LotteryForm");
    setWindowTitle("Select Lottery");
    resize(400, 420);

    auto* column = new QVBoxLayout(this);
    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName("RzPageControl1");
    auto* page = new QWidget;
    page->setObjectName("TabSheet1");
    RzPageControl1->addTab(page, "Select Lottery");
    column->addWidget(RzPageControl1);

    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel("Group:", page), 0, 0);
    ComboGroups = new QComboBox(page);
    ComboGroups->setObjectName("ComboGroups");
    // The group list is filled once here, with the first group chosen.
    for (const std::string& g : LotteryGroups()) ComboGroups->addItem(Text(g));
    ComboGroups->setCurrentIndex(0);
    grid->addWidget(ComboGroups, 0, 1);
    Label1 = new QLabel("State:", page);
    Label1->setObjectName("Label1");
    grid->addWidget(Label1, 1, 0);
    ComboBoxState = new QComboBox(page);
    ComboBoxState->setObjectName("ComboBoxState");
    grid->addWidget(ComboBoxState, 1, 1);
    grid->setColumnStretch(1, 1);

    DBGridEhFBase = new QTableView(page);
    DBGridEhFBase->setObjectName("DBGridEhFBase");
    DBGridEhFBase->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridEhFBase->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridEhFBase->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGridEhFBase->verticalHeader()->hide();
    DBGridEhFBase->setItemDelegate(new TFocusedCellDelegate(DBGridEhFBase));
    grid->addWidget(DBGridEhFBase, 2, 0, 1, 2);

    LotterySource = new TDataSource(&DataMod->QueLottery, this);
    LotterySource->setObjectName("LotterySource");
    // From and Bouns stay in the model but are hidden below, so only name and Match are shown.
    LotterySource->SetColumns({"Lottery_Name", "Match", "From", "Bouns"});
    DBGridEhFBase->setModel(LotterySource);
    // Runs again on every model reset, so each reopened query shows the same widths and hidden
    // columns.
    auto layOut = [this] {
        DBGridEhFBase->setColumnWidth(0, 259);
        DBGridEhFBase->setColumnWidth(1, 42);
        DBGridEhFBase->setColumnHidden(2, true);
        DBGridEhFBase->setColumnHidden(3, true);
        WidenToTitles(DBGridEhFBase);
    };
    layOut();
    ConnectGuarded(LotterySource, &QAbstractItemModel::modelReset, this, layOut);
    // A record change in the query moves the grid's current cell, and the handler below moves the
    // query when the grid's row changes. Each side checks whether it is already in place, so one
    // change causes at most one move back.
    ConnectGuarded(LotterySource, &TDataSource::currentRecordChanged, this, &TLotteryForm::ShowCurrentRecord);
    ConnectGuarded(DBGridEhFBase->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [](const QModelIndex& current) {
                TADOQuery& q = DataMod->QueLottery;
                // RecNo counts from 1 and grid rows from 0, so row 4 is record 5.
                if (current.isValid() && q.Active() && q.RecNo() != current.row() + 1) q.SetRecNo(current.row() + 1);
            });

    auto* buttons = new QHBoxLayout;
    RzBitBtn1 = new QPushButton("New(&N)", this);
    RzBitBtn1->setObjectName("RzBitBtn1");
    RzBitBtn2 = new QPushButton("Ok(&S)", this);
    RzBitBtn2->setObjectName("RzBitBtn2");
    RzBitBtn3 = new QPushButton("Close(&C)", this);
    RzBitBtn3->setObjectName("RzBitBtn3");
    buttons->addWidget(RzBitBtn1);
    buttons->addStretch(1);
    buttons->addWidget(RzBitBtn2);
    buttons->addWidget(RzBitBtn3);
    column->addLayout(buttons);

    // Set at construction so FormShow can check for and read the stored choice.
    RzRegIniFile.SetPath(LotterySetPath(Lottery().AppDir));

    // A list's change handler runs on the player's choice only.
    ConnectGuarded(ComboGroups, &QComboBox::activated, this, &TLotteryForm::ComboGroupsChange);
    ConnectGuarded(ComboBoxState, &QComboBox::activated, this, &TLotteryForm::ComboBoxStateChange);
    ConnectGuarded(RzBitBtn1, &QPushButton::clicked, this, &TLotteryForm::RzBitBtn1Click);
    ConnectGuarded(RzBitBtn2, &QPushButton::clicked, this, &TLotteryForm::RzBitBtn2Click);
    ConnectGuarded(RzBitBtn3, &QPushButton::clicked, this, &TLotteryForm::RzBitBtn3Click);
}

TLotteryForm::~TLotteryForm() = default;

void TLotteryForm::done(int result) {
    RunGuarded([this] { FormClose(); });
    QDialog::done(result);
}

void TLotteryForm::ShowCurrentRecord(int recNo) {
    const QModelIndex current = DBGridEhFBase->currentIndex();
    // A record number of 0 or less leaves the grid as it is, and so does a current cell already on
    // that row.
    if (recNo <= 0 || (current.isValid() && current.row() == recNo - 1)) return;
    DBGridEhFBase->setCurrentIndex(LotterySource->index(recNo - 1, 0));
}

void TLotteryForm::OpenLotteries() {
    OpenStateLotteries(DataMod->QueLottery, ComboGroups->currentText().toStdString(),
                       ComboBoxState->currentText().toStdString());
    ShowCurrentRecord(DataMod->QueLottery.RecNo());
}

// The first group's states and lotteries are listed before the stored choice is applied, so with
// no settings file that is what the window shows.
void TLotteryForm::FormShow() {
    TADOQuery& q = DataMod->QueLottery;
    OpenGroupStates(q, ComboGroups->currentText().toStdString());
    ComboBoxState->clear();
    for (q.First(); !q.Eof(); q.Next()) ComboBoxState->addItem(Text(q.Fields(0).AsString()));
    ComboBoxState->setCurrentIndex(ComboBoxState->count() > 0 ? 0 : -1);
    OpenLotteries();

    if (!FileExists(RzRegIniFile.Path())) return;
    const TSelectFormChoice choice = ReadSelectFormChoice(RzRegIniFile);
    // The stored choice is replayed step by step as the player would make it: group, states
    // reloaded, state, then lotteries reloaded.
    SetItemIndex(ComboGroups, choice.Group);
    ComboGroupsChange();
    SetItemIndex(ComboBoxState, choice.State);
    ComboBoxStateChange();
    // A record number outside the rows leaves the current row where it is.
    if (choice.RecNo >= 1 && choice.RecNo <= q.RecordCount()) q.SetRecNo(choice.RecNo);
}

void TLotteryForm::ComboGroupsChange() {
    const QString group = ComboGroups->currentText();
    Label1->setText(group == "United States" || group == "Canada" ? "State:" : "Country:");
    TADOQuery& q = DataMod->QueLottery;
    OpenGroupStates(q, group.toStdString());
    ComboBoxState->clear();
    // Unlike FormShow, a group with no states closes the query here, so a later Ok finds it
    // inactive and just closes the window.
    if (q.IsEmpty()) {
        // No lottery in this group: nothing to choose from.
        q.Close();
        return;
    }
    for (q.First(); !q.Eof(); q.Next()) ComboBoxState->addItem(Text(q.Fields(0).AsString()));
    ComboBoxState->setCurrentIndex(0);
    OpenLotteries();
}

void TLotteryForm::ComboBoxStateChange() { OpenLotteries(); }

void TLotteryForm::RzBitBtn1Click() {
    TNewLotteryForm form(this);
    NewLotteryForm = &form;
    // The dialog gets copies of both lists, their positions and the label, so it opens on the same
    // group and state.
    for (int i = 0; i < ComboGroups->count(); ++i) form.ComboGroups->addItem(ComboGroups->itemText(i));
    form.ComboGroups->setCurrentIndex(ComboGroups->currentIndex());
    for (int i = 0; i < ComboBoxState->count(); ++i) form.ComboBoxState->addItem(ComboBoxState->itemText(i));
    form.ComboBoxState->setCurrentIndex(ComboBoxState->currentIndex());
    form.Label1->setText(Label1->text());
    form.exec();

    // The grid is read again, so a lottery just added to this group and state is listed.
    TADOQuery& q = DataMod->QueLottery;
    const int recNo = q.RecNo();
    ComboBoxStateChange();
    // The record number taken before the reload is restored when it is still within the rows.
    if (recNo >= 1 && recNo <= q.RecordCount()) q.SetRecNo(recNo);
}

void TLotteryForm::RzBitBtn2Click() {
    TADOQuery& q = DataMod->QueLottery;
    // An inactive or empty query leaves nothing to choose, so the window just closes.
    if (!q.Active() || q.IsEmpty()) {
        close();
        return;
    }
    const TPlayLottery play = PlayLotteryOfRow(q);
    // The name and the file become paths: a catalogue row that cannot be one changes nothing.
    const std::string refusal = PlayLotteryRefusal(play);
    if (!refusal.empty()) {
        QMessageBox::warning(PlayerWindow(this), ApplicationTitle(), Text(refusal));
        return;
    }
    // The choice is stored as combo positions and a record number, which FormShow replays in that
    // order.
    TSelectFormChoice choice;
    choice.Group = ComboGroups->currentIndex();
    choice.State = ComboBoxState->currentIndex();
    choice.RecNo = q.RecNo();
    RzRegIniFile.SetPath(LotterySetPath(Lottery().AppDir));
    WriteChosenLottery(RzRegIniFile, play, choice);

    // The lottery's own filters file sits in a folder named after the lottery under AppDir.
    const std::string ownFilters = LotteryFiltersPath(Lottery().AppDir + play.LotteryName + "/");
    // A copy that fails leaves the rows of the lottery left; the new lottery is loaded anyway,
    // as for a lottery that has no copy of its own yet.
    if (LoadFiltersData && FileExists(ownFilters)) RunGuarded([&] { LoadFiltersData(ownFilters); });
    // Both loaders are callbacks set by the opener, and each runs only when it has been set.
    if (LoadPlayLottery) LoadPlayLottery();
    close();
}

void TLotteryForm::RzBitBtn3Click() { close(); }

void TLotteryForm::FormClose() {
    // Runs from done as well, so Esc and Close also leave both catalogue queries closed.
    DataMod->QueLottery.Close();
    DataMod->QueLotteryEdit.Close();
}
