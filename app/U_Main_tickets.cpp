// The main window's first stage and its third (the ticket list), built and connected here, and
// the handlers of number selection and tickets: the digit pad, the quick picks, the SUM page,
// building tickets and the ticket list. The SUM page's "Pick Hot Numbers" and "Pick Cold
// Numbers" have no action.
#include "app/U_Main.h"

#include "app/U_Main_stages.h"
#include "lottery/DrawingHistory.h"
#include "lottery/LotterySettings.h"
#include "lottery/ProgramFiles.h"
#include "lottery/U_DataMod.h"
#include "lottery/U_generalunit.h"
#include "platform/Exceptions.h"
#include "platform/SafeFile.h"
#include "tickets/BonusNumbers.h"
#include "tickets/SelectionPicks.h"
#include "tickets/TicketBuilds.h"
#include "tickets/TicketCommands.h"
#include "tickets/TicketPaging.h"
#include "tickets/TicketsFile.h"
#include "tickets/ui/U_AddBonus.h"
#include "tickets/ui/U_GotoPage.h"
#include "tickets/ui/U_NumbersFrequency.h"
#include "widgets/TDataSource.h"
#include "widgets/U_BadDrawingLines.h"
#include "widgets/U_Glyphs.h"
#include "widgets/U_RowListModel.h"
#include "widgets/U_WindowParts.h"
#include "widgets/U_random.h"
#include "widgets/WindowsColor.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace {

// The lottery's drawings, each line checked for its digit count and highest number.
TDrawingHistory ReadLotteryDrawings(const TLotterySettings& lottery) {
    return TDrawingHistory::Read(lottery.DrawingsFile, {lottery.DigitCount, lottery.MaxNumber});
}

// The mark is only a text colour. IsMarked compares a button's ButtonText with this colour, so the
// palette is what records which digit buttons are marked, apart from the positions' lists.
const QColor kMarkColor = WindowsColor(kSelectionColor);

bool IsMarked(const QPushButton* button) { return button->palette().color(QPalette::ButtonText) == kMarkColor; }

// Unmarking gives the button its parent's text colour, or a default palette's when it has no
// parent, so an unmarked button looks like its panel.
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
    // DigitButtons holds ten buttons for each position in tag order. Position 2 takes indices 10
    // to 19. A position outside 1 to 4 indexes past the array.
    std::array<QPushButton*, 10> buttons{};
    for (size_t d = 0; d < 10; ++d) buttons[d] = window.DigitButtons[static_cast<size_t>((position - 1) * 10) + d];
    return buttons;
}

// A click on a digit of `position`: flips the clicked button's mark, then the position's list
// is rebuilt from the visible marked buttons in digit order.
void ToggleDigit(TfrmMaim& window, int position, QObject* clicked) {
    // The list is cleared and refilled from the buttons, so it is always in digit order, whatever
    // the click order. For example, clicking 7 and then 2 gives {"2", "7"}. A marked button that
    // is hidden or above MaxNumber stays out of the list. A sender that is not a button flips
    // nothing, but the list is still rebuilt.
    std::vector<std::string>& list = Lottery().PosSelection(position);
    list.clear();
    if (auto* button = qobject_cast<QPushButton*>(clicked)) SetMarked(button, !IsMarked(button));
    for (QPushButton* b : PositionButtons(window, position))
        if (IsPlayable(b) && IsMarked(b)) list.push_back(b->text().toStdString());
    window.ShowSelectedNumbersInfo();
}

// "Clear" of rows 2 to 4: the position only, and the memo shows the selection that is left.
void ClearPosition(TfrmMaim& window, int position) {
    // Unlike Clear All, this does not check visibility: every marked button of the position is
    // unmarked, hidden ones too.
    Lottery().PosSelection(position).clear();
    for (QPushButton* b : PositionButtons(window, position))
        if (IsMarked(b)) SetMarked(b, false);
    window.ShowSelectedNumbersInfo();
}

// Marks by clicking, so every mark runs the row's handler as a player's click does.
void ClickUnmarked(const TfrmMaim& window, int firstPosition, int lastPosition) {
    // Each click() emits the button's clicked signal, so ToggleDigit rebuilds the row's list once
    // per button. Marked buttons are skipped, so "All" never unmarks a digit.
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
    // Pick-4 shows four positions and every other digit count shows three. For example, with
    // DigitCount 3 the memo holds Position 1 to Position 3 and then the total.
    for (int p = 1; p <= (lottery.DigitCount == 4 ? 4 : 3); ++p) {
        QString line = QString("Position %1: ").arg(p);
        for (const std::string& e : lottery.PosSelection(p)) line += " " + QString::fromStdString(e);
        lines << line;
    }
    // The total is the number of tickets the Standard page would build from the current four
    // selections.
    lines << "Total: " + QString::number(CountBuildTickets(StandardBuildSpec(lottery))) + " Combinations.";
    MemInfo->setPlainText(lines.join('\n'));
}

void TfrmMaim::EnableDigitButtons() {
    // Buttons above MaxNumber are disabled and lose their mark. For example, with MaxNumber 5,
    // digits 6 to 9 go grey. The positions' lists are not touched here.
    for (QPushButton* b : DigitButtons) {
        const bool playable = b->text().toInt() <= Lottery().MaxNumber;
        b->setEnabled(playable);
        if (!playable && IsMarked(b)) SetMarked(b, false);
    }
}

void TfrmMaim::ApplySelectedNumbers(const QString& text1, const QString& text2, const QString& text3,
                                    const QString& text4) {
    // All four texts are parsed before the pad is touched. A failing text stops the loop, so the
    // lists already parsed are kept.
    const QString texts[] = {text1, text2, text3, text4};
    std::vector<int> lists[4];
    try {
        for (int p = 0; p < 4; ++p) lists[p] = ParseNumberList(texts[p].trimmed().toStdString());
    } catch (const EConvertError&) {
        // A text that is no number list leaves its position and the ones after it empty.
    }
    // RzButton41 is "Clear All", connected to RzButton83Click, so all four lists and the marks of
    // the visible buttons are cleared first.
    RzButton41->click();
    TLotterySettings& lottery = Lottery();
    // Marks are set with SetMarked, not by clicking, so ToggleDigit does not run. Each list is set
    // from the parsed numbers by SelectionTexts instead, and the memo is refreshed once at the
    // end.
    for (int p = 1; p <= 4; ++p) {
        for (int x : lists[p - 1])
            for (QPushButton* b : PositionButtons(*this, p))
                if (b->text().toInt() == x && x <= lottery.MaxNumber) SetMarked(b, true);
        lottery.PosSelection(p) = SelectionTexts(lists[p - 1], lottery.MaxNumber);
    }
    ShowSelectedNumbersInfo();
}

// Each of a row's ten digit buttons is connected to its row's handler in ConnectFirstStage, and
// sender() tells which button was clicked.
void TfrmMaim::RzButton1Click() { ToggleDigit(*this, 1, sender()); }
void TfrmMaim::RzButton11Click() { ToggleDigit(*this, 2, sender()); }
void TfrmMaim::RzButton21Click() { ToggleDigit(*this, 3, sender()); }
void TfrmMaim::RzButton31Click() { ToggleDigit(*this, 4, sender()); }

