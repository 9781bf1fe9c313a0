// The main window's handlers of number selection and tickets: the digit pad, the quick picks,
// the SUM page, building tickets and the ticket list. Empty bodies are commands still to come.
#include "app/U_Main.h"

#include "platform/Exceptions.h"
#include "platform/SafeFile.h"
#include "widgets/WindowsColor.h"
#include "lottery/DrawingHistory.h"
#include "lottery/LotterySettings.h"
#include "lottery/U_DataMod.h"
#include "lottery/U_generalunit.h"
#include "tickets/BonusNumbers.h"
#include "tickets/SelectionPicks.h"
#include "tickets/TicketBuilds.h"
#include "tickets/TicketCommands.h"
#include "tickets/TicketPaging.h"
#include "tickets/TicketsFile.h"
#include "tickets/ui/U_AddBonus.h"
#include "tickets/ui/U_GotoPage.h"
#include "tickets/ui/U_NumbersFrequency.h"
#include "widgets/U_random.h"
#include "widgets/U_WindowParts.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextCursor>

#include <algorithm>
#include <cstdio>

namespace {

const QColor kMarkColor = WindowsColor(kSelectionColor);

bool IsMarked(const QPushButton* button) { return button->palette().color(QPalette::ButtonText) == kMarkColor; }

void SetMarked(QPushButton* button, bool marked) {
    QPalette pal = button->palette();
    const QWidget* parent = button->parentWidget();
    pal.setColor(QPalette::ButtonText,
                 marked ? kMarkColor : (parent ? parent->palette() : QPalette()).color(QPalette::ButtonText));
    button->setPalette(pal);
}

// The Visible flag of a control itself, whether or not its page is on display.
bool IsShown(const QWidget* w) { return !w->isHidden(); }

// A digit button the build can take: visible and not above MaxNumber.
bool IsPlayable(const QPushButton* b) { return IsShown(b) && b->text().toInt() <= Lottery().MaxNumber; }

// The ten digit buttons of a position (1..4), in Tag order.
std::array<QPushButton*, 10> PositionButtons(const TfrmMaim& window, int position) {
    std::array<QPushButton*, 10> buttons{};
    for (size_t d = 0; d < 10; ++d) buttons[d] = window.DigitButtons[static_cast<size_t>((position - 1) * 10) + d];
    return buttons;
}

// A click on a digit of `position`: flips the clicked button's mark, then the position's list
// is rebuilt from the visible marked buttons in digit order.
void ToggleDigit(TfrmMaim& window, int position, QObject* clicked) {
    std::vector<std::string>& list = Lottery().PosSelection(position);
    list.clear();
    if (auto* button = qobject_cast<QPushButton*>(clicked)) SetMarked(button, !IsMarked(button));
    for (QPushButton* b : PositionButtons(window, position))
        if (IsPlayable(b) && IsMarked(b)) list.push_back(b->text().toStdString());
    window.ShowSelectedNumbersInfo();
}

// "Clear" of rows 2 to 4: the position only, and the memo shows the selection that is left.
void ClearPosition(TfrmMaim& window, int position) {
    Lottery().PosSelection(position).clear();
    for (QPushButton* b : PositionButtons(window, position))
        if (IsMarked(b)) SetMarked(b, false);
    window.ShowSelectedNumbersInfo();
}

// Marks by clicking, so every mark runs the row's handler as a player's click does.
void ClickUnmarked(const TfrmMaim& window, int firstPosition, int lastPosition) {
    for (int p = firstPosition; p <= lastPosition; ++p)
        for (QPushButton* b : PositionButtons(window, p))
            if (IsPlayable(b) && !IsMarked(b)) b->click();
}

void ShowCurrentPage(TfrmMaim& window) {
    TfrmMaim::SetHint(window.DBGridEhTickets, "Current Page: " + QString::number(Lottery().CurrentPage));
}

}  // namespace

// ---- Digit pad --------------------------------------------------------------------------

