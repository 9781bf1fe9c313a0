/*
 * Defines the shared guarded pointer and a dialog constructor that only names and titles it.
 */
#include "statistics/U_ExportForm.h"

QPointer<TexportForm> exportForm;

TexportForm::TexportForm(QWidget* owner) : TForm<QDialog>(owner) {
    setObjectName("exportForm");
    setWindowTitle("Export");
}

TexportForm::~TexportForm() = default;
