#pragma once
// Saves the prediction's trend map in a chosen file kind.
#include "shell/U_FormBase.h"

#include <QDialog>

class TexportForm : public TForm<QDialog> {
    Q_OBJECT
public:
    explicit TexportForm(QWidget* owner = nullptr);
    ~TexportForm() override;
};

extern QPointer<TexportForm> exportForm;
