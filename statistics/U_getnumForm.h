#pragma once
// Lists the digits marked in the prediction's next-drawing row.
#include <QDialog>

class TgetmnuForm : public QDialog {
    Q_OBJECT
public:
    explicit TgetmnuForm(QWidget* owner = nullptr);
    ~TgetmnuForm() override;
};

extern TgetmnuForm* getmnuForm;
