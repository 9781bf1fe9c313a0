#pragma once
// The page chooser of the tickets list.
#include "widgets/U_FormBase.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

class TgotoForm : public TForm<QDialog> {
    Q_OBJECT
public:
    explicit TgotoForm(QWidget* owner = nullptr);
    ~TgotoForm() override;

    bool Confirmed = false;  // set by Ok only

    QLabel* Label1;
    QComboBox* ComboPage;
    QPushButton *BitBtnOk, *BitBtnCnacel;

public slots:
    void BitBtnOkClick();
    void BitBtnCnacelClick();

protected:
    // Enter in the page list presses Ok.
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern QPointer<TgotoForm> gotoForm;
