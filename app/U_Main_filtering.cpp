// The main window's start of a filtering run: the checked filter rows become records, the
// wait dialog runs them over the tickets, then the page is reloaded and the report shown.
#include "app/U_Main.h"
#include "app/U_Main_stages.h"
#include "conditions/ui/U_FilterGridSource.h"
#include "evaluation/ConditionParsers.h"
#include "evaluation/ui/U_FilterRepForm.h"
#include "evaluation/ui/U_FilteringForm.h"
#include "lottery/LotterySettings.h"
#include "lottery/U_DataMod.h"
#include "platform/Exceptions.h"
#include "tickets/TicketPaging.h"
#include "tickets/U_buildtickets.h"
#include "widgets/TDataSource.h"
#include "widgets/U_Application.h"
#include "widgets/U_Glyphs.h"
#include "widgets/U_WindowParts.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <exception>

namespace {

void PostPendingEdit(TADOQuery& filters) {
    if (!filters.Active() || filters.IsEmpty()) return;
    filters.Edit();
    filters.Post();
}

}  // namespace

void TfrmMaim::BitBtnFilteringClick() {
    if (filterrepForm && filterrepForm->isVisible()) filterrepForm->close();
    if (!DataMod) return;

    PostPendingEdit(DataMod->QueFilters);
    for (QTableView* grid : {DBGridEhFBase, DBGridEhAdv1, DBGridEhAdv2})
        if (grid->isVisible()) MoveOffConditionCell(grid);
    PostPendingEdit(DataMod->QueFilters);

    const std::string logicalCondition = ComboRight->currentText().toStdString();
    if (!LogicalConditionAccepted(logicalCondition)) {
        QMessageBox::information(PlayerWindow(this), "Error", "[Logical Condition] formate error!");
        ComboRight->setFocus();
        return;
    }

    TADOQuery& tickets = DataMod->QueTickets;
    if (!tickets.Active() || tickets.IsEmpty())
        return ThrowIfTicketsFileUnreadable(Lottery().TicketsFile, "Cannot read file:  ");

    std::vector<TFilters_Structure> records;
    try {
        // Read through a query of its own that goes once read: no query stays open behind it.
        TADOQuery checked(&DataMod->daConnect, "checkedFilters");
        records = CheckedFilterRecords(checked);
    } catch (const EFilterConditionError& e) {
        QMessageBox::information(PlayerWindow(this), "Tip", QString::fromStdString(e.what()));
        return;
    }

    TLotterySettings& lottery = Lottery();
    std::shared_ptr<TFilteringState> run;
    {
        TfilteringForm dialog(this, {std::move(records), logicalCondition, lottery.DigitCount, lottery.MaxNumber,
                                     lottery.LastDrawn, lottery.TicketsFile, DataMod->daConnect.DatabasePath()});
        filteringForm = &dialog;
        dialog.exec();
        run = dialog.RunState();
    }

    // However the run ended, the page shows the tickets file as it now is: a finished run
    // rewrote every ticket it counted; any other run left the file as it was.
    EmptyTicketsTable(tickets);
    std::exception_ptr uncounted;  // the tickets file could not be read: no count is shown
    if (run && run->Result == TFilteringResult::Finished) {
        lottery.TicketCount = static_cast<int>(run->Total);
        lottery.TotalPages = TicketPagesOf(run->Total);
    } else {
        try {
            RecountTickets(lottery);
        } catch (const EFileError&) {
            uncounted = std::current_exception();
        }
    }
    ShowTicketTotals(!uncounted, "Total ");
    lottery.CurrentPage = 1;
    try {
        PageReload();
    } catch (const std::exception&) {
        // The page stays empty; the counts above already tell how many tickets there are.
        SetHint(DBGridEhTickets, QString("Current Page: %1").arg(lottery.CurrentPage));
    }

    // A run that failed changed nothing: say why, and offer neither report nor deletion.
    if (run && run->Result == TFilteringResult::Failed) {
        ShowExceptionMessage(QString::fromStdString(run->Error));
        return;
    }
    if (uncounted) std::rethrow_exception(uncounted);

    // An aborted run changed nothing and counted only part of the tickets: the report would
    // show the previous run's figures and a deletion would go by the previous run's marks.
    if (!run || run->Result != TFilteringResult::Finished) {
        QMessageBox::information(PlayerWindow(this), "Tip", "Filtering was aborted: the tickets are unchanged.");
        return;
    }

    if (filterrepForm) filterrepForm->exec();
    if (QMessageBox::warning(PlayerWindow(this), "Tip!", "Delete all failed lines ?",
                             QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        DeleteTagX1Click();
}
