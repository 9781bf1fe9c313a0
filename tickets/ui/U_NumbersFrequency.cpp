/*
 * Shows the numbers hits dialog: one tab holding a read-only, navy, non-wrapping text area, plus a
 * Close button. The constructor leaves the text area empty.
 */
#include "tickets/ui/U_NumbersFrequency.h"

#include "widgets/U_Application.h"
#include "widgets/U_WindowParts.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// Global handle to the dialog; being a QPointer, it reads null once the dialog is destroyed.
QPointer<TfrequencyForm> frequencyForm;

TfrequencyForm::TfrequencyForm(QWidget* owner) : TForm<QDialog>(owner) {
    setObjectName("frequencyForm");
    setWindowTitle("Numbers Hits");
    resize(508, 349);
    RzPageControl1 = new QTabWidget(this);
    RzPageControl1->setObjectName("RzPageControl1");
    Memo = new QPlainTextEdit;
    Memo->setObjectName("Memo");
    Memo->setReadOnly(true);
    // With no wrapping, each line stays whole and wide text scrolls sideways; both scroll bars are
    // always shown.
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setStyleSheet("color: navy;");
    RzPageControl1->addTab(Memo, "Numbers Hits");
    RzBitBtn3 = MakeButton(this, "RzBitBtn3", "Close(&C)");

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(RzBitBtn3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RzPageControl1, 1);
    layout->addLayout(buttons);
    ConnectGuarded(RzBitBtn3, &QPushButton::clicked, this, &TfrequencyForm::RzBitBtn3Click);
}

TfrequencyForm::~TfrequencyForm() = default;

// Close closes the window without setting a result of its own.
void TfrequencyForm::RzBitBtn3Click() { close(); }
