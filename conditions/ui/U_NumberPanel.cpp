/*
 * Builds the number select panel: 80 number buttons in eight rows of ten, Random, Input and Clear
 * commands, and a text showing the selection. Each button's place k maps to its number through
 * ButtonNumber, and selected_ keeps one flag per place, which Toggle flips and shows in red or
 * black. On the first show FormShow hides places above the lottery's highest number and selects
 * the numbers of PresetNumbers. Random and Input ask their text through a TrandomForm, and Ok
 * copies the selection text into the numbers field of the advanced editor chosen by TargetForm.
 */
#include "conditions/ui/U_NumberPanel.h"

#include "conditions/ConditionGroups.h"
#include "conditions/ui/U_ConditionEditorParts.h"
#include "conditions/ui/U_adv1filtersForm.h"
#include "conditions/ui/U_adv2Form.h"
#include "lottery/LotterySettings.h"
#include "lottery/U_generalunit.h"
#include "platform/LineReader.h"
#include "widgets/U_Application.h"
#include "widgets/U_FormBase.h"
#include "widgets/U_random.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// Null until a caller sets it; it clears itself when the panel is destroyed.
QPointer<TnumPanelForm> numPanelForm;

TnumPanelForm::TnumPanelForm(QWidget* owner) : QDialog(owner) {
    setObjectName("numPanelForm");
    setWindowTitle("Number Select Panel");
    FitToScreenAtEachShow(this);
    RzButton81 = EditorButton("RzButton81", "Random", "Random");
    RzButton82 = EditorButton("RzButton82", "Input", "Input Numbers");
    RzButton83 = EditorButton("RzButton83", "Clear", "Clear Selected All Numbers");
    Panel1 = new QFrame;
    Panel1->setObjectName("Panel1");
    Panel1->setFrameShape(QFrame::HLine);
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    // Place k sits at row (k-1)/10 and column (k-1)%10: k = 23 goes to row 2, column 2.
    for (int k = 1; k <= 80; ++k) {
        auto* b = new QPushButton(QString::number(ButtonNumber(k)));
        b->setObjectName(QString("RzButton%1").arg(k));
        b->setProperty("Tag", k);
        b->setFixedSize(34, 26);
        // NumberButtons and selected_ share one index, k-1, for each place.
        NumberButtons[static_cast<std::size_t>(k - 1)] = b;
        grid->addWidget(b, (k - 1) / 10, (k - 1) % 10);
        // All 80 buttons share one slot, which finds the pressed button through sender().
        ConnectGuarded(b, &QPushButton::clicked, this, &TnumPanelForm::RzButton1Click);
    }
    RzEditSel = new QLineEdit;
    RzEditSel->setObjectName("RzEditSel");
    BitBtnOk = EditorButton("BitBtnOk", "Ok(&O)", "");
    BitBtnCnacel = EditorButton("BitBtnCnacel", "Closel(&C)", "");

    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    auto* commands = new QHBoxLayout;
    commands->addWidget(RzButton81);
    commands->addWidget(RzButton82);
    commands->addWidget(RzButton83);
    commands->addStretch();
    pageLayout->addLayout(commands);
    pageLayout->addWidget(Panel1);
    pageLayout->addLayout(grid);
    pageLayout->addWidget(RzEditSel);
    auto* pages = new QTabWidget;
    pages->addTab(page, "Number Select Panel");
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(BitBtnOk);
    bottom->addWidget(BitBtnCnacel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addLayout(bottom);

    ConnectGuarded(RzButton81, &QPushButton::clicked, this, &TnumPanelForm::RzButton81Click);
    ConnectGuarded(RzButton82, &QPushButton::clicked, this, &TnumPanelForm::RzButton82Click);
    ConnectGuarded(RzButton83, &QPushButton::clicked, this, &TnumPanelForm::RzButton83Click);
    ConnectGuarded(BitBtnOk, &QPushButton::clicked, this, &TnumPanelForm::BitBtnOkClick);
    ConnectGuarded(BitBtnCnacel, &QPushButton::clicked, this, &TnumPanelForm::BitBtnCnacelClick);
}

// Places 1..10 show 0..9 and later places show their own number: place 1 gives 0, place 10 gives
// 9, place 11 gives 11, so no place shows 10.
int TnumPanelForm::ButtonNumber(int tag) { return tag <= 10 ? tag - 1 : tag; }

// Places hidden above the highest number, or disabled, cannot be selected, drawn or shown as
// selected.
bool TnumPanelForm::Selectable(const QPushButton* b) const { return !b->isHidden() && b->isEnabled(); }

QPushButton* TnumPanelForm::ButtonOf(int number) const {
    for (std::size_t i = 0; i < NumberButtons.size(); ++i)
        if (ButtonNumber(static_cast<int>(i) + 1) == number && Selectable(NumberButtons[i])) return NumberButtons[i];
    return nullptr;
}

bool TnumPanelForm::IsSelected(const QPushButton* button) const {
    for (std::size_t i = 0; i < NumberButtons.size(); ++i)
        if (NumberButtons[i] == button) return selected_[i];
    // A button that is not one of the 80 counts as not selected.
    return false;
}

void TnumPanelForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (FirstShow(this)) {
        FormShow();
    }
}

