#pragma once
class QWidget;

// Keeps a window, its frame and title bar included, inside the available area of its screen:
// never larger than that area, centred on it when `centred`, otherwise moved only as far as it
// must. A window whose content cannot shrink that far shows its content in a scrolled area. A
// dialog is made wide enough for its caption and the title bar's buttons.
// Until the window manager has framed the window its frame is taken to be the last one it drew
// (or a usual title bar); once the window is first exposed it is fitted again with its own.
void FitToScreen(QWidget* window, bool centred = false);
