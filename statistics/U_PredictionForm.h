#pragma once
// The prediction window: drawings trend and verification.
#include "shell/U_FormBase.h"

#include <QDialog>

class TPredictionForm : public TForm<QDialog> {
    Q_OBJECT
public:
    explicit TPredictionForm(QWidget* owner = nullptr);
    ~TPredictionForm() override;
};

extern QPointer<TPredictionForm> PredictionForm;