void TnumPanelForm::FormShow() {
    const int maxNumber = Lottery().MaxNumber;
    // With MaxNumber 36, places 1..37 stay visible, which show 0..9 and 11..37.
    for (int k = 1; k <= 80; ++k) NumberButtons[static_cast<std::size_t>(k - 1)]->setVisible(k - 1 <= maxNumber);
    // A preset that is no number list (the player may type anything) selects nothing.
    std::vector<int> preset;
    try {
        preset = ParseNumberList(std::string(TrimText(PresetNumbers.toStdString())));
    } catch (const std::exception&) {
    }
    // Each listed number toggles its place, so a number listed twice ends up unselected; numbers
    // without a selectable place are passed over.
    for (int n : preset)
        if (QPushButton* b = ButtonOf(n)) Toggle(b);
    ShowSelection();
}

void TnumPanelForm::Toggle(QPushButton* button) {
    for (std::size_t i = 0; i < NumberButtons.size(); ++i)
        if (NumberButtons[i] == button) {
            selected_[i] = !selected_[i];
            // Red marks a selected place and black an unselected one; the colour is the only sign
            // of the state on the button.
            button->setStyleSheet(selected_[i] ? "color: rgb(255, 0, 0);" : "color: rgb(0, 0, 0);");
        }
}

void TnumPanelForm::ShowSelection() {
    QString text;
    for (std::size_t i = 0; i < NumberButtons.size(); ++i)
        if (selected_[i] && Selectable(NumberButtons[i])) text += NumberButtons[i]->text() + " ";
    RzEditSel->setText(text);
}

void TnumPanelForm::RzButton1Click() {
    auto* b = qobject_cast<QPushButton*>(sender());
    // A call not made by a button has no sender and does nothing; a hidden or disabled place is
    // not toggled.
    if (!b || !Selectable(b)) return;
    Toggle(b);
    ShowSelection();
}

void TnumPanelForm::RzButton83Click() {
    for (std::size_t i = 0; i < NumberButtons.size(); ++i)
        if (selected_[i]) Toggle(NumberButtons[i]);
    RzEditSel->clear();
}

std::optional<QString> TnumPanelForm::AskText(const QString& caption, const QString& label1, const QString& label2,
                                              int randomLimit) {
    TrandomForm form(this);
    // The global points at the stack dialog only while it runs, and is reset before the dialog is
    // destroyed.
    randomForm = &form;
    form.setWindowTitle(caption);
    form.Label1->setText(label1);
    form.Label2->setText(label2);
    form.RandomLimit = randomLimit;
    form.LoadLastText();
    form.exec();
    randomForm = nullptr;
    // A dialog closed without confirming gives nullopt, and callers then change nothing.
    if (!form.Confirmed) return std::nullopt;
    return form.Edit1->text().trimmed();
}

std::vector<int> TnumPanelForm::DrawableNumbers() const {
    std::vector<int> drawable;
    for (int k = 1; k <= 80; ++k)
        if (Selectable(NumberButtons[static_cast<std::size_t>(k - 1)])) drawable.push_back(ButtonNumber(k));
    return drawable;
}

void TnumPanelForm::RzButton82Click() {
    const std::optional<QString> text =
        AskText("Input Numbers", "Please inpute your numbers:", "Formate: 4 7 13 16 20-26 36 52", -1);
    if (!text) return;
    // Parsed before the Clear below, so a text that is no number list throws and leaves the
    // current selection as it was.
    const std::vector<int> listed = ParseNumberList(text->toStdString());
    RzButton83Click();
    // Only numbers with a selectable place are offered to ToggleListedNumbers; its result is
    // toggled on the cleared panel.
    const std::vector<int> marked = ToggleListedNumbers(listed, [this](int n) { return ButtonOf(n) != nullptr; });
    for (int n : marked) Toggle(ButtonOf(n));
    // The edit gets the marked list's own text, in place of ShowSelection's listing.
    RzEditSel->setText(QString::fromStdString(TwoDigitListText(marked)));
}

void TnumPanelForm::RzButton81Click() {
    // The dialog refuses a count above the buttons that can be drawn, so the draw always ends.
    const std::vector<int> drawable = DrawableNumbers();
    const std::optional<QString> text = AskText("Random", "Please input random numbers count:", "It's must be integer!",
                                                static_cast<int>(drawable.size()));
    if (!text) return;
    RzButton83Click();
    // toInt gives 0 for a text that is no integer; the drawn numbers are toggled on the cleared
    // panel.
    for (int n : DrawPanelNumbers(text->toInt(), drawable, [](int m) { return NextRandom(m); })) Toggle(ButtonOf(n));
    ShowSelection();
}

void TnumPanelForm::BitBtnOkClick() {
    Accepted = true;
    // Only TargetForm 1 or 2 writes a numbers field, and only while that editor exists; any other
    // value just closes the panel.
    if (TargetForm == 1 && adv1Form) adv1Form->RzEdit1->setText(RzEditSel->text());
    if (TargetForm == 2 && adv2Form) adv2Form->RzEdit1->setText(RzEditSel->text());
    accept();
}

void TnumPanelForm::BitBtnCnacelClick() {
    Accepted = false;
    reject();
}
