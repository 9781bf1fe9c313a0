#pragma once
// Opening the editor of the current filter row, chosen by its kind.
class TfrmMaim;

// The condition cell's button: the base filter editor for a base row, the editor of its kind
// for an advanced row; nothing without a current row, for a kind without an editor, or for
// the thousands digit of a three-digit lottery.
void OpenConditionEditor(TfrmMaim& w);
