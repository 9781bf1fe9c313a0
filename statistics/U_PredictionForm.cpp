#include "statistics/U_PredictionForm.h"

TPredictionForm* PredictionForm = nullptr;

TPredictionForm::TPredictionForm(QWidget* owner) : QDialog(owner) {
    setObjectName("PredictionForm");
    setWindowTitle("Prediction");
}

TPredictionForm::~TPredictionForm() {
    if (PredictionForm == this) PredictionForm = nullptr;
}
