#pragma once
// The number panel: buttons of the numbers 0..MaxNumber on which the player picks the numbers
// of a condition line, by hand, at random or from a typed list. Ok hands the selection to the
// numbers field of the editor that opened it.
#include <QDialog>
#include <QPointer>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class QFrame;
class QLineEdit;
class QPushButton;

class TnumPanelForm : public QDialog {
    Q_OBJECT
public:
    explicit TnumPanelForm(QWidget* owner = nullptr);

    bool Accepted = false;
    QString PresetNumbers;  // numbers to select when shown
    int TargetForm = 0;     // 1: the counts editor (adv1Form), 2: the locked/divisor editor (adv2Form)

    QPushButton *RzButton81, *RzButton82, *RzButton83;  // Random, Input, Clear
    QFrame* Panel1;
    std::array<QPushButton*, 80> NumberButtons{};  // RzButton1 .. RzButton80, Tag k = index + 1
    QLineEdit* RzEditSel;
    QPushButton *BitBtnOk, *BitBtnCnacel;

    // The number a button stands for: its caption ("0" to "9", then "11" to "80").
    static int ButtonNumber(int tag);
    // The shown and enabled button of `number`; null when there is none.
    QPushButton* ButtonOf(int number) const;
    bool IsSelected(const QPushButton* button) const;

public slots:
    void FormShow();
    void RzButton1Click();  // every number button (sender: the button)
    void RzButton81Click();
    void RzButton82Click();
    void RzButton83Click();
    void BitBtnOkClick();
    void BitBtnCnacelClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Toggle(QPushButton* button);
    void ShowSelection();
    bool Selectable(const QPushButton* button) const;
    // The text confirmed in the number input dialog, trimmed; nullopt when not confirmed.
    std::optional<QString> AskText(const QString& caption, const QString& label1, const QString& label2,
                                   int randomLimit);
    std::vector<int> DrawableNumbers() const;
    std::array<bool, 80> selected_{};
};

extern QPointer<TnumPanelForm> numPanelForm;
