/*
 * Builds the dialog the two condition-list editors derive from, and runs its list commands. The
 * constructor lays out positions, the kind area, the numbers and condition edits, the line list
 * with its commands, and the logic and file buttons, then connects each button to its slot.
 * ShowMemo fills the lines before the window shows, and FormShow checks the stored positions on
 * the first show. A subclass calls SetKind, fills KindArea, and supplies ComposeLine for Add and
 * Replace and ShowLineHead for a double-click. Ok turns the list and checked positions into the
 * row's Condition_Memo, Condition and IncludePos and writes them in one post.
 */
#include "conditions/ui/U_ConditionListForm.h"

#include "conditions/ui/U_AssistantFilter.h"
#include "conditions/ui/U_ConditionEditorParts.h"
#include "lottery/LotterySettings.h"
#include "lottery/U_generalunit.h"
#include "widgets/U_Application.h"
#include "widgets/U_FormBase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A control of the editor's bold fields, under its component name.
template <class Control>
Control* BoldControl(const char* name) {
    // Made without a parent; adding it to a layout below hands it to this dialog.
    auto* control = new Control;
    control->setObjectName(name);
    QFont f = control->font();
    f.setBold(true);
    control->setFont(f);
    return control;
}

}  // namespace

TConditionListForm::TConditionListForm(QWidget* owner) : QDialog(owner) {
    FitToScreenAtEachShow(this);
    RzBitBtn2 = EditorButton("RzBitBtn2", "Watch Video Tutorial");
    RzBitBtn2->setCursor(Qt::PointingHandCursor);
    seposCheckList = new TPositionsCheckList;
    selallBitBtn = EditorButton("selallBitBtn", "Sel All");
    clearBitBtn = EditorButton("clearBitBtn", "Clear");
    numberLabel = EditorLabel("numberLabel", "Numbers:");
    RzEdit1 = BoldControl<QLineEdit>("RzEdit1");
    senumberRzBitBtn = EditorButton("senumberRzBitBtn", "Select Number");
    tjLabel = EditorLabel("tjLabel", "Condition:");
    Label4 = EditorLabel("Label4", "Formate: 1-2 5 7");
    fconditionEdit = BoldControl<QLineEdit>("fconditionEdit");
    conditionsPopupMenu = new TCountPresetMenu(fconditionEdit, this);
    assitBtn = EditorButton("assitBtn", "Assistant(&A)");
    addBitBtn = EditorButton("addBitBtn", "Add =>");
    repBitBtn = EditorButton("repBitBtn", "Replace >=");
    delBitBtn = EditorButton("delBitBtn", "Delete <=");
    delallBitBtn = EditorButton("delallBitBtn", "Del All");
    editBitBtn = EditorButton("editBitBtn", "Edit");
    conListBox = BoldControl<QListWidget>("conListBox");
    totalLabel = EditorLabel("totalLabel", "Total: 0");
    CheckRight = new QCheckBox("Logical Condition:");
    CheckRight->setObjectName("CheckRight");
    ComboRight = BoldControl<QComboBox>("ComboRight");
    // Editable, so a logic word other than the two listed can be typed or restored from a memo.
    ComboRight->setEditable(true);
    ComboRight->addItems({"AND", "OR"});
    ComboRight->setCurrentText("AND");
    ComboRight->setToolTip("Formate: N1-N2 N3");
    // Stays disabled until CheckRight is checked; CheckRightClick keeps the two in step.
    ComboRight->setEnabled(false);
    saveBitBtn = EditorButton("saveBitBtn", "Save");
    loadBitBtn = EditorButton("loadBitBtn", "Load");
    BitBtnOk = EditorButton("BitBtnOk", "Ok(&O)");
    BitBtnCnacel = EditorButton("BitBtnCnacel", "Closel(&C)");

    // The page: fields on the left, the list commands in the middle, the lines on the right.
    auto* page = new QWidget;
    QVBoxLayout* fields = PositionsColumn(RzBitBtn2, seposCheckList, selallBitBtn, clearBitBtn);
    // Left empty here: each subclass puts its kinds' controls in it, below the positions and above
    // the numbers row.
    KindArea = new QGridLayout;
    fields->addLayout(KindArea);
    auto* numbers = new QHBoxLayout;
    numbers->addWidget(numberLabel);
    numbers->addWidget(RzEdit1, 1);
    numbers->addWidget(senumberRzBitBtn);
    fields->addLayout(numbers);
    auto* condition = new QHBoxLayout;
    condition->addWidget(tjLabel);
    condition->addWidget(fconditionEdit, 1);
    condition->addWidget(assitBtn);
    fields->addLayout(condition);
    fields->addWidget(Label4);
    fields->addStretch();
    auto* commands = new QVBoxLayout;
    commands->addStretch();
    for (QPushButton* b : {addBitBtn, repBitBtn, delBitBtn, delallBitBtn, editBitBtn}) commands->addWidget(b);
    commands->addStretch();
    auto* lines = new QVBoxLayout;
    lines->addWidget(EditorLabel("Label2", "Conditions:"));
    lines->addWidget(conListBox, 1);
    lines->addWidget(totalLabel);
    auto* pageLayout = new QHBoxLayout(page);
    // Stretch 3 for the fields and the lines against 0 for the commands: the two sides share the
    // extra width equally, and the button column keeps its natural width.
    pageLayout->addLayout(fields, 3);
    pageLayout->addLayout(commands);
    pageLayout->addLayout(lines, 3);
    auto* pages = new QTabWidget;
    pages->addTab(page, "Advanced Filters");
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(CheckRight);
    bottom->addWidget(ComboRight);
    bottom->addStretch();
    bottom->addWidget(saveBitBtn);
    bottom->addWidget(loadBitBtn);
    bottom->addWidget(BitBtnOk);
    bottom->addWidget(BitBtnCnacel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addLayout(bottom);
    resize(640, 400);

    // A QLineEdit has no click signal, so presses on RzEdit1 are watched here and turned into
    // RzEdit1Click.
    RzEdit1->installEventFilter(this);
    ConnectGuarded(CheckRight, &QCheckBox::toggled, this, &TConditionListForm::CheckRightClick);
    ConnectGuarded(selallBitBtn, &QPushButton::clicked, this, &TConditionListForm::selallBitBtnClick);
    ConnectGuarded(clearBitBtn, &QPushButton::clicked, this, &TConditionListForm::clearBitBtnClick);
    ConnectGuarded(addBitBtn, &QPushButton::clicked, this, &TConditionListForm::addBitBtnClick);
    ConnectGuarded(repBitBtn, &QPushButton::clicked, this, &TConditionListForm::repBitBtnClick);
    ConnectGuarded(delBitBtn, &QPushButton::clicked, this, &TConditionListForm::delBitBtnClick);
    ConnectGuarded(delallBitBtn, &QPushButton::clicked, this, &TConditionListForm::delallBitBtnClick);
    ConnectGuarded(editBitBtn, &QPushButton::clicked, this, &TConditionListForm::editBitBtnClick);
    ConnectGuarded(conListBox, &QListWidget::itemDoubleClicked, this, &TConditionListForm::conListBoxDblClick);
    ConnectGuarded(saveBitBtn, &QPushButton::clicked, this, &TConditionListForm::saveBitBtnClick);
    ConnectGuarded(loadBitBtn, &QPushButton::clicked, this, &TConditionListForm::loadBitBtnClick);
    ConnectGuarded(BitBtnOk, &QPushButton::clicked, this, &TConditionListForm::BitBtnOkClick);
    ConnectGuarded(BitBtnCnacel, &QPushButton::clicked, this, &TConditionListForm::BitBtnCnacelClick);
    ConnectGuarded(RzBitBtn2, &QPushButton::clicked, this, &TConditionListForm::RzBitBtn2Click);
    ConnectGuarded(assitBtn, &QPushButton::clicked, this, &TConditionListForm::assitBtnClick);
}

void TConditionListForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // True only on the first show, so stored positions are read once per editor and not reset when
    // the window is shown again.
    if (FirstShow(this)) {
        FormShow();
    }
}

