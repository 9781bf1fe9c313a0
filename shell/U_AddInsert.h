#pragma once
// Adds or inserts one drawing in the drawings editor.
#include <QDialog>

class TAddInsertForm : public QDialog {
    Q_OBJECT
public:
    explicit TAddInsertForm(QWidget* owner = nullptr);
    ~TAddInsertForm() override;
};

extern TAddInsertForm* AddInsertForm;
