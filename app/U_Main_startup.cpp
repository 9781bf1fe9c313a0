#include "app/U_Main_startup.h"

#include "evaluation/ui/U_FilterRepForm.h"
#include "platform/FolderLock.h"
#include "platform/IniFile.h"
#include "lottery/FiltersCopy.h"
#include "lottery/LotteryLoad.h"
#include "lottery/ProgramFolderCheck.h"
#include "lottery/LotterySettings.h"
#include "lottery/Projects.h"
#include "platform/Dataset.h"
#include "platform/Exceptions.h"
#include "platform/SafeFile.h"
#include "platform/SaveTogether.h"
#include "tickets/TicketBuilds.h"
#include "widgets/U_Application.h"
#include "lottery/U_DataMod.h"
#include "app/U_Main.h"
#include "app/U_flash.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QThread>

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Keeps the splash on screen for `ms` milliseconds. Window-system events are handled
// meanwhile so the splash gets painted once it is mapped; user input waits.
void ShowSplashFor(int ms) {
    if (!FixedPausesOn()) return;
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(20, deadline.remainingTime())));
    }
}

// What the start-up told the player cannot be saved, with the file or folder tried.
std::vector<std::pair<TSavedWork, std::string>> unsavable;

// Each thing the program saves in the program folder `appDir`, tried as its save would go, for
// the lottery Lottery_Set.ini names.
std::vector<TUnsavable> TryWhatIsSaved(const std::string& appDir) {
    TLotterySettings lottery;
    lottery.AppDir = appDir;
    TRzRegIniFile ini;
    LoadPlayLotterySettings(lottery, ini);
    const std::tuple<TSavedWork, const char*, std::string> files[] = {
        {TSavedWork::Settings, "the lottery settings", LotterySetPath(appDir)},
        {TSavedWork::Settings, "the prediction settings", CurrentSetPath(appDir)},
        {TSavedWork::Settings, "the print settings", appDir + "Print_Set.ini"},
        {TSavedWork::WorkingState, "the lottery's working state", CurrentSetPath(lottery.LotteryDir)},
        {TSavedWork::Tickets, "the tickets", lottery.TicketsFile},
        {TSavedWork::RandomLines, "the random lines", RandomLinesFile(appDir)},
        {TSavedWork::Drawings, "the drawings", lottery.DrawingsFile},
        {TSavedWork::Filters, "the filters", FiltersStagingPath(appDir)},
        {TSavedWork::Filters, "the lottery's filters", LotteryFiltersPath(lottery.LotteryDir)},
    };
    std::vector<TUnsavable> refused;
    for (const auto& [work, what, path] : files) {
        std::string why = SaveRefusal(path);
        if (why.empty()) continue;
        unsavable.emplace_back(work, path);
        refused.push_back({what, std::move(why)});
    }
    // A database that cannot be opened is told when the data module opens it.
    const std::string database = TDataMod::LotteryDatabasePath(appDir);
    TADOConnection probe;
    try {
        probe.Open(database);
    } catch (const EDatabaseError&) {
        return refused;
    }
    if (std::string why = DatabaseWriteRefusal(probe); !why.empty()) {
        unsavable.emplace_back(TSavedWork::Database, appDir);
        refused.push_back({"the conditions and lotteries", "Cannot write file:  " + database + " (" + why + ")"});
    }
    return refused;
}

}  // namespace

bool SettleUnfinishedProjectLoad(TDataMod& dataMod, const std::string& appDir) {
    for (;;) {
        std::string openFailure;
        // A database the start could not open may be free by now.
        if (!dataMod.daConnect.Connected() && ProjectLoadLeftUnfinished(appDir)) {
            try {
                dataMod.DataModuleCreate();
            } catch (const std::exception& e) {
                openFailure = e.what();
            }
        }
        std::string why;
        try {
            const TProjectLoadRecovery recovery = RecoverProjectLoad(dataMod.daConnect, appDir);
            if (!recovery.Notice.empty())
                QMessageBox::warning(PlayerWindow(), ApplicationTitle(), QString::fromStdString(recovery.Notice));
            return true;
        } catch (const std::exception& e) {
            why = dataMod.daConnect.Connected() || openFailure.empty() ? e.what() : openFailure;
        }
        QMessageBox box(QMessageBox::Critical, ApplicationTitle(),
                        QString::fromStdString(
                            "The last project load could not be finished or undone:\n" + why +
                            "\n\nUntil it is, the work may be partly that project's and partly what was there before, "
                            "so the program does not go on with it. Retry once the cause is gone, or Quit."),
                        QMessageBox::Retry | QMessageBox::Close, PlayerWindow());
        box.button(QMessageBox::Close)->setText("Quit");
        box.setDefaultButton(QMessageBox::Retry);
        if (box.exec() != QMessageBox::Retry) return false;
    }
}

