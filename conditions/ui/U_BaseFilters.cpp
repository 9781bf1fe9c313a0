/*
 * Edits one base filter row: the condition text (a number list such as "1-2 5 7") and the
 * positions it applies to. The constructor builds the layout, and the first show fills the
 * positions list from the lottery's digit and bonus counts, ticking those stored in the current
 * row's IncludePos field. Ok, by button or by Enter in the edit, writes Condition and IncludePos
 * back to the current filter row and closes with accept. The Assistant button only replaces the
 * edit's text; nothing is written until Ok.
 */
#include "conditions/ui/U_BaseFilters.h"

#include "conditions/ConditionLists.h"
#include "conditions/ui/U_AssistantFilter.h"
#include "conditions/ui/U_ConditionEditorParts.h"
#include "lottery/LotterySettings.h"
#include "lottery/U_generalunit.h"
#include "widgets/U_Application.h"
#include "widgets/U_FormBase.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The open dialog while it exists; being a QPointer, it reads null once the dialog is destroyed.
QPointer<TbasefiltersForm> basefiltersForm;

TbasefiltersForm::TbasefiltersForm(QWidget* owner) : QDialog(owner) {
    setObjectName("basefiltersForm");
    setWindowTitle("Base Filters");
    FitToScreenAtEachShow(this);
    filterEdit = new QLineEdit;
    filterEdit->setObjectName("filterEdit");
    QFont bold = filterEdit->font();
    bold.setBold(true);
    filterEdit->setFont(bold);
    // The menu attaches itself to filterEdit's context menu and offers Copy, Past and "j-k" count
    // presets that replace the edit's text.
    conditionsPopupMenu = new TCountPresetMenu(filterEdit, this);
    seposCheckList = new TPositionsCheckList;
    // EditorButton turns autoDefault off, so no button is pressed by Enter; Enter in the edit is
    // handled in eventFilter instead.
    BitBtnOk = EditorButton("BitBtnOk", "Ok(&O)", "Save");
    BitBtnCnacel = EditorButton("BitBtnCnacel", "Closel(&C)", "Close");
    RzBitBtn1 = EditorButton("RzBitBtn1", "Assistant(&A)", "Open Assistant");
    RzBitBtn2 = EditorButton("RzBitBtn2", "Watch Video Tutorial", "");
    RzBitBtn2->setCursor(Qt::PointingHandCursor);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel("Please inpute your condition:"));
    top->addStretch();
    top->addWidget(RzBitBtn2);
    layout->addLayout(top);
    auto* edit = new QHBoxLayout;
    edit->addWidget(filterEdit, 1);
    edit->addWidget(new QLabel("Formate: 1-2 5 7"));
    layout->addLayout(edit);
    layout->addWidget(new QLabel("Filtering include Postion:"));
    layout->addWidget(seposCheckList);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(RzBitBtn1);
    buttons->addStretch();
    buttons->addWidget(BitBtnOk);
    buttons->addWidget(BitBtnCnacel);
    layout->addLayout(buttons);
    resize(440, 200);

    // Key presses in the edit pass through eventFilter first, where Enter means Ok.
    filterEdit->installEventFilter(this);
    ConnectGuarded(BitBtnOk, &QPushButton::clicked, this, &TbasefiltersForm::BitBtnOkClick);
    ConnectGuarded(BitBtnCnacel, &QPushButton::clicked, this, &TbasefiltersForm::BitBtnCnacelClick);
    ConnectGuarded(RzBitBtn1, &QPushButton::clicked, this, &TbasefiltersForm::RzBitBtn1Click);
    ConnectGuarded(RzBitBtn2, &QPushButton::clicked, this, &TbasefiltersForm::RzBitBtn2Click);
}

void TbasefiltersForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // FirstShow flags the window through a property, so the positions are filled and ticked only
    // on the first show, not on later ones.
    if (FirstShow(this)) {
        FormShow();
    }
}

void TbasefiltersForm::FormShow() {
    const TLotterySettings& lottery = Lottery();
    // One unticked item per main and bonus position; for example, 5 digits plus 1 bonus gives
    // items 1 to 6.
    seposCheckList->SetItems(lottery.DigitCount + lottery.BonusCount);
    // Positions that are no number list are shown as an error, and none is ticked.
    RunGuarded([&] { seposCheckList->ShowStoredPositions(CurrentFilterField("IncludePos"), lottery.DigitCount); });
}

bool TbasefiltersForm::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the condition edit is Ok, once: a repeated key does not post the row again.
    if (watched == filterEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (!written_) BitBtnOkClick();
            // The key is consumed even when the row was already written, so the edit never
            // receives Enter.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Both fields are set in one edit of the current row. If setting or posting throws, the edit is
// cancelled and the exception passes on before written_ is set, so the dialog stays open.
void TbasefiltersForm::BitBtnOkClick() {
    WriteCurrentFilterRow({{"Condition", filterEdit->text().toStdString()},
                           {"IncludePos", PositionsText(seposCheckList->CheckedPositions())}});
    written_ = true;
    accept();
}

void TbasefiltersForm::BitBtnCnacelClick() { reject(); }

// The Filters Assistant over this dialog's positions as they stand; its value replaces the
// edit's text (only Ok writes the row).
void TbasefiltersForm::RzBitBtn1Click() {
    // The tag and caption come from the current filter row and tell the assistant which condition
    // kind to analyse.
    const int tag = NumberFromText(CurrentFilterField("Condition_Tag"));
    const std::string value = RunFiltersAssistant(
        this, EditorAssistantOpening(tag, CurrentFilterField("Condition_Caption"), CheckListItems(seposCheckList)));
    // An empty value, meaning the assistant handed nothing back, leaves the edit's text as it was.
    if (!value.empty()) filterEdit->setText(QString::fromStdString(value));
}

// Opens the tutorial address stored in the lottery's Current_Set.ini.
void TbasefiltersForm::RzBitBtn2Click() { OpenVideoTutorial(); }
