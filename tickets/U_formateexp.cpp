#include "tickets/U_formateexp.h"

TforexpForm* forexpForm = nullptr;

TforexpForm::TforexpForm(QWidget* owner) : QDialog(owner) {
    setObjectName("forexpForm");
    setWindowTitle("Formate Export...");
}

TforexpForm::~TforexpForm() {
    if (forexpForm == this) forexpForm = nullptr;
}
