#pragma once
// The report of the last finished filtering run: table FilterReport in a grid that can be
// saved as text, Excel or HTML.
#include "widgets/U_FormBase.h"

#include <QDialog>

class QAction;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableView;
class TDataSource;

class TfilterrepForm : public TForm<QDialog> {
    Q_OBJECT
public:
    explicit TfilterrepForm(QWidget* owner = nullptr);
    ~TfilterrepForm() override;

    QTabWidget* RzPageControl1;
    QWidget* TabSheet1;
    QTableView* DBGridEhFBase;
    TDataSource* tmpSource = nullptr;  // over DataMod->filterrepQuery, once the data module exists
    QMenu* editPopupMenu;
    QAction *SaveGridToHtmlH1, *SaveGridToTxtT1, *SaveToExcel1;
    QPushButton* BitBtnCnacel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void FormShow() override;
    void SaveGridToHtmlH1Click();
    void SaveGridToTxtT1Click();
    void SaveToExcel1Click();
    void BitBtnCnacelClick();
};

extern QPointer<TfilterrepForm> filterrepForm;