void TfrmMaim::ShowSelectedNumbersInfo() {
    const TLotterySettings& lottery = Lottery();
    QStringList lines;
    for (int p = 1; p <= (lottery.DigitCount == 4 ? 4 : 3); ++p) {
        QString line = QString("Position %1: ").arg(p);
        for (const std::string& e : lottery.PosSelection(p)) line += " " + QString::fromStdString(e);
        lines << line;
    }
    lines << "Total: " + QString::number(CountBuildTickets(StandardBuildSpec(lottery))) + " Combinations.";
    MemInfo->setPlainText(lines.join('\n'));
}

void TfrmMaim::EnableDigitButtons() {
    for (QPushButton* b : DigitButtons) {
        const bool playable = b->text().toInt() <= Lottery().MaxNumber;
        b->setEnabled(playable);
        if (!playable && IsMarked(b)) SetMarked(b, false);
    }
}

void TfrmMaim::ApplySelectedNumbers(const QString& text1, const QString& text2, const QString& text3,
                                    const QString& text4) {
    const QString texts[] = {text1, text2, text3, text4};
    std::vector<int> lists[4];
    try {
        for (int p = 0; p < 4; ++p) lists[p] = ParseNumberList(texts[p].trimmed().toStdString());
    } catch (const EConvertError&) {
        // A text that is no number list leaves its position and the ones after it empty.
    }
    RzButton41->click();
    TLotterySettings& lottery = Lottery();
    for (int p = 1; p <= 4; ++p) {
        for (int x : lists[p - 1])
            for (QPushButton* b : PositionButtons(*this, p))
                if (b->text().toInt() == x && x <= lottery.MaxNumber) SetMarked(b, true);
        lottery.PosSelection(p) = SelectionTexts(lists[p - 1], lottery.MaxNumber);
    }
    ShowSelectedNumbersInfo();
}

void TfrmMaim::RzButton1Click() { ToggleDigit(*this, 1, sender()); }
void TfrmMaim::RzButton11Click() { ToggleDigit(*this, 2, sender()); }
void TfrmMaim::RzButton21Click() { ToggleDigit(*this, 3, sender()); }
void TfrmMaim::RzButton31Click() { ToggleDigit(*this, 4, sender()); }

void TfrmMaim::RzButton83Click() {
    for (int p = 1; p <= 4; ++p) Lottery().PosSelection(p).clear();
    for (QPushButton* b : DigitButtons)
        if (IsShown(b) && IsMarked(b)) SetMarked(b, false);
    ShowSelectedNumbersInfo();
}

void TfrmMaim::RzButton43Click() { ClearPosition(*this, 2); }
void TfrmMaim::RzButton46Click() { ClearPosition(*this, 3); }
void TfrmMaim::RzButton49Click() { ClearPosition(*this, 4); }

void TfrmMaim::charRzBitBtnClick() { ClickUnmarked(*this, 1, 1); }
void TfrmMaim::RzBitBtn2Click() { ClickUnmarked(*this, 2, 2); }
void TfrmMaim::RzBitBtn3Click() { ClickUnmarked(*this, 3, 3); }
void TfrmMaim::RzBitBtn4Click() { ClickUnmarked(*this, 4, 4); }
void TfrmMaim::SelectAllNumbers1Click() { ClickUnmarked(*this, 1, 4); }

// ---- Showing the tickets --------------------------------------------------------------

void TfrmMaim::LayOutTicketsGrid() {
    // The tickets take the extra width, not the Tag column.
    FitColumns(DBGridEhTickets, 1, {45, 96, 26});
    DBGridEhTickets->viewport()->update();
}

void TfrmMaim::PageReload() {
    ReloadTicketPage(Lottery(), DataMod->QueTickets);
    LayOutTicketsGrid();
    ShowCurrentPage(*this);
}

void TfrmMaim::FullReload() {
    TLotterySettings& lottery = Lottery();
    ReloadAllTickets(lottery, DataMod->QueTickets);
    LabelPage->setText("Total: " + QString::number(lottery.TotalPages) + " Pages.");
    LabelTotal->setText("Total: " + QString::number(lottery.TicketCount) + " Tickets.");
    ShowCurrentPage(*this);
    LayOutTicketsGrid();
}

