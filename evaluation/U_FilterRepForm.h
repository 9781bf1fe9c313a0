#pragma once
// The report of the last filtering run.
#include <QDialog>

class TfilterrepForm : public QDialog {
    Q_OBJECT
public:
    explicit TfilterrepForm(QWidget* owner = nullptr);
    ~TfilterrepForm() override;
};

extern TfilterrepForm* filterrepForm;
