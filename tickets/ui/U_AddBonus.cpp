/*
 * Builds and runs the bonus numbers dialog: an Add Count list of 1 to 10, a Random check box and a
 * free-text number list. LoadSettings fills the controls from section [AddBouns] of
 * Current_Set.ini in the lottery directory, and FormClose writes the same three keys back. Every
 * way of closing goes through done, so the values are saved however the dialog closes. Ok turns
 * the controls into a TBonusSpec and checks it against TicketCount, so TicketCount must hold the
 * ticket count before Ok is pressed. Confirmed is set only on a spec that passes.
 */
#include "tickets/ui/U_AddBonus.h"

#include "lottery/LotterySettings.h"
#include "widgets/U_Application.h"
#include "widgets/U_WindowParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// Global handle to the dialog; being a QPointer, it reads null once the dialog is destroyed.
QPointer<TbounsForm> bounsForm;

namespace {
// Both LoadSettings and FormClose use this section name, so a value written on close is the one
// read back.
const char* kSection = "AddBouns";
}

TbounsForm::TbounsForm(QWidget* owner) : TForm<QDialog>(owner) {
    setObjectName("bounsForm");
    setWindowTitle("Add Bouns Numbers");
    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName("RzPageControl1");
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    RzPageControl1->addTab(TabSheet1, "Add Bouns Numbers");
    RzBitBtn3 = MakeButton(this, "RzBitBtn3", "Close(&C)");
    RzBitBtn1 = MakeButton(this, "RzBitBtn1", "Ok(&O)");
    Label3 = MakeLabel(TabSheet1, "Label3", "Add Count:");
    Label1 = MakeLabel(TabSheet1, "Label1", "Add Number:");
    Label2 = MakeLabel(TabSheet1, "Label2", "Example: 01 02 10-12");
    Label2->setStyleSheet("color: navy;");
    RzEdit1 = new QLineEdit(TabSheet1);
    RzEdit1->setObjectName("RzEdit1");
    // The items are the texts "1" to "10", with "1" first; the ini keeps the index, so a stored
    // Count of 3 shows "4".
    RzComboBox1 = MakeList(TabSheet1, "RzComboBox1", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, 0);
    RzCheckBox1 = new QCheckBox("Random ", TabSheet1);
    RzCheckBox1->setObjectName("RzCheckBox1");
    // This is only the starting state; LoadSettings sets the box from the ini, with 1 (checked)
    // when the key is absent.
    RzCheckBox1->setChecked(true);

    auto* grid = new QGridLayout(TabSheet1);
    grid->addWidget(Label3, 0, 0);
    grid->addWidget(RzComboBox1, 0, 1);
    grid->addWidget(RzCheckBox1, 0, 2);
    grid->addWidget(Label1, 1, 0);
    grid->addWidget(RzEdit1, 1, 1, 1, 2);
    grid->addWidget(Label2, 2, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(RzBitBtn1);
    buttons->addWidget(RzBitBtn3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RzPageControl1, 1);
    layout->addLayout(buttons);
    setMinimumWidth(360);
    RzComboBox1->setFocus();

    ConnectGuarded(RzBitBtn1, &QPushButton::clicked, this, &TbounsForm::RzBitBtn1Click);
    ConnectGuarded(RzBitBtn3, &QPushButton::clicked, this, &TbounsForm::RzBitBtn3Click);
}

TbounsForm::~TbounsForm() = default;

void TbounsForm::LoadSettings() {
    // The file name is appended directly, so LotteryDir has to end in a path separator.
    RzRegIniFile.SetPath(Lottery().LotteryDir + "Current_Set.ini");
    // The stored value is an item index, not a count; the default 0 selects "1".
    RzComboBox1->setCurrentIndex(RzRegIniFile.ReadInteger(kSection, "Count", 0));
    // The list is loaded as raw text; it is parsed only when Spec runs, so a bad list from the ini
    // shows up only on Ok.
    RzEdit1->setText(QString::fromStdString(RzRegIniFile.ReadString(kSection, "Bumbers", "")));
    // Any nonzero value checks the box.
    RzCheckBox1->setChecked(RzRegIniFile.ReadInteger(kSection, "RandomChecked", 1) != 0);
}

TBonusSpec TbounsForm::Spec() const {
    TBonusSpec spec;
    // Leading and trailing blanks are dropped before parsing; a text that is not a number list
    // makes Spec throw instead of returning.
    spec.List = ParseNumberList(RzEdit1->text().trimmed().toStdString());
    // The spec takes the shown text, not the index: index 3 gives AddCount 4.
    spec.AddCount = RzComboBox1->currentText().toInt();
    spec.Random = RzCheckBox1->isChecked();
    return spec;
}

void TbounsForm::RzBitBtn1Click() {
    const TBonusSpec spec = Spec();
    // Every refusal returns with the dialog still open and Confirmed untouched; only TooFewNumbers
    // gives no message.
    switch (CheckBonusSpec(spec, TicketCount)) {
        case BonusCheck::Ok: break;
        case BonusCheck::TooFewNumbers: return;  // the list is shorter than Add Count
        case BonusCheck::TooFewDistinct:
            QMessageBox::information(PlayerWindow(this), ApplicationTitle(),
                                     QString("The list holds fewer than %1 different numbers.").arg(spec.AddCount));
            return;
        case BonusCheck::TooManyTickets:
            // %L1 prints the bound with the locale's digit grouping.
            QMessageBox::information(PlayerWindow(this), ApplicationTitle(),
                                     QString("This would make more than %L1 tickets.").arg(kMaxBonusTickets));
            return;
    }
    // Set before accept so that whoever opens the dialog can read it as soon as the dialog
    // returns.
    Confirmed = true;
    accept();
}

void TbounsForm::RzBitBtn3Click() { reject(); }

// Writes exactly the keys LoadSettings reads, with Count again as the item index.
void TbounsForm::FormClose() {
    RzRegIniFile.SetPath(Lottery().LotteryDir + "Current_Set.ini");
    RzRegIniFile.BeginUpdate();
    RzRegIniFile.WriteInteger(kSection, "Count", RzComboBox1->currentIndex());
    // The text is saved as typed, untrimmed and unchecked, so an invalid list comes back on the
    // next open.
    RzRegIniFile.WriteString(kSection, "Bumbers", RzEdit1->text().toStdString());
    RzRegIniFile.WriteInteger(kSection, "RandomChecked", RzCheckBox1->isChecked() ? 1 : 0);
    RzRegIniFile.EndUpdate();
}

void TbounsForm::done(int result) {
    // Ok and Cancel close the dialog without a close event, so the values are kept here too
    // (the close box keeps them twice, to the same effect).
    RunGuarded([this] { FormClose(); });
    // The base close runs only after the save attempt, and it gets the result code unchanged.
    QDialog::done(result);
}
