#pragma once
// The drawings editor of the current lottery.
#include <QDialog>

class TDrawingsForm : public QDialog {
    Q_OBJECT
public:
    explicit TDrawingsForm(QWidget* owner = nullptr);
    ~TDrawingsForm() override;
};

extern TDrawingsForm* DrawingsForm;
