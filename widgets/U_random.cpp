/*
 * A one-line input dialog whose window title decides both how Ok checks the text and where the
 * text is kept. Ok and Enter in the edit both run BitBtnOkClick. Under the title "Random",
 * CheckRandomCount tests the text against RandomLimit and a failure shows a message instead of
 * closing. Under any other title, any non-empty text is accepted. StoredKey maps the title to a
 * section and key of Current_Set.ini: LoadLastText reads the last text from there, and done writes
 * the edit's text back on every close, so the title must be set before LoadLastText runs.
 */
#include "widgets/U_random.h"

#include "lottery/LotterySettings.h"
#include "lottery/U_generalunit.h"
#include "widgets/U_Application.h"
#include "widgets/U_WindowParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

// A QPointer, so it reads null once the dialog it points to has been destroyed.
QPointer<TrandomForm> randomForm;

TrandomForm::TrandomForm(QWidget* owner) : TForm<QDialog>(owner) {
    setObjectName("randomForm");
    setWindowTitle("Random");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Label1 = MakeLabel(this, "Label1", "Please input random numbers count:");
    Label2 = MakeLabel(this, "Label2", "It's must be integer!");
    Label2->setStyleSheet("color: navy;");
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    SetBackground(Edit1, 14286847);  // a light yellow
    BitBtnOk = MakeButton(this, "BitBtnOk", "Ok(&O)");
    BitBtnCnacel = MakeButton(this, "BitBtnCnacel", "Cancel(&C)");
    // Enter in the edit is Ok by its own handler; no button takes it as the default.
    for (QPushButton* b : {BitBtnOk, BitBtnCnacel}) b->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtnOk);
    buttons->addWidget(BitBtnCnacel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Edit1);
    layout->addWidget(Label2);
    layout->addLayout(buttons);
    setMinimumWidth(320);

    ConnectGuarded(BitBtnOk, &QPushButton::clicked, this, &TrandomForm::BitBtnOkClick);
    ConnectGuarded(BitBtnCnacel, &QPushButton::clicked, this, &TrandomForm::BitBtnCnacelClick);
    ConnectGuarded(Edit1, &QLineEdit::returnPressed, this, &TrandomForm::Edit1KeyDown);
    Edit1->setFocus();
}

TrandomForm::~TrandomForm() = default;

bool TrandomForm::StoredKey(const QString& caption, std::string& section, std::string& key) {
    if (caption == "Random") section = "Ramdom", key = "RamdomNumbers";
    else if (caption == "Input Numbers") section = "Select", key = "SelectNumbers";
    else if (caption == "Add a Ticket") section = "AddSelect", key = "AddNumbers";
    else return false;
    return true;
}

void TrandomForm::LoadLastText() {
    std::string section, key;
    if (!StoredKey(windowTitle(), section, key)) return;
    // The path is set again at each read and write, so it follows the lottery directory current at
    // that moment.
    RzRegIniFile.SetPath(Lottery().LotteryDir + "Current_Set.ini");
    Edit1->setText(QString::fromStdString(RzRegIniFile.ReadString(section, key, "")));
}

void TrandomForm::BitBtnOkClick() {
    // An empty text neither closes the dialog nor sets Confirmed, so pressing Enter in an empty
    // edit does nothing.
    if (Edit1->text().isEmpty()) return;
    if (windowTitle() == "Random") {
        switch (CheckRandomCount(Edit1->text().toStdString(), RandomLimit)) {
            case RandomCountCheck::Ok: break;
            case RandomCountCheck::NotInteger:
                QMessageBox::information(PlayerWindow(this), ApplicationTitle(), "Formate error!");
                return;
            case RandomCountCheck::TooLarge:
                QMessageBox::information(PlayerWindow(this), ApplicationTitle(),
                                         QString("The count can't be more than %1!").arg(RandomLimit));
                return;
        }
    }
    // Confirmed is set before accept, because accept leads to done, which stores the text and
    // closes the dialog.
    Confirmed = true;
    accept();
}

void TrandomForm::BitBtnCnacelClick() {
    Confirmed = false;
    reject();
}

void TrandomForm::Edit1KeyDown() { BitBtnOkClick(); }

void TrandomForm::FormClose() {
    std::string section, key;
    if (!StoredKey(windowTitle(), section, key)) return;
    RzRegIniFile.SetPath(Lottery().LotteryDir + "Current_Set.ini");
    RzRegIniFile.WriteString(section, key, Edit1->text().toStdString());
}

void TrandomForm::done(int result) {
    // Ok and Cancel close the dialog without a close event, so the values are kept here too
    // (the close box keeps them twice, to the same effect).
    RunGuarded([this] { FormClose(); });
    // Cancel's reject also ends here, so a cancelled text is stored too before the dialog closes.
    QDialog::done(result);
}
