#pragma once
// Lists the digits marked in the prediction's next-drawing row.
#include "shell/U_FormBase.h"

#include <QDialog>

class TgetmnuForm : public TForm<QDialog> {
    Q_OBJECT
public:
    explicit TgetmnuForm(QWidget* owner = nullptr);
    ~TgetmnuForm() override;
};

extern QPointer<TgetmnuForm> getmnuForm;
