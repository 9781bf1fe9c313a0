/*
 * A dialog for picking numbers, with a grid of 80 buttons, Random, Input and Clear commands, and
 * an edit line that shows the picks. On Ok it copies that line into the first or second advanced
 * editor, chosen by TargetForm. selected_ runs parallel to NumberButtons; Toggle flips an entry
 * and recolors the button, and ShowSelection rebuilds the edit from the selected buttons that can
 * still be picked. At first show, buttons beyond the lottery's MaxNumber are hidden and
 * PresetNumbers is applied. Accepted records whether Ok or Close ended the dialog.
 */
#include "conditions/U_NumberPanel.h"

#include "conditions/ConditionGroups.h"
#include "conditions/U_ConditionEditorParts.h"
#include "conditions/U_adv1filtersForm.h"
#include "conditions/U_adv2Form.h"
#include "platform/LineReader.h"
#include "shell/LotterySettings.h"
#include "shell/U_generalunit.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// As a QPointer, this becomes null once the dialog it points to is destroyed.
QPointer<TnumPanelForm> numPanelForm;

TnumPanelForm::TnumPanelForm(QWidget* owner) : QDialog(owner) {
    setObjectName("numPanelForm");
    setWindowTitle("Number Select Panel");
    RzButton81 = EditorButton("RzButton81", "Random", "Random");
    RzButton82 = EditorButton("RzButton82", "Input", "Input Numbers");
    RzButton83 = EditorButton("RzButton83", "Clear", "Clear Selected All Numbers");
    Panel1 = new QFrame;
    Panel1->setObjectName("Panel1");
    Panel1->setFrameShape(QFrame::HLine);
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    // The grid has eight rows of ten. Tag k goes to row (k-1)/10 and column (k-1)%10, so tag 23
    // lands at row 2, column 2.
    for (int k = 1; k <= 80; ++k) {
        auto* b = new QPushButton(QString::number(ButtonNumber(k)));
        b->setObjectName(QString("RzButton%1").arg(k));
        b->setProperty("Tag", k);
        b->setFixedSize(34, 26);
        NumberButtons[static_cast<std::size_t>(k - 1)] = b;
        grid->addWidget(b, (k - 1) / 10, (k - 1) % 10);
        connect(b, &QPushButton::clicked, this, &TnumPanelForm::RzButton1Click);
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

    connect(RzButton81, &QPushButton::clicked, this, &TnumPanelForm::RzButton81Click);
    connect(RzButton82, &QPushButton::clicked, this, &TnumPanelForm::RzButton82Click);
    connect(RzButton83, &QPushButton::clicked, this, &TnumPanelForm::RzButton83Click);
    connect(BitBtnOk, &QPushButton::clicked, this, &TnumPanelForm::BitBtnOkClick);
    connect(BitBtnCnacel, &QPushButton::clicked, this, &TnumPanelForm::BitBtnCnacelClick);
}

// Tags 1..10 show 0..9, and later tags show their own value. For example, tag 10 shows 9 and tag
// 11 shows 11.
int TnumPanelForm::ButtonNumber(int tag) { return tag <= 10 ? tag - 1 : tag; }

// isHidden reflects an explicit hide, so this works before the dialog is on screen.
bool TnumPanelForm::Selectable(const QPushButton* b) const { return !b->isHidden() && b->isEnabled(); }

QPushButton* TnumPanelForm::ButtonOf(int number) const {
    for (std::size_t i = 0; i < NumberButtons.size(); ++i)
        if (ButtonNumber(static_cast<int>(i) + 1) == number && Selectable(NumberButtons[i])) return NumberButtons[i];
    return nullptr;
}

bool TnumPanelForm::IsSelected(const QPushButton* button) const {
    for (std::size_t i = 0; i < NumberButtons.size(); ++i)
        if (NumberButtons[i] == button) return selected_[i];
    // A button that is not in the panel reads as unselected.
    return false;
}

void TnumPanelForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // FormShow runs only when FirstShow reports the first show, so the preset is applied once and
    // not again on each show.
    if (FirstShow(this)) {
        FormShow();
    }
}