void TfrmMaim::BitBtnPriorClick() {
    if (PriorTicketPage(Lottery())) return PageReload();
    ShowCurrentPage(*this);
    DataMod->QueTickets.First();
}

void TfrmMaim::BitBtnNextClick() {
    if (NextTicketPage(Lottery())) return PageReload();
    ShowCurrentPage(*this);
    DataMod->QueTickets.First();
}

// ---- Building tickets -------------------------------------------------------------------

void TfrmMaim::GenRzPageControlChange() {
    switch (GenRzPageControl->currentIndex()) {
        case 0: BitBtnBuild->setText("Generate Tickets >>"); break;
        case 1: BitBtnBuild->setText("Add to Tickets >>"); break;
        case 2: BitBtnBuild->setText("Generate Tickets >>"); break;
    }
}

void TfrmMaim::RzButton85Click() {
    randomRzListBox->clear();
    bool ok = false;
    const QString countText = randomRzComboBox->currentText();
    const int count = countText.toInt(&ok);
    if (!ok) ThrowNotAnInteger(countText.toStdString());
    const std::vector<std::string> lines = MakeRandomLines(count, Lottery().DigitCount);
    for (const std::string& line : lines) randomRzListBox->addItem(QString::fromStdString(line));
    SaveRandomLines(Lottery().AppDir, lines);
}

void TfrmMaim::BitBtnBuildClick() {
    QLabel* labels[] = {Label1, Label2, Label3, Label4};
    for (int i = 0; i < 4; ++i) labels[i]->setText(QString("Positon %1:").arg(i + 1));

    TLotterySettings& lottery = Lottery();
    const int pageIndex = GenRzPageControl->currentIndex();
    if (pageIndex < 0 || pageIndex > 2) return;
    const auto page = static_cast<BuildPage>(pageIndex);
    if (page == BuildPage::Standard) {
        if (const int empty = FirstEmptyPosition(StandardBuildSpec(lottery))) {
            QMessageBox::information(this, "Information", QString("Positon %1 can't empty.").arg(empty));
            return;
        }
    }
    std::vector<int> checkedSums;
    if (page == BuildPage::Sum) {
        const int tagLimit = SumTagLimit(lottery.DigitCount);
        for (QCheckBox* box : sumChecked) {
            const int tag = Tag(box);
            if (tag >= 1 && tag <= tagLimit && box->isChecked() && IsShown(box)) checkedSums.push_back(box->text().toInt());
        }
    }
    // The new file is in place before the page table is touched, so a build that fails leaves
    // the tickets and the grid as they were.
    BuildTicketsFile(page, lottery, checkedSums);
    FullReload();
    QMessageBox::information(this, "Tip",
                             "Total generated: " + QString::number(lottery.TicketCount) + " lines!\n" +
                                 "You can use filters to further optimize!");
}

// ---- Selection input and quick picks -------------------------------------------------

// The window's save dialog (`expSaveDialog`) or open dialog (`impOpenDialog`) with `filter`;
// the chosen file, or "" on cancel. A fresh dialog each time, so no choice of an earlier
// command stays selected. Endings are settled by the commands, and nothing asks before
// replacing a file.
std::string RunFileDialog(QWidget* owner, QFileDialog::AcceptMode mode, const QString& filter) {
    QFileDialog dialog(owner);
    dialog.setObjectName(mode == QFileDialog::AcceptSave ? "expSaveDialog" : "impOpenDialog");
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first().toStdString();
}

