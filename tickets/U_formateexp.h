#pragma once
// Exports the tickets as text lines in a chosen format.
#include "shell/U_FormBase.h"

#include <QDialog>

class TforexpForm : public TForm<QDialog> {
    Q_OBJECT
public:
    explicit TforexpForm(QWidget* owner = nullptr);
    ~TforexpForm() override;
};

extern QPointer<TforexpForm> forexpForm;
