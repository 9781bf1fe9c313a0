#pragma once
// Exports the tickets as text lines in a chosen format.
#include <QDialog>

class TforexpForm : public QDialog {
    Q_OBJECT
public:
    explicit TforexpForm(QWidget* owner = nullptr);
    ~TforexpForm() override;
};

extern TforexpForm* forexpForm;