namespace {

QPushButton* DigitButton(const TfrmMaim& window, int position, int digit) {
    for (QPushButton* b : PositionButtons(window, position))
        if (b->text().toInt() == digit) return b;
    return nullptr;
}

// The "Clear" of a row: position 1's is Clear All.
void ClearRow(TfrmMaim& window, int position) {
    if (position == 1) window.RzButton83Click();
    else ClearPosition(window, position);
}


// "Input" of a row: the typed numbers with a digit button, each marked once, the list in the
// order typed.
void InputPosition(TfrmMaim& window, int position) {
    TrandomForm form(&window);
    randomForm = &form;
    form.setWindowTitle("Input Numbers");
    form.Label1->setText("Please inpute your numbers:");
    form.Label2->setText("Formate: 0 4 7 9");
    form.LoadLastText();
    form.exec();
    if (!form.Confirmed) return;
    const std::vector<int> numbers = ParseNumberList(form.Edit1->text().trimmed().toStdString());
    TLotterySettings& lottery = Lottery();
    const std::vector<int> digits = InputDigits(numbers, lottery.MaxNumber);
    ClearRow(window, position);
    for (int d : digits)
        if (QPushButton* b = DigitButton(window, position, d)) b->click();
    lottery.PosSelection(position) = SelectionTexts(digits, lottery.MaxNumber);
    // Without a digit up to MaxNumber nothing is clicked, and nothing else refreshes the memo.
    if (digits.empty()) window.ShowSelectedNumbersInfo();
}

// The quick-pick list of a row: "Random" asks for a count, the other items are fixed sets.
void QuickPick(TfrmMaim& window, int position, const QComboBox* list) {
    TLotterySettings& lottery = Lottery();
    const QString item = list->currentText();
    if (item == "Random") {
        TrandomForm form(&window);
        randomForm = &form;
        form.RandomLimit = DrawableDigitCount(lottery.MaxNumber);
        form.LoadLastText();
        form.exec();
        if (!form.Confirmed) return;
        const int count = form.Edit1->text().trimmed().toInt();
        // The dialog has refused a count above the drawable digits, so the draw ends.
        const std::vector<int> digits = DrawRandomDigits(std::min(count, form.RandomLimit), lottery.MaxNumber);
        ClearRow(window, position);
        for (int d : digits)
            if (QPushButton* b = DigitButton(window, position, d); b && IsShown(b) && !IsMarked(b)) b->click();
        return;
    }
    const std::vector<int> set = QuickPickSet(item.toStdString());
    if (set.empty()) return;
    ClearRow(window, position);
    for (int d : set)
        if (QPushButton* b = DigitButton(window, position, d)) b->click();
    lottery.PosSelection(position) = SelectionTexts(set, lottery.MaxNumber);
    // A set without a digit up to MaxNumber clicks nothing, and nothing else refreshes the memo.
    if (lottery.PosSelection(position).empty()) window.ShowSelectedNumbersInfo();
}

// Puts picked digit lists on the pad: cleared first, each digit marked on its own position's
// buttons, the lists as the positions' selections.
void ApplyPickedDigits(TfrmMaim& window, const DigitLists& lists) {
    window.RzButton41->click();
    TLotterySettings& lottery = Lottery();
    for (int p = 1; p <= 4; ++p) {
        std::vector<int> digits;
        if (static_cast<size_t>(p) <= lists.size()) digits = lists[static_cast<size_t>(p - 1)];
        for (int d : digits)
            if (QPushButton* b = DigitButton(window, p, d); b && d <= lottery.MaxNumber) SetMarked(b, true);
        lottery.PosSelection(p) = SelectionTexts(digits, lottery.MaxNumber);
    }
    window.ShowSelectedNumbersInfo();
}

void PickHotColdNumbers(TfrmMaim& window, HotCold mode, int count) {
    const TLotterySettings& lottery = Lottery();
    const TDrawingHistory history = TDrawingHistory::Read(lottery.DrawingsFile);
    const DigitLists lists = GetHotColdDigits(history, mode, count, window.ComboDrawndata->currentIndex(),
                                              lottery.DigitCount, lottery.MaxNumber, lottery.DrawingsFile);
    if (lists.empty()) throw Exception("There are no drawings to pick from.");
    ApplyPickedDigits(window, lists);
}

// ---- The "SUM" page ------------------------------------------------------------------------


// Combinations per sum of a combination file, counted once per file: ticking 37 boxes one by
// one recounts 37 times.
const std::vector<int64_t>& CombinationsBySum(const std::string& file) {
    static std::string countedFile;
    static std::vector<int64_t> bySum;
    if (file != countedFile) {
        bySum = CountCombinationsBySum(file);
        countedFile = file;
    }
    return bySum;
}

// Ticks exactly the boxes of the sums of the newest `count` drawings.
void CheckLastDrawingsSums(TfrmMaim& window, int count) {
    const TLotterySettings& lottery = Lottery();
    const TDrawingHistory history = TDrawingHistory::Read(lottery.DrawingsFile);
    if (history.Empty()) return;
    const std::vector<int> sums = LastDrawingsSums(history, count, lottery.DigitCount);
    const int limit = SumTagLimit(lottery.DigitCount);
    for (QCheckBox* box : window.sumChecked) {
        const int tag = TfrmMaim::Tag(box);
        if (tag < 1 || tag > limit) continue;
        box->setChecked(std::find(sums.begin(), sums.end(), box->text().toInt()) != sums.end());
    }
}

void SetAllSumBoxes(TfrmMaim& window, bool checked) {
    const int limit = SumTagLimit(Lottery().DigitCount);
    for (QCheckBox* box : window.sumChecked) {
        const int tag = TfrmMaim::Tag(box);
        if (tag >= 1 && tag <= limit) box->setChecked(checked);
    }
}

}  // namespace

