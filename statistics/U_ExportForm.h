#pragma once
// Saves the prediction's trend map in a chosen file kind.
#include <QDialog>

class TexportForm : public QDialog {
    Q_OBJECT
public:
    explicit TexportForm(QWidget* owner = nullptr);
    ~TexportForm() override;
};

extern TexportForm* exportForm;
