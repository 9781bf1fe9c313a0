#pragma once
class QWidget;

// Keeps a window inside the available area of its screen: never larger than that area, centred
// on it when `centred`, otherwise moved only as far as it must. A dialog is made wide enough for
// its caption and the title bar's buttons.
void FitToScreen(QWidget* window, bool centred = false);