void TfrmMaim::RzButton82Click() { InputPosition(*this, 1); }
void TfrmMaim::RzButton42Click() { InputPosition(*this, 2); }
void TfrmMaim::RzButton45Click() { InputPosition(*this, 3); }
void TfrmMaim::RzButton48Click() { InputPosition(*this, 4); }

void TfrmMaim::RzComboBox1Change() { QuickPick(*this, 1, RzComboBox1); }
void TfrmMaim::RzComboBox2Change() { QuickPick(*this, 2, RzComboBox2); }
void TfrmMaim::RzComboBox3Change() { QuickPick(*this, 3, RzComboBox3); }
void TfrmMaim::RzComboBox4Change() { QuickPick(*this, 4, RzComboBox4); }

void TfrmMaim::SaveSelectedNumbers1Click() {
    const TLotterySettings& lottery = Lottery();
    const SelectionLists lists = {lottery.PosSelection1, lottery.PosSelection2, lottery.PosSelection3,
                                  lottery.PosSelection4};
    const std::string chosen = RunFileDialog(this, QFileDialog::AcceptSave, "Numbers file(*.Num)");
    if (chosen.empty()) return;
    SaveSelectionFile(NumFileName(chosen), lists);
}

void TfrmMaim::LoadSelectedNumbers1Click() {
    const std::string chosen = RunFileDialog(this, QFileDialog::AcceptOpen, "Numbers file(*.Num)");
    if (chosen.empty()) return;
    const SelectionTextsOf4 texts = ReadSelectionFile(chosen);
    ApplySelectedNumbers(QString::fromStdString(texts[0]), QString::fromStdString(texts[1]),
                         QString::fromStdString(texts[2]), QString::fromStdString(texts[3]));
}

void TfrmMaim::PickHotNumbersLast10Drawings1Click() { PickHotColdNumbers(*this, HotCold::Hot, 10); }
void TfrmMaim::PickHotNumbersLast20Drawings1Click() { PickHotColdNumbers(*this, HotCold::Hot, 20); }
void TfrmMaim::PickHotNumbersLast30Drawings1Click() { PickHotColdNumbers(*this, HotCold::Hot, 30); }
void TfrmMaim::PickHotNumbersLast50Drawings1Click() { PickHotColdNumbers(*this, HotCold::Hot, 50); }
void TfrmMaim::PickColdNumbersLast10Drawings1Click() { PickHotColdNumbers(*this, HotCold::Cold, 10); }
void TfrmMaim::PickColdNumbersLast20Drawings1Click() { PickHotColdNumbers(*this, HotCold::Cold, 20); }
void TfrmMaim::PickColdNumbersLast30Drawings1Click() { PickHotColdNumbers(*this, HotCold::Cold, 30); }
void TfrmMaim::PickColdNumbersLast50Drawings1Click() { PickHotColdNumbers(*this, HotCold::Cold, 50); }