void TnumPanelForm::FormShow() {
    const int maxNumber = Lottery().MaxNumber;
    // With MaxNumber 35, tags 1..36 stay visible, showing 0..9 and 11..36.
    for (int k = 1; k <= 80; ++k) NumberButtons[static_cast<std::size_t>(k - 1)]->setVisible(k - 1 <= maxNumber);
    // A preset that is no number list (the player may type anything) selects nothing.
    std::vector<int> preset;
    try {
        // A failed parse leaves preset empty, so nothing is selected.
        preset = ParseNumberList(std::string(TrimText(PresetNumbers.toStdString())));
    } catch (const std::exception&) {
    }
    for (int n : preset)
        if (QPushButton* b = ButtonOf(n)) Toggle(b);
    ShowSelection();
}

void TnumPanelForm::Toggle(QPushButton* button) {
    for (std::size_t i = 0; i < NumberButtons.size(); ++i)
        if (NumberButtons[i] == button) {
            selected_[i] = !selected_[i];
            // Red text marks a selected button and black an unselected one; a button not in the
            // panel changes nothing.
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
    // sender() is the clicked number button. A hidden or disabled one is ignored.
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
                                              const std::string& section, const std::string& key, bool integer) {
    // Answers are remembered per section and key in Current_Set.ini of the lottery's folder, and
    // the last one fills the dialog.
    RzRegIniFile.SetPath(Lottery().LotteryDir + "Current_Set.ini");
    QInputDialog dialog(this);
    dialog.setObjectName("randomForm");
    dialog.setWindowTitle(caption);
    dialog.setLabelText(label1 + "\n" + label2);
    dialog.setTextValue(QString::fromStdString(RzRegIniFile.ReadString(section, key, "")));
    while (dialog.exec() == QDialog::Accepted) {
        const QString text = dialog.textValue().trimmed();
        bool isInteger = false;
        text.toInt(&isInteger);
        // Empty text, or text that is not an integer when one is required, shows the message and
        // reopens the dialog. Only Cancel leaves without a value.
        if (text.isEmpty() || (integer && !isInteger)) {
            QMessageBox::information(this, "Error", "Formate error!");
            continue;
        }
        // The text as typed is stored, while the trimmed text is what is returned.
        RzRegIniFile.WriteString(section, key, dialog.textValue().toStdString());
        return text;
    }
    return std::nullopt;
}

void TnumPanelForm::RzButton82Click() {
    const std::optional<QString> text = AskText("Input Numbers", "Please inpute your numbers:",
                                                "Formate: 4 7 13 16 20-26 36 52", "Select", "SelectNumbers", false);
    if (!text) return;
    const std::vector<int> listed = ParseNumberList(text->toStdString());
    // The old selection is cleared first, so the typed list replaces it rather than adding to it.
    RzButton83Click();
    const std::vector<int> marked = ToggleListedNumbers(listed, [this](int n) { return ButtonOf(n) != nullptr; });
    for (int n : marked) Toggle(ButtonOf(n));
    // The edit shows the marked list in TwoDigitListText form, not through ShowSelection.
    RzEditSel->setText(QString::fromStdString(TwoDigitListText(marked)));
}

void TnumPanelForm::RzButton81Click() {
    const std::optional<QString> text = AskText("Random", "Please input random numbers count:",
                                                "It's must be integer!", "Ramdom", "RamdomNumbers", true);
    if (!text) return;
    const int count = text->toInt();
    std::vector<int> drawable;
    for (int k = 1; k <= 80; ++k)
        if (Selectable(NumberButtons[static_cast<std::size_t>(k - 1)])) drawable.push_back(ButtonNumber(k));
    // For example, with 36 buttons that can be picked, a request for 40 shows "Only 36 numbers can
    // be drawn." and changes nothing.
    if (count > static_cast<int>(drawable.size())) {
        QMessageBox::information(this, "Error",
                                 QString("Only %1 numbers can be drawn.").arg(static_cast<int>(drawable.size())));
        return;
    }
    RzButton83Click();
    for (int n : DrawPanelNumbers(count, drawable, [](int m) { return NextRandom(m); })) Toggle(ButtonOf(n));
    ShowSelection();
}

void TnumPanelForm::BitBtnOkClick() {
    Accepted = true;
    // TargetForm 1 fills adv1Form and 2 fills adv2Form. A missing form, or any other value, writes
    // nowhere, but the dialog is still accepted.
    if (TargetForm == 1 && adv1Form) adv1Form->RzEdit1->setText(RzEditSel->text());
    if (TargetForm == 2 && adv2Form) adv2Form->RzEdit1->setText(RzEditSel->text());
    accept();
}

void TnumPanelForm::BitBtnCnacelClick() {
    // Accepted is reset, so a caller can tell Close from an earlier Ok.
    Accepted = false;
    reject();
}
