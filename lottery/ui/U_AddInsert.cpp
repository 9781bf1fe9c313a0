/*
 * A modal dialog for one drawing: a date picker and a line for the drawn numbers. FormShow resets
 * the date to today and puts the focus on the line. Ok or Enter sets Accepted and accepts, but
 * only when the line holds some text; Close clears Accepted and rejects. The opener then reads the
 * date, the line and Accepted.
 */
#include "lottery/ui/U_AddInsert.h"

#include "widgets/U_Application.h"
#include "widgets/U_OneTabDialog.h"
#include "widgets/U_WindowParts.h"

#include <QDate>
#include <QDateEdit>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// QPointer turns null by itself once the form is destroyed.
QPointer<TAddInsertForm> AddInsertForm;

TAddInsertForm::TAddInsertForm(QWidget* owner) : TForm<QDialog>(owner) {
    setObjectName("AddInsertForm");

    TabSheet1 = MakeOneTabDialog(this, RzPageControl1, QString());

    auto* page = new QVBoxLayout(TabSheet1);
    RzDateTimePicker1 = new QDateEdit(TabSheet1);
    RzDateTimePicker1->setObjectName("RzDateTimePicker1");
    RzDateTimePicker1->setCalendarPopup(true);
    // Uses the system locale's short date format.
    RzDateTimePicker1->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    page->addWidget(RzDateTimePicker1);
    LabelNumbers = MakeLabel(TabSheet1, "LabelNumbers", "Drawn Numbers:");
    page->addWidget(LabelNumbers);
    RzEdit1 = new QLineEdit(TabSheet1);
    RzEdit1->setObjectName("RzEdit1");
    page->addWidget(RzEdit1);
    Label1 = MakeLabel(TabSheet1, "Label1", "Formate: 1 0 7");
    QFont underlined = Label1->font();
    underlined.setUnderline(true);
    Label1->setFont(underlined);
    page->addWidget(Label1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    RzBitBtn2 = MakeButton(this, "RzBitBtn2", "Ok(&S)");
    RzBitBtn3 = MakeButton(this, "RzBitBtn3", "Close(&C)");
    // With no auto-default button, Enter in the line edit reaches RzBitBtn2Click only once,
    // through returnPressed below.
    RzBitBtn2->setAutoDefault(false);
    RzBitBtn3->setAutoDefault(false);
    buttons->addWidget(RzBitBtn2);
    buttons->addWidget(RzBitBtn3);
    // The buttons row goes below the tab page, in the dialog's own layout.
    qobject_cast<QBoxLayout*>(layout())->addLayout(buttons);

    SetTitle("Add Drawings");
    ConnectGuarded(RzBitBtn2, &QPushButton::clicked, this, &TAddInsertForm::RzBitBtn2Click);
    ConnectGuarded(RzBitBtn3, &QPushButton::clicked, this, &TAddInsertForm::RzBitBtn3Click);
    ConnectGuarded(RzEdit1, &QLineEdit::returnPressed, this, &TAddInsertForm::RzBitBtn2Click);
}

TAddInsertForm::~TAddInsertForm() = default;

void TAddInsertForm::SetTitle(const QString& title) {
    setWindowTitle(title);
    // The dialog has a single tab, index 0.
    RzPageControl1->setTabText(0, title);
}

void TAddInsertForm::FormShow() {
    RzDateTimePicker1->setDate(QDate::currentDate());
    RzEdit1->setFocus();
}

void TAddInsertForm::RzBitBtn2Click() {
    // Blanks alone count as typed; the editor checks the line itself.
    if (RzEdit1->text().isEmpty()) return;
    // Set before accept(), so the value is in place when the modal show returns.
    Accepted = true;
    accept();
}

void TAddInsertForm::RzBitBtn3Click() {
    Accepted = false;
    reject();
}
