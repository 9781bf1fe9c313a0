#pragma once
// Lists the digits marked in the prediction's next-drawing row.
#include "widgets/U_FormBase.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class TgetmnuForm : public TForm<QDialog> {
    Q_OBJECT
public:
    explicit TgetmnuForm(QWidget* owner = nullptr);
    ~TgetmnuForm() override;

    QPlainTextEdit* Memo;
    QPushButton* RzBitBtn2;

public slots:
    void RzBitBtn2Click();
};

extern QPointer<TgetmnuForm> getmnuForm;
