// Start-up: splash, the main window, the data module and the long-lived windows, then the
// message loop until the main window closes.
#include "conditions/U_NumberPanel.h"
#include "evaluation/U_FilterRepForm.h"
#include "platform/HeapSettings.h"
#include "platform/IniFile.h"
#include "shell/LotteryLoad.h"
#include "shell/LotterySettings.h"
#include "shell/U_AddInsert.h"
#include "shell/U_Application.h"
#include "shell/U_DataMod.h"
#include "shell/U_EditDrawings.h"
#include "shell/U_Main.h"
#include "shell/U_Video.h"
#include "shell/U_flash.h"
#include "statistics/U_DrawingsDisplay.h"
#include "statistics/U_ExportForm.h"
#include "statistics/U_PredictionForm.h"
#include "statistics/U_getnumForm.h"
#include "tickets/U_formateexp.h"

#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <memory>

namespace {

// The windows that live as long as the program, destroyed in reverse order of creation
// while the application object still exists.
struct LongLivedWindows {
    std::unique_ptr<TfrmMaim> main;
    std::unique_ptr<TDataMod> dataMod;
    std::unique_ptr<TDrawingsForm> drawings;
    std::unique_ptr<TAddInsertForm> addInsert;
    std::unique_ptr<TnumPanelForm> numPanel;
    std::unique_ptr<TfilterrepForm> filterrep;
    std::unique_ptr<TforexpForm> forexp;
    std::unique_ptr<TFormVideo> video;
    std::unique_ptr<TexportForm> exportWindow;
    std::unique_ptr<TgetmnuForm> getmnu;
    std::unique_ptr<TPredictionForm> prediction;
    std::unique_ptr<TdrdisForm> drdis;

    ~LongLivedWindows() {
        drdis.reset();
        prediction.reset();
        getmnu.reset();
        exportWindow.reset();
        video.reset();
        forexp.reset();
        filterrep.reset();
        numPanel.reset();
        addInsert.reset();
        drawings.reset();
        // The main window's handlers may still reach the data module while it closes.
        main.reset();
        DataMod = nullptr;
        dataMod.reset();
    }
};

template <class Window, class Global>
void Create(std::unique_ptr<Window>& holder, Global& global, QWidget* owner = nullptr) {
    holder = owner ? std::make_unique<Window>(owner) : std::make_unique<Window>();
    global = holder.get();
}

template <class Window>
void Create(std::unique_ptr<Window>& holder, QPointer<Window>& global) {
    holder = std::make_unique<Window>();
    global = holder.get();
}

// Keeps the splash on screen for `ms` milliseconds. Window-system events are handled
// meanwhile so the splash gets painted once it is mapped; user input waits.
void ShowSplashFor(int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(20, deadline.remainingTime())));
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    KeepFreedHeapForReuse();
    TApplication app(argc, argv);
    SetApplicationTitle("Corvane");
    Lottery().AppDir = QCoreApplication::applicationDirPath().toStdString() + "/";
    RemoveStaleTemporaryFiles(Lottery());
    // A settings file that could not be read whole was kept aside at its rewrite: say where.
    TRzRegIniFile::SetSetAsideNotice([](const std::string& message) {
        QMessageBox::warning(QApplication::activeWindow(), ApplicationTitle(), QString::fromStdString(message));
    });

    LongLivedWindows windows;
    const bool started = RunGuarded([&] {
        QPointer<Tfrmflash> splash = new Tfrmflash(Lottery().AppDir);
        frmflash = splash;
        splash->show();
        splash->repaint();
        ShowSplashFor(1000);

        Create(windows.main, frmMaim);
        windows.dataMod = std::make_unique<TDataMod>(Lottery().AppDir);
        DataMod = windows.dataMod.get();
        // A database that cannot be opened is shown; the program starts without it.
        RunGuarded([&] { DataMod->DataModuleCreate(); });
        Create(windows.drawings, DrawingsForm);
        Create(windows.addInsert, AddInsertForm);
        Create(windows.numPanel, numPanelForm);
        // Owned by the main window: above it, never above other programs' windows. Freed
        // before it (see ~LongLivedWindows), so the two owners never both delete it.
        Create(windows.filterrep, filterrepForm, windows.main.get());
        Create(windows.forexp, forexpForm);
        Create(windows.video, FormVideo);
        Create(windows.exportWindow, exportForm);
        Create(windows.getmnu, getmnuForm);
        Create(windows.prediction, PredictionForm);
        Create(windows.drdis, drdisForm);

        if (splash) splash->close();  // frees it
    });
    if (!started) return 0;

    app.SetMainForm(windows.main.get());
    // Shown by the loop, so its show handler runs after every window above exists.
    QTimer::singleShot(0, windows.main.get(), &QWidget::show);
    app.exec();
    return 0;
}
