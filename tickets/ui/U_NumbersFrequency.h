#pragma once
// How often every number stands in the tickets, hottest first.
#include "widgets/U_FormBase.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QTabWidget;

class TfrequencyForm : public TForm<QDialog> {
    Q_OBJECT
public:
    explicit TfrequencyForm(QWidget* owner = nullptr);
    ~TfrequencyForm() override;

    QTabWidget* RzPageControl1;
    QPlainTextEdit* Memo;
    QPushButton* RzBitBtn3;

public slots:
    void RzBitBtn3Click();
};

extern QPointer<TfrequencyForm> frequencyForm;
