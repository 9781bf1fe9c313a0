#pragma once
// A window that computes over a range of drawings leaves out the lines of the range that are
// no drawing, and names each of them once: file, line and why, in an "Error" box.
#include "lottery/DrawingHistory.h"

#include <string>
#include <vector>

class QWidget;

// Names the first of `faults` that `named` has not named yet, once `window` has shown.
void NameBadLine(QWidget* window, TNamedFaults& named, const std::vector<std::string>& faults);
// `range` without its lines that are no drawing, the first not yet named named as above.
TDrawingHistory LeaveOutBadLines(QWidget* window, TNamedFaults& named, TDrawingHistory range);
