#include "widgets/U_BadDrawingLines.h"

#include <QMessageBox>
#include <QStringList>
#include <QTimer>

void NameBadLine(QWidget* window, TNamedFaults& named, const std::vector<std::string>& faults) {
    const std::vector<std::string> fresh = named.NameNew(faults);
    if (fresh.empty()) return;
    QStringList lines;
    for (const std::string& fault : fresh) lines << QString::fromStdString(fault);
    // A blank line between two: a long one wraps in the box.
    // After the command: it may run while the window is being shown or waits with its progress.
    QTimer::singleShot(0, window, [window, text = lines.join("\n\n")] { QMessageBox::warning(window, "Error", text); });
}

TDrawingHistory LeaveOutBadLines(QWidget* window, TNamedFaults& named, TDrawingHistory range) {
    NameBadLine(window, named, range.Faults());
    return std::move(range).WithoutFaults();
}