void TfrmMaim::Before1Numbers1Click() {
    const int count = Tag(sender());
    if (count < 1 || count > 10) return;  // the hidden "Un-Before" items have no command
    const TLotterySettings& lottery = Lottery();
    const TDrawingHistory history = TDrawingHistory::Read(lottery.DrawingsFile);
    if (!history.Readable()) throw EFileError("Cannot open file " + lottery.DrawingsFile);
    if (history.Empty()) throw Exception("There are no drawings to pick from.");
    ApplyPickedDigits(*this, GetLastDrawingsDigits(history, count, lottery.DigitCount, lottery.DrawingsFile));
}

void TfrmMaim::sumChecked0Click() {
    const TLotterySettings& lottery = Lottery();
    sumRzMemo->clear();
    const int limit = SumTagLimit(lottery.DigitCount);
    QString first = "Checked SUM Value: ";
    std::vector<int> sums;
    for (QCheckBox* box : sumChecked) {
        const int tag = Tag(box);
        if (tag < 1 || tag > limit || !box->isChecked()) continue;
        first += box->text() + " ";
        if (IsShown(box)) sums.push_back(box->text().toInt());
    }
    const int64_t total =
        CountCombinationsWithSums(CombinationsBySum(CombinationFile(lottery.AppDir, lottery.DigitCount)), sums);
    sumRzMemo->setPlainText(first + "\nTotal: " + QString::number(total) + " Combinations.");
}

void TfrmMaim::sumchekedRzBitBtnClick() { SetAllSumBoxes(*this, true); }
void TfrmMaim::sumclearRzBitBtnClick() { SetAllSumBoxes(*this, false); }

void TfrmMaim::Least1DrawingsSUMValue1Click() { CheckLastDrawingsSums(*this, 1); }
void TfrmMaim::Least2DrawingsSUMValue1Click() { CheckLastDrawingsSums(*this, 2); }
void TfrmMaim::Least3DrawingsSUMValue1Click() { CheckLastDrawingsSums(*this, 3); }
void TfrmMaim::Least5DrawingsSUMValue1Click() { CheckLastDrawingsSums(*this, 5); }
void TfrmMaim::Least10DrawingsSUMValue1Click() { CheckLastDrawingsSums(*this, 10); }
void TfrmMaim::Least15DrawingsSUMValue1Click() { CheckLastDrawingsSums(*this, 15); }
void TfrmMaim::Least20DrawingsSUMValue1Click() { CheckLastDrawingsSums(*this, 20); }
void TfrmMaim::Least30DrawingsSUMValue1Click() { CheckLastDrawingsSums(*this, 30); }

// The assistant buttons of the rows and of the SUM page open the Filters Assistant once it
// is wired; until then they do nothing.

// ---- Ticket list commands ------------------------------------------------------------------

namespace {

bool PageHasRows() { return DataMod && !DataMod->QueTickets.IsEmpty(); }

// After a command added or deleted tickets: the counters and labels follow the file, the page
// on display stays where it can.
void RecountKeepingPage(TfrmMaim& window) {
    TLotterySettings& lottery = Lottery();
    RecountTicketsKeepingPage(lottery, DataMod->QueTickets);
    window.LabelPage->setText("Total: " + QString::number(lottery.TotalPages) + " Pages.");
    window.LabelTotal->setText("Total: " + QString::number(lottery.TicketCount) + " Tickets.");
    window.LayOutTicketsGrid();
    ShowCurrentPage(window);
}

// Replaces every ticket by the newest `count` drawings, one ticket each.
void LoadLastDrawingsAsTickets(TfrmMaim& window, int count) {
    const TLotterySettings& lottery = Lottery();
    if (!FileExists(lottery.DrawingsFile)) return;
    WriteLastDrawingsAsTickets(TDrawingHistory::Read(lottery.DrawingsFile), count, lottery.TicketsFile);
    window.FullReload();
}

}  // namespace