bool TConditionListForm::eventFilter(QObject* watched, QEvent* event) {
    // The press is only observed: the base class's answer is returned, so the edit still gets its
    // click.
    if (watched == RzEdit1 && event->type() == QEvent::MouseButtonPress) RzEdit1Click();
    return QDialog::eventFilter(watched, event);
}

void TConditionListForm::FormShow() {
    const TLotterySettings& lottery = Lottery();
    // One item per main digit and bonus number: 5 digits and 1 bonus give items "1".."6".
    seposCheckList->SetItems(lottery.DigitCount + lottery.BonusCount);
    // DigitCount goes with the text for reading the stored positions; a text that is no number
    // list throws, and the throw is left to RunGuarded.
    RunGuarded([&] { seposCheckList->ShowStoredPositions(CurrentFilterField("IncludePos"), lottery.DigitCount); });
    // The list may already hold lines from ShowMemo, so the total is shown from it here.
    ShowTotal(totalLabel, conListBox);
    // The logic word ShowMemo put in the combo is passed through CurrentLogicWord and shown again.
    ComboRight->setCurrentText(QString::fromStdString(CurrentLogicWord(ComboRight->currentText().toStdString())));
}

void TConditionListForm::ShowMemo(const std::string& memo) {
    const TConditionList list = ReadConditionMemo(memo);
    SetListLines(conListBox, list.Lines);
    CheckRight->setChecked(list.LogicFlag);
    // Set directly as well: setChecked emits toggled only on a change, so an unchecked box left
    // unchecked would not reach CheckRightClick.
    ComboRight->setEnabled(list.LogicFlag);
    ComboRight->setCurrentText(QString::fromStdString(list.LogicText));
    ShowTotal(totalLabel, conListBox);
}

