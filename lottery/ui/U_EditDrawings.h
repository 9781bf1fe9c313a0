#pragma once
// The drawings editor of the current lottery: the list of the drawings file's lines with the
// commands that change it. The list is always rebuilt from the file.
#include "widgets/U_FormBase.h"
#include "widgets/U_RowListModel.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <string>
#include <vector>

class QFileDialog;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QTabWidget;

// The lines of the drawings file as the editor lists them; texts are made only for the rows
// on show.
using TDrawingsListModel = TRowListModel<std::string>;

class TDrawingsForm : public TForm<QDialog> {
    Q_OBJECT
public:
    explicit TDrawingsForm(QWidget* owner = nullptr);
    ~TDrawingsForm() override;

    bool Changed = false;  // set by Add, Insert, Delete and Import
    int ShownCount = 0;    // lines in the list when the window was shown
    // The main window's LoadPlayLottery and LoadDrawnIndexList, set by the opener; the window
    // calls them as it closes.
    std::function<void()> MainLoadPlayLottery, MainLoadDrawnIndexList;

    // The selected line, -1 for none. Selecting from code runs no click handler.
    int ItemIndex() const;
    void SetItemIndex(int index);
    int ItemCount() const;
    // The list's text of one row, as shown.
    QString ItemText(int row) const;

    QTabWidget* RzPageControl1;
    QWidget* TabSheet1;
    QLabel* LabelLotteryName;
    QListView* drawsListBox;
    TDrawingsListModel* drawsModel;
    QLineEdit* RzEdit1;
    QPushButton *RzBitBtn2, *RzBitBtn7, *RzBitBtn1, *RzBitBtn4, *RzBitBtn5, *RzBitBtn6, *RzBitBtn9, *RzBitBtn8,
        *RzBitBtn3;
    QLabel* totalLabel;
    QFileDialog *expSaveDialog, *impOpenDialog;

public slots:
    void FormShow() override;
    void drawsListBoxClick();
    void RzBitBtn2Click();  // Add
    void RzBitBtn7Click();  // Insert
    void RzBitBtn1Click();  // Modify
    void RzBitBtn4Click();  // Delete
    void RzBitBtn5Click();  // Export
    void RzBitBtn6Click();  // Import
    void RzBitBtn9Click();  // Next
    void RzBitBtn8Click();  // Previous
    void RzBitBtn3Click();  // Close
    // Every way of closing ends here: the main window follows a changed file.
    void FormClose() override;

    void done(int result) override;

private:
    // Reads the drawings file into the list; selects the last line and shows it in the edit.
    void ListRefresh();
    // After a command: the list from the file, then `index` selected and shown.
    void RefreshAndSelect(int index);
    // Asks for a date and numbers; "" when the player closed the dialog.
    std::string AskDrawingLine();
    template <class Command>
    void RunCommand(int index, Command command);
    bool selecting_ = false;
    bool fileWritten_ = false;  // any command wrote the file (Modify included)
    bool closed_ = false;
};

extern QPointer<TDrawingsForm> DrawingsForm;
