#include "tickets/U_CheckWinningForm.h"

TcheckForm* checkForm = nullptr;

TcheckForm::TcheckForm(QWidget* owner) : QDialog(owner) {
    setObjectName("checkForm");
    setWindowTitle("Check Winning");
}

TcheckForm::~TcheckForm() {
    if (checkForm == this) checkForm = nullptr;
}
