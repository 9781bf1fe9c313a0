// The entry point: start-up, then the message loop until the main window closes.
#include "platform/HeapSettings.h"
#include "widgets/U_Application.h"
#include "app/U_Main.h"
#include "app/U_Main_startup.h"
#include "app/U_ProgramSignals.h"

#include <QIcon>
#include <QTimer>

int main(int argc, char* argv[]) {
    TProgramSignals programSignals;
    KeepFreedHeapForReuse();
    BackHeapWithLargePages();
    TApplication app(argc, argv);
    SetApplicationTitle("Corvane");
    // Every window's icon; the desktop entry shows the same one in the menu and names the
    // program to desktops that match windows to their entries.
    QApplication::setWindowIcon(QIcon(":/corvane.svg"));
    QGuiApplication::setDesktopFileName("corvane");
    const std::unique_ptr<TProgramWindows> windows =
        StartProgram(QCoreApplication::applicationDirPath().toStdString() + "/");
    if (!windows) return 0;

    app.SetMainForm(windows->main.get());
    programSignals.Listen();
    // Shown by the loop, so its show handler runs after every window above exists.
    QTimer::singleShot(0, windows->main.get(), &QWidget::show);
    app.exec();
    return 0;
}
