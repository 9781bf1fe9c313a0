/*
 * Builds the dialog that shows a bold, coloured text box above an Ok button. The button's click
 * only closes the dialog, and when an owner is given the dialog opens centred over it.
 */
#include "statistics/ui/U_getnumForm.h"

#include "widgets/U_WindowParts.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// A guarded pointer to the dialog that becomes null once the dialog object is destroyed.
QPointer<TgetmnuForm> getmnuForm;

TgetmnuForm::TgetmnuForm(QWidget* owner) : TForm<QDialog>(owner) {
    setObjectName("getmnuForm");
    setWindowTitle("Pick Next Drawing Numbers");
    setFixedSize(360, 220);
    auto* layout = new QVBoxLayout(this);
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName("Memo");
    QFont f = Memo->font();
    f.setBold(true);
    Memo->setFont(f);
    Memo->setStyleSheet("QPlainTextEdit { color: rgb(255, 69, 0); }");
    layout->addWidget(Memo, 1);
    RzBitBtn2 = MakeButton(this, "RzBitBtn2", "Ok(&S)");
    layout->addWidget(RzBitBtn2, 0, Qt::AlignRight);
    ConnectGuarded(RzBitBtn2, &QPushButton::clicked, this, &TgetmnuForm::RzBitBtn2Click);
    // Centres the fixed-size dialog on the owner's geometry; without an owner the window system
    // places it.
    if (owner) move(owner->geometry().center() - rect().center());
}

TgetmnuForm::~TgetmnuForm() = default;

void TgetmnuForm::RzBitBtn2Click() { close(); }
