#pragma once
// Adds or inserts one drawing in the drawings editor: its date and its numbers.
#include "widgets/U_FormBase.h"

#include <QDialog>
#include <QPointer>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TAddInsertForm : public TForm<QDialog> {
    Q_OBJECT
public:
    explicit TAddInsertForm(QWidget* owner = nullptr);
    ~TAddInsertForm() override;

    // Set by Ok with numbers typed; read by the opener after the modal show.
    bool Accepted = false;

    // Caption and tab: "Add Drawings" as designed; Add and Insert both show "Insert Drawings".
    void SetTitle(const QString& title);

    QTabWidget* RzPageControl1;
    QWidget* TabSheet1;
    QDateEdit* RzDateTimePicker1;
    QLabel* LabelNumbers;
    QLineEdit* RzEdit1;
    QLabel* Label1;
    QPushButton *RzBitBtn2, *RzBitBtn3;

public slots:
    void FormShow() override;
    void RzBitBtn2Click();  // Ok
    void RzBitBtn3Click();  // Close
};

extern QPointer<TAddInsertForm> AddInsertForm;
