#pragma once
// "Select Lottery": picks the current lottery from the catalogue by group and state and makes
// it current in Lottery_Set.ini; "New(&N)" adds a lottery to the catalogue.
#include "platform/IniFile.h"
#include "widgets/U_FormBase.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;
class TDataSource;

class TLotteryForm : public TForm<QDialog> {
    Q_OBJECT
public:
    explicit TLotteryForm(QWidget* owner = nullptr);
    ~TLotteryForm() override;

    // What Ok runs on the main window once the chosen lottery is in Lottery_Set.ini: its own
    // filters loaded from a Filters_Data.mdb (only when its folder has one), then the lottery.
    std::function<void(const std::string& filtersFile)> LoadFiltersData;
    std::function<void()> LoadPlayLottery;

    QTabWidget* RzPageControl1;
    QComboBox* ComboGroups;
    QLabel* Label1;  // "State:" or "Country:"
    QComboBox* ComboBoxState;
    QTableView* DBGridEhFBase;
    TDataSource* LotterySource;  // over the data module's QueLottery
    QPushButton *RzBitBtn1, *RzBitBtn2, *RzBitBtn3;  // "New(&N)", "Ok(&S)", "Close(&C)"
    TRzRegIniFile RzRegIniFile;

public slots:
    void FormShow() override;
    void ComboGroupsChange();
    void ComboBoxStateChange();
    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void RzBitBtn3Click();
    void FormClose() override;

protected:
    // Escape ends the dialog without a close event.
    void done(int result) override;

private:
    void OpenLotteries();
    // The grid's current row follows the query's current record and the other way round.
    void ShowCurrentRecord(int recNo);
};

extern QPointer<TLotteryForm> LotteryForm;
