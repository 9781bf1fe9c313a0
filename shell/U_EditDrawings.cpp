/*
 * Builds the drawings editor dialog and clears the global DrawingsForm pointer when that dialog
 * goes.
 */
#include "shell/U_EditDrawings.h"

TDrawingsForm* DrawingsForm = nullptr;

TDrawingsForm::TDrawingsForm(QWidget* owner) : QDialog(owner) {
    setObjectName("DrawingsForm");
    setWindowTitle("Edit Drawings");
}

TDrawingsForm::~TDrawingsForm() {
    if (DrawingsForm == this) DrawingsForm = nullptr;
}
