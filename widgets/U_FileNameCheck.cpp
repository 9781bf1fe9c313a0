#include "widgets/U_FileNameCheck.h"

#include "platform/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// The name as typed, taken in the folder the dialog shows unless it names one itself.
bool TooLong(const QFileDialog& dialog, const QString& typed) {
    if (typed.isEmpty()) return false;
    const QString path = QDir::isAbsolutePath(typed) ? typed : dialog.directory().absoluteFilePath(typed);
    return !NameLengthRefusal(QFile::encodeName(path).toStdString()).empty();
}

}  // namespace

void SayWhenANameIsTooLong(QWidget* window) {
    auto* dialog = qobject_cast<QFileDialog*>(window);
    if (!dialog || dialog->findChild<QLabel*>("NameTooLongLabel")) return;
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    auto* grid = qobject_cast<QGridLayout*>(dialog->layout());
    if (!name || !grid) return;  // the desktop's own dialog says it itself
    auto* said = new QLabel("The name is too long for its folder.", dialog);
    said->setObjectName("NameTooLongLabel");
    said->setVisible(false);
    grid->addWidget(said, grid->rowCount(), 0, 1, grid->columnCount());
    QObject::connect(name, &QLineEdit::textChanged, said,
                     [dialog, said](const QString& typed) { said->setVisible(TooLong(*dialog, typed)); });
}
