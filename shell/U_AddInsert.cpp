/*
 * Builds the add-drawings dialog and clears the global AddInsertForm pointer when that dialog
 * goes.
 */
#include "shell/U_AddInsert.h"

TAddInsertForm* AddInsertForm = nullptr;

TAddInsertForm::TAddInsertForm(QWidget* owner) : QDialog(owner) {
    setObjectName("AddInsertForm");
    setWindowTitle("Add Drawings");
}

TAddInsertForm::~TAddInsertForm() {
    if (AddInsertForm == this) AddInsertForm = nullptr;
}
