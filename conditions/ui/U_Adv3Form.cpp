/*
 * Edits one filter row of a drawings-based kind: a history kind that lists the drawings of a
 * From..To range with the positions to compare, and a hot-cold kind that derives hot and cold
 * numbers from the listed drawings, each with its own condition text. The opener calls
 * PrepareForKind, then optionally ShowMemo, and then shows the dialog. On the first show, FormShow
 * reads the drawings file, fills both date lists, restores the saved range and position checks
 * from a per-kind ini path, and fills the list unless a stored memo already did. Every change to
 * the range, positions or list refreshes the total and recomputes hot and cold numbers. Ok builds
 * a memo, writes the range settings and the current filter row, and only then accepts.
 */
#include "conditions/ui/U_Adv3Form.h"

#include "conditions/ConditionLists.h"
#include "conditions/ui/U_ConditionEditorParts.h"
#include "lottery/LotterySettings.h"
#include "platform/Exceptions.h"
#include "widgets/U_Application.h"
#include "widgets/U_BadDrawingLines.h"
#include "widgets/U_FormBase.h"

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

// A QPointer turns null once the dialog is destroyed, so holders can test it before use.
QPointer<Tadv3Form> adv3Form;

namespace {

// The line edit has no parent; the layout it is added to in the constructor takes it over.
QLineEdit* Edit(const char* name) {
    auto* e = new QLineEdit;
    e->setObjectName(name);
    return e;
}

// A date list whose popup shows up to 20 drawing labels before it scrolls.
QComboBox* DateList(const char* name) {
    auto* c = new QComboBox;
    c->setObjectName(name);
    c->setMaxVisibleItems(20);
    return c;
}

}  // namespace

