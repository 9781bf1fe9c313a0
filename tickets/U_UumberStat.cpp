/*
 * Holds the global pointer to the statistics dialog and gives each new one its object name and
 * title.
 */
#include "tickets/U_UumberStat.h"

QPointer<TnumstatForm> numstatForm;

TnumstatForm::TnumstatForm(QWidget* owner) : TForm<QDialog>(owner) {
    setObjectName("numstatForm");
    setWindowTitle("Tickets Numbers Statistics");
}

TnumstatForm::~TnumstatForm() = default;
