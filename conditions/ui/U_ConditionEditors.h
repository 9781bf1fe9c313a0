#pragma once
// Opening the editor of the current filter row, chosen by its kind.
class QWidget;

// The condition cell's button: the base filter editor for a base row, the editor of its kind
// for an advanced row, owned by `owner` and shown modally; nothing without a current row, for
// a kind without an editor, or for the thousands digit of a three-digit lottery. True when a
// base filter editor was shown.
bool OpenConditionEditor(QWidget* owner);
