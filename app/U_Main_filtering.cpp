// The main window's start of a filtering run: the checked filter rows become records, the
// wait dialog runs them over the tickets, then the page is reloaded and the report shown. The
// third stage, the ticket list the run fills, is built and connected here too.
#include "app/U_Main.h"
#include "app/U_Main_stages.h"
#include "conditions/ui/U_FilterGridSource.h"
#include "evaluation/ConditionParsers.h"
#include "evaluation/ui/U_FilterRepForm.h"
#include "evaluation/ui/U_FilteringForm.h"
#include "lottery/LotterySettings.h"
#include "lottery/U_DataMod.h"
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
        QMessageBox::information(this, "Error", "[Logical Condition] formate error!");
        ComboRight->setFocus();
        return;
    }

    TADOQuery& tickets = DataMod->QueTickets;
    if (!tickets.Active() || tickets.IsEmpty()) return;

    std::vector<TFilters_Structure> records;
    try {
        records = CheckedFilterRecords(DataMod->tmpQuery);
    } catch (const EFilterConditionError& e) {
        QMessageBox::information(this, "Tip", QString::fromStdString(e.what()));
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
    if (run && run->Result == TFilteringResult::Finished) {
        lottery.TicketCount = static_cast<int>(run->Total);
        lottery.TotalPages = TicketPagesOf(run->Total);
    } else {
        lottery.TotalPages = CountTicketPages(lottery.TicketsFile);
        lottery.TicketCount = CountTickets(lottery.TicketsFile);
    }
    LabelPage->setText(QString("Total %1 Pages.").arg(lottery.TotalPages));
    LabelTotal->setText(QString("Total %1 Tickets.").arg(lottery.TicketCount));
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

    // An aborted run changed nothing and counted only part of the tickets: the report would
    // show the previous run's figures and a deletion would go by the previous run's marks.
    if (!run || run->Result != TFilteringResult::Finished) {
        QMessageBox::information(this, "Tip", "Filtering was aborted: the tickets are unchanged.");
        return;
    }

    if (filterrepForm) filterrepForm->exec();
    if (QMessageBox::warning(this, "Tip!", "Delete all failed lines ?", QMessageBox::Yes | QMessageBox::No) ==
        QMessageBox::Yes)
        DeleteTagX1Click();
}

// ---- The third stage -----------------------------------------------------------------

QWidget* TfrmMaim::CreateThirdStage() {
    QVBoxLayout* column = MakeStage(this, RzPanel3, "RzPanel3", RzPanel6, "RzPanel6", "  Setup 3: Tickets.",
                                    MenuButtonThree, "MenuButtonThree");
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
    static const Strip buttons[] = {
        {&TfrmMaim::RzBitBtn5, "RzBitBtn5", "Check Win", TGlyph::Check},
        {&TfrmMaim::RzBitBtn6, "RzBitBtn6", "Save Tickets to Txt File", TGlyph::Disk},
        {&TfrmMaim::RzBitBtn7, "RzBitBtn7", "Print to paper", TGlyph::Page},
        {&TfrmMaim::RzBitBtn8, "RzBitBtn8", "Load Tickets From Txt File", TGlyph::OpenFolder},
        {&TfrmMaim::RzBitBtn9, "RzBitBtn9", "Delete Ticket", TGlyph::Trash},
        {&TfrmMaim::RzBitBtn10, "RzBitBtn10", "Clear All Tickets", TGlyph::Reset},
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
