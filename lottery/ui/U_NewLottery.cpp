/*
 * Builds the new-lottery dialog and adds a catalogue row from it. The opener fills ComboGroups,
 * ComboBoxState and Label1 before exec, and ComboGroupsChange refills the states from DataMod's
 * QueLotteryEdit when the player picks another group. Ok gathers group, state, name, From and
 * Match, asks NewLotteryRefusal for a reason to refuse, and only when it returns none appends the
 * row through the same query and closes the window.
 */
#include "lottery/ui/U_NewLottery.h"

#include "lottery/LotteryCatalogue.h"
#include "lottery/U_DataMod.h"
#include "widgets/U_Application.h"
#include "widgets/U_FormBase.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

QPointer<TNewLotteryForm> NewLotteryForm;

TNewLotteryForm::TNewLotteryForm(QWidget* owner) : QDialog(owner) {
    setObjectName("NewLotteryForm");
    setWindowTitle("Create a New Lottery");
    FitToScreenAtEachShow(this);

    auto* column = new QVBoxLayout(this);
    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName("RzPageControl1");
    auto* page = new QWidget;
    page->setObjectName("TabSheet1");
    RzPageControl1->addTab(page, "Create a New Lottery");
    column->addWidget(RzPageControl1);

    auto* grid = new QGridLayout(page);
    auto list = [page](const char* name) {
        auto* c = new QComboBox(page);
        c->setObjectName(name);
        return c;
    };
    grid->addWidget(new QLabel("Group:", page), 0, 0);
    ComboGroups = list("ComboGroups");
    grid->addWidget(ComboGroups, 0, 1);
    Label1 = new QLabel("Satete:", page);
    Label1->setObjectName("Label1");
    grid->addWidget(Label1, 1, 0);
    ComboBoxState = list("ComboBoxState");
    grid->addWidget(ComboBoxState, 1, 1);
    grid->addWidget(new QLabel("From:", page), 2, 0);
    RzComboBox2 = list("RzComboBox2");
    // From offers only 9, and Match offers only 3 or 4, so a new lottery can take no other values.
    RzComboBox2->addItem("9");
    RzComboBox2->setCurrentIndex(0);
    grid->addWidget(RzComboBox2, 2, 1);
    grid->addWidget(new QLabel("Match:", page), 3, 0);
    RzComboBox3 = list("RzComboBox3");
    RzComboBox3->addItems({"3", "4"});
    RzComboBox3->setCurrentIndex(0);
    grid->addWidget(RzComboBox3, 3, 1);
    grid->addWidget(new QLabel("Name:", page), 4, 0);
    Edit1 = new QLineEdit(page);
    Edit1->setObjectName("Edit1");
    grid->addWidget(Edit1, 4, 1);
    grid->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    RzBitBtn2 = new QPushButton("Ok(&S)", this);
    RzBitBtn2->setObjectName("RzBitBtn2");
    RzBitBtn3 = new QPushButton("Close(&C)", this);
    RzBitBtn3->setObjectName("RzBitBtn3");
    buttons->addWidget(RzBitBtn2);
    buttons->addWidget(RzBitBtn3);
    column->addLayout(buttons);

    // activated fires only on the player's choice, not when the opener sets the index, so filling
    // the combos from outside loads no states.
    ConnectGuarded(ComboGroups, &QComboBox::activated, this, &TNewLotteryForm::ComboGroupsChange);
    ConnectGuarded(RzBitBtn2, &QPushButton::clicked, this, &TNewLotteryForm::RzBitBtn2Click);
    ConnectGuarded(RzBitBtn3, &QPushButton::clicked, this, &TNewLotteryForm::RzBitBtn3Click);
}

void TNewLotteryForm::ComboGroupsChange() {
    // Only the exact group text "United States" keeps the state label; every other group shows
    // "Country:".
    Label1->setText(ComboGroups->currentText() == "United States" ? "Satete:" : "Country:");
    TADOQuery& q = DataMod->QueLotteryEdit;
    OpenGroupStates(q, ComboGroups->currentText().toStdString());
    ComboBoxState->clear();
    // The first field of each row becomes a state name; with no rows the combo stays empty, with
    // index -1.
    for (q.First(); !q.Eof(); q.Next()) ComboBoxState->addItem(QString::fromStdString(q.Fields(0).AsString()));
    ComboBoxState->setCurrentIndex(ComboBoxState->count() > 0 ? 0 : -1);
}

void TNewLotteryForm::RzBitBtn2Click() {
    TNewLottery lottery;
    lottery.Group = ComboGroups->currentText().toStdString();
    lottery.State = ComboBoxState->currentText().toStdString();
    lottery.Name = Edit1->text().toStdString();
    lottery.From = RzComboBox2->currentText().toStdString();
    lottery.Match = RzComboBox3->currentText().toStdString();
    // An empty string means the row may be added; any other text is shown as it is, and focus
    // returns to the name so it can be corrected.
    const std::string refusal = NewLotteryRefusal(DataMod->QueLotteryEdit, lottery);
    if (!refusal.empty()) {
        QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), QString::fromStdString(refusal), QMessageBox::Ok,
                        PlayerWindow(this));
        box.exec();
        Edit1->setFocus();
        return;
    }
    // The row is written through QueLotteryEdit; the select window rereads its own query once this
    // dialog has ended.
    AppendNewLottery(DataMod->QueLotteryEdit, lottery);
    close();
}

void TNewLotteryForm::RzBitBtn3Click() { close(); }
