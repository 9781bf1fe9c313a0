// The main window's statistics commands: the statistics window on one of its pages.
#include "app/U_Main.h"
#include "statistics/StatisticPages.h"
#include "statistics/ui/U_StatisticForm.h"

#include <QTableView>

namespace {

// Every menu handler below goes through here with one page of the statistics window. The page is
// passed as its plain int index, and OpenStatisticForm decides whether a new window is made or an
// open one is reused.
void OpenPage(TfrmMaim* main, TStatisticPage page) { OpenStatisticForm(main, static_cast<int>(page)); }

}  // namespace

// Opens the statistics window without naming a page.
void TfrmMaim::BtnInsertImageClick() { OpenStatisticForm(this); }
void TfrmMaim::ComprehensiveAnalyze1Click() { OpenPage(this, TStatisticPage::Base); }
void TfrmMaim::DrawingsDistributing1Click() { OpenPage(this, TStatisticPage::DrawingsDistributing); }
void TfrmMaim::DrawingsNumber1Click() { OpenPage(this, TStatisticPage::Drawings); }
void TfrmMaim::HotColdAnalyze1Click() { OpenPage(this, TStatisticPage::HotCold); }
void TfrmMaim::OddEvenAnalyze1Click() { OpenPage(this, TStatisticPage::OddEven); }
void TfrmMaim::BigSmallAnalyze1Click() { OpenPage(this, TStatisticPage::HighLow); }
void TfrmMaim::BeJoinedAnalyze1Click() { OpenPage(this, TStatisticPage::Successive); }
void TfrmMaim::SumAnalyze1Click() { OpenPage(this, TStatisticPage::Sum); }
void TfrmMaim::ApartAnalyze1Click() { OpenPage(this, TStatisticPage::Distance); }
void TfrmMaim::IntervalAnalyze1Click() { OpenPage(this, TStatisticPage::Range); }
void TfrmMaim::ACAnalyze1Click() { OpenPage(this, TStatisticPage::AC); }
void TfrmMaim::ResidueAnalyze1Click() { OpenPage(this, TStatisticPage::Divided); }
void TfrmMaim::MultipleAnalyze1Click() { OpenPage(this, TStatisticPage::Multiple); }
void TfrmMaim::SameTheTimeAppearCountAnalyze1Click() { OpenPage(this, TStatisticPage::AppearCount); }
void TfrmMaim::DraingsAnalyze1Click() { OpenPage(this, TStatisticPage::PriorDrawings); }

// Whether a window was open is taken before OpenStatisticForm, because that call may create one.
// Only a window it has just made gets row 0, column 2 of its Base grid as the current cell. A
// window that was already open keeps the player's cell. A grid without a model gets an invalid
// index. A null form ends the command.
void TfrmMaim::ChartGraph1Click() {
    const bool open = statisticForm;
    TstatisticForm* form = OpenStatisticForm(this);
    if (!form) return;
    if (!open) {
        QTableView* grid = form->Grid(static_cast<int>(TStatisticPage::Base));
        grid->setCurrentIndex(grid->model() ? grid->model()->index(0, 2) : QModelIndex());
    }
    form->BtnInsertImageClick();
}
