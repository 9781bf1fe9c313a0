#pragma once
// Fonts and background colour of the prediction's trend map.
#include "shell/U_FormBase.h"

#include <QDialog>

class TdrdisForm : public TForm<QDialog> {
    Q_OBJECT
public:
    explicit TdrdisForm(QWidget* owner = nullptr);
    ~TdrdisForm() override;
};

extern QPointer<TdrdisForm> drdisForm;
