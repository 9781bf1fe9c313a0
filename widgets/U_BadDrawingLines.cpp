#include "widgets/U_BadDrawingLines.h"

#include "widgets/U_Application.h"
#include "widgets/U_ProgressForm.h"

#include <QMessageBox>
#include <QStringList>

void NameBadLine(QWidget* window, TNamedFaults& named, const std::vector<std::string>& faults) {
    const std::vector<std::string> fresh = named.NameNew(faults);
    if (fresh.empty()) return;
    QStringList lines;
    for (const std::string& fault : fresh) lines << QString::fromStdString(fault);
    // A blank line between two: a long one wraps in the box.
    // After the command and its waiting window: it may run while the window is being shown or
    // waits with its progress.
    AfterWaiting(window,
                 [window, text = lines.join("\n\n")] { QMessageBox::warning(PlayerWindow(window), "Error", text); });
}

TDrawingHistory LeaveOutBadLines(QWidget* window, TNamedFaults& named, TDrawingHistory range) {
    NameBadLine(window, named, range.Faults());
    return std::move(range).WithoutFaults();
}
