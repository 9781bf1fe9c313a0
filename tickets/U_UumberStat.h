#pragma once
// Counts the digit sequences of the current tickets.
#include "shell/U_FormBase.h"

#include <QDialog>

class TnumstatForm : public TForm<QDialog> {
    Q_OBJECT
public:
    explicit TnumstatForm(QWidget* owner = nullptr);
    ~TnumstatForm() override;
};

extern QPointer<TnumstatForm> numstatForm;
