/*
 * Declares the export dialog: its page control, the three file-kind radio buttons, and the Ok and
 * Close buttons whose slots export or just close.
 */
#pragma once
// Saves the prediction's trend map in a chosen file kind.
#include "widgets/U_FormBase.h"

#include <QDialog>

class QPushButton;
class QRadioButton;
class QTabWidget;

class TexportForm : public TForm<QDialog> {
    Q_OBJECT
public:
    explicit TexportForm(QWidget* owner = nullptr);
    ~TexportForm() override;

    QTabWidget* RzPageControl1;
    QRadioButton *htmlRadioButton, *txtRadioButton, *excelRadioButton;
    QPushButton *RzBitBtn2, *RzBitBtn3;

public slots:
    void RzBitBtn2Click();
    void RzBitBtn3Click();
};

extern QPointer<TexportForm> exportForm;
