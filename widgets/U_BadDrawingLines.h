#pragma once
// A command that computes over drawings leaves out the lines that are no drawing, and names
// them: all those its window has not named yet, at once, in one "Error" box, each with its
// file, line and why.
#include "lottery/DrawingHistory.h"

#include <string>
#include <vector>

class QWidget;

// Names those of `faults` that `named` has not named yet, once `window` has shown.
void NameBadLine(QWidget* window, TNamedFaults& named, const std::vector<std::string>& faults);
// `range` without its lines that are no drawing, those not yet named named as above.
TDrawingHistory LeaveOutBadLines(QWidget* window, TNamedFaults& named, TDrawingHistory range);