Tadv3Form::Tadv3Form(QWidget* owner) : QDialog(owner) {
    setObjectName("adv3Form");
    setWindowTitle("Drawings Filter");
    FitToScreenAtEachShow(this);
    RzBitBtn2 = EditorButton("RzBitBtn2", "Watch Video Tutorial");
    seposCheckList = new TPositionsCheckList;
    selallBitBtn = EditorButton("selallBitBtn", "Sel All");
    clearBitBtn = EditorButton("clearBitBtn", "Clear");
    fromComboBox = DateList("fromComboBox");
    toComboBox = DateList("toComboBox");
    conListBox = new QListWidget;
    conListBox->setObjectName("conListBox");
    totalLabel = EditorLabel("totalLabel", "Total: 0");
    delBitBtn = EditorButton("delBitBtn", "Delete <=");
    delallBitBtn = EditorButton("delallBitBtn", "Del All");
    editBitBtn = EditorButton("editBitBtn", "Edit");
    StatisticBitBtn = EditorButton("StatisticBitBtn", "Statistic");
    Label5 = EditorLabel("Label5", "Delete History Drawings From Tickets.");
    QFont bold = Label5->font();
    bold.setBold(true);
    Label5->setFont(bold);
    Label6 = EditorLabel("Label6", "Hot Numbers:");
    tjLabel = EditorLabel("tjLabel", "Condition:");
    Label7 = EditorLabel("Label7", "Cold Numbers:");
    tjLabel2 = EditorLabel("tjLabel2", "Condition:");
    RzEdit1 = Edit("RzEdit1");
    fconditionEdit = Edit("fconditionEdit");
    RzEdit2 = Edit("RzEdit2");
    fconditionEdit2 = Edit("fconditionEdit2");
    saveBitBtn = EditorButton("saveBitBtn", "Save");
    loadBitBtn = EditorButton("loadBitBtn", "Load");
    BitBtnOk = EditorButton("BitBtnOk", "Ok(&O)");
    BitBtnCnacel = EditorButton("BitBtnCnacel", "Closel(&C)");
    // These are the hot-cold controls, exactly the set PrepareForKind shows for the hot-cold kind
    // and hides otherwise.
    for (QWidget* w : std::initializer_list<QWidget*>{StatisticBitBtn, Label6, tjLabel, Label7, tjLabel2, RzEdit1,
                                                      fconditionEdit, RzEdit2, fconditionEdit2})
        w->hide();

    auto* page = new QWidget;
    // The left column begins with the tutorial button, the position checks and their two buttons;
    // the range, the caption and the hot-cold rows are appended beneath.
    QVBoxLayout* fields = PositionsColumn(RzBitBtn2, seposCheckList, selallBitBtn, clearBitBtn);
    auto* range = new QGridLayout;
    range->addWidget(EditorLabel("Label1", "From:"), 0, 0);
    range->addWidget(fromComboBox, 0, 1);
    range->addWidget(EditorLabel("Label4", "To:"), 1, 0);
    range->addWidget(toComboBox, 1, 1);
    fields->addLayout(range);
    fields->addWidget(Label5);
    auto* hotCold = new QGridLayout;
    hotCold->addWidget(Label6, 0, 0);
    hotCold->addWidget(RzEdit1, 0, 1);
    hotCold->addWidget(tjLabel, 0, 2);
    hotCold->addWidget(fconditionEdit, 0, 3);
    hotCold->addWidget(Label7, 1, 0);
    hotCold->addWidget(RzEdit2, 1, 1);
    hotCold->addWidget(tjLabel2, 1, 2);
    hotCold->addWidget(fconditionEdit2, 1, 3);
    fields->addLayout(hotCold);
    fields->addStretch();
    auto* commands = new QVBoxLayout;
    commands->addStretch();
    for (QPushButton* b : {delBitBtn, delallBitBtn, editBitBtn, StatisticBitBtn}) commands->addWidget(b);
    commands->addStretch();
    auto* lines = new QVBoxLayout;
    lines->addWidget(EditorLabel("Label2", "History drawings:"));
    lines->addWidget(conListBox, 1);
    lines->addWidget(totalLabel);
    auto* pageLayout = new QHBoxLayout(page);
    // The fields and the history list share the page width in a 3:2 ratio, with the command
    // buttons between them at their natural width.
    pageLayout->addLayout(fields, 3);
    pageLayout->addLayout(commands);
    pageLayout->addLayout(lines, 2);
    auto* pages = new QTabWidget;
    pages->addTab(page, "Advanced Filters");
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    for (QPushButton* b : {saveBitBtn, loadBitBtn, BitBtnOk, BitBtnCnacel}) bottom->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addLayout(bottom);
    resize(640, 400);

    // QLineEdit has no click signal, so eventFilter catches mouse presses on it and calls
    // RzEdit1Click.
    RzEdit1->installEventFilter(this);
    // The player's choices only: the lists set from code list nothing by themselves.
    ConnectGuarded(fromComboBox, &QComboBox::activated, this, &Tadv3Form::fromComboBoxChange);
    // Both ends of the range share one slot, so choosing either refills the list from the whole
    // From..To range.
    ConnectGuarded(toComboBox, &QComboBox::activated, this, &Tadv3Form::fromComboBoxChange);
    ConnectGuarded(seposCheckList, &TPositionsCheckList::Toggled, this, &Tadv3Form::seposCheckListChange);
    ConnectGuarded(selallBitBtn, &QPushButton::clicked, this, &Tadv3Form::selallBitBtnClick);
    ConnectGuarded(clearBitBtn, &QPushButton::clicked, this, &Tadv3Form::clearBitBtnClick);
    ConnectGuarded(delBitBtn, &QPushButton::clicked, this, &Tadv3Form::delBitBtnClick);
    ConnectGuarded(delallBitBtn, &QPushButton::clicked, this, &Tadv3Form::delallBitBtnClick);
    ConnectGuarded(editBitBtn, &QPushButton::clicked, this, &Tadv3Form::editBitBtnClick);
    ConnectGuarded(BitBtnOk, &QPushButton::clicked, this, &Tadv3Form::BitBtnOkClick);
    ConnectGuarded(BitBtnCnacel, &QPushButton::clicked, this, &Tadv3Form::BitBtnCnacelClick);
    ConnectGuarded(saveBitBtn, &QPushButton::clicked, this, &Tadv3Form::saveBitBtnClick);
    ConnectGuarded(loadBitBtn, &QPushButton::clicked, this, &Tadv3Form::loadBitBtnClick);
    // The cold edit's tooltip follows every text change, while the hot edit's tooltip is refreshed
    // only when it is pressed.
    ConnectGuarded(RzEdit2, &QLineEdit::textChanged, this, &Tadv3Form::RzEdit2Change);
    ConnectGuarded(StatisticBitBtn, &QPushButton::clicked, this, &Tadv3Form::StatisticBitBtnClick);
    ConnectGuarded(RzBitBtn2, &QPushButton::clicked, this, &Tadv3Form::RzBitBtn2Click);
}

