#pragma once
// How often every run of one, two or three digits stands in the current tickets, as table
// nsStat in a grid that can be saved as text, Excel or HTML.
#include "platform/IniFile.h"
#include "widgets/U_FormBase.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class TDataSource;

class TnumstatForm : public TForm<QDialog> {
    Q_OBJECT
public:
    explicit TnumstatForm(QWidget* owner = nullptr);
    ~TnumstatForm() override;

    QPushButton *statBitBtn, *MenuButtonOne, *RzBitBtn2, *RzBitBtn3;
    QTabWidget* RzPageControl;
    QWidget* winTabSheet;
    QRadioButton *nsRadioButton1, *nsRadioButton2, *nsRadioButton3;
    QCheckBox* onlyCheckBox;
    QTableView* nsDBGridEh;
    TDataSource* DataSource = nullptr;  // over DataMod->nsADOQuery, once the data module exists
    QMenu* editPopupMenu;
    QAction *SaveGridToHtmlH1, *SaveGridToTxtT1, *SaveToExcel1;
    TRzRegIniFile RzRegIniFile;

public slots:
    void FormShow() override;
    void FormClose() override;
    void statBitBtnClick();
    void onlyCheckBoxClick();
    void RzBitBtn2Click();
    void RzBitBtn3Click();
    void SaveGridToHtmlH1Click();
    void SaveGridToTxtT1Click();
    void SaveToExcel1Click();

protected:
    // Esc closes without a close event; the settings are kept then too.
    void done(int result) override;

private:
    void OpenRows();
    void LayOutGrid();
};

extern QPointer<TnumstatForm> numstatForm;
