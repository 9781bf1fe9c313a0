#pragma once
// The advanced editor of counts, sums, runs, ranges, groups and required numbers: the
// condition lists of "Adv Number Count", "Adv Number Sum", "Successive Number Filter",
// "Range Filter", "Number Groups Filter" and "Must Contain the Numbers".
#include "conditions/ui/U_ConditionListForm.h"

#include <QPointer>

class Tadv1Form : public TConditionListForm {
    Q_OBJECT
public:
    explicit Tadv1Form(QWidget* owner = nullptr);

    // Shows the controls of the kind its caption names and fills its choice lists.
    void PrepareForKind(const TFilterKind& kind);

    QLabel* seLabel;
    QComboBox* fnameRzComboBox;
    QLabel *intervaltcLabel, *intervaltc2Label;
    QComboBox *Intervalt1ComboBox, *Intervalt2ComboBox;

public slots:
    void fnameRzComboBoxChange();
    void senumberRzBitBtnClick();

protected:
    std::optional<std::string> ComposeLine() override;
    TAssistantEditorChoice AssistantChoice() const override;
    void ShowLineHead(const TConditionLineFields& fields) override;
};

// BoolToDigitText (conditions/ConditionLists.h) gives the logic flag of the lists it writes.

extern QPointer<Tadv1Form> adv1Form;
