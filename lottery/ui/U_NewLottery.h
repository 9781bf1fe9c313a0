#pragma once
// "Create a New Lottery": adds one row to the lottery catalogue, in a group and state that
// already have lotteries.
#include <QDialog>
#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TNewLotteryForm : public QDialog {
    Q_OBJECT
public:
    explicit TNewLotteryForm(QWidget* owner = nullptr);

    QTabWidget* RzPageControl1;
    QComboBox* ComboGroups;
    QLabel* Label1;  // "Satete:" or "Country:"
    QComboBox* ComboBoxState;
    QComboBox* RzComboBox2;  // "From:"
    QComboBox* RzComboBox3;  // "Match:"
    QLineEdit* Edit1;        // "Name:"
    QPushButton *RzBitBtn2, *RzBitBtn3;  // "Ok(&S)", "Close(&C)"

public slots:
    void ComboGroupsChange();
    void RzBitBtn2Click();
    void RzBitBtn3Click();
};

extern QPointer<TNewLotteryForm> NewLotteryForm;
