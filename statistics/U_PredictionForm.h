#pragma once
// The prediction window: drawings trend and verification.
#include <QDialog>

class TPredictionForm : public QDialog {
    Q_OBJECT
public:
    explicit TPredictionForm(QWidget* owner = nullptr);
    ~TPredictionForm() override;
};

extern TPredictionForm* PredictionForm;
