#pragma once
// The condition text editor: all lines of a condition list as plain text, one line each.
#include <QDialog>
#include <QPointer>

class QPlainTextEdit;
class QPushButton;

class TftexteditForm : public QDialog {
    Q_OBJECT
public:
    explicit TftexteditForm(QWidget* owner = nullptr);

    bool Accepted = false;  // set by Ok only
    QPlainTextEdit* textMemo;
    QPushButton *BitBtnOk, *BitBtnCnacel;

public slots:
    void BitBtnOkClick();
    void BitBtnCnacelClick();
};

extern QPointer<TftexteditForm> ftexteditForm;
