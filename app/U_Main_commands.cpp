// The main window's commands of the shell: lottery change, drawings, projects, statistics
// and prediction windows, links and tools. The hidden "System Set" has no action.
#include "app/U_Main.h"

#include "evaluation/ui/U_FilterRepForm.h"
#include "tickets/TicketBuilds.h"
#include "tickets/ui/U_formateexp.h"
#include "platform/Exceptions.h"
#include "platform/SafeFile.h"
#include "conditions/FilterSets.h"
#include "lottery/FiltersCopy.h"
#include "lottery/LotterySettings.h"
#include "lottery/Projects.h"
#include "app/U_AboutForm.h"
#include "app/U_Main_startup.h"
#include "widgets/U_Application.h"
#include "lottery/U_DataMod.h"
#include "lottery/ui/U_DrawingsUpdateForm.h"
#include "lottery/ui/U_EditDrawings.h"
#include "widgets/U_Links.h"
#include "lottery/ui/U_SelectLottery.h"
#include "app/U_Tools.h"
#include "app/U_Video.h"
#include "statistics/ui/U_StatisticForm.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace {

// The program's own web site, opened by the hidden "Home" button.
const char* const kHomePage = "https://www.corvane.com/";
const char* const kProjectFilter = "Project file(*.pr2)";

TADOConnection& LotteryDatabase() {
    if (!DataMod) throw EDatabaseError("Connection is not open");
    return DataMod->daConnect;
}

QString ProgramFolder() { return QString::fromStdString(Lottery().AppDir); }

bool VideoTutorialsExist() { return FileExists(Lottery().AppDir + "read2.ini"); }

void ShowTip(QWidget* owner, const QString& text) {
    QMessageBox::information(PlayerWindow(owner), "Tip!", text, QMessageBox::Ok);
}

}  // namespace

void TfrmMaim::CreateShellCommands() {
    // The menu's "Load Project" runs the same command as the tool button.
    ConnectGuarded(LoadProject1, &QAction::triggered, this, &TfrmMaim::BtnOpenClick);
}

// ---- Lottery change and drawings -----------------------------------------------------

void TfrmMaim::SaveFiltersData() {
    const TLotterySettings& lottery = Lottery();
    SaveFiltersToFile(LotteryDatabase(), FiltersStagingPath(lottery.AppDir), LotteryFiltersPath(lottery.LotteryDir));
}

void TfrmMaim::LoadFiltersData(const std::string& path) {
    LoadFiltersFromFile(LotteryDatabase(), path);
    RzPageControl2Change();
}

void TfrmMaim::BtnNewClick() { MnuWelcome->trigger(); }

void TfrmMaim::MnuWelcomeClick() {
    CloseStatisticsForm();
    // What was selected on the lottery being left is kept, so that cancelling the dialog or
    // coming back to this lottery later brings it back. A save that fails is shown, and the
    // player may still choose a lottery: otherwise no lottery could be chosen until a restart.
    RunGuarded([this] {
        SaveCurrentSet();
        SaveFiltersData();
    });
    {
        TLotteryForm form(this);
        LotteryForm = &form;
        form.LoadFiltersData = [this](const std::string& file) { LoadFiltersData(file); };
        form.LoadPlayLottery = [this] { LoadPlayLottery(); };
        form.exec();
    }
    LoadCurrentSet();
}

void TfrmMaim::EditDraingsClick() {
    CloseStatisticsForm();
    TDrawingsForm form(this);
    DrawingsForm = &form;
    // The editor refreshes this window's drawings itself as it closes.
    form.MainLoadPlayLottery = [this] { LoadPlayLottery(); };
    form.MainLoadDrawnIndexList = [this] { LoadDrawnIndexList(); };
    form.exec();
}

// ---- Projects ------------------------------------------------------------------------

