#pragma once
// The advanced editor of locked numbers, divisors and multiples: the condition lists of
// "Locked Numbers", "Divided by 3" to "Divided by 10" and "Multiple Filter".
#include "conditions/ui/U_ConditionListForm.h"

#include <QPointer>

#include <vector>

class QGroupBox;

class Tadv2Form : public TConditionListForm {
    Q_OBJECT
public:
    explicit Tadv2Form(QWidget* owner = nullptr);

    // Shows the controls of the kind: the locked-number list, or the remainder or multiple boxes.
    void PrepareForKind(const TFilterKind& kind);
    // The divisor of a "Divided by" kind; 0 for the other kinds.
    int Divisor() const;

    QLabel* Label1;
    QComboBox* lockedComboBox;
    QGroupBox* residueCheckGroup;
    std::vector<QCheckBox*> ResidueBoxes;  // the items of residueCheckGroup, in order
    QPushButton* StatisticBitBtn;

public slots:
    void FormShow() override;
    void residueCheckGroupChange();
    void senumberRzBitBtnClick();
    void StatisticBitBtnClick();

protected:
    std::optional<std::string> ComposeLine() override;
    TAssistantEditorChoice AssistantChoice() const override;
    void ShowLineHead(const TConditionLineFields& fields) override;
};

extern QPointer<Tadv2Form> adv2Form;