// Only the History and HotCold line forms map to a kind. Any other form yields nullopt, and then
// FormShow loads no settings and Ok writes nothing.
std::optional<TDrawingsConditionKind> Tadv3Form::Kind() const {
    if (!kind_) return std::nullopt;
    if (kind_->LineForm == TConditionLineForm::History) return TDrawingsConditionKind::History;
    if (kind_->LineForm == TConditionLineForm::HotCold) return TDrawingsConditionKind::HotCold;
    return std::nullopt;
}

// Only the address of kind is kept, so the caller's TFilterKind must outlive the dialog. Label5
// stays visible whenever the kind is not hot-cold, including when it is nullopt.
void Tadv3Form::PrepareForKind(const TFilterKind& kind) {
    kind_ = &kind;
    const bool hotCold = Kind() == TDrawingsConditionKind::HotCold;
    for (QWidget* w : std::initializer_list<QWidget*>{Label6, tjLabel, Label7, tjLabel2, RzEdit1, RzEdit2,
                                                      StatisticBitBtn, fconditionEdit, fconditionEdit2})
        w->setVisible(hotCold);
    Label5->setVisible(!hotCold);
}

// This must follow PrepareForKind, otherwise Kind() is nullopt and nothing is shown. storedList_
// is set only for a non-empty memo, which makes FormShow keep these lines instead of refilling the
// list from the range.
void Tadv3Form::ShowMemo(const std::string& memo) {
    if (Kind() == TDrawingsConditionKind::History) {
        const THistoryCondition stored = ReadHistoryConditionMemo(memo);
        SetListLines(conListBox, stored.Lines);
        storedList_ = !memo.empty();
        storedPositions_ = stored.Positions;
    } else if (Kind() == TDrawingsConditionKind::HotCold) {
        const THotColdCondition stored = ReadHotColdMemo(memo);
        RzEdit1->setText(QString::fromStdString(stored.Hot));
        fconditionEdit->setText(QString::fromStdString(stored.HotCondition));
        RzEdit2->setText(QString::fromStdString(stored.Cold));
        fconditionEdit2->setText(QString::fromStdString(stored.ColdCondition));
    }
}

// With no kind, the History ini name is used.
std::string Tadv3Form::IniPath() const {
    return Lottery().LotteryDir + DrawingsConditionIniName(Kind().value_or(TDrawingsConditionKind::History));
}

// FormShow runs on the first show only, so showing the dialog again keeps the list and range as
// the user left them.
void Tadv3Form::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (FirstShow(this)) {
        RunGuarded([this] { FormShow(); });
    }
}

// The base result is returned, so the press still reaches the edit.
bool Tadv3Form::eventFilter(QObject* watched, QEvent* event) {
    if (watched == RzEdit1 && event->type() == QEvent::MouseButtonPress) RzEdit1Click();
    return QDialog::eventFilter(watched, event);
}