// Clear All empties the lists of all four positions, but unmarks only the visible buttons.
void TfrmMaim::RzButton83Click() {
    for (int p = 1; p <= 4; ++p) Lottery().PosSelection(p).clear();
    for (QPushButton* b : DigitButtons)
        if (IsShown(b) && IsMarked(b)) SetMarked(b, false);
    ShowSelectedNumbersInfo();
}

void TfrmMaim::RzButton43Click() { ClearPosition(*this, 2); }
void TfrmMaim::RzButton46Click() { ClearPosition(*this, 3); }
void TfrmMaim::RzButton49Click() { ClearPosition(*this, 4); }

// Position 1's "All". The other rows' buttons take their own position, and "Select All" takes
// positions 1 to 4.
void TfrmMaim::charRzBitBtnClick() { ClickUnmarked(*this, 1, 1); }
void TfrmMaim::RzBitBtn2Click() { ClickUnmarked(*this, 2, 2); }
void TfrmMaim::RzBitBtn3Click() { ClickUnmarked(*this, 3, 3); }
void TfrmMaim::RzBitBtn4Click() { ClickUnmarked(*this, 4, 4); }
void TfrmMaim::SelectAllNumbers1Click() { ClickUnmarked(*this, 1, 4); }

// ---- Showing the tickets --------------------------------------------------------------

void TfrmMaim::LayOutTicketsGrid() {
    // The tickets take the extra width, not the Tag column.
    FitColumns(DBGridEhTickets, 1, {45, 96, 26});
    // Schedules a repaint of the rows at the new column widths.
    DBGridEhTickets->viewport()->update();
}

// The grid's columns follow its model's reset (LayOutTicketsGrid): fitted once per page.
void TfrmMaim::PageReload() {
    // Reads only the page CurrentPage names into QueTickets. The totals are not recounted, unlike
    // FullReload. DataMod must exist.
    ReloadTicketPage(Lottery(), DataMod->QueTickets);
    ShowCurrentPage(*this);
}

void TfrmMaim::ShowTicketTotals(bool counted, const QString& total) {
    const TLotterySettings& lottery = Lottery();
    // An uncounted file shows "?" in place of numbers. For example, with 12 pages: "12 Pages.",
    // with total "Total ": "Total 12 Pages.", and uncounted: "? Pages.".
    const auto count = [counted](int n) { return counted ? QString::number(n) : QString("?"); };
    LabelPage->setText(total + count(lottery.TotalPages) + " Pages.");
    LabelTotal->setText(total + count(lottery.TicketCount) + " Tickets.");
}

namespace {
// A reload that recounts the tickets file, then the totals and the page hint. A file that cannot
// be read shows no count; its message goes on to the player.
template <class Reload>
void RecountAndShow(TfrmMaim& window, Reload&& reload) {
    // On a file error the labels change to "?" before the rethrow, so they never show a count from
    // before the failed read. Any other exception leaves the labels as they were.
    try {
        reload(Lottery(), DataMod->QueTickets);
    } catch (const EFileError&) {
        window.ShowTicketTotals(false);
        ShowCurrentPage(window);
        throw;
    }
    window.ShowTicketTotals(true);
    ShowCurrentPage(window);
}
}  // namespace

// Recounts the whole tickets file. Used after every command that replaces the file or changes many
// tickets.
void TfrmMaim::FullReload() { RecountAndShow(*this, ReloadAllTickets); }

void TfrmMaim::BitBtnPriorClick() {
    // A page move reads the new page. When PriorTicketPage reports false no page is read: only the
    // hint is refreshed and the dataset's first row is made current.
    if (PriorTicketPage(Lottery())) return PageReload();
    ShowCurrentPage(*this);
    DataMod->QueTickets.SetRecNo(1);  // the grid shows its first row current too
}

void TfrmMaim::BitBtnNextClick() {
    // Same as BitBtnPriorClick, in the other direction.
    if (NextTicketPage(Lottery())) return PageReload();
    ShowCurrentPage(*this);
    DataMod->QueTickets.SetRecNo(1);  // the grid shows its first row current too
}

// ---- Building tickets -------------------------------------------------------------------

void TfrmMaim::GenRzPageControlChange() {
    // The Random page (index 1) adds to the tickets, while the Standard and SUM pages generate
    // them. Any other index, such as -1 with no tab, leaves the caption.
    switch (GenRzPageControl->currentIndex()) {
        case 0: BitBtnBuild->setText("Generate Tickets >>"); break;
        case 1: BitBtnBuild->setText("Add to Tickets >>"); break;
        case 2: BitBtnBuild->setText("Generate Tickets >>"); break;
    }
}

void TfrmMaim::RzButton85Click() {
    // The list is emptied before the count is parsed, so a count that is not an integer leaves it
    // empty and throws. The lines are also written to the program folder, where LoadCurrentSet
    // reads them back.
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
    // The four position labels are reset at each build.
    for (int i = 0; i < 4; ++i) labels[i]->setText(QString("Positon %1:").arg(i + 1));

    TLotterySettings& lottery = Lottery();
    const int pageIndex = GenRzPageControl->currentIndex();
    // With no page or an unknown index, nothing is built.
    if (pageIndex < 0 || pageIndex > 2) return;
    const auto page = static_cast<BuildPage>(pageIndex);
    if (page == BuildPage::Standard) {
        // FirstEmptyPosition is 0 when every position has digits. Any other value is the number of
        // the first empty position, and it stops the build.
        if (const int empty = FirstEmptyPosition(StandardBuildSpec(lottery))) {
            QMessageBox::information(PlayerWindow(this), "Information", QString("Positon %1 can't empty.").arg(empty));
            return;
        }
    }
    std::vector<int> checkedSums;
    if (page == BuildPage::Sum) {
        // Only boxes with a tag from 1 to the limit that are checked and visible give a sum, taken
        // from the box text. With tag = sum + 1, a limit L admits sums 0 to L-1.
        const int tagLimit = SumTagLimit(lottery.DigitCount);
        for (QCheckBox* box : sumChecked) {
            const int tag = Tag(box);
            if (tag >= 1 && tag <= tagLimit && box->isChecked() && IsShown(box)) checkedSums.push_back(box->text().toInt());
        }
    }
    // The new file is in place before the page table is touched, so a build that fails leaves
    // the tickets and the grid as they were.
    BuildTicketsFile(page, lottery, checkedSums);
    // The tip reads TicketCount after FullReload's recount. A recount that throws ends the command
    // before the tip.
    FullReload();
    QMessageBox::information(PlayerWindow(this), "Tip",
                             "Total generated: " + QString::number(lottery.TicketCount) + " lines!\n" +
                                 "You can use filters to further optimize!");
}

// ---- Selection input and quick picks -------------------------------------------------

// The window's save dialog (`expSaveDialog`) or open dialog (`impOpenDialog`) with `filter`;
// the chosen file, or "" on cancel. A fresh dialog each time, so no choice of an earlier
// command stays selected. Endings are settled by the commands, and nothing asks before
// replacing a file.
std::string RunFileDialog(QWidget* owner, QFileDialog::AcceptMode mode, const QString& filter) {
    QFileDialog dialog(PlayerWindow(owner));
    // The object name tells the save dialog from the open dialog. Only the open dialog requires an
    // existing file.
    dialog.setObjectName(mode == QFileDialog::AcceptSave ? "expSaveDialog" : "impOpenDialog");
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Cancel, or an accept with no file, gives "".
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first().toStdString();
}