TConditionList TConditionListForm::ConditionList() const {
    // The combo's text is taken as shown, even while the combo is disabled.
    return {ListLines(conListBox), CheckRight->isChecked(), ComboRight->currentText().toStdString()};
}

void TConditionListForm::CheckRightClick() { ComboRight->setEnabled(CheckRight->isChecked()); }
void TConditionListForm::selallBitBtnClick() { seposCheckList->CheckAll(true); }
void TConditionListForm::clearBitBtnClick() { seposCheckList->CheckAll(false); }

bool TConditionListForm::Refuse(QLineEdit* field, const QString& name) {
    // Only a text of zero length is refused; a text of spaces passes.
    if (!field->text().isEmpty()) return false;
    ShowEditorMessage(this, "[" + name + "] can't empty!");
    field->setFocus();
    return true;
}

void TConditionListForm::addBitBtnClick() {
    // On nullopt ComposeLine has already told the player what is missing, so nothing is added.
    if (const std::optional<std::string> line = ComposeLine()) {
        conListBox->addItem(QString::fromStdString(*line));
        ShowTotal(totalLabel, conListBox);
    }
}

void TConditionListForm::repBitBtnClick() {
    QListWidgetItem* selected = conListBox->currentItem();
    // A current item can exist without being selected; Replace needs both, as the double-click
    // does.
    if (!selected || !selected->isSelected()) return;
    // The count is unchanged by a replace, so the total is not shown again.
    if (const std::optional<std::string> line = ComposeLine()) selected->setText(QString::fromStdString(*line));
}

void TConditionListForm::delBitBtnClick() {
    // With no selected line nothing is removed, and the total shown stays right.
    DeleteSelectedLine(conListBox);
    ShowTotal(totalLabel, conListBox);
}

void TConditionListForm::delallBitBtnClick() {
    conListBox->clear();
    ShowTotal(totalLabel, conListBox);
}

void TConditionListForm::editBitBtnClick() {
    // A cancelled text editor leaves the list and its total as they were.
    if (EditLinesAsText(this, conListBox)) ShowTotal(totalLabel, conListBox);
}