void TfrmMaim::BtnSaveClick() {
    const QString chosen = QString::fromStdString(RunFileDialog(this, QFileDialog::AcceptSave, kProjectFilter));
    if (chosen.isEmpty()) return;
    const std::string name = ProjectFileName(chosen.toStdString());
    // Checked before anything is written: such a name would put the parts outside the folder.
    const std::string refusal = ProjectNameRefusal(name);
    if (!refusal.empty()) throw EFileError(refusal);

    SaveCurrentSet();
    // A save of this project cut short is settled first: the questions are of the files as they are.
    SettleSaveLeftUnfinished(Lottery().AppDir);
    const bool earlier = FileExists(name);
    if (earlier &&
        QMessageBox::warning(PlayerWindow(this), "Tip!", QString("File already exists, overwrite") + QChar(0xFF1F),
                             QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // A project named like a filter set keeps its filters in the set's folder.
    const std::string shared = ProjectSaveFiltersQuestion(name);
    if (!shared.empty() && !AskBeforeReplacing(this, shared, "SharedFilters")) return;

    const std::string randomLines = RandomLinesFile(Lottery().AppDir);
    TUntoldRandomLines untold = TUntoldRandomLines::Refuse;
    const std::string question = UntoldRandomLinesQuestion(randomLines, name);
    if (!question.empty()) {
        if (!AskBeforeReplacing(this, question, "UntoldRandomLines")) {
            ShowTip(this, QString::fromStdString("Nothing was saved: the project \"" + name +
                                                 "\" and its random lines are as they were."));
            return;
        }
        untold = TUntoldRandomLines::Delete;
    }
    const std::vector<std::string> failures = SaveProjectFiles(LotteryDatabase(), Lottery(), randomLines, name, untold);
    if (!failures.empty()) {
        QStringList lines;
        for (const std::string& f : failures) lines << QString::fromStdString(f);
        ShowExceptionMessage("The project was not saved completely:\n" + lines.join("\n") +
                             (earlier ? "\nNothing was replaced: a project saved earlier under this name is as it was."
                                      : "\nNothing was saved under this name."));
        return;
    }
    ShowTip(this, "Project has been saved to: " + chosen);
}

void TfrmMaim::BtnOpenClick() {
    const QString chosen = QString::fromStdString(RunFileDialog(this, QFileDialog::AcceptOpen, kProjectFilter));
    // A cancelled dialog changes nothing.
    if (chosen.isEmpty()) return;
    // A save of this project cut short is settled before its files are looked at.
    SettleSaveLeftUnfinished(Lottery().AppDir);
    // Whole files the player may have changed on purpose: loaded as they are once he says so.
    TChangedParts changed = TChangedParts::Refuse;
    const std::string question = ChangedProjectPartsQuestion(chosen.toStdString());
    if (!question.empty()) {
        if (!AskBeforeReplacing(this, question, "ChangedProjectParts")) return;
        changed = TChangedParts::Load;
    }
    std::string notice;
    try {
        notice = LoadProjectFiles(LotteryDatabase(), Lottery(), RandomLinesFile(Lottery().AppDir), chosen.toStdString(),
                                  changed);
    } catch (const std::exception&) {
        // A load that could not even be undone left its journal: settled before the player goes on.
        if (ProjectLoadLeftUnfinished(Lottery().AppDir) &&
            !SettleUnfinishedProjectLoad(*DataMod, Lottery().AppDir)) {
            QCoreApplication::quit();  // the player chose to quit: nothing more on the mix
            return;
        }
        throw;
    }
    // What became of an earlier load that could not be settled as its record said.
    if (!notice.empty()) QMessageBox::warning(PlayerWindow(this), "Tip!", QString::fromStdString(notice));

    // The tickets, the filters and the random lines of the project on show.
    FullReload();
    RzPageControl2Change();
    ShowTip(this, "Project has been open from: " + chosen);
    // The show handler reloads the lottery with the project's working state.
    FormShow();
}

bool AskBeforeReplacing(QWidget* owner, const std::string& question, const QString& name) {
    QMessageBox ask(QMessageBox::Warning, "Tip!", QString::fromStdString(question), QMessageBox::Yes | QMessageBox::No,
                    PlayerWindow(owner));
    ask.setObjectName(name);
    ask.setTextFormat(Qt::PlainText);
    ask.setDefaultButton(QMessageBox::No);
    return ask.exec() == QMessageBox::Yes;
}

// ---- Windows of other stages ---------------------------------------------------------

void TfrmMaim::RzBitBtn13Click() {
    TforexpForm form(this);
    forexpForm = &form;
    form.exec();
}
void TfrmMaim::DrawingsUpdate2Click() {
    CloseStatisticsForm();
    DrawingsUpdate1Click();
}
void TfrmMaim::DrawingsUpdate1Click() {
    // Without a server of the player's choice, the program's own web site: the settings may
    // name none.
    TupdateForm form(this, Websiteurl.trimmed().isEmpty() ? QString(kHomePage) : Websiteurl);
    updateForm = &form;
    form.MainLoadDrawnIndexList = [this] { LoadDrawnIndexList(); };
    form.exec();
}

void TfrmMaim::ShowLastFilteringReport1Click() {
    // The report window lives from start-up on; showing it reopens the last run's rows.
    if (!filterrepForm) return;
    filterrepForm->show();
    filterrepForm->raise();
    filterrepForm->activateWindow();
}

// ---- About, video, first run ---------------------------------------------------------

void TfrmMaim::About1Click() {
    TaboutForm form(this);
    aboutForm = &form;
    form.ProgramName = ProgramName;
    form.Websiteurl = Websiteurl;
    form.Mailtourl = Mailtourl;
    form.exec();
}

void TfrmMaim::videoButtonClick() {
    if (!VideoTutorialsExist()) return;
    TFormVideo form(this);
    FormVideo = &form;
    form.WatchVideoTutorialurl = WatchVideoTutorialurl;
    form.exec();
}

void TfrmMaim::TimerTimer() {
    Timer->stop();
    if (RunCount == 0 && VideoTutorialsExist() &&
        QMessageBox::information(PlayerWindow(this), "Tip!",
                                 "This is your first time to run the program, do you want to watch the video "
                                 "tutorial ?",
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        videoButtonClick();
    ++RunCount;
}

// ---- Links ---------------------------------------------------------------------------

void TfrmMaim::Manual1Click() {
    const std::string manual = Lottery().AppDir + "Manual.Chm";
    if (FileExists(manual)) QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(manual)));
}

void TfrmMaim::VisitHomepage1Click() { OpenLink(Websiteurl); }
void TfrmMaim::Share1Click() { OpenLink(Websiteshare); }
void TfrmMaim::VisitUsBlog1Click() { OpenLink(Blog); }
void TfrmMaim::VisitUsOnFacebook1Click() { OpenLink(Facebook); }
void TfrmMaim::VisitUsOnTwitter1Click() { OpenLink(Twritter); }
void TfrmMaim::onlineToolButtonClick() { OpenLink(Websitehelpurl); }
void TfrmMaim::playRzBitBtnClick() { OpenLink(Websitemylotto); }
void TfrmMaim::BtnInternetClick() { OpenLink(kHomePage); }

void TfrmMaim::ContactUs1Click() {
    // Without an address the mail program still opens a new mail, with no recipient.
    if (Mailtourl.trimmed().isEmpty())
        QDesktopServices::openUrl(QUrl("mailto:"));
    else
        OpenLink("mailto:" + Mailtourl.trimmed());
}

void TfrmMaim::SubmitBug1Click() { ContactUs1Click(); }

// ---- Tools ---------------------------------------------------------------------------

void TfrmMaim::CheckUpdate1Click() { RunUpdater(ProgramFolder()); }
void TfrmMaim::DisplaySet1Click() {}
void TfrmMaim::Notepad1Click() { RunFirstProgramFound(TextEditorPrograms()); }
void TfrmMaim::calculatorcounter1Click() { RunFirstProgramFound(CalculatorPrograms()); }

void TfrmMaim::CloseStatisticsForm() {
    // The statistics window reads the drawings file: it closes before the file may change.
    if (Lottery().StatisticsFormOpen && statisticForm) statisticForm->close();
    Lottery().StatisticsFormOpen = false;
}
