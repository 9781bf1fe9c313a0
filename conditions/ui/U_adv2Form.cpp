/*
 * Builds the locked-number and divisor editor on TConditionListForm: the constructor adds a
 * locked-number list, a group of check boxes for remainders or multiples, and a Statistic button
 * to KindArea. PrepareForKind rebuilds the boxes for Divided and Multiple kinds, and each tick
 * rewrites the numbers field from the ticked boxes. ComposeLine and ShowLineHead map between the
 * controls and TConditionLineFields; a Locked line carries the locked number as its head and the
 * numbers field as its companions. The numbers button opens the number panel with TargetForm 2
 * after disabling the locked number's button.
 */
#include "conditions/ui/U_adv2Form.h"

#include "conditions/ConditionGroups.h"
#include "conditions/ui/U_ConditionEditorParts.h"
#include "conditions/ui/U_ConditionEditors.h"
#include "conditions/ui/U_NumberPanel.h"
#include "platform/Exceptions.h"
#include "lottery/LotterySettings.h"
#include "widgets/U_Application.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// QPointer clears itself when the form is deleted.
QPointer<Tadv2Form> adv2Form;

Tadv2Form::Tadv2Form(QWidget* owner) : TConditionListForm(owner) {
    setObjectName("adv2Form");
    Label1 = new QLabel("Locked Number:");
    Label1->setObjectName("Label1");
    lockedComboBox = new QComboBox;
    lockedComboBox->setObjectName("lockedComboBox");
    lockedComboBox->setMaxVisibleItems(20);
    residueCheckGroup = new QGroupBox;
    residueCheckGroup->setObjectName("residueCheckGroup");
    // The grid is set here because PrepareForKind casts layout() to QGridLayout when it places the
    // boxes.
    residueCheckGroup->setLayout(new QGridLayout);
    // Stays hidden until a Divided or Multiple kind is prepared.
    residueCheckGroup->hide();
    StatisticBitBtn = new QPushButton("Statistic");
    StatisticBitBtn->setObjectName("StatisticBitBtn");
    // With autoDefault off, this button does not become the dialog's default button, so Enter in a
    // field does not open the statistic.
    StatisticBitBtn->setAutoDefault(false);
    KindArea->addWidget(Label1, 0, 0);
    KindArea->addWidget(lockedComboBox, 0, 1);
    KindArea->addWidget(residueCheckGroup, 1, 0, 1, 3);
    KindArea->addWidget(StatisticBitBtn, 0, 2);
    ConnectGuarded(senumberRzBitBtn, &QPushButton::clicked, this, &Tadv2Form::senumberRzBitBtnClick);
    ConnectGuarded(StatisticBitBtn, &QPushButton::clicked, this, &Tadv2Form::StatisticBitBtnClick);
}

// Kind() is tested first, so a form with no kind yet returns 0 instead of reading a missing kind.
int Tadv2Form::Divisor() const { return Kind() && LineForm() == TConditionLineForm::Divided ? Kind()->Argument : 0; }

void Tadv2Form::PrepareForKind(const TFilterKind& kind) {
    SetKind(kind);
    const TConditionLineForm form = LineForm();
    // The old boxes go before any return, so a Locked kind never keeps boxes from the kind shown
    // before it.
    for (QCheckBox* box : ResidueBoxes) delete box;
    ResidueBoxes.clear();
    // Locked lines use the locked-number list and the numbers field only: no boxes and no
    // assistant button.
    if (form == TConditionLineForm::Locked) {
        residueCheckGroup->hide();
        assitBtn->hide();
        return;
    }
    QStringList items;
    if (form == TConditionLineForm::Divided) {
        // One box per remainder, e.g. divisor 4 gives boxes 0, 1, 2, 3.
        for (int r = 0; r < Divisor(); ++r) items << QString::number(r);
        residueCheckGroup->setTitle(QString("Select Divided by %1: ").arg(Divisor()));
    } else {
        for (int c : kMultipleClasses) items << QString::number(c);
        residueCheckGroup->setTitle("Select multiple: ");
    }
    auto* grid = static_cast<QGridLayout*>(residueCheckGroup->layout());
    for (int i = 0; i < items.size(); ++i) {
        auto* box = new QCheckBox(items[i]);
        // Five boxes per row: box i sits at row i / 5, column i % 5, so the seventh box (i = 6)
        // lands at row 1, column 1.
        grid->addWidget(box, i / 5, i % 5);
        ResidueBoxes.push_back(box);
        // Each tick or untick recomputes the numbers field at once.
        ConnectGuarded(box, &QCheckBox::toggled, this, &Tadv2Form::residueCheckGroupChange);
    }
    // The boxes lie over the locked-number controls.
    Label1->hide();
    lockedComboBox->hide();
    residueCheckGroup->show();
    // The numbers come from the ticks, so the panel button is not offered.
    senumberRzBitBtn->hide();
}

