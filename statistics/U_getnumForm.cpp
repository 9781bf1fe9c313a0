/*
 * Gives the pick dialog its object name and window title and nothing else.
 */
#include "statistics/U_getnumForm.h"

QPointer<TgetmnuForm> getmnuForm;

TgetmnuForm::TgetmnuForm(QWidget* owner) : TForm<QDialog>(owner) {
    setObjectName("getmnuForm");
    setWindowTitle("Pick Next Drawing Numbers");
}

TgetmnuForm::~TgetmnuForm() = default;