// The number of position boxes is main digits plus bonus digits; for example, 6 + 1 gives 7. The
// date lists are filled before the kind is checked, and an unreadable drawings file throws before
// either list is filled.
void Tadv3Form::FormShow() {
    const TLotterySettings& lottery = Lottery();
    const int positions = lottery.DigitCount + lottery.BonusCount;
    seposCheckList->SetItems(positions);
    fromComboBox->clear();
    toComboBox->clear();
    history_ = TDrawingHistory::Read(lottery.DrawingsFile, {lottery.DigitCount, lottery.MaxNumber});
    if (!history_.Readable()) throw EFileError("Cannot open file:  " + lottery.DrawingsFile);
    QStringList labels;
    for (const std::string& label : history_.Labels()) labels << QString::fromStdString(label);
    fromComboBox->addItems(labels);
    toComboBox->addItems(labels);
    const std::optional<TDrawingsConditionKind> kind = Kind();
    if (!kind) return;

    const TDrawingsConditionSettings settings = ReadDrawingsConditionSettings(
        IniPath(), *kind, history_.Count(), positions, lottery.BonusCount);
    // A stored index outside the list leaves the box unselected. For example, index 500 with 300
    // drawings gives -1.
    auto choose = [](QComboBox* list, int index) { list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1); };
    choose(fromComboBox, settings.FromIndex);
    choose(toComboBox, settings.ToIndex);
    // For a stored list, the memo's own positions replace the checks just restored from the ini
    // settings.
    seposCheckList->SetChecks(settings.Positions);
    if (storedList_) {
        // The stored list stays as it was saved, with its own positions.
        RunGuarded([&] { seposCheckList->ShowStoredPositions(storedPositions_, 0); });
    } else {
        SetListLines(conListBox, RangeNumbersTexts());
    }
    ShowTotal(totalLabel, conListBox);
    // A row without its hot and cold numbers gets them from the range.
    if (*kind == TDrawingsConditionKind::HotCold && (RzEdit1->text().isEmpty() || RzEdit2->text().isEmpty()))
        ComputeHotColdNumbers();
}

// namedFaults_ persists between calls and carries the lines that are no drawing which the window
// has already named.
std::vector<std::string> Tadv3Form::RangeNumbersTexts() {
    return LeaveOutBadLines(this, namedFaults_,
                            history_.Range(fromComboBox->currentIndex(), toComboBox->currentIndex()))
        .NumbersTexts();
}

// Any range choice rebuilds the list from the range, discarding a stored list or any edits.
void Tadv3Form::fromComboBoxChange() {
    RunGuarded([this] {
        SetListLines(conListBox, RangeNumbersTexts());
        ShowTotal(totalLabel, conListBox);
        ComputeHotColdNumbers();
    });
}

// A hidden hot edit means the kind is not hot-cold, so every caller can call this without checking
// the kind. The numbers come from the lines now in the list, not from the range, so deleting or
// editing lines changes them. The leading :: calls the free function of the same name.
void Tadv3Form::ComputeHotColdNumbers() {
    if (RzEdit1->isHidden()) return;
    const THotColdNumbers hc =
        ::ComputeHotColdNumbers(ListLines(conListBox), seposCheckList->CheckedPositions(), Lottery().MaxNumber);
    RzEdit1->setText(QString::fromStdString(hc.Hot));
    RzEdit2->setText(QString::fromStdString(hc.Cold));
}

void Tadv3Form::seposCheckListChange() {
    if (Kind() == TDrawingsConditionKind::HotCold) RunGuarded([this] { ComputeHotColdNumbers(); });
}

// After the checks change, the hot and cold numbers are recomputed as they would be for a single
// toggle.
void Tadv3Form::selallBitBtnClick() {
    seposCheckList->CheckAll(true);
    seposCheckListChange();
}

void Tadv3Form::clearBitBtnClick() {
    seposCheckList->CheckAll(false);
    seposCheckListChange();
}

void Tadv3Form::delBitBtnClick() {
    DeleteSelectedLine(conListBox);
    ShowTotal(totalLabel, conListBox);
    RunGuarded([this] { ComputeHotColdNumbers(); });
}

