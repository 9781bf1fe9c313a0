#include "statistics/U_getnumForm.h"

TgetmnuForm* getmnuForm = nullptr;

TgetmnuForm::TgetmnuForm(QWidget* owner) : QDialog(owner) {
    setObjectName("getmnuForm");
    setWindowTitle("Pick Next Drawing Numbers");
}

TgetmnuForm::~TgetmnuForm() {
    if (getmnuForm == this) getmnuForm = nullptr;
}
