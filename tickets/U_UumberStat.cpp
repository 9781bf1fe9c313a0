#include "tickets/U_UumberStat.h"

TnumstatForm* numstatForm = nullptr;

TnumstatForm::TnumstatForm(QWidget* owner) : QDialog(owner) {
    setObjectName("numstatForm");
    setWindowTitle("Tickets Numbers Statistics");
}

TnumstatForm::~TnumstatForm() {
    if (numstatForm == this) numstatForm = nullptr;
}