void TConditionListForm::conListBoxDblClick() {
    RunGuarded([&] {
        QListWidgetItem* selected = conListBox->currentItem();
        if (!selected || !selected->isSelected()) return;
        // The line is read in this editor's line form; a line that does not fit that form throws
        // and the steps below do not run.
        const TConditionLineFields fields = ReadConditionLine(form_, selected->text().toStdString());
        // Cleared first, so only the line's own positions end up checked; a position beyond the
        // items is passed over by SetChecked.
        seposCheckList->CheckAll(false);
        for (int p : fields.Positions) seposCheckList->SetChecked(p, true);
        ShowLineHead(fields);
        // A MustContain line has no condition part of its own, so the condition edit keeps its
        // text.
        if (form_ != TConditionLineForm::MustContain) fconditionEdit->setText(QString::fromStdString(fields.Condition));
    });
}

void TConditionListForm::saveBitBtnClick() {
    RunGuarded([&] {
        const std::optional<std::string> path = ChooseFflFile(this, true);
        if (!path) return;
        // The positions and the list are saved as they stand, without ComposeLine or any
        // empty-field check.
        SaveFflFile(*path, TFflLayout::ConditionList, {seposCheckList->CheckedPositions(), ConditionList()});
    });
}

void TConditionListForm::loadBitBtnClick() {
    RunGuarded([&] {
        const std::optional<std::string> path = ChooseFflFile(this, false);
        if (!path) return;
        // Read and checked whole before anything changes.
        const TFflContent content = LoadFflFile(*path, TFflLayout::ConditionList, seposCheckList->count());
        seposCheckList->CheckAll(false);
        for (int p : content.Positions) seposCheckList->SetChecked(p, true);
        // setChecked emits toggled only when the state changes, and then CheckRightClick enables
        // or disables the combo.
        CheckRight->setChecked(content.List.LogicFlag);
        ComboRight->setCurrentText(QString::fromStdString(content.List.LogicText));
        SetListLines(conListBox, content.List.Lines);
        ShowTotal(totalLabel, conListBox);
    });
}

void TConditionListForm::BitBtnOkClick() {
    RunGuarded([&] {
        // If building or writing the row throws, accept below is skipped and the editor stays open
        // with everything kept.
        const TConditionRow row = ConditionListRow(ConditionList(), seposCheckList->CheckedPositions());
        WriteCurrentFilterRow(
            {{"Condition_Memo", row.Condition_Memo}, {"Condition", row.Condition}, {"IncludePos", row.IncludePos}});
        // Accepted only after the row is written, so the caller sees Ok only for a stored change.
        accept();
    });
}

void TConditionListForm::BitBtnCnacelClick() { reject(); }
void TConditionListForm::RzBitBtn2Click() { OpenVideoTutorial(); }

TAssistantEditorChoice TConditionListForm::AssistantChoice() const {
    // Only the numbers field is filled here; editors with their own choices override this to add
    // them.
    TAssistantEditorChoice choice;
    choice.Numbers = RzEdit1->text().toStdString();
    return choice;
}

// The Filters Assistant over this editor's positions and choices, handed over as values; its
// value replaces the condition edit's text.
void TConditionListForm::assitBtnClick() {
    // The tag and caption come from the current filter row, not from the kind set by SetKind.
    const int tag = NumberFromText(CurrentFilterField("Condition_Tag"));
    const std::string value = RunFiltersAssistant(this, EditorAssistantOpening(tag, CurrentFilterField("Condition_Caption"),
                                                                              CheckListItems(seposCheckList),
                                                                              AssistantChoice()));
    // An empty answer leaves the condition edit as it was.
    if (!value.empty()) fconditionEdit->setText(QString::fromStdString(value));
}

// The whole numbers text goes into the tooltip when the edit is pressed, for lists longer than the
// edit shows.
void TConditionListForm::RzEdit1Click() { RzEdit1->setToolTip(RzEdit1->text()); }