void TfrmMaim::Goto1Click() {
    TgotoForm form(this);
    gotoForm = &form;
    const TLotterySettings& lottery = Lottery();
    for (int page = 1; page <= lottery.TotalPages; ++page) form.ComboPage->addItem(QString::number(page));
    SetItemIndex(form.ComboPage, lottery.CurrentPage - 1);
    form.exec();
    if (!form.Confirmed) return;
    bool ok = false;
    const int page = form.ComboPage->currentText().toInt(&ok);
    if (!ok) throw EConvertError("'" + form.ComboPage->currentText().toStdString() + "' is not a valid integer value");
    Lottery().CurrentPage = page;
    PageReload();
}

void TfrmMaim::SavetoTicketsFile1Click() {
    const std::string chosen = RunFileDialog(this, QFileDialog::AcceptSave, "Tickets file(*.Tck)");
    if (chosen.empty()) return;
    SaveTicketsFileAs(Lottery().TicketsFile, WithEnding(chosen, ".Tck"));
}

void TfrmMaim::LoadTicketsFile1Click() {
    const std::string chosen = RunFileDialog(this, QFileDialog::AcceptOpen, "Tickets file(*.Tck)");
    if (chosen.empty()) return;
    LoadTicketsFileChecked(chosen, Lottery().TicketsFile);
    FullReload();
}

void TfrmMaim::SaveToTxtFile1Click() {
    if (!FileExists(Lottery().TicketsFile)) return;
    const std::string chosen = RunFileDialog(this, QFileDialog::AcceptSave, "Txt file(*.Txt)");
    if (chosen.empty()) return;
    ExportTextTickets({Lottery().TicketsFile, WithEnding(chosen, ".Txt")});
}

void TfrmMaim::LoadFromTxtFile1Click() {
    const std::string chosen = RunFileDialog(this, QFileDialog::AcceptOpen, "Txt file(*.Txt)");
    if (chosen.empty()) return;
    ImportTextTickets({chosen, Lottery().TicketsFile});
    FullReload();
}

void TfrmMaim::AddaTicket1Click() {
    TrandomForm form(this);
    randomForm = &form;
    form.setWindowTitle("Add a Ticket");
    form.Label1->setText("Please inpute your numbers:");
    form.Label2->setText("Formate: 4 7 13 16 6 52");
    form.LoadLastText();
    form.exec();
    if (!form.Confirmed) return;
    const std::vector<int> numbers = ParseNumberList(form.Edit1->text().trimmed().toStdString());
    // A legal range such as "0-999999" would make one ticket no grid row or printout can hold.
    const int most = Lottery().DigitCount + kMaxBonusAddCount;
    if (std::ssize(numbers) > most) {
        QMessageBox::warning(this, "Error", QString("A ticket holds at most %1 numbers.").arg(most));
        return;
    }
    AppendTicket(Lottery().TicketsFile, numbers);
    RecountKeepingPage(*this);
}

void TfrmMaim::DeleteaTicket1Click() {
    if (!PageHasRows()) return;  // no row shown, no current line to delete
    if (QMessageBox::information(this, "Delete ?", "Delete current line?", QMessageBox::Yes | QMessageBox::No) !=
        QMessageBox::Yes)
        return;
    const QModelIndex current = DBGridEhTickets->currentIndex();
    const int row = current.isValid() ? current.row() : std::max(DataMod->QueTickets.RecNo() - 1, 0);
    const int ordinal = (Lottery().CurrentPage - 1) * kTicketsPerPage + row + 1;
    DeleteTicket(Lottery().TicketsFile, ordinal);
    RecountKeepingPage(*this);
}

void TfrmMaim::ArraySmallBig1Click() {
    SortTicketNumbers(Lottery().TicketsFile);
    PageReload();
}

