/*
 * Looks up desktop programs by name on the PATH and starts them detached from this process. The
 * name lists are built once, and their order is the preference, since only the first program found
 * is ever started.
 */
#include "app/U_Tools.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

const QStringList& TextEditorPrograms() {
    static const QStringList names = {"gnome-text-editor", "gedit", "kate", "kwrite", "mousepad",
                                      "pluma",             "xed",   "featherpad", "leafpad"};
    return names;
}

const QStringList& CalculatorPrograms() {
    static const QStringList names = {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk",
                                      "xcalc"};
    return names;
}

QString FirstProgramFound(const QStringList& names) {
    for (const QString& name : names) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty()) return path;
    }
    return {};
}

bool RunFirstProgramFound(const QStringList& names) {
    const QString path = FirstProgramFound(names);
    // Short-circuits, so startDetached is never called with an empty path.
    return !path.isEmpty() && QProcess::startDetached(path, {});
}

bool RunUpdater(const QString& appDir) {
    // `appDir` must end with "/", since it is joined by plain concatenation: "/opt/app/" gives
    // "/opt/app/update".
    const QFileInfo updater(appDir + "update");
    if (!updater.isFile() || !updater.isExecutable()) return false;
    // The updater runs with its own folder as the working directory.
    return QProcess::startDetached(updater.absoluteFilePath(), {}, updater.absolutePath());
}
