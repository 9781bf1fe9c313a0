#include "statistics/U_ExportForm.h"

TexportForm* exportForm = nullptr;

TexportForm::TexportForm(QWidget* owner) : QDialog(owner) {
    setObjectName("exportForm");
    setWindowTitle("Export");
}

TexportForm::~TexportForm() {
    if (exportForm == this) exportForm = nullptr;
}
