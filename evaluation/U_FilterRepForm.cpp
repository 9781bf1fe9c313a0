/*
 * Creates the Filters Report dialog and clears the global pointer when that instance is destroyed.
 */
#include "evaluation/U_FilterRepForm.h"

TfilterrepForm* filterrepForm = nullptr;

TfilterrepForm::TfilterrepForm(QWidget* owner) : QDialog(owner) {
    setObjectName("filterrepForm");
    setWindowTitle("Filters Report");
}

TfilterrepForm::~TfilterrepForm() {
    if (filterrepForm == this) filterrepForm = nullptr;
}
