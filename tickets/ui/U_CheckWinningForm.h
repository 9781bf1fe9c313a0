#pragma once
// Checks every ticket against a drawing and lists the tickets whose hits meet the chosen
// comparison; the list can be saved as text, Excel or HTML.
#include "lottery/DrawingsFile.h"
#include "widgets/U_FormBase.h"

#include <QDialog>

#include <string>
#include <vector>

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QTabWidget;
class QTableView;
class QToolButton;
class TDataSource;

class TcheckForm : public TForm<QDialog> {
    Q_OBJECT
public:
    explicit TcheckForm(QWidget* owner = nullptr);
    ~TcheckForm() override;

    QComboBox* fromComboBox;
    QLineEdit* winRzEdit;
    QComboBox* winfhRzComboBox;
    QComboBox* winRzComboBox;
    QToolButton *BtnPost, *BtnHelp, *BtnCancel;
    QTabWidget* RzPageControl;
    QWidget* winTabSheet;
    QTableView* checkDBGridEh;
    TDataSource* DataSource = nullptr;  // over DataMod->checkQuery, once the data module exists
    QMenu* editPopupMenu;
    QAction *SaveGridToHtmlH1, *SaveGridToTxtT1, *SaveToExcel1, *Clear1;

    // Runs one check of the whole tickets file; reports to the player itself.
    void CheckTickets();

public slots:
    void FormShow() override;
    void fromComboBoxChange();
    void BtnPostClick();
    void BtnCancelClick();
    void BtnHelpClick();
    void winfhRzComboBoxChange();
    void SaveGridToHtmlH1Click();
    void SaveGridToTxtT1Click();
    void SaveToExcel1Click();
    void Clear1Click();

private:
    void ReopenRows();
    std::vector<TDrawing> drawings_;  // the drawings file, in file order
};

extern QPointer<TcheckForm> checkForm;
