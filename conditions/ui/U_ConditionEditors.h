#pragma once
// Opening the editor of the current filter row, chosen by its kind.
#include <functional>

class QWidget;
struct TFilterKind;

// Opens the statistics window on the page of the kind's "Statistic" button. `editor` is shown
// modally and owns the window for that showing: a modal dialog blocks every window but its own.
using TStatisticOpener = std::function<void(const TFilterKind& kind, QWidget* editor)>;
// The statistics window lies above the editors: the main window hands its opener over at
// start-up. Without one the button does nothing.
extern TStatisticOpener StatisticOpener;

// The condition cell's button: the base filter editor for a base row, the editor of its kind
// for an advanced row, owned by `owner` and shown modally; nothing without a current row, for
// a kind without an editor, or for the thousands digit of a three-digit lottery. True when a
// base filter editor was shown.
bool OpenConditionEditor(QWidget* owner);
