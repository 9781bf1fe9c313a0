#pragma once
// What the window suites read off the digit pad: a position's marked digits and its list.
#include "app/U_Main.h"

#include <QColor>
#include <QPalette>
#include <QPushButton>
#include <QStringList>

#include <string>
#include <vector>

inline QStringList Strings(const std::vector<std::string>& list) {
    QStringList out;
    for (const auto& s : list) out << QString::fromStdString(s);
    return out;
}

// The captions of the marked digit buttons of a position (1..4), in digit order.
inline QStringList Marked(const TfrmMaim& w, int position) {
    QStringList out;
    for (int d = 0; d < 10; ++d) {
        const QPushButton* b = w.DigitButtons[static_cast<size_t>((position - 1) * 10 + d)];
        if (b->palette().color(QPalette::ButtonText) == QColor(255, 69, 0)) out << b->text();
    }
    return out;
}
