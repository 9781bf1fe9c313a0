// The main window's "Prediction" command: a new prediction window for every opening.
#include "app/U_Main.h"
#include "statistics/ui/U_PredictionForm.h"

void TfrmMaim::BttPredictionClick() {
    TPredictionForm form(this);
    PredictionForm = &form;
    form.exec();
}
