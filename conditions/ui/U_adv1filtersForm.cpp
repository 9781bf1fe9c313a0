/*
 * Builds the counts editor on top of TConditionListForm: the constructor adds a sub-statistic list
 * and two range-end lists to the inherited KindArea grid. PrepareForKind shows only the controls
 * that the kind's line form uses and refills those lists. ComposeLine reads the visible controls
 * into a TConditionLineFields and has BuildConditionLine make one line of them, while ShowLineHead
 * puts a line's head back into the same controls. The numbers button opens the number panel
 * modally with TargetForm 1 and the numbers field's text, so the panel returns its selection to
 * this editor.
 */
#include "conditions/ui/U_adv1filtersForm.h"

#include "conditions/ui/U_ConditionEditorParts.h"
#include "conditions/ui/U_NumberPanel.h"
#include "evaluation/FilterKinds.h"
#include "lottery/LotterySettings.h"
#include "widgets/U_Application.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// QPointer clears itself when the form is deleted, so other code can test it before use.
QPointer<Tadv1Form> adv1Form;

namespace {

// Editable, so an end that is not in the list can still be typed; twenty visible rows keep a long
// 0..MaxNumber list usable.
QComboBox* RangeCombo(const char* name) {
    auto* c = new QComboBox;
    c->setObjectName(name);
    c->setEditable(true);
    c->setMaxVisibleItems(20);
    return c;
}

}  // namespace

Tadv1Form::Tadv1Form(QWidget* owner) : TConditionListForm(owner) {
    setObjectName("adv1Form");
    seLabel = new QLabel("Select:");
    seLabel->setObjectName("seLabel");
    fnameRzComboBox = new QComboBox;
    fnameRzComboBox->setObjectName("fnameRzComboBox");
    intervaltcLabel = new QLabel("Rang");
    intervaltcLabel->setObjectName("intervaltcLabel");
    intervaltc2Label = new QLabel("----");
    intervaltc2Label->setObjectName("intervaltc2Label");
    Intervalt1ComboBox = RangeCombo("Intervalt1ComboBox");
    Intervalt2ComboBox = RangeCombo("Intervalt2ComboBox");
    // Row 0 holds the sub-statistic list across three columns; row 1 holds the from-end, the
    // separator label and the to-end.
    KindArea->addWidget(seLabel, 0, 0);
    KindArea->addWidget(fnameRzComboBox, 0, 1, 1, 3);
    KindArea->addWidget(intervaltcLabel, 1, 0);
    KindArea->addWidget(Intervalt1ComboBox, 1, 1);
    KindArea->addWidget(intervaltc2Label, 1, 2);
    KindArea->addWidget(Intervalt2ComboBox, 1, 3);
    // This editor's label alone speaks of positions in the plural.
    findChild<QLabel*>("Label3")->setText("Filtering Contain Positions:");
    // activated fires only on a user choice, not on the setCurrentIndex calls in PrepareForKind or
    // ShowLineHead, so focus moves to the condition only after the user picks a name.
    ConnectGuarded(fnameRzComboBox, &QComboBox::activated, this, &Tadv1Form::fnameRzComboBoxChange);
    ConnectGuarded(senumberRzBitBtn, &QPushButton::clicked, this, &Tadv1Form::senumberRzBitBtnClick);
}