void TfrmMaim::CopySelected1Click() {
    std::vector<int> rows;
    if (DBGridEhTickets->selectionModel())
        for (const QModelIndex& index : DBGridEhTickets->selectionModel()->selectedRows()) rows.push_back(index.row());
    if (rows.empty() && DBGridEhTickets->currentIndex().isValid()) rows.push_back(DBGridEhTickets->currentIndex().row());
    std::sort(rows.begin(), rows.end());
    QGuiApplication::clipboard()->setText(QString::fromStdString(CopySelectedTicketsText(DataMod->QueTickets, rows)));
}

void TfrmMaim::AddBonusNumber1Click() {
    TbounsForm form(this);
    bounsForm = &form;
    form.LoadSettings();
    form.TicketCount = CountTickets(Lottery().TicketsFile);
    form.exec();
    if (!form.Confirmed) return;
    AddBonusToTickets(Lottery().TicketsFile, form.Spec());
    FullReload();
    LabelPage->setText("Total " + QString::number(Lottery().TotalPages) + " Pages.");
    LabelTotal->setText("Total " + QString::number(Lottery().TicketCount) + " Tickets.");
}

void TfrmMaim::StatNumbersCont1Click() {
    const std::vector<std::string> lines = NumberHitsLines(Lottery().TicketsFile);
    TfrequencyForm form(this);
    frequencyForm = &form;
    QStringList text;
    for (const std::string& line : lines) text << QString::fromStdString(line);
    form.Memo->setPlainText(text.join('\n'));
    form.Memo->moveCursor(QTextCursor::Start);
    form.exec();
}

void TfrmMaim::DeleteTagX1Click() {
    if (!PageHasRows()) return;
    DeleteTaggedTickets(Lottery().TicketsFile);
    FullReload();
}

void TfrmMaim::DeleteTag1Click() {
    if (!PageHasRows()) return;
    DeleteUntaggedTickets(Lottery().TicketsFile);
    FullReload();
}

void TfrmMaim::ClearTickets1Click() {
    if (QMessageBox::information(this, "Information", "Clear All Tickets? ", QMessageBox::Yes | QMessageBox::No) !=
        QMessageBox::Yes)
        return;
    const std::string& file = Lottery().TicketsFile;
    if (std::remove(file.c_str()) != 0 && FileExists(file)) throw EFileError("Cannot delete file:  " + file);
    FullReload();
}

void TfrmMaim::PopupMenu3Popup() {
    const bool rows = PageHasRows();
    for (QAction* item : {Goto1, SavetoTicketsFile2, SaveToTxtFile2, DeleteaTicket1, ArraySmallBig2, CopySelected1,
                          AddBonusNumber2, StatNumbersCont2, DeleteTagX2, DeleteTag2, ClearTickets2})
        item->setEnabled(rows);
    if (Lottery().BonusCount <= 0) AddBonusNumber2->setEnabled(false);
}

void TfrmMaim::Last10Drawings1Click() { LoadLastDrawingsAsTickets(*this, 10); }
void TfrmMaim::Last20Drawings1Click() { LoadLastDrawingsAsTickets(*this, 20); }
void TfrmMaim::Last30Drawings1Click() { LoadLastDrawingsAsTickets(*this, 30); }
void TfrmMaim::Last50Drawings1Click() { LoadLastDrawingsAsTickets(*this, 50); }
void TfrmMaim::Last100Drawings1Click() { LoadLastDrawingsAsTickets(*this, 100); }
void TfrmMaim::Last200Drawings1Click() { LoadLastDrawingsAsTickets(*this, 200); }
void TfrmMaim::Last500Drawings1Click() { LoadLastDrawingsAsTickets(*this, 500); }
void TfrmMaim::AllDrawings1Click() { LoadLastDrawingsAsTickets(*this, kAllDrawings); }

// ---- Commands still to come -------------------------------------------------------------

void TfrmMaim::PickHotNumbers1Click() {}
void TfrmMaim::PickColdNumbers1Click() {}
