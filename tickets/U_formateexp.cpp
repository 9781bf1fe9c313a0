/*
 * Creates the Formate Export dialog, giving it only a name and title.
 */
#include "tickets/U_formateexp.h"

QPointer<TforexpForm> forexpForm;

TforexpForm::TforexpForm(QWidget* owner) : TForm<QDialog>(owner) {
    setObjectName("forexpForm");
    setWindowTitle("Formate Export...");
}

TforexpForm::~TforexpForm() = default;
