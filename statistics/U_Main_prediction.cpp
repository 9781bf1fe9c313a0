// The main window's "Prediction" command: a new prediction window for every opening.
#include "shell/U_Main.h"
#include "statistics/U_PredictionForm.h"

void TfrmMaim::BttPredictionClick() {
    TPredictionForm form(this);
    PredictionForm = &form;
    form.exec();
}
