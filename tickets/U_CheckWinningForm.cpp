/*
 * Holds the global pointer to this dialog and gives each new one its object name and title.
 */
#include "tickets/U_CheckWinningForm.h"

QPointer<TcheckForm> checkForm;

TcheckForm::TcheckForm(QWidget* owner) : TForm<QDialog>(owner) {
    setObjectName("checkForm");
    setWindowTitle("Check Winning");
}

TcheckForm::~TcheckForm() = default;
