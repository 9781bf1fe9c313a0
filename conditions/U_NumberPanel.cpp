#include "conditions/U_NumberPanel.h"

TnumPanelForm* numPanelForm = nullptr;

TnumPanelForm::TnumPanelForm(QWidget* owner) : QDialog(owner) {
    setObjectName("numPanelForm");
    setWindowTitle("Number Select Panel");
}

TnumPanelForm::~TnumPanelForm() {
    if (numPanelForm == this) numPanelForm = nullptr;
}
