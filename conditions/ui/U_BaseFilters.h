#pragma once
// The base filter editor: the allowed values (a number list) and the positions of one base
// filter row.
#include <QDialog>
#include <QPointer>

class QLineEdit;
class QPushButton;
class TCountPresetMenu;
class TPositionsCheckList;

class TbasefiltersForm : public QDialog {
    Q_OBJECT
public:
    explicit TbasefiltersForm(QWidget* owner = nullptr);

    QLineEdit* filterEdit;
    TPositionsCheckList* seposCheckList;
    QPushButton *BitBtnOk, *BitBtnCnacel, *RzBitBtn1, *RzBitBtn2;
    TCountPresetMenu* conditionsPopupMenu;

public slots:
    void FormShow();
    void BitBtnOkClick();
    void BitBtnCnacelClick();
    void RzBitBtn1Click();
    void RzBitBtn2Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;  // filterEditKeyDown

private:
    bool written_ = false;
};

extern QPointer<TbasefiltersForm> basefiltersForm;
