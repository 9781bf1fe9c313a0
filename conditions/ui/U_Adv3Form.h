#pragma once
// The drawings-based filter editor: "Delete History Drawings" (the drawings of a range and the
// positions to compare) and the "Hot-Cold Filter" (the hot and cold numbers of a range, each
// with its allowed counts).
#include "conditions/DrawingsConditions.h"
#include "evaluation/FilterKinds.h"
#include "platform/IniFile.h"
#include "lottery/DrawingHistory.h"

#include <QDialog>
#include <QPointer>

#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TPositionsCheckList;

class Tadv3Form : public QDialog {
    Q_OBJECT
public:
    explicit Tadv3Form(QWidget* owner = nullptr);

    // The kind of the row it edits; nullopt before PrepareForKind or for a kind of another editor.
    std::optional<TDrawingsConditionKind> Kind() const;
    // Shows the controls of the kind.
    void PrepareForKind(const TFilterKind& kind);
    // Fills the drawing list or the hot-cold edits from a stored memo (before the window is shown).
    void ShowMemo(const std::string& memo);

    QPushButton* RzBitBtn2;
    TPositionsCheckList* seposCheckList;
    QPushButton *selallBitBtn, *clearBitBtn;
    QComboBox *fromComboBox, *toComboBox;
    QListWidget* conListBox;
    QLabel* totalLabel;
    QPushButton *delBitBtn, *delallBitBtn, *editBitBtn, *StatisticBitBtn;
    QLabel *Label5, *Label6, *tjLabel, *Label7, *tjLabel2;
    QLineEdit *RzEdit1, *fconditionEdit, *RzEdit2, *fconditionEdit2;
    QPushButton *saveBitBtn, *loadBitBtn, *BitBtnOk, *BitBtnCnacel;
    TRzRegIniFile RzRegIniFile;

public slots:
    void FormShow();
    void fromComboBoxChange();
    void seposCheckListChange();
    void selallBitBtnClick();
    void clearBitBtnClick();
    void delBitBtnClick();
    void delallBitBtnClick();
    void editBitBtnClick();
    void BitBtnOkClick();
    void BitBtnCnacelClick();
    void saveBitBtnClick();
    void loadBitBtnClick();
    void RzEdit1Click();
    void RzEdit2Change();
    void StatisticBitBtnClick();
    void RzBitBtn2Click();
    // Fills the hot and cold numbers from the listed drawings, in the hot-cold kind.
    void ComputeHotColdNumbers();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::string IniPath() const;
    std::vector<std::string> RangeNumbersTexts();  // of From..To, the lines that are no drawing left out
    const TFilterKind* kind_ = nullptr;
    TDrawingHistory history_;
    TNamedFaults namedFaults_;  // the lines that are no drawing the window has named
    bool storedList_ = false;  // the opener showed a stored list: keep it until the range changes
    std::string storedPositions_;
};

extern QPointer<Tadv3Form> adv3Form;
