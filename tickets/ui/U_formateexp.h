/*
 * Declares the export dialog: the format list, Export and Close buttons and a save dialog.
 * FormShow selects the first format and RzBitBtn2Click writes the file.
 */
#pragma once
// Exports the tickets as text lines in a chosen format.
#include "widgets/U_FormBase.h"

#include <QDialog>

class QFileDialog;
class QLabel;
class QListWidget;
class QPushButton;

class TforexpForm : public TForm<QDialog> {
    Q_OBJECT
public:
    explicit TforexpForm(QWidget* owner = nullptr);
    ~TforexpForm() override;

    QLabel* LabelTotal;
    QListWidget* RzListBox;
    QPushButton *RzBitBtn2, *RzBitBtn3;
    QFileDialog* expSaveDialog;

public slots:
    void FormShow() override;
    void RzBitBtn2Click();
    void RzBitBtn3Click();
};

extern QPointer<TforexpForm> forexpForm;
