#pragma once
// Fonts and background colour of the prediction's trend map.
#include <QDialog>

class TdrdisForm : public QDialog {
    Q_OBJECT
public:
    explicit TdrdisForm(QWidget* owner = nullptr);
    ~TdrdisForm() override;
};

extern TdrdisForm* drdisForm;