namespace {

// The first button of the position whose text is the digit. Null for a digit no button shows, such
// as 10.
QPushButton* DigitButton(const TfrmMaim& window, int position, int digit) {
    for (QPushButton* b : PositionButtons(window, position))
        if (b->text().toInt() == digit) return b;
    return nullptr;
}

// The "Clear" of a row: position 1's is Clear All.
void ClearRow(TfrmMaim& window, int position) {
    // Clearing row 1 clears all four positions, not only the first.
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
    // ParseNumberList runs before the row is cleared, so text that is not a number list throws and
    // leaves the row as it was.
    const std::vector<int> numbers = ParseNumberList(form.Edit1->text().trimmed().toStdString());
    TLotterySettings& lottery = Lottery();
    const std::vector<int> digits = InputDigits(numbers, lottery.MaxNumber);
    // Clicks go through ToggleDigit on a cleared row, so each click marks a digit. The list is
    // then overwritten so that it keeps the typed order rather than digit order.
    ClearRow(window, position);
    for (int d : digits)
        if (QPushButton* b = DigitButton(window, position, d)) b->click();
    lottery.PosSelection(position) = SelectionTexts(digits, lottery.MaxNumber);
    // Without a digit up to MaxNumber nothing is clicked, and nothing else refreshes the memo.
    if (digits.empty()) window.ShowSelectedNumbersInfo();
}

// The quick-pick list of a row: "Random" asks for a count, the other items are fixed sets.
void QuickPick(TfrmMaim& window, int position, const QComboBox* list) {
    // QuickPick runs on each change of the row's list, so choosing "Random" opens the count dialog
    // at once.
    TLotterySettings& lottery = Lottery();
    const QString item = list->currentText();
    if (item == "Random") {
        TrandomForm form(&window);
        randomForm = &form;
        form.RandomLimit = DrawableDigitCount(lottery.MaxNumber);
        form.LoadLastText();
        form.exec();
        if (!form.Confirmed) return;
        // Text that is not an integer gives 0 from toInt, so no digit is drawn, yet the row is
        // still cleared.
        const int count = form.Edit1->text().trimmed().toInt();
        // The dialog has refused a count above the drawable digits, so the draw ends.
        const std::vector<int> digits = DrawRandomDigits(std::min(count, form.RandomLimit), lottery.MaxNumber);
        ClearRow(window, position);
        // Unlike the fixed sets, the list is left as ToggleDigit built it, in digit order. Hidden
        // and already marked buttons are not clicked.
        for (int d : digits)
            if (QPushButton* b = DigitButton(window, position, d); b && IsShown(b) && !IsMarked(b)) b->click();
        return;
    }
    // An item with no fixed set returns before anything is cleared, so the row stays as it was.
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
    // Clicking "Clear All" empties all four positions first. A result with fewer than four lists
    // leaves the later positions empty.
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

// The drawings of a pick's range as every reader of drawings takes them: its lines that are no
// drawing left out and named, each pick naming those it passed over.
TDrawingHistory GoodDrawingsOf(TfrmMaim& window, TDrawingHistory range) {
    TNamedFaults named;
    return LeaveOutBadLines(&window, named, std::move(range));
}

void PickHotColdNumbers(TfrmMaim& window, HotCold mode, int count) {
    const TLotterySettings& lottery = Lottery();
    const TDrawingHistory history = ReadLotteryDrawings(lottery);
    // The range that is read ends at the drawing chosen in the Last Drawing list, so the same
    // command picks differently when another drawing is selected.
    if (history.Empty() || count < 1) throw Exception("There are no drawings to pick from.");
    const TDrawingHistory good =
        GoodDrawingsOf(window, HotColdRange(history, count, window.ComboDrawndata->currentIndex()));
    // A range of bad lines alone has been named and picks nothing.
    if (good.Empty()) return;
    // The whole range of good drawings is used, ending at its last one.
    ApplyPickedDigits(window, GetHotColdDigits(good, mode, good.Count(), good.Count() - 1, lottery.DigitCount,
                                               lottery.MaxNumber, lottery.DrawingsFile));
}

// ---- The "SUM" page ------------------------------------------------------------------------


// Combinations per sum of a combination file, counted once per file: ticking 37 boxes one by
// one recounts 37 times.
const std::vector<int64_t>& CombinationsBySum(const std::string& file) {
    // Only the last file is kept, and only its path is compared. For example, going from the
    // 3-digit file to the 4-digit file and back counts the file three times. A file changed at the
    // same path is not recounted.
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
    const TDrawingHistory history = ReadLotteryDrawings(lottery);
    // An empty or unreadable history ticks nothing, with no message, unlike the hot and cold
    // picks.
    if (history.Empty()) return;
    const TDrawingHistory good = GoodDrawingsOf(window, history.EndingAt(history.Count() - 1, count));
    if (good.Empty()) return;
    const std::vector<int> sums = LastDrawingsSums(good, good.Count(), lottery.DigitCount);
    const int limit = SumTagLimit(lottery.DigitCount);
    // Boxes beyond the limit are left as they are. Each box whose state changes fires toggled,
    // which reruns sumChecked0Click, and the cached per-sum counts keep those reruns cheap.
    for (QCheckBox* box : window.sumChecked) {
        const int tag = TfrmMaim::Tag(box);
        if (tag < 1 || tag > limit) continue;
        box->setChecked(std::find(sums.begin(), sums.end(), box->text().toInt()) != sums.end());
    }
}

// Boxes within the limit are set even when hidden. Each change reruns sumChecked0Click through
// toggled.
void SetAllSumBoxes(TfrmMaim& window, bool checked) {
    const int limit = SumTagLimit(Lottery().DigitCount);
    for (QCheckBox* box : window.sumChecked) {
        const int tag = TfrmMaim::Tag(box);
        if (tag >= 1 && tag <= limit) box->setChecked(checked);
    }
}

}  // namespace

// Each row's "Input" button.
void TfrmMaim::RzButton82Click() { InputPosition(*this, 1); }
void TfrmMaim::RzButton42Click() { InputPosition(*this, 2); }
void TfrmMaim::RzButton45Click() { InputPosition(*this, 3); }
void TfrmMaim::RzButton48Click() { InputPosition(*this, 4); }

// Each row's quick-pick list.
void TfrmMaim::RzComboBox1Change() { QuickPick(*this, 1, RzComboBox1); }
void TfrmMaim::RzComboBox2Change() { QuickPick(*this, 2, RzComboBox2); }
void TfrmMaim::RzComboBox3Change() { QuickPick(*this, 3, RzComboBox3); }
void TfrmMaim::RzComboBox4Change() { QuickPick(*this, 4, RzComboBox4); }

void TfrmMaim::SaveSelectedNumbers1Click() {
    const TLotterySettings& lottery = Lottery();
    // The four lists are taken before the dialog opens. The chosen name goes through NumFileName
    // before the file is written.
    const SelectionLists lists = {lottery.PosSelection1, lottery.PosSelection2, lottery.PosSelection3,
                                  lottery.PosSelection4};
    const std::string chosen = RunFileDialog(this, QFileDialog::AcceptSave, "Numbers file(*.Num)");
    if (chosen.empty()) return;
    SaveSelectionFile(NumFileName(chosen), lists);
}

void TfrmMaim::LoadSelectedNumbers1Click() {
    const std::string chosen = RunFileDialog(this, QFileDialog::AcceptOpen, "Numbers file(*.Num)");
    if (chosen.empty()) return;
    // The four texts go through the same path that restores the working state in LoadCurrentSet,
    // so a bad text empties its position and the positions after it.
    const SelectionTextsOf4 texts = ReadSelectionFile(chosen);
    ApplySelectedNumbers(QString::fromStdString(texts[0]), QString::fromStdString(texts[1]),
                         QString::fromStdString(texts[2]), QString::fromStdString(texts[3]));
}

// Each pair of menu items differs only in hot or cold and in how many drawings are read.
void TfrmMaim::PickHotNumbersLast10Drawings1Click() { PickHotColdNumbers(*this, HotCold::Hot, 10); }
void TfrmMaim::PickHotNumbersLast20Drawings1Click() { PickHotColdNumbers(*this, HotCold::Hot, 20); }
void TfrmMaim::PickHotNumbersLast30Drawings1Click() { PickHotColdNumbers(*this, HotCold::Hot, 30); }
void TfrmMaim::PickHotNumbersLast50Drawings1Click() { PickHotColdNumbers(*this, HotCold::Hot, 50); }
void TfrmMaim::PickColdNumbersLast10Drawings1Click() { PickHotColdNumbers(*this, HotCold::Cold, 10); }
void TfrmMaim::PickColdNumbersLast20Drawings1Click() { PickHotColdNumbers(*this, HotCold::Cold, 20); }
void TfrmMaim::PickColdNumbersLast30Drawings1Click() { PickHotColdNumbers(*this, HotCold::Cold, 30); }
void TfrmMaim::PickColdNumbersLast50Drawings1Click() { PickHotColdNumbers(*this, HotCold::Cold, 50); }

void TfrmMaim::Before1Numbers1Click() {
    // The menu item's Tag is the number of newest drawings to read, from 1 to 10.
    const int count = Tag(sender());
    if (count < 1 || count > 10) return;  // the hidden "Un-Before" items have no command
    const TLotterySettings& lottery = Lottery();
    const TDrawingHistory history = ReadLotteryDrawings(lottery);
    // An unreadable file and an empty file get different messages here, while the hot and cold
    // picks check only for no drawings.
    if (!history.Readable()) throw EFileError("Cannot open file " + lottery.DrawingsFile);
    if (history.Empty()) throw Exception("There are no drawings to pick from.");
    const TDrawingHistory good = GoodDrawingsOf(*this, history.EndingAt(history.Count() - 1, count));
    if (good.Empty()) return;
    ApplyPickedDigits(*this, GetLastDrawingsDigits(good, good.Count(), lottery.DigitCount, lottery.DrawingsFile));
}

// Runs on every toggle of any box.
void TfrmMaim::sumChecked0Click() {
    const TLotterySettings& lottery = Lottery();
    sumRzMemo->clear();
    const int limit = SumTagLimit(lottery.DigitCount);
    QString first = "Checked SUM Value: ";
    std::vector<int> sums;
    for (QCheckBox* box : sumChecked) {
        const int tag = Tag(box);
        // The caption lists every checked box within the limit, hidden ones too, but the total
        // counts only the visible ones. For example, with 10 and 11 checked the caption reads
        // "Checked SUM Value: 10 11 ", and the total adds the combinations with sum 10 and those
        // with sum 11.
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

// The assistant buttons of the rows and of the SUM page open the Filters Assistant
// (U_Main_filters.cpp).

// ---- Ticket list commands ------------------------------------------------------------------

namespace {

// False with no data module. It gates the ticket commands and the popup menu's items.
bool PageHasRows() { return DataMod && !DataMod->QueTickets.IsEmpty(); }

// After a command added or deleted tickets: the counters and labels follow the file, the page
// on display stays where it can.
void RecountKeepingPage(TfrmMaim& window) { RecountAndShow(window, RecountTicketsKeepingPage); }

// Replaces every ticket by the newest `count` drawings, one ticket each.
void LoadLastDrawingsAsTickets(TfrmMaim& window, int count) {
    // Without a drawings file nothing happens and no message is shown.
    const TLotterySettings& lottery = Lottery();
    if (!FileExists(lottery.DrawingsFile)) return;
    // Each load names the lines it passed over: the player asked for those drawings. The box
    // comes after the reload, and whether or not the reload fails.
    TNamedFaults named;
    NameBadLine(&window, named, WriteLastDrawingsAsTickets(ReadLotteryDrawings(lottery), count, lottery.TicketsFile));
    window.FullReload();
}

}  // namespace

// The list holds pages 1 to TotalPages, so with no pages it is empty. The current page is selected
// by its zero-based index.
void TfrmMaim::Goto1Click() {
    TgotoForm form(this);
    gotoForm = &form;
    const TLotterySettings& lottery = Lottery();
    for (int page = 1; page <= lottery.TotalPages; ++page) form.ComboPage->addItem(QString::number(page));
    SetItemIndex(form.ComboPage, lottery.CurrentPage - 1);
    form.exec();
    if (!form.Confirmed) return;
    bool ok = false;
    // The combo's text is parsed as typed and stored as CurrentPage, and PageReload then reads
    // that page.
    const int page = form.ComboPage->currentText().toInt(&ok);
    if (!ok) throw EConvertError("'" + form.ComboPage->currentText().toStdString() + "' is not a valid integer value");
    Lottery().CurrentPage = page;
    PageReload();
}

void TfrmMaim::SavetoTicketsFile1Click() {
    const std::string chosen = RunFileDialog(this, QFileDialog::AcceptSave, "Tickets file(*.Tck)");
    if (chosen.empty()) return;
    const std::string target = WithEnding(chosen, ".Tck");
    // The target is checked against the lottery's own files before anything is written.
    RefuseProgramOwnFile(target, Lottery());
    SaveTicketsFileAs(Lottery().TicketsFile, target);
}

void TfrmMaim::LoadTicketsFile1Click() {
    const std::string chosen = RunFileDialog(this, QFileDialog::AcceptOpen, "Tickets file(*.Tck)");
    if (chosen.empty()) return;
    // The file is loaded into the lottery's tickets file, and the recount then refreshes the
    // totals and the page.
    LoadTicketsFileChecked(chosen, Lottery().TicketsFile);
    FullReload();
}

void TfrmMaim::SaveToTxtFile1Click() {
    // With no tickets file the command ends through ThrowIfTicketsFileUnreadable before any dialog
    // opens.
    if (!FileExists(Lottery().TicketsFile))
        return ThrowIfTicketsFileUnreadable(Lottery().TicketsFile, "Read File Error!\n");
    const std::string chosen = RunFileDialog(this, QFileDialog::AcceptSave, "Txt file(*.Txt)");
    if (chosen.empty()) return;
    const std::string target = WithEnding(chosen, ".Txt");
    RefuseProgramOwnFile(target, Lottery());
    ExportTextTickets({Lottery().TicketsFile, target});
}

void TfrmMaim::LoadFromTxtFile1Click() {
    const std::string chosen = RunFileDialog(this, QFileDialog::AcceptOpen, "Txt file(*.Txt)");
    if (chosen.empty()) return;
    // The chosen text file is imported into the lottery's tickets file, then recounted.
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
        QMessageBox::warning(PlayerWindow(this), "Error", QString("A ticket holds at most %1 numbers.").arg(most));
        return;
    }
    AppendTicket(Lottery().TicketsFile, numbers);
    // Appending keeps the page on display and only recounts.
    RecountKeepingPage(*this);
}

void TfrmMaim::DeleteaTicket1Click() {
    if (!PageHasRows()) return;  // no row shown, no current line to delete
    QModelIndex current = DBGridEhTickets->currentIndex();
    if (!current.isValid()) {
        // RecNo counts from 1 and the model's rows from 0, so the dataset's current record becomes
        // the grid's current row, clamped at row 0.
        current = TicketsSource->index(std::max(DataMod->QueTickets.RecNo() - 1, 0), 0);
        DBGridEhTickets->setCurrentIndex(current);
    }
    // The wheel may have taken the current line out of view: the player answers about the
    // ticket he sees.
    DBGridEhTickets->scrollTo(current);
    if (QMessageBox::information(PlayerWindow(this), "Delete ?", "Delete current line?",
                                 QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    const int row = current.row();
    // The ticket's number counts from 1 over the whole file. For example, page 3, row 4 (counting
    // from 0) is ticket 2·kTicketsPerPage + 5.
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
    // With no selection, the current row alone is copied. With neither, the row list is empty.
    if (rows.empty() && DBGridEhTickets->currentIndex().isValid()) rows.push_back(DBGridEhTickets->currentIndex().row());
    std::sort(rows.begin(), rows.end());
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(CopySelectedTicketsText(DataMod->QueTickets, rows, Lottery().TicketsFile)));
}

void TfrmMaim::AddBonusNumber1Click() {
    TbounsForm form(this);
    bounsForm = &form;
    form.LoadSettings();
    // The dialog is given the number of tickets counted in the file now.
    form.TicketCount = CountTickets(Lottery().TicketsFile);
    form.exec();
    if (!form.Confirmed) return;
    AddBonusToTickets(Lottery().TicketsFile, form.Spec());
    FullReload();
    // After FullReload's labels, the totals are written again with the "Total " prefix.
    ShowTicketTotals(true, "Total ");
}

void TfrmMaim::StatNumbersCont1Click() {
    // The hit lines are worked out before the dialog is made. The cursor is moved to the start so
    // that the first line shows.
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
    // With no rows on the page these commands do nothing, even when the file has tickets.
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
    if (QMessageBox::information(PlayerWindow(this), "Information", "Clear All Tickets? ",
                                 QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // A file that is already gone counts as cleared: ENOENT is not an error. Any other failure
    // throws before the reload.
    const std::string& file = Lottery().TicketsFile;
    // unlink, not remove: a folder standing in the file's place is the player's, not ours.
    if (::unlink(file.c_str()) != 0 && errno != ENOENT)
        throw EFileError("Cannot delete file:  " + file + " (" + std::strerror(errno) + ")");
    FullReload();
}

void TfrmMaim::PopupMenu3Popup() {
    // Runs through aboutToShow each time the menu opens, so the items follow the page as it is
    // now.
    const bool rows = PageHasRows();
    for (QAction* item : {Goto1, SavetoTicketsFile2, SaveToTxtFile2, DeleteaTicket1, ArraySmallBig2, CopySelected1,
                          AddBonusNumber2, StatNumbersCont2, DeleteTagX2, DeleteTag2, ClearTickets2})
        item->setEnabled(rows);
    // The bonus command also needs a lottery with bonus numbers.
    if (Lottery().BonusCount <= 0) AddBonusNumber2->setEnabled(false);
}

// Each item replaces the tickets with that many newest drawings, and "All Drawings" passes
// kAllDrawings.
void TfrmMaim::Last10Drawings1Click() { LoadLastDrawingsAsTickets(*this, 10); }
void TfrmMaim::Last20Drawings1Click() { LoadLastDrawingsAsTickets(*this, 20); }
void TfrmMaim::Last30Drawings1Click() { LoadLastDrawingsAsTickets(*this, 30); }
void TfrmMaim::Last50Drawings1Click() { LoadLastDrawingsAsTickets(*this, 50); }
void TfrmMaim::Last100Drawings1Click() { LoadLastDrawingsAsTickets(*this, 100); }
void TfrmMaim::Last200Drawings1Click() { LoadLastDrawingsAsTickets(*this, 200); }
void TfrmMaim::Last500Drawings1Click() { LoadLastDrawingsAsTickets(*this, 500); }
void TfrmMaim::AllDrawings1Click() { LoadLastDrawingsAsTickets(*this, kAllDrawings); }

// ---- Commands without an action ---------------------------------------------------------

void TfrmMaim::PickHotNumbers1Click() {}
void TfrmMaim::PickColdNumbers1Click() {}

// ---- The first stage -----------------------------------------------------------------

namespace {

// The memos under the digit pad and under the sum boxes look alike.
QPlainTextEdit* MakeSelectionMemo(QWidget* page, const char* name) {
    auto* memo = new QPlainTextEdit(page);
    memo->setObjectName(name);
    memo->setReadOnly(true);
    TfrmMaim::SetHint(memo, "Selected Numbers Information");
    SetBackground(memo, kLightYellow);
    QPalette pal = memo->palette();
    // The memo's text is the colour of a marked digit.
    pal.setColor(QPalette::Text, WindowsColor(kSelectionColor));
    memo->setPalette(pal);
    // It takes the room its page leaves. Both pages lie in one page control, as high as the
    // higher: a Pick-4's SUM page with the memo's own least height would outgrow the pad's and a
    // free area of 960x560.
    memo->setMinimumHeight(40);
    return memo;
}

}  // namespace

void TfrmMaim::CreateFirstStage() {
    QVBoxLayout* column = MakeStage(this, RzPanel4, "RzPanel4", RzPanel7, "RzPanel7", "  Setup 1: Build  Tickets",
                                    MenuButtonOne, "MenuButtonOne");
    // A fixed width, because LayOutStages adds this panel at its own width beside the splitter.
    RzPanel4->setFixedWidth(257);
    SetHint(RzPanel4, "Select Numbers");

    LabelLotteryName = MakeLabel(RzPanel4, "LabelLotteryName", "Lottery  Name: ");
    LabelLotteryName->setTextFormat(Qt::PlainText);  // the player's name for the lottery, as typed
    SetHint(LabelLotteryName, "Lottery Name");
    column->addWidget(LabelLotteryName);

    auto* drawn = new QHBoxLayout;
    LabelLastDrawing = MakeLabel(RzPanel4, "LabelLastDrawing", "Last Drawing:");
    // Begins with no items and no current index. The drawing labels come through the model set
    // below.
    ComboDrawndata = MakeList(RzPanel4, "ComboDrawndata", {}, -1);
    ComboDrawndata->setMaxVisibleItems(20);
    // A decades-long daily game has tens of thousands of drawings: the list takes them in one
    // go, makes the texts of the rows it shows only, lays its rows out at one height, and takes
    // the width of the longest label a date can have rather than measuring every entry.
    DrawingLabels =
        new TDrawingLabels([](const TDrawing& d) { return QString::fromStdString(d.Label); }, ComboDrawndata);
    ComboDrawndata->setModel(DrawingLabels);
    if (auto* rows = qobject_cast<QListView*>(ComboDrawndata->view())) rows->setUniformItemSizes(true);
    ComboDrawndata->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ComboDrawndata->setMinimumContentsLength(8);
    ComboDrawndata->setIconSize(QSize(0, 0));
    SetHint(ComboDrawndata, "Last Drawn Index");
    RzButton50 = MakeButton(RzPanel4, "RzButton50", "Edit");
    RzButton50->setFixedWidth(40);
    drawn->addWidget(LabelLastDrawing);
    drawn->addWidget(ComboDrawndata, 1);
    drawn->addWidget(RzButton50);
    column->addLayout(drawn);

    // Made and hidden, yet connected to ComboDrawndataChange in ConnectFirstStage.
    RzComboBox5 = MakeList(RzPanel4, "RzComboBox5", {}, -1);
    SetHint(RzComboBox5, "Select Last Drawn");
    RzComboBox5->hide();
    LabelWheel1 = MakeLabel(RzPanel4, "LabelWheel1", "Wheel:");
    LabelWheel2 = MakeLabel(RzPanel4, "LabelWheel2", "Wheel:");
    LabelWheel1->hide();
    LabelWheel2->hide();

    GenRzPageControl = new QTabWidget(RzPanel4);
    GenRzPageControl->setObjectName("GenRzPageControl");
    // The tab order gives the indices that GenRzPageControlChange and BitBtnBuildClick read: 0
    // Standard, 1 Random, 2 SUM.
    GenRzPageControl->addTab(CreateStandardPage(), "Standard");
    GenRzPageControl->addTab(CreateRandomPage(), "Random");
    GenRzPageControl->addTab(CreateSumPage(), "SUM");
    column->addWidget(GenRzPageControl, 1);
}

QWidget* TfrmMaim::CreateStandardPage() {
    QVBoxLayout* column = MakePage(TabSheet1, "TabSheet1");
    // Packed: a Pick-4's four rows, the page commands and the memo fit a free area of 960x560.
    column->setSpacing(1);

    QLabel* labels[4];
    QComboBox* picks[4];
    QPushButton *inputs[4], *clears[4], *alls[4], *assistants[4];
    static const char* labelNames[] = {"Label1", "Label2", "Label3", "Label4"};
    static const char* pickNames[] = {"RzComboBox1", "RzComboBox2", "RzComboBox3", "RzComboBox4"};
    static const char* inputNames[] = {"RzButton82", "RzButton42", "RzButton45", "RzButton48"};
    static const char* clearNames[] = {"RzButton83", "RzButton43", "RzButton46", "RzButton49"};
    static const char* allNames[] = {"charRzBitBtn", "RzBitBtn2", "RzBitBtn3", "RzBitBtn4"};
    static const char* assistantNames[] = {"gensteRzBitBtn", "RzBitBtn15", "RzBitBtn16", "RzBitBtn17"};
    static const char* rowNames[] = {"PositionRow1", "PositionRow2", "PositionRow3", "Panel13"};
    for (int row = 0; row < 4; ++row) {
        QFrame* panel = MakePanel(TabSheet1, rowNames[row]);
        auto* rows = new QVBoxLayout(panel);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(0);
        labels[row] = MakeLabel(panel, labelNames[row], QString("Position %1:").arg(row + 1));
        rows->addWidget(labels[row]);
        auto* digits = new QHBoxLayout;
        digits->setSpacing(1);
        for (int d = 0; d < 10; ++d) {
            // Tags run 1 to 40, row by row. Position 2's digit 0 has tag 11 and index 10 in
            // DigitButtons, which is the layout PositionButtons reads. The button names follow the
            // tags.
            const int tag = row * 10 + d + 1;
            QPushButton* b =
                MakeButton(panel, QString("RzButton%1").arg(tag).toLatin1().constData(), QString::number(d));
            b->setFixedSize(23, 23);
            QFont f = b->font();
            f.setBold(true);
            b->setFont(f);
            SetTag(b, tag);
            DigitButtons[static_cast<size_t>(tag - 1)] = b;
            digits->addWidget(b);
        }
        digits->addStretch(1);
        rows->addLayout(digits);
        auto* commands = new QHBoxLayout;
        commands->setSpacing(2);
        // Each row's quick-pick list starts at "Random".
        picks[row] = MakeList(panel, pickNames[row], {"Random", "Odd", "Even", "High", "Low"}, 0);
        inputs[row] = MakeButton(panel, inputNames[row], "Input");
        clears[row] = MakeButton(panel, clearNames[row], "Clear");
        alls[row] = MakeButton(panel, allNames[row], "All");
        assistants[row] = MakeImageButton(panel, assistantNames[row], TGlyph::Info);
        // As high as the buttons beside it: the row no higher than its lists and buttons.
        assistants[row]->setFixedHeight(22);
        // "All" is 34 pixels wide, and "Input" and "Clear" are 44.
        for (QPushButton* b : {inputs[row], clears[row], alls[row]}) b->setFixedWidth(b == alls[row] ? 34 : 44);
        commands->addWidget(picks[row], 1);
        commands->addWidget(inputs[row]);
        commands->addWidget(clears[row]);
        commands->addWidget(alls[row]);
        commands->addWidget(assistants[row]);
        rows->addLayout(commands);
        column->addWidget(panel);
        if (row == 3) Panel13 = panel;
    }
    // The row widgets come from local arrays built in the loop, and are stored in their members
    // only here.
    Label1 = labels[0], Label2 = labels[1], Label3 = labels[2], Label4 = labels[3];
    RzComboBox1 = picks[0], RzComboBox2 = picks[1], RzComboBox3 = picks[2], RzComboBox4 = picks[3];
    RzButton82 = inputs[0], RzButton42 = inputs[1], RzButton45 = inputs[2], RzButton48 = inputs[3];
    RzButton83 = clears[0], RzButton43 = clears[1], RzButton46 = clears[2], RzButton49 = clears[3];
    charRzBitBtn = alls[0], RzBitBtn2 = alls[1], RzBitBtn3 = alls[2], RzBitBtn4 = alls[3];
    gensteRzBitBtn = assistants[0], RzBitBtn15 = assistants[1], RzBitBtn16 = assistants[2], RzBitBtn17 = assistants[3];

    auto* pageCommands = new QHBoxLayout;
    RzButton51 = MakeButton(TabSheet1, "RzButton51", "Select All");
    RzButton41 = MakeButton(TabSheet1, "RzButton41", "Clear All");
    pickRzMenuButton = MakeButton(TabSheet1, "pickRzMenuButton", "Pick");
    pageCommands->addWidget(RzButton51);
    pageCommands->addWidget(RzButton41);
    pageCommands->addWidget(pickRzMenuButton);
    column->addLayout(pageCommands);

    MemInfo = MakeSelectionMemo(TabSheet1, "MemInfo");
    column->addWidget(MemInfo, 1);

    // Made with "Standard" checked and then hidden. It is not added to the page's column.
    RzRadioGroup1 = new QGroupBox(TabSheet1);
    RzRadioGroup1->setObjectName("RzRadioGroup1");
    auto* radios = new QHBoxLayout(RzRadioGroup1);
    RzRadioButton1 = new QRadioButton("Standard", RzRadioGroup1);
    RzRadioButton2 = new QRadioButton("Wheel", RzRadioGroup1);
    RzRadioButton3 = new QRadioButton("Random", RzRadioGroup1);
    RzRadioButton1->setObjectName("RzRadioButton1");
    RzRadioButton2->setObjectName("RzRadioButton2");
    RzRadioButton3->setObjectName("RzRadioButton3");
    RzRadioButton1->setChecked(true);
    for (QRadioButton* r : {RzRadioButton1, RzRadioButton2, RzRadioButton3}) radios->addWidget(r);
    RzRadioGroup1->hide();
    return TabSheet1;
}

QWidget* TfrmMaim::CreateRandomPage() {
    QVBoxLayout* column = MakePage(TabSheet2, "TabSheet2");
    LabelRandomLines = MakeLabel(TabSheet2, "LabelRandomLines", "[ Random Lines ]");
    column->addWidget(LabelRandomLines);
    randomRzListBox = new QListWidget(TabSheet2);
    randomRzListBox->setObjectName("randomRzListBox");
    column->addWidget(randomRzListBox, 1);
    auto* row = new QHBoxLayout;
    LabelRandomCount = MakeLabel(TabSheet2, "LabelRandomCount", "Random Count:");
    // Starts at index 1, a count of 5.
    randomRzComboBox = MakeList(TabSheet2, "randomRzComboBox", {"1", "5", "10", "20", "50", "100", "200"}, 1);
    RzButton85 = MakeButton(TabSheet2, "RzButton85", "Generate");
    row->addWidget(LabelRandomCount);
    row->addWidget(randomRzComboBox, 1);
    row->addWidget(RzButton85);
    column->addLayout(row);
    return TabSheet2;
}

QWidget* TfrmMaim::CreateSumPage() {
    QVBoxLayout* column = MakePage(TabSheet3, "TabSheet3");
    // The page control is as high as its highest page: a Pick-4's sums no higher than its pad.
    column->setSpacing(1);
    LabelNumbersSum = MakeLabel(TabSheet3, "LabelNumbersSum", "[ Numbers SUM]");
    column->addWidget(LabelNumbersSum);
    auto* boxes = new QGridLayout;
    boxes->setHorizontalSpacing(4);
    boxes->setVerticalSpacing(0);
    // 37 boxes for sums 0 to 36, each tagged sum + 1, in four columns. For example, sum 13 sits in
    // row 3, column 1. SumTagLimit decides how many of them the commands take.
    for (int sum = 0; sum <= 36; ++sum) {
        auto* box = new QCheckBox(QString::number(sum), TabSheet3);
        box->setObjectName(QString("sumChecked%1").arg(sum));
        SetTag(box, sum + 1);
        sumChecked[static_cast<size_t>(sum)] = box;
        boxes->addWidget(box, sum / 4, sum % 4);
    }
    column->addLayout(boxes);
    auto* commands = new QGridLayout;
    commands->setSpacing(2);
    RzMenuButton1 = MakeButton(TabSheet3, "RzMenuButton1", "Default");
    sumchekedRzBitBtn = MakeButton(TabSheet3, "sumchekedRzBitBtn", "Cheked All");
    sumclearRzBitBtn = MakeButton(TabSheet3, "sumclearRzBitBtn", "Clear All");
    assistantRzBitBtn2 = MakeButton(TabSheet3, "assistantRzBitBtn2", "Assistant");
    commands->addWidget(RzMenuButton1, 0, 0);
    commands->addWidget(sumchekedRzBitBtn, 0, 1);
    commands->addWidget(sumclearRzBitBtn, 1, 0);
    commands->addWidget(assistantRzBitBtn2, 1, 1);
    column->addLayout(commands);
    sumRzMemo = MakeSelectionMemo(TabSheet3, "sumRzMemo");
    column->addWidget(sumRzMemo, 1);
    return TabSheet3;
}

void TfrmMaim::ConnectFirstStage() {
    ConnectClick(RzButton50, &TfrmMaim::EditDraingsClick);
    // The drawing list, the hidden list and the random count all run ComboDrawndataChange.
    ConnectChange(ComboDrawndata, &TfrmMaim::ComboDrawndataChange);
    ConnectChange(RzComboBox5, &TfrmMaim::ComboDrawndataChange);
    ConnectChange(randomRzComboBox, &TfrmMaim::ComboDrawndataChange);
    // A page change runs the handler also when code sets the page.
    ConnectGuarded(GenRzPageControl, &QTabWidget::currentChanged, this, &TfrmMaim::GenRzPageControlChange);

    static const Handler rowClicks[] = {&TfrmMaim::RzButton1Click, &TfrmMaim::RzButton11Click,
                                        &TfrmMaim::RzButton21Click, &TfrmMaim::RzButton31Click};
    // Button i goes to handler i / 10. For example, index 24 belongs to position 3.
    for (size_t i = 0; i < DigitButtons.size(); ++i) ConnectClick(DigitButtons[i], rowClicks[i / 10]);
    ConnectChange(RzComboBox1, &TfrmMaim::RzComboBox1Change);
    ConnectChange(RzComboBox2, &TfrmMaim::RzComboBox2Change);
    ConnectChange(RzComboBox3, &TfrmMaim::RzComboBox3Change);
    ConnectChange(RzComboBox4, &TfrmMaim::RzComboBox4Change);
    ConnectClick(RzButton82, &TfrmMaim::RzButton82Click);
    ConnectClick(RzButton42, &TfrmMaim::RzButton42Click);
    ConnectClick(RzButton45, &TfrmMaim::RzButton45Click);
    ConnectClick(RzButton48, &TfrmMaim::RzButton48Click);
    ConnectClick(gensteRzBitBtn, &TfrmMaim::gensteRzBitBtnClick);
    ConnectClick(RzBitBtn15, &TfrmMaim::RzBitBtn15Click);
    ConnectClick(RzBitBtn16, &TfrmMaim::RzBitBtn16Click);
    ConnectClick(RzBitBtn17, &TfrmMaim::RzBitBtn17Click);
    ConnectClick(RzButton83, &TfrmMaim::RzButton83Click);
    // "Clear All" and position 1's "Clear" run the same handler.
    ConnectClick(RzButton41, &TfrmMaim::RzButton83Click);
    ConnectClick(RzButton43, &TfrmMaim::RzButton43Click);
    ConnectClick(RzButton46, &TfrmMaim::RzButton46Click);
    ConnectClick(RzButton49, &TfrmMaim::RzButton49Click);
    ConnectClick(charRzBitBtn, &TfrmMaim::charRzBitBtnClick);
    ConnectClick(RzBitBtn2, &TfrmMaim::RzBitBtn2Click);
    ConnectClick(RzBitBtn3, &TfrmMaim::RzBitBtn3Click);
    ConnectClick(RzBitBtn4, &TfrmMaim::RzBitBtn4Click);
    ConnectClick(RzButton51, &TfrmMaim::SelectAllNumbers1Click);
    ConnectClick(RzButton85, &TfrmMaim::RzButton85Click);
    // A check box's handler runs whenever its state changes, also when code sets it.
    for (QCheckBox* box : sumChecked) ConnectGuarded(box, &QCheckBox::toggled, this, &TfrmMaim::sumChecked0Click);
    ConnectClick(sumchekedRzBitBtn, &TfrmMaim::sumchekedRzBitBtnClick);
    ConnectClick(sumclearRzBitBtn, &TfrmMaim::sumclearRzBitBtnClick);
    ConnectClick(assistantRzBitBtn2, &TfrmMaim::assistantRzBitBtn2Click);
}

// ---- The third stage -----------------------------------------------------------------

QWidget* TfrmMaim::CreateThirdStage() {
    QVBoxLayout* column = MakeStage(this, RzPanel3, "RzPanel3", RzPanel6, "RzPanel6", "  Setup 3: Tickets.",
                                    MenuButtonThree, "MenuButtonThree");
    // Both buttons sit in the title bar and start hidden.
    playRzBitBtn = MakeButton(RzPanel6, "playRzBitBtn", "Play Online");
    printRzBitBtn = MakeButton(RzPanel6, "printRzBitBtn", "Print Tickets >>");
    playRzBitBtn->hide();
    printRzBitBtn->hide();

    RzPageControl3 = new QTabWidget(RzPanel3);
    RzPageControl3->setObjectName("RzPageControl3");
    TabSheet7 = new QWidget;
    TabSheet7->setObjectName("TabSheet7");
    auto* page = new QHBoxLayout(TabSheet7);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(2);
    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    DBGridEhTickets = new QTableView(TabSheet7);
    DBGridEhTickets->setObjectName("DBGridEhTickets");
    // Read-only, selecting whole rows, and several at once. CopySelected1Click reads the selected
    // rows.
    DBGridEhTickets->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridEhTickets->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridEhTickets->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DBGridEhTickets->verticalHeader()->setDefaultSectionSize(20);
    DBGridEhTickets->verticalHeader()->hide();
    DBGridEhTickets->horizontalHeader()->setStretchLastSection(true);
    DBGridEhTickets->setContextMenuPolicy(Qt::CustomContextMenu);
    ConnectGuarded(DBGridEhTickets, &QWidget::customContextMenuRequested, this,
                   [this](const QPoint& at) { PopupMenu3->popup(DBGridEhTickets->viewport()->mapToGlobal(at)); });
    left->addWidget(DBGridEhTickets, 1);

    RzPanel8 = MakePanel(TabSheet7, "RzPanel8");
    auto* bar = new QHBoxLayout(RzPanel8);
    bar->setContentsMargins(2, 0, 2, 0);
    LabelPage = MakeLabel(RzPanel8, "LabelPage", "Total: 0 Page.");
    BitBtnPrior = MakeImageButton(RzPanel8, "BitBtnPrior", TGlyph::ArrowLeft);
    BitBtnNext = MakeImageButton(RzPanel8, "BitBtnNext", TGlyph::ArrowRight);
    bar->addWidget(LabelPage, 1);
    bar->addWidget(BitBtnPrior);
    bar->addWidget(BitBtnNext);
    left->addWidget(RzPanel8);
    page->addLayout(left, 1);

    Panel14 = MakePanel(TabSheet7, "Panel14");
    auto* strip = new QVBoxLayout(Panel14);
    strip->setContentsMargins(0, 0, 0, 0);
    strip->setSpacing(2);
    struct Strip {
        QPushButton* TfrmMaim::*member;
        const char* name;
        const char* hint;
        TGlyph image;
    };
    // Each entry names the member that receives its button. The loop builds the image button with
    // its hint and stores it through the member pointer, so the table order is the strip's
    // top-to-bottom order.
    static const Strip buttons[] = {
        {&TfrmMaim::RzBitBtn5, "RzBitBtn5", "Check Win", TGlyph::Check},
        {&TfrmMaim::RzBitBtn6, "RzBitBtn6", "Save Tickets to Txt File", TGlyph::Disk},
        {&TfrmMaim::RzBitBtn7, "RzBitBtn7", "Print to paper", TGlyph::Page},
        {&TfrmMaim::RzBitBtn8, "RzBitBtn8", "Load Tickets From Txt File", TGlyph::OpenFolder},
        {&TfrmMaim::RzBitBtn9, "RzBitBtn9", "Delete Ticket", TGlyph::Trash},
        {&TfrmMaim::RzBitBtn10, "RzBitBtn10", "Clear All Tickets", TGlyph::Clear},
        {&TfrmMaim::RzBitBtn11, "RzBitBtn11", "Tickets Numbers Statistics", TGlyph::Chart},
        {&TfrmMaim::RzBitBtn12, "RzBitBtn12", "Add Ticket", TGlyph::NewFolder},
        {&TfrmMaim::RzBitBtn13, "RzBitBtn13", "Formate Export", TGlyph::Export},
        {&TfrmMaim::RzBitBtn14, "RzBitBtn14", "Delete 'x' Tag Tickets", TGlyph::Cross},
    };
    for (const Strip& s : buttons) {
        QPushButton* b = MakeImageButton(Panel14, s.name, s.image, s.hint);
        strip->addWidget(b);
        this->*s.member = b;
    }
    strip->addStretch(1);
    page->addWidget(Panel14);

    RzPageControl3->addTab(TabSheet7, "Tickets   ");
    column->addWidget(RzPageControl3, 1);
    return RzPanel3;
}

void TfrmMaim::ConnectThirdStage() {
    // "Check Win" runs BtnOKClick. "Print to paper" and the hidden "Print Tickets >>" both run
    // BitBtnPrintClick.
    ConnectClick(RzBitBtn5, &TfrmMaim::BtnOKClick);
    ConnectGuarded(PopupMenu3, &QMenu::aboutToShow, this, &TfrmMaim::PopupMenu3Popup);
    ConnectClick(BitBtnPrior, &TfrmMaim::BitBtnPriorClick);
    ConnectClick(BitBtnNext, &TfrmMaim::BitBtnNextClick);
    ConnectClick(RzBitBtn6, &TfrmMaim::SaveToTxtFile1Click);
    ConnectClick(RzBitBtn7, &TfrmMaim::BitBtnPrintClick);
    ConnectClick(RzBitBtn8, &TfrmMaim::LoadFromTxtFile1Click);
    ConnectClick(RzBitBtn9, &TfrmMaim::DeleteaTicket1Click);
    ConnectClick(RzBitBtn10, &TfrmMaim::ClearTickets1Click);
    ConnectClick(RzBitBtn11, &TfrmMaim::RzBitBtn11Click);
    ConnectClick(RzBitBtn12, &TfrmMaim::AddaTicket1Click);
    ConnectClick(RzBitBtn13, &TfrmMaim::RzBitBtn13Click);
    ConnectClick(RzBitBtn14, &TfrmMaim::DeleteTagX1Click);
    ConnectClick(playRzBitBtn, &TfrmMaim::playRzBitBtnClick);
    ConnectClick(printRzBitBtn, &TfrmMaim::BitBtnPrintClick);
}