void Tadv3Form::delallBitBtnClick() {
    conListBox->clear();
    ShowTotal(totalLabel, conListBox);
    RunGuarded([this] { ComputeHotColdNumbers(); });
}

void Tadv3Form::editBitBtnClick() {
    // The total is refreshed only when the text edit reports a change, but the hot and cold
    // numbers are recomputed either way.
    if (EditLinesAsText(this, conListBox)) ShowTotal(totalLabel, conListBox);
    RunGuarded([this] { ComputeHotColdNumbers(); });
}

// The checks run in order: the hot condition, then the cold condition, then the positions, which
// are checked only when the memo is non-empty. An empty memo clears the row's condition. The
// Condition column shows a placeholder for any non-empty memo.
void Tadv3Form::BitBtnOkClick() {
    const std::optional<TDrawingsConditionKind> kind = Kind();
    if (!kind) return;
    const std::vector<int> positions = seposCheckList->CheckedPositions();
    std::string memo;
    if (*kind == TDrawingsConditionKind::History) {
        memo = HistoryConditionMemo(ListLines(conListBox), positions);
    } else {
        if (fconditionEdit->text().isEmpty()) {
            ShowEditorMessage(this, "[Condition] can't empty!");
            fconditionEdit->setFocus();
            return;
        }
        if (fconditionEdit2->text().isEmpty()) {
            ShowEditorMessage(this, "[Condition] can't empty!");
            fconditionEdit2->setFocus();
            return;
        }
        memo = HotColdConditionMemo({RzEdit1->text().toStdString(), fconditionEdit->text().toStdString(),
                                     RzEdit2->text().toStdString(), fconditionEdit2->text().toStdString()},
                                    positions);
    }
    // Without a position every listed drawing would match, and every ticket would fail.
    if (!memo.empty() && positions.empty()) {
        ShowEditorMessage(this, "[Position] can't empty!");
        seposCheckList->setFocus();
        return;
    }
    // Settings are written first and the row second; if either write throws, the later steps,
    // including accept, do not run.
    RunGuarded([&] {
        WriteDrawingsConditionSettings(IniPath(), *kind,
                                       {fromComboBox->currentIndex(), toComboBox->currentIndex(), seposCheckList->Checks()});
        WriteCurrentFilterRow({{"Condition_Memo", memo}, {"Condition", memo.empty() ? "" : "......"}});
        accept();
    });
}

void Tadv3Form::BitBtnCnacelClick() { reject(); }

void Tadv3Form::saveBitBtnClick() {
    RunGuarded([this] {
        // Passing true asks for a file to save to. A nullopt path means the user cancelled, and
        // nothing is written.
        const std::optional<std::string> path = ChooseFflFile(this, true);
        if (!path) return;
        SaveFflFile(*path, TFflLayout::DrawingList, {seposCheckList->CheckedPositions(), {ListLines(conListBox)}});
    });
}

void Tadv3Form::loadBitBtnClick() {
    RunGuarded([this] {
        const std::optional<std::string> path = ChooseFflFile(this, false);
        if (!path) return;
        // The loaded positions replace all checks, and the loaded lines replace the whole list.
        const TFflContent content = LoadFflFile(*path, TFflLayout::DrawingList, seposCheckList->count());
        seposCheckList->CheckAll(false);
        for (int p : content.Positions) seposCheckList->SetChecked(p, true);
        SetListLines(conListBox, content.List.Lines);
        ShowTotal(totalLabel, conListBox);
    });
}

// The tooltip shows the full hot-numbers text, which may be wider than the edit.
void Tadv3Form::RzEdit1Click() { RzEdit1->setToolTip(RzEdit1->text()); }
void Tadv3Form::RzEdit2Change() { RzEdit2->setToolTip(RzEdit2->text()); }

// The statistics of the hot-cold kind have no page of their own.
void Tadv3Form::StatisticBitBtnClick() {}

void Tadv3Form::RzBitBtn2Click() { OpenVideoTutorial(); }
