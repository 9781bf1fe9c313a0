/*
 * Builds the condition text editor: one tab holding an unwrapped plain-text area with a fixed
 * vertical scroll bar, and Ok and Close buttons under it. The caller fills textMemo before showing
 * the dialog and reads it back afterwards. Accepted tells the caller which of the two buttons
 * ended the run.
 */
#include "conditions/ui/U_FilterTextEditer.h"

#include "widgets/U_Application.h"
#include "widgets/U_FormBase.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// Null until a caller points it at an editor; it nulls itself when that editor is destroyed.
QPointer<TftexteditForm> ftexteditForm;

TftexteditForm::TftexteditForm(QWidget* owner) : QDialog(owner) {
    setObjectName("ftexteditForm");
    setWindowTitle("Text Editer");
    FitToScreenAtEachShow(this);
    auto* pages = new QTabWidget(this);
    textMemo = new QPlainTextEdit;
    textMemo->setObjectName("textMemo");
    textMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    pages->addTab(textMemo, "Text Editer");
    BitBtnOk = new QPushButton("Ok(&O)");
    BitBtnOk->setObjectName("BitBtnOk");
    BitBtnCnacel = new QPushButton("Closel(&C)");
    BitBtnCnacel->setObjectName("BitBtnCnacel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtnOk);
    buttons->addWidget(BitBtnCnacel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addLayout(buttons);
    resize(460, 360);
    // Called before the window exists; Qt gives the focus to the text area once the window becomes
    // active.
    textMemo->setFocus();
    ConnectGuarded(BitBtnOk, &QPushButton::clicked, this, &TftexteditForm::BitBtnOkClick);
    ConnectGuarded(BitBtnCnacel, &QPushButton::clicked, this, &TftexteditForm::BitBtnCnacelClick);
}

void TftexteditForm::BitBtnOkClick() {
    // Set before accept so the flag is already true when exec returns; Escape and the title bar's
    // close call reject without this slot and leave Accepted unchanged.
    Accepted = true;
    accept();
}

void TftexteditForm::BitBtnCnacelClick() {
    // Cleared here so an editor shown again after Ok reports the Close.
    Accepted = false;
    reject();
}
