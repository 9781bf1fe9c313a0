#pragma once
// What the two condition-list editors share: the positions, the numbers and condition fields,
// the list of lines with its commands, the logic of the list, .Ffl files and Ok. Each editor
// adds the controls of its kinds and composes and reads its lines.
#include "conditions/AssistantStatistics.h"
#include "conditions/ConditionLists.h"

#include <QDialog>

#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TCountPresetMenu;
class TPositionsCheckList;

class TConditionListForm : public QDialog {
    Q_OBJECT
public:
    explicit TConditionListForm(QWidget* owner);

    // The kind's row and the form of its lines; set by PrepareForKind.
    const TFilterKind* Kind() const { return kind_; }
    TConditionLineForm LineForm() const { return form_; }
    // The list, its logic and the positions as Ok would write them.
    TConditionList ConditionList() const;
    // Fills the lines and the logic controls from a stored memo (before the window is shown).
    void ShowMemo(const std::string& memo);

    QPushButton* RzBitBtn2;  // "Watch Video Tutorial"
    TPositionsCheckList* seposCheckList;
    QPushButton *selallBitBtn, *clearBitBtn;
    QLabel* numberLabel;
    QLineEdit* RzEdit1;
    QPushButton* senumberRzBitBtn;
    QLabel *tjLabel, *Label4;
    QLineEdit* fconditionEdit;
    TCountPresetMenu* conditionsPopupMenu;
    QPushButton* assitBtn;
    QPushButton *addBitBtn, *repBitBtn, *delBitBtn, *delallBitBtn, *editBitBtn;
    QListWidget* conListBox;
    QLabel* totalLabel;
    QCheckBox* CheckRight;
    QComboBox* ComboRight;
    QPushButton *saveBitBtn, *loadBitBtn;
    QPushButton *BitBtnOk, *BitBtnCnacel;

public slots:
    virtual void FormShow();
    void CheckRightClick();
    void selallBitBtnClick();
    void clearBitBtnClick();
    void addBitBtnClick();
    void repBitBtnClick();
    void delBitBtnClick();
    void delallBitBtnClick();
    void editBitBtnClick();
    void conListBoxDblClick();
    void saveBitBtnClick();
    void loadBitBtnClick();
    void BitBtnOkClick();
    void BitBtnCnacelClick();
    void RzBitBtn2Click();
    void assitBtnClick();
    void RzEdit1Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The line of the controls, or nullopt after telling the player what is missing.
    virtual std::optional<std::string> ComposeLine() = 0;
    // Puts the kind's own fields of a line read back (head, companions) into the controls.
    virtual void ShowLineHead(const TConditionLineFields& fields) = 0;
    // Refuses an empty field with "[<name>] can't empty!" and the focus on it.
    bool Refuse(QLineEdit* field, const QString& name);
    // The kind the editor shows; its row gives the form of the lines.
    void SetKind(const TFilterKind& kind) {
        kind_ = &kind;
        LineFormOfKind(kind.Tag, form_);
    }
    // What the Filters Assistant computes from: the numbers field, and each editor's own choices.
    virtual TAssistantEditorChoice AssistantChoice() const;
    // Where an editor lays out the controls of its kinds, above the numbers field.
    QGridLayout* KindArea;

private:
    const TFilterKind* kind_ = nullptr;
    TConditionLineForm form_ = TConditionLineForm::Composite;
};
