// The main window's working state in the lottery's Current_Set.ini: restored when the window
// is shown or a lottery is loaded, written when it closes. The keys and their defaults are in
// conditions/WorkingState.
#include "app/U_Main.h"
#include "app/U_Main_startup.h"

#include "lottery/WorkingState.h"
#include "platform/LineReader.h"
#include "platform/SafeFile.h"
#include "lottery/LotteryLoad.h"
#include "lottery/LotterySettings.h"
#include "widgets/U_Application.h"
#include "lottery/U_DataMod.h"
#include "tickets/TicketBuilds.h"
#include "tickets/TicketPaging.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTableView>

void TfrmMaim::LoadCurrentSet() {
    TLotterySettings& lottery = Lottery();
    const std::string currentSet = CurrentSetPath(lottery.LotteryDir);
    if (!lottery.LotteryDir.empty() && FileExists(currentSet)) {
        RzRegIniFile.SetPath(currentSet);
        const TWorkingState state = ReadWorkingState(RzRegIniFile);
        ComboDrawndata->setCurrentIndex(SavedDrawingIndex(state.DraingsIndex, ComboDrawndata->count()));
        ShowLinkTexts(state.Links);
        const auto& texts = state.SelectedNumbers;
        ApplySelectedNumbers(QString::fromStdString(texts[0]), QString::fromStdString(texts[1]),
                             QString::fromStdString(texts[2]), QString::fromStdString(texts[3]));
        ComboRight->setEditText(QString::fromStdString(state.RightCountValue));
        const bool counted = RestoreTicketCounters(lottery, state.CurrentPage);
        // The page table is refilled from the tickets file too, so the rows shown always
        // belong to the counters above (the file is shared and may have changed meanwhile).
        // With a database the start said cannot be written the page kept there is shown as it is.
        if (DataMod && DataMod->daConnect.Connected() && !StartFoundUnsavable(TSavedWork::Database, lottery.AppDir))
            RunGuarded([this] { PageReload(); });
        ComboDrawndataChange();
        ShowTicketTotals(counted);
        SetHint(DBGridEhTickets, QString("Current Page: %1").arg(lottery.CurrentPage));
        GenRzPageControl->setCurrentIndex(state.PageIndex);
        SetItemIndex(randomRzComboBox, state.ranComboBox);
        RzPageControl2Change();
        ShowProgramName();
    }
    std::vector<std::string> lines;
    if (ReadTextLines(RandomLinesFile(lottery.AppDir), lines)) {
        randomRzListBox->clear();
        for (const auto& line : lines) randomRzListBox->addItem(QString::fromStdString(line));
    }
}

void TfrmMaim::SaveCurrentSet() {
    const TLotterySettings& lottery = Lottery();
    // Without a lottery there is no folder to keep its state in.
    if (lottery.LotteryDir.empty()) return;
    TWorkingState state;
    for (int p = 1; p <= 4; ++p)
        state.SelectedNumbers[static_cast<size_t>(p - 1)] = SelectedNumbersText(lottery.PosSelection(p));
    RzRegIniFile.SetPath(CurrentSetPath(lottery.LotteryDir));
    state.DraingsIndex = ComboDrawndata->currentIndex();
    state.RightCountValue = ComboRight->currentText().toStdString();
    state.TotalPages = lottery.TotalPages;
    state.CurrentPage = lottery.CurrentPage;
    state.TicketCount = lottery.TicketCount;
    state.Width = width();
    state.Height = height();
    state.PageIndex = GenRzPageControl->currentIndex();
    state.ranComboBox = randomRzComboBox->currentIndex();
    state.Run = RunCount;
    WriteWorkingState(RzRegIniFile, state);
}
