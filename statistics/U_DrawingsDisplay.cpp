/*
 * Defines the shared guarded pointer and a dialog constructor that only names and titles it.
 */
#include "statistics/U_DrawingsDisplay.h"

QPointer<TdrdisForm> drdisForm;

TdrdisForm::TdrdisForm(QWidget* owner) : TForm<QDialog>(owner) {
    setObjectName("drdisForm");
    setWindowTitle("Drawings Display");
}

TdrdisForm::~TdrdisForm() = default;