void SettleSaveLeftUnfinished(const std::string& appDir) {
    const std::string record = SaveRecordPath(appDir);
    if (!SaveLeftUnfinished(record)) return;
    std::string notice;
    try {
        notice = SettleUnfinishedSave(record).Notice;
    } catch (const std::exception& e) {
        notice = std::string("The last save of several files was cut short and cannot be settled yet:\n") + e.what() +
                 "\n\nIts record, \"" + record +
                 "\", is kept: it is tried again at the next start and before the next save or load of a project.";
    }
    if (!notice.empty()) QMessageBox::warning(PlayerWindow(), ApplicationTitle(), QString::fromStdString(notice));
}

TProgramWindows::TProgramWindows() = default;

TProgramWindows::~TProgramWindows() {
    // Owned by the main window too: freed first, so the two owners never both delete it.
    filterrep.reset();
    // The main window's handlers may still reach the data module while it closes.
    main.reset();
    DataMod = nullptr;
    dataMod.reset();
}

bool HoldProgramFolder(const std::string& appDir) {
    unsavable.clear();
    std::string why;
    const TFolderLock lock = HoldFolderLock(appDir, &why);
    const std::string writeRefusal = FolderWriteRefusal(appDir);
    const std::string unlocked =
        "\nWithout its lock another program could work on the folder at the same time, so "
        "this start ends without changing anything.";
    std::string refusal;
    if (lock == TFolderLock::InUse)
        refusal = "The program is already running on the folder " + appDir +
                  "\nOnly one may work on a folder at a time, so this start ends without changing anything.";
    else if (lock == TFolderLock::Link)
        refusal =
            "The lock file " + FolderLockPath(appDir) + " is a link, which the program does not follow." + unlocked;
    // Without the lock a folder nobody can write is safe to look at.
    else if (lock == TFolderLock::Unavailable && writeRefusal.empty())
        refusal = "The folder " + appDir + " cannot be locked: " + FolderLockPath(appDir) + " (" + why + ")" + unlocked;
    if (!refusal.empty()) {
        QMessageBox::critical(PlayerWindow(), ApplicationTitle(), QString::fromStdString(refusal));
        return false;
    }
    const std::string message = UnsavableWorkMessage(appDir, TryWhatIsSaved(appDir));
    if (!message.empty()) QMessageBox::warning(PlayerWindow(), ApplicationTitle(), QString::fromStdString(message));
    return true;
}

bool StartFoundUnsavable(TSavedWork what, const std::string& path) {
    return std::find(unsavable.begin(), unsavable.end(), std::make_pair(what, path)) != unsavable.end();
}

std::unique_ptr<TProgramWindows> StartProgram(const std::string& appDir) {
    // Before anything is read or written: a load under way in the other program is its own.
    if (!HoldProgramFolder(appDir)) return nullptr;
    Lottery().AppDir = appDir;
    RemoveStaleTemporaryFiles(Lottery());
    // A settings file that could not be read whole was kept aside at its rewrite: say where.
    TRzRegIniFile::SetSetAsideNotice([](const std::string& message) {
        QMessageBox::warning(PlayerWindow(), ApplicationTitle(), QString::fromStdString(message));
    });

    auto windows = std::make_unique<TProgramWindows>();
    bool quit = false;
    const bool started = RunGuarded([&] {
        QPointer<Tfrmflash> splash = new Tfrmflash(appDir);
        frmflash = splash;
        splash->show();
        splash->repaint();
        ShowSplashFor(1000);

        windows->main = std::make_unique<TfrmMaim>();
        frmMaim = windows->main.get();
        windows->dataMod = std::make_unique<TDataMod>(appDir);
        DataMod = windows->dataMod.get();
        // A database that cannot be opened is shown; the program starts without it.
        RunGuarded([&] { DataMod->DataModuleCreate(); });
        if (!SettleUnfinishedProjectLoad(*DataMod, appDir)) {
            quit = true;
            if (splash) splash->close();
            return;
        }
        SettleSaveLeftUnfinished(appDir);
        // The filtering run and its menu item show the report through this one window. Every
        // other window is made by the command that shows it, when it shows it.
        // Owned by the main window: above it, never above other programs' windows.
        windows->filterrep = std::make_unique<TfilterrepForm>(windows->main.get());
        filterrepForm = windows->filterrep.get();

        if (splash) splash->close();  // frees it
    });
    if (!started || quit) return nullptr;
    return windows;
}