void Tadv1Form::PrepareForKind(const TFilterKind& kind) {
    // SetKind must come first: LineForm and the visibility below are read from the kind just set.
    SetKind(kind);
    const TConditionLineForm form = LineForm();
    using enum TConditionLineForm;
    const bool composite = form == Composite, range = form == Range;
    // Group and MustContain lines both start with typed or panel-picked numbers; only MustContain
    // lines carry no condition, so only that form hides the condition field, its label and the
    // assistant button.
    const bool numbers = form == Group || form == MustContain;
    for (QWidget* w : std::initializer_list<QWidget*>{seLabel, fnameRzComboBox}) w->setVisible(composite);
    for (QWidget* w : std::initializer_list<QWidget*>{intervaltcLabel, intervaltc2Label, Intervalt1ComboBox,
                                                      Intervalt2ComboBox})
        w->setVisible(range);
    for (QWidget* w : std::initializer_list<QWidget*>{numberLabel, RzEdit1, senumberRzBitBtn}) w->setVisible(numbers);
    for (QWidget* w : std::initializer_list<QWidget*>{tjLabel, fconditionEdit, Label4, assitBtn})
        w->setVisible(form != MustContain);

    fnameRzComboBox->clear();
    for (std::string_view name : kind.Functions)
        fnameRzComboBox->addItem(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
    // Index 0 when the kind has sub-statistics, otherwise -1, which leaves the list with no
    // current item.
    fnameRzComboBox->setCurrentIndex(fnameRzComboBox->count() ? 0 : -1);
    for (QComboBox* c : {Intervalt1ComboBox, Intervalt2ComboBox}) {
        c->clear();
        // Both lists run from 0 to MaxNumber inclusive, so MaxNumber 80 gives 81 items.
        for (int n = 0; n <= Lottery().MaxNumber; ++n) c->addItem(QString::number(n));
    }
    Intervalt1ComboBox->setCurrentIndex(0);
    // The default range is 0 to 4; with fewer than five items the last one is taken, e.g.
    // MaxNumber 2 gives items 0, 1, 2 and index 2.
    Intervalt2ComboBox->setCurrentIndex(std::min(4, Intervalt2ComboBox->count() - 1));
}

std::optional<std::string> Tadv1Form::ComposeLine() {
    // The condition field is checked only while it is shown, so MustContain lines, whose field is
    // hidden, skip that check.
    if (!fconditionEdit->isHidden() && Refuse(fconditionEdit, "Condition")) return std::nullopt;
    TConditionLineFields f;
    using enum TConditionLineForm;
    // The head comes from the control of the line form: the sub-statistic name, the two range
    // ends, or the numbers field for Group and MustContain.
    switch (LineForm()) {
    case Composite: f.Head = fnameRzComboBox->currentText().toStdString(); break;
    case Range:
        f.Head = Intervalt1ComboBox->currentText().toStdString();
        f.RangeLast = Intervalt2ComboBox->currentText().toStdString();
        break;
    default: f.Head = RzEdit1->text().toStdString(); break;
    }
    f.Positions = seposCheckList->CheckedPositions();
    f.Condition = fconditionEdit->text().toStdString();
    return BuildConditionLine(LineForm(), f);
}

void Tadv1Form::ShowLineHead(const TConditionLineFields& f) {
    using enum TConditionLineForm;
    switch (LineForm()) {
    // findText gives -1 for a head that is not in the list, which clears the selection instead of
    // keeping the previous one.
    case Composite: fnameRzComboBox->setCurrentIndex(fnameRzComboBox->findText(QString::fromStdString(f.Head))); break;
    case Range:
        Intervalt1ComboBox->setCurrentIndex(Intervalt1ComboBox->findText(QString::fromStdString(f.Head)));
        Intervalt2ComboBox->setCurrentIndex(Intervalt2ComboBox->findText(QString::fromStdString(f.RangeLast)));
        break;
    default: RzEdit1->setText(QString::fromStdString(f.Head)); break;
    }
}

void Tadv1Form::fnameRzComboBoxChange() { fconditionEdit->setFocus(); }

void Tadv1Form::senumberRzBitBtnClick() {
    // The panel is run modally by exec and deleted right after, at which point numPanelForm
    // becomes null again.
    auto* panel = new TnumPanelForm(this);
    numPanelForm = panel;
    panel->TargetForm = 1;
    panel->PresetNumbers = RzEdit1->text();
    panel->exec();
    delete panel;
}

// The chosen sub-statistic and the range ends as they stand.
TAssistantEditorChoice Tadv1Form::AssistantChoice() const {
    TAssistantEditorChoice choice = TConditionListForm::AssistantChoice();
    // The sub-statistic is passed as its list index, -1 when the list is empty.
    choice.Function = fnameRzComboBox->currentIndex();
    choice.RangeFrom = Intervalt1ComboBox->currentText().toStdString();
    choice.RangeTo = Intervalt2ComboBox->currentText().toStdString();
    return choice;
}
