#include "widgets/U_BadDrawingLines.h"

#include <QMessageBox>
#include <QTimer>

void NameBadLine(QWidget* window, TNamedFaults& named, const std::vector<std::string>& faults) {
    const std::string fault = named.NameFirstNew(faults);
    if (fault.empty()) return;
    // After the command: it may run while the window is being shown or waits with its progress.
    QTimer::singleShot(0, window,
                       [window, text = QString::fromStdString(fault)] { QMessageBox::warning(window, "Error", text); });
}

TDrawingHistory LeaveOutBadLines(QWidget* window, TNamedFaults& named, TDrawingHistory range) {
    NameBadLine(window, named, range.Faults());
    return std::move(range).WithoutFaults();
}
