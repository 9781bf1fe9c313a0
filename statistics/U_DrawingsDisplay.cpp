#include "statistics/U_DrawingsDisplay.h"

TdrdisForm* drdisForm = nullptr;

TdrdisForm::TdrdisForm(QWidget* owner) : QDialog(owner) {
    setObjectName("drdisForm");
    setWindowTitle("Drawings Display");
}

TdrdisForm::~TdrdisForm() {
    if (drdisForm == this) drdisForm = nullptr;
}
