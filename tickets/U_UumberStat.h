#pragma once
// Counts the digit sequences of the current tickets.
#include <QDialog>

class TnumstatForm : public QDialog {
    Q_OBJECT
public:
    explicit TnumstatForm(QWidget* owner = nullptr);
    ~TnumstatForm() override;
};

extern TnumstatForm* numstatForm;