void Tadv2Form::FormShow() {
    TConditionListForm::FormShow();
    // Refilled on each show, so the list follows the MaxNumber in force at that moment.
    lockedComboBox->clear();
    for (const std::string& item : LockedNumberItems(Lottery().MaxNumber))
        lockedComboBox->addItem(QString::fromStdString(item));
    lockedComboBox->setCurrentIndex(0);
    RzEdit1->setFocus();
}

void Tadv2Form::residueCheckGroupChange() {
    std::vector<int> checked;
    for (QCheckBox* box : ResidueBoxes)
        if (box->isChecked()) checked.push_back(box->text().toInt());
    const int maxNumber = Lottery().MaxNumber;
    const std::vector<int> group =
        LineForm() == TConditionLineForm::Divided ? ResidueGroup(Divisor(), checked, maxNumber) : MultipleGroup(checked, maxNumber);
    RzEdit1->setText(QString::fromStdString(NumberListText(group)));
}

std::optional<std::string> Tadv2Form::ComposeLine() {
    // Both the condition and the numbers must be filled before a line is made.
    if (Refuse(fconditionEdit, "Condition")) return std::nullopt;
    // Replace checks the numbers as Add does: a line without them is refused only at Start.
    if (Refuse(RzEdit1, "Number")) return std::nullopt;
    TConditionLineFields f;
    if (LineForm() == TConditionLineForm::Locked) {
        f.Head = lockedComboBox->currentText().toStdString();
        f.Companions = RzEdit1->text().toStdString();
    } else {
        f.Head = RzEdit1->text().toStdString();
    }
    f.Positions = seposCheckList->CheckedPositions();
    f.Condition = fconditionEdit->text().toStdString();
    return BuildConditionLine(LineForm(), f);
}

void Tadv2Form::ShowLineHead(const TConditionLineFields& f) {
    if (LineForm() == TConditionLineForm::Locked) {
        // findText gives -1 for a locked number that is not listed, which clears the selection.
        lockedComboBox->setCurrentIndex(lockedComboBox->findText(QString::fromStdString(f.Head)));
        RzEdit1->setText(QString::fromStdString(f.Companions));
    } else {
        RzEdit1->setText(QString::fromStdString(f.Head));
    }
}

void Tadv2Form::senumberRzBitBtnClick() {
    bool isNumber = false;
    // The locked number must read as an integer; otherwise ThrowNotAnInteger throws before the
    // panel is created.
    const int locked = lockedComboBox->currentText().toInt(&isNumber);
    if (!isNumber) ThrowNotAnInteger(lockedComboBox->currentText().toStdString());
    auto* panel = new TnumPanelForm(this);
    numPanelForm = panel;
    panel->TargetForm = 2;
    panel->PresetNumbers = RzEdit1->text();
    // The locked number cannot be its own companion.
    for (int k = 1; k <= 80; ++k)
        if (TnumPanelForm::ButtonNumber(k) == locked) panel->NumberButtons[static_cast<std::size_t>(k - 1)]->setEnabled(false);
    panel->exec();
    delete panel;
}

void Tadv2Form::StatisticBitBtnClick() {
    // Does nothing while no opener is set or no kind is prepared.
    if (StatisticOpener && Kind()) StatisticOpener(*Kind(), this);
}

// The ticked remainders or multiples name the statistic; the numbers field is its group.
TAssistantEditorChoice Tadv2Form::AssistantChoice() const {
    TAssistantEditorChoice choice = TConditionListForm::AssistantChoice();
    for (const QCheckBox* box : ResidueBoxes)
        if (box->isChecked()) choice.Ticks += (choice.Ticks.empty() ? "" : ",") + box->text().toStdString();
    return choice;
}
