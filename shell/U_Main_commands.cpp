// The main window's commands of the shell: lottery change, drawings, projects, statistics
// and prediction windows, links and tools. Empty bodies are commands still to come.
#include "shell/U_Main.h"

#include "evaluation/U_FilterRepForm.h"
#include "shell/LotterySettings.h"
#include "shell/U_DrawingsUpdateForm.h"
#include "shell/U_EditDrawings.h"
#include "statistics/U_StatisticForm.h"
#include "tickets/U_formateexp.h"

void TfrmMaim::BtnNewClick() {}
void TfrmMaim::MnuWelcomeClick() {}
void TfrmMaim::EditDraingsClick() {
    CloseStatisticsForm();
    TDrawingsForm form(this);
    DrawingsForm = &form;
    // The editor refreshes this window's drawings itself as it closes.
    form.MainLoadPlayLottery = [this] { LoadPlayLottery(); };
    form.MainLoadDrawnIndexList = [this] { LoadDrawnIndexList(); };
    form.exec();
}
void TfrmMaim::BttPredictionClick() {}
void TfrmMaim::BtnOpenClick() {}
void TfrmMaim::BtnSaveClick() {}
void TfrmMaim::BtnOKClick() {}
void TfrmMaim::videoButtonClick() {}
void TfrmMaim::onlineToolButtonClick() {}
void TfrmMaim::BtnInternetClick() {}
void TfrmMaim::RzBitBtn11Click() {}
void TfrmMaim::RzBitBtn13Click() {
    TforexpForm form(this);
    forexpForm = &form;
    form.exec();
}
void TfrmMaim::playRzBitBtnClick() {}
void TfrmMaim::TimerTimer() {}
void TfrmMaim::DrawingsUpdate2Click() {
    CloseStatisticsForm();
    DrawingsUpdate1Click();
}
void TfrmMaim::DisplaySet1Click() {}
void TfrmMaim::Notepad1Click() {}
void TfrmMaim::calculatorcounter1Click() {}
void TfrmMaim::Manual1Click() {}
void TfrmMaim::DrawingsUpdate1Click() {
    // Without a server of the player's choice, the program's own web site.
    TupdateForm form(this, Websiteurl);
    updateForm = &form;
    form.MainLoadDrawnIndexList = [this] { LoadDrawnIndexList(); };
    form.exec();
}
void TfrmMaim::Share1Click() {}
void TfrmMaim::VisitUsBlog1Click() {}
void TfrmMaim::VisitUsOnFacebook1Click() {}
void TfrmMaim::VisitUsOnTwitter1Click() {}
void TfrmMaim::CheckUpdate1Click() {}
void TfrmMaim::VisitHomepage1Click() {}
void TfrmMaim::ContactUs1Click() {}
void TfrmMaim::SubmitBug1Click() {}
void TfrmMaim::About1Click() {}
void TfrmMaim::ShowLastFilteringReport1Click() {
    // The report window lives from start-up on; showing it reopens the last run's rows.
    if (!filterrepForm) return;
    filterrepForm->show();
    filterrepForm->raise();
    filterrepForm->activateWindow();
}

void TfrmMaim::CloseStatisticsForm() {
    // The statistics window reads the drawings file: it closes before the file may change.
    if (Lottery().StatisticsFormOpen && statisticForm) statisticForm->close();
    Lottery().StatisticsFormOpen = false;
}
