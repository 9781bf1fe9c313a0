#pragma once
// Checks the tickets against a drawing.
#include <QDialog>

class TcheckForm : public QDialog {
    Q_OBJECT
public:
    explicit TcheckForm(QWidget* owner = nullptr);
    ~TcheckForm() override;
};

extern TcheckForm* checkForm;
