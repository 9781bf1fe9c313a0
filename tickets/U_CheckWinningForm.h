#pragma once
// Checks the tickets against a drawing.
#include "shell/U_FormBase.h"

#include <QDialog>

class TcheckForm : public TForm<QDialog> {
    Q_OBJECT
public:
    explicit TcheckForm(QWidget* owner = nullptr);
    ~TcheckForm() override;
};

extern QPointer<TcheckForm> checkForm;
