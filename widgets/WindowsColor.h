#pragma once
// Windows colour values (BGR integers) as the settings and the original layouts store them;
// converted only when painting.
#include <QColor>

inline QColor WindowsColor(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// The selection colour: selected digits' buttons and the selection information text. A digit's
// mark is its button's font colour in it: nothing else records it.
constexpr int kSelectionColor = 17919;
