#pragma once
// The number panel of the filter editors.
#include <QDialog>

class TnumPanelForm : public QDialog {
    Q_OBJECT
public:
    explicit TnumPanelForm(QWidget* owner = nullptr);
    ~TnumPanelForm() override;
};

extern TnumPanelForm* numPanelForm;
