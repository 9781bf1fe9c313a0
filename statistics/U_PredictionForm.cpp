/*
 * Defines the shared guarded pointer and a dialog constructor that sets only its object name and
 * window title.
 */
#include "statistics/U_PredictionForm.h"

QPointer<TPredictionForm> PredictionForm;

TPredictionForm::TPredictionForm(QWidget* owner) : TForm<QDialog>(owner) {
    setObjectName("PredictionForm");
    setWindowTitle("Prediction");
}

TPredictionForm::~TPredictionForm() = default;
