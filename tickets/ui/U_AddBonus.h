#pragma once
// The bonus numbers dialog: the list to take bonus numbers from, how many each ticket gets,
// and whether they are drawn or every subset of the list is added.
#include "platform/IniFile.h"
#include "tickets/BonusNumbers.h"

#include "widgets/U_FormBase.h"

#include <QDialog>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TbounsForm : public TForm<QDialog> {
    Q_OBJECT
public:
    explicit TbounsForm(QWidget* owner = nullptr);
    ~TbounsForm() override;

    bool Confirmed = false;  // set by Ok only
    // The tickets the bonus numbers go to; Ok refuses an expansion beyond the bound.
    int64_t TicketCount = 0;

    // The controls from [AddBouns] of the lottery's Current_Set.ini (Add Count "1", no list and
    // "Random " checked when it has none).
    void LoadSettings();
    // The bonus list, Add Count and way as the dialog shows them; the list's conversion error
    // when its text is not a number list.
    TBonusSpec Spec() const;

    QTabWidget* RzPageControl1;
    QWidget* TabSheet1;
    QPushButton *RzBitBtn3, *RzBitBtn1;
    QLabel *Label3, *Label1, *Label2;
    QLineEdit* RzEdit1;
    QComboBox* RzComboBox1;
    QCheckBox* RzCheckBox1;
    TRzRegIniFile RzRegIniFile;

public slots:
    void RzBitBtn1Click();
    void RzBitBtn3Click();
    void FormClose() override;

protected:
    // Every way of closing keeps the dialog's values.
    void done(int result) override;
};

extern QPointer<TbounsForm> bounsForm;
