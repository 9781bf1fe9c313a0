#pragma once
// The desktop's own tools run from the System and Help menus: a text editor, a calculator and
// the program's updater. Nothing named by a setting is ever run.
#include <QString>
#include <QStringList>

// Text editors and calculators looked for, in this order, on the PATH.
const QStringList& TextEditorPrograms();
const QStringList& CalculatorPrograms();

// The absolute path of the first of `names` found on the PATH; empty when none is.
QString FirstProgramFound(const QStringList& names);

// Starts the first of `names` found, detached; false when none was found or it did not start.
bool RunFirstProgramFound(const QStringList& names);

// The updater: a program named "update" in `appDir`, run by its absolute path when it is there.
bool RunUpdater(const QString& appDir);
